#pragma once

#include <string>
#include <vector>

#include "cli/BatchTable.h"
#include "cli/CliOptions.h"

namespace numchart {

// Whether the command line asks for a batch (--batch or one of its own options).
bool AsksForBatch(const CliOptions& options);

// The rows of a batch file. Throws UsageError for a header without a column of a field, and
// FileError when the file cannot be read or is no CSV.
std::vector<BatchRow> ReadBatchRows(const std::string& path);

// numchart-cli --batch FILE.csv --out-dir DIR [--format jpg|png|pdf|svg|json|report]
// [--values FILE.csv] [--jobs N] [--today YYYY-MM-DD] [--overwrite] [--texts FILE.json]
// [--register PATH|URI] [--practitioner TEXT]...: one chart (or JSON document, or client
// report) a row, the spreadsheet of their values, the summary on standard error. Returns the
// exit status; throws UsageError, FileError when a file cannot be read or the directory not
// made or written, and as TextsForRun does.
int RunBatch(const CliOptions& options, int& argc, char** argv);

}  // namespace numchart
