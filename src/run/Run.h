#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "chart/Canvas.h"
#include "numerology/Forecast.h"
#include "records/RunContext.h"
#include "records/RunHooks.h"
#include "run/RunFields.h"

namespace numchart {

// What a run asks of the window or the command line beyond messages: a fresh copy of the
// background to draw on, and showing the chart once drawing begins.
class RunFrontEnd : public RunHooks {
 public:
  // The chart image reset to the background; the canvas paints on it.
  virtual Canvas& BeginChart() = 0;
  // The names and the place upper-cased, before anything of the run is written.
  virtual void ShowUpperCasedFields(const RunFields& /*fields*/) {}
  virtual void ShowChart() {}
};

struct RunSettings {
  std::filesystem::path directory;  // where the short-lived files of the run live
  std::int32_t currentYear = 0;
  std::string dateStamp;  // today in the user's short date format, windows-1250
  std::string day;        // YYYY-MM-DD, the day the chart is made as of
};

struct RunResult {
  bool refused = false;        // the fields did not go to the calculation
  bool inputMessages = false;  // a bad day, month or hour was reported
  RunFields fields;            // as the window shows them after the run (a to z upper-cased)
  std::string recordStream;    // the stream as saved to "os.123"
  std::string vydata;          // "vydata.123" with the name numbers of its names
  std::string finalBuffer;     // the stream after drawing, with the "~" and "|" records
  std::string label;           // the challenges: "Uskalia: 4,1,3,3"
  std::string day;             // YYYY-MM-DD, the day the chart is made as of
  std::vector<ForecastYear> forecast;  // from the year of the chart on
};

// Why a run refuses the fields before drawing anything (windows-1250), or nothing.
std::optional<std::string> RunRefusal(const RunFields& fields);

// The calculation of a run over fields already checked and upper-cased: the header, the hour
// read back through its file, every step, "os.123" and the second form of "vydata.123"
// (both left in the directory for the drawing). Fills recordStream and vydata.
void CalculateRecords(RunContext& context, const RunFields& fields,
                      const std::filesystem::path& directory, RunHooks& hooks, RunResult& result);

// One press of "Prepocitaj": checks the fields, writes the header, runs every calculation
// step through the work buffer and the short-lived files, draws the chart and removes the
// files again. Throws FileError when a short-lived file cannot be written or read.
RunResult PerformRun(RunContext& context, const RunFields& fields, const RunSettings& settings,
                     RunFrontEnd& frontEnd);

}  // namespace numchart
