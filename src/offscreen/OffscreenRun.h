#pragma once

#include <filesystem>
#include <optional>

#include "offscreen/OffscreenFrontEnd.h"
#include "run/Run.h"
#include "run/RunFields.h"
#include "run/Today.h"

namespace numchart {

// One run of the fields on the front end, as numchart-cli, the batch and the server make it:
// a fresh run context and a private directory of short-lived files, below the parent when
// one is given, that is gone when the run returns. The chart is made as of today in the
// year of the chart the fields name, its date stamp in today's format.
RunResult RunOffscreen(const RunFields& fields, const Today& today, OffscreenFrontEnd& frontEnd,
                       const std::optional<std::filesystem::path>& shortLivedParent = std::nullopt);

}  // namespace numchart
