#pragma once

#include <string>

namespace numchart {

// What a run asks of its front end: show a message (windows-1250 text, in the window a
// "Chyba" box), let pending window messages run once, and end the program after the run.
class RunHooks {
 public:
  virtual ~RunHooks() = default;
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void ProcessPendingEvents() {}
  virtual void RequestQuit() {}
};

}  // namespace numchart
