#pragma once

#include <gtest/gtest.h>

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

// A suite whose tests share one run of the worked example, made before the first of them.
class WorkedExampleSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run_ = new WorkedExampleRun;
    frontEnd_ = &run_->frontEnd;
    result_ = &run_->result;
  }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }

  static inline OffscreenFrontEnd* frontEnd_ = nullptr;
  static inline RunResult* result_ = nullptr;

 private:
  static inline WorkedExampleRun* run_ = nullptr;
};

}  // namespace numchart::testing
