#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliOptions.h"
#include "offscreen/OffscreenFrontEnd.h"
#include "output/ChartFileWriter.h"
#include "run/Run.h"
#include "texts/TextLibrary.h"

namespace numchart {

// Writes bytes unchanged to a file through the whole-file writer, or to standard output for
// "-"; nothing for no path. Throws FileError naming the file.
void WriteOutput(const std::string& path, std::string_view bytes);

// The format --output asks for by its file's extension; nothing when no file is asked for.
// Throws UsageError for an extension of no format.
std::optional<ChartFormat> OutputFormatOf(const std::string& path);

// Writes what the options ask for of a finished run, each through the whole-file writer: the
// record stream, "vydata.123", the final buffer, the draw list, the challenge line and the
// JSON document (with the run's messages and the texts of the library that apply) and the client
// report to their files or to standard output ("-"), and the chart to --output in the format
// given. Throws FileError naming the file.
void WriteRequestedOutputs(const CliOptions& options, std::optional<ChartFormat> chartFormat,
                           const RunResult& result, const OffscreenFrontEnd& frontEnd,
                           const std::vector<std::string>& messages, const TextLibrary& texts);

}  // namespace numchart
