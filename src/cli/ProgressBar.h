#pragma once

#include <ostream>

namespace numchart {

// A one-line bar of the rows done, redrawn in place with carriage returns; for a terminal
// only, so it draws nothing when disabled.
class ProgressBar {
 public:
  ProgressBar(std::ostream& out, int total, bool enabled);

  void Show(int done);
  void Close();  // ends the line the bar stands on

 private:
  std::ostream& out_;
  int total_;
  bool enabled_;
  int shownDone_ = -1;
};

}  // namespace numchart
