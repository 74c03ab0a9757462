#pragma once

#include <filesystem>
#include <string>

#include "app/RunFields.h"
#include "records/RunContext.h"
#include "records/RunHooks.h"

namespace numchart {

struct RunSettings {
  std::filesystem::path directory;  // where the short-lived files of the run live
};

struct RunResult {
  bool refused = false;       // the fields did not go to the calculation
  bool inputMessages = false;  // a bad day, month or hour was reported
  RunFields fields;            // as the window shows them after the run (names upper-cased)
  std::string recordStream;    // the stream as saved to "os.123"
  std::string vydata;          // "vydata.123" with the name numbers of its names
};

// One press of "Prepocitaj": checks the fields, writes the header, runs every calculation
// step through the work buffer and the short-lived files, and removes those files again.
// Throws FileError when a short-lived file cannot be written or read.
RunResult PerformRun(RunContext& context, const RunFields& fields, const RunSettings& settings,
                     RunHooks& hooks);

}  // namespace numchart
