#pragma once

#include "cli/CliOptions.h"

namespace numchart {

// Whether the command line compares two persons: --compare or --partner given.
bool AsksForComparison(const CliOptions& options);

// Makes both persons' charts as of the same day for the same year of the chart, compares them
// and writes what the options ask for (--json, --output, --report); returns the exit status:
// the one chart's for the worse of the two runs. Each message of the partner's run goes to
// standard error after "Partner: ". Throws UsageError (options that belong to no comparison,
// the same id twice), RefusedInput (an unknown id, a refused field: the partner's after
// "Partner: "), FileError and RegisterError.
int RunComparison(const CliOptions& options, int& argc, char** argv);

}  // namespace numchart
