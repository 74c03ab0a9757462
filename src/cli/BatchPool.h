#pragma once

#include <functional>
#include <vector>

#include "cli/BatchRowJob.h"
#include "cli/BatchTable.h"

namespace numchart {

using RowJob = std::function<RowOutcome(const BatchRow&)>;
using ProgressReport = std::function<void(int rowsDone)>;

// Runs the job over every row on `threads` worker threads (at most one a row) and returns
// the outcomes in row order. The calling thread only waits and reports the rows done as
// they finish, and once more when all are.
std::vector<RowOutcome> RunRowsInParallel(const std::vector<BatchRow>& rows, int threads,
                                          const RowJob& job, const ProgressReport& progress);

}  // namespace numchart
