#pragma once

#include <string>
#include <vector>

#include "cli/BatchRowJob.h"

namespace numchart {

// What a person reads at the end of a batch: the charts written; the rows with input
// messages (chart written), a line for each message; the rows refused and the rows that
// failed on input/output, a line for each with its reason.
std::string BatchSummary(const std::vector<RowOutcome>& outcomes);

// The exit status of the whole batch: an input/output error wins, then a refused row,
// then a row with messages.
int BatchStatus(const std::vector<RowOutcome>& outcomes);

}  // namespace numchart
