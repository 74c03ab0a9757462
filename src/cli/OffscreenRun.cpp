/*
 * Runs one chart calculation in a fresh run context. Its short-lived directory is made under the
 * given parent when there is one, or wherever ShortLivedDirectory's default puts it, and is held
 * for the whole call.
 */
#include "cli/OffscreenRun.h"

#include "cli/ShortLivedDirectory.h"
#include "records/RunContext.h"

namespace numchart {

RunResult RunOffscreen(const RunFields& fields, const Today& today, OffscreenFrontEnd& frontEnd,
                       const std::optional<std::filesystem::path>& shortLivedParent) {
  RunContext context;
  std::optional<ShortLivedDirectory> directory;
  if (shortLivedParent) {
    directory.emplace(*shortLivedParent);
  } else {
    directory.emplace();
  }
  return PerformRun(context, fields, {directory->path(), today.year, today.stamp}, frontEnd);
}

}  // namespace numchart
