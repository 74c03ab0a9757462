#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "offscreen/OffscreenFrontEnd.h"
#include "output/ChartFileWriter.h"
#include "run/Run.h"

namespace numchart {

// Writes what the options ask for of a finished run, each through the whole-file writer: the
// record stream, "vydata.123", the final buffer, the draw list, the challenge line and the
// JSON document (with the run's messages) and the client report to their files or to standard
// output ("-"), and the chart to --output in the format given. Throws FileError naming the
// file.
void WriteRequestedOutputs(const CliOptions& options, std::optional<ChartFormat> chartFormat,
                           const RunResult& result, const OffscreenFrontEnd& frontEnd,
                           const std::vector<std::string>& messages);

}  // namespace numchart
