#pragma once

#include <QImage>
#include <string>

#include "chart/DrawChart.h"
#include "records/RunContext.h"
#include "records/RunHooks.h"
#include "records/ShortLivedDirectory.h"
#include "run/Run.h"

namespace numchart::bench {

// The worked example with an hour and a place, charted on a fixed day.
RunFields WorkedExample();
RunSettings SettingsIn(const ShortLivedDirectory& directory);

class SilentHooks : public RunHooks {
 public:
  void ShowMessage(const std::string&) override {}
};

// What a run does before it draws (the run's own CalculateRecords) for the worked example;
// the stream is left in the buffer.
void CalculateBeforeDrawing(RunContext& context, const RunSettings& settings, RunHooks& hooks);

ChartInputs ChartInputsFor(const RunSettings& settings);

// The chart of the worked example as a whole run paints it.
QImage FinishedChart();

}  // namespace numchart::bench
