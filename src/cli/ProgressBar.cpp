/*
 * Draws a text progress bar on one line and redraws it in place after a carriage return.
 */
#include "cli/ProgressBar.h"

#include <string>

namespace numchart {
namespace {

constexpr int kBarWidth = 40;

}  // namespace

ProgressBar::ProgressBar(std::ostream& out, int total, bool enabled)
    : out_(out), total_(total), enabled_(enabled && total > 0) {}

void ProgressBar::Show(int done) {
  // Repeating the same count draws nothing.
  if (!enabled_ || done == shownDone_) return;
  shownDone_ = done;
  // For example, 3 of 8 done gives 40*3/8 = 15 '#' and 25 '.'.
  const int filled = kBarWidth * done / total_;
  out_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
       << std::string(static_cast<std::size_t>(kBarWidth - filled), '.') << "] " << done << '/'
       << total_ << std::flush;
}

void ProgressBar::Close() {
  // The line is ended only when something was drawn.
  if (enabled_ && shownDone_ >= 0) out_ << '\n' << std::flush;
}

}  // namespace numchart
