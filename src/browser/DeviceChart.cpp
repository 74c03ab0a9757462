/*
 * Makes one chart on the device through a front end that records the run's drawing calls instead
 * of painting them and turns each message from Windows-1250 into UTF-8. Draw fills a DeviceChart
 * in place, and MakeDeviceChart hands it to ChartOrWhyNot, which supplies the chart to be filled.
 */
#include "browser/DeviceChart.h"

#include "document/DocumentOfRun.h"
#include "records/RunContext.h"
#include "records/ShortLivedDirectory.h"
#include "records/Windows1250.h"
#include "run/Run.h"

namespace numchart {
namespace {

// The run's front end on the device: every call recorded at the chart font's 7 pixels a
// character, every message kept as UTF-8.
class RecordingFrontEnd : public RunFrontEnd {
 public:
  explicit RecordingFrontEnd(std::vector<std::string>& messages) : messages_(messages) {}

  // Each new chart replaces the recorder, so calls recorded for an earlier chart in the same run
  // are dropped.
  Canvas& BeginChart() override {
    recorder_ = RecordingCanvas();
    return recorder_;
  }
  void ShowMessage(const std::string& text) override {
    // Messages go straight into the chart's own list, so they are kept even when the run is
    // refused.
    messages_.push_back(Windows1250ToUtf8(text));
  }

  const std::vector<RecordingCanvas::Call>& Calls() const { return recorder_.Calls(); }

 private:
  std::vector<std::string>& messages_;
  RecordingCanvas recorder_;
};

void Draw(const FieldTexts& texts, const Today& today, const TextLibrary& library,
          const std::filesystem::path& shortLivedParent, DeviceChart& chart) {
  const RunFields fields = ToRunFields(texts, FieldNaming::kCaption);
  RecordingFrontEnd frontEnd(chart.messages);
  RunContext context;
  // The directory lives until Draw returns, so the run's short-lived files stay in place
  // throughout PerformRun.
  const ShortLivedDirectory directory(shortLivedParent);
  const Today chartDay = TodayOfChart(today, fields.forecastYear);
  const RunResult result = PerformRun(
      context, fields, {directory.path(), chartDay.year, chartDay.stamp, chartDay.iso}, frontEnd);
  // On a refusal only the state is set; the messages saying why were already collected by the
  // front end.
  if (result.refused) {
    chart.state = DeviceChart::State::kRefused;
    return;
  }
  chart.state = DeviceChart::State::kChart;
  chart.label = Windows1250ToUtf8(result.label);
  // The calls are copied out first because the document is built from the chart's copy.
  chart.calls = frontEnd.Calls();
  chart.document = DocumentOfRun(texts, result, chart.calls, chart.messages, library);
}

}  // namespace

DeviceChart MakeDeviceChart(const FieldTexts& texts, const Today& today, const TextLibrary& library,
                            const std::filesystem::path& shortLivedParent) {
  return ChartOrWhyNot<DeviceChart>(
      [&](DeviceChart& chart) { Draw(texts, today, library, shortLivedParent, chart); });
}

}  // namespace numchart
