/*
 * Builds the benchmarks' shared inputs for one fixed worked example: its fields, settings that
 * point into a short-lived directory, the record stream a run computes before drawing, the inputs
 * DrawChart takes, and a finished chart image. Settings hold only the directory's path, so the
 * ShortLivedDirectory must outlive every run that uses them.
 */
#include "ChartFixture.h"

#include "offscreen/OffscreenFrontEnd.h"
#include "painting/Background.h"
#include "records/Records.h"

namespace numchart::bench {

// The fields as the run has them after its checks: upper-cased.
RunFields WorkedExample() {
  return {"7", "3", "1968", "JAN NOVAK", "KRAL", "10:30", "BRATISLAVA", ""};
}

RunSettings SettingsIn(const ShortLivedDirectory& directory) {
  // Every call gives the same year and date texts, so the charts do not change with the day the
  // benchmarks run on.
  return {directory.path(), 2025, "07.03.2025", "2025-03-07"};
}

void CalculateBeforeDrawing(RunContext& context, const RunSettings& settings, RunHooks& hooks) {
  RunResult result;
  // Only the record stream is kept; the rest of the result is dropped.
  CalculateRecords(context, WorkedExample(), settings.directory, hooks, result);
  context.buffer.Assign(result.recordStream);
}

ChartInputs ChartInputsFor(const RunSettings& settings) {
  const RunFields fields = WorkedExample();
  return {fields.place, fields.birthSurname, settings.directory / kVydataFile, settings.currentYear,
          settings.dateStamp};
}

QImage FinishedChart() {
  const ShortLivedDirectory directory;
  RunContext context;
  OffscreenFrontEnd frontEnd(
      MakeBackground(), [](const std::string&) {}, false);
  // The directory is removed when this function returns, but the returned image is already painted
  // and needs nothing from it.
  PerformRun(context, WorkedExample(), SettingsIn(directory), frontEnd);
  return frontEnd.image();
}

}  // namespace numchart::bench
