#pragma once

#include <string>

#include "offscreen/OffscreenFrontEnd.h"
#include "painting/Background.h"
#include "records/RunContext.h"
#include "records/ShortLivedDirectory.h"
#include "run/Run.h"
#include "support/RecordingFrontEnd.h"

namespace numchart::testing {

// One finished run of the worked example on 7 March 2025, drawn and recorded as numchart-cli
// does it; a suite makes it once and writes its files from it.
struct WorkedExampleRun {
  WorkedExampleRun()
      : frontEnd(
            MakeBackground(), [](const std::string&) {}, true) {
    const ShortLivedDirectory directory;
    RunContext context;
    result = PerformRun(context, WorkedExampleFields(), {directory.path(), 2025, "7. 3. 2025", ""},
                        frontEnd);
  }

  OffscreenFrontEnd frontEnd;
  RunResult result;
};

}  // namespace numchart::testing
