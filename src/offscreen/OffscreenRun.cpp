/*
 * Builds a run's context, its short-lived directory and the chart's day, then hands them with the
 * fields and front end to PerformRun.
 */
#include "offscreen/OffscreenRun.h"

#include "records/RunContext.h"
#include "records/ShortLivedDirectory.h"

namespace numchart {

RunResult RunOffscreen(const RunFields& fields, const Today& today, OffscreenFrontEnd& frontEnd,
                       const std::optional<std::filesystem::path>& shortLivedParent) {
  RunContext context;
  // The optional lets the directory be built in place, either below the given parent or where it
  // goes by default; it lives until after PerformRun returns.
  std::optional<ShortLivedDirectory> directory;
  if (shortLivedParent) {
    directory.emplace(*shortLivedParent);
  } else {
    directory.emplace();
  }
  // The path of the directory goes with the chart day's year, stamp and ISO text.
  const Today chartDay = TodayOfChart(today, fields.forecastYear);
  return PerformRun(context, fields,
                    {directory->path(), chartDay.year, chartDay.stamp, chartDay.iso}, frontEnd);
}

}  // namespace numchart
