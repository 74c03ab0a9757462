#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ChartFixture.h"
#include "chart/ChartValues.h"
#include "offscreen/OffscreenFrontEnd.h"
#include "output/ChartPdf.h"
#include "painting/Background.h"
#include "records/Windows1250.h"
#include "report/ClientReport.h"
#include "svg/ChartSvg.h"
#include "texts/ShippedTexts.h"

namespace numchart::bench {
namespace {

// The worked example's chart as the PDF writers take it: its drawing calls, challenges and
// forecast.
struct RecordedChart {
  RecordedChart()
      : frontEnd(
            MakeBackground(), [](const std::string&) {}, true) {
    const ShortLivedDirectory directory;
    RunContext context;
    result = PerformRun(context, WorkedExample(), SettingsIn(directory), frontEnd);
    challenges = Windows1250ToUtf8(result.label);
  }
  ChartDrawing Drawing() const {
    return {frontEnd.image(), frontEnd.Calls(), challenges, result.forecast};
  }

  OffscreenFrontEnd frontEnd;
  RunResult result;
  std::string challenges;
};

// The one-page chart PDF: what the report is measured against.
void BM_ChartPdf(benchmark::State& state) {
  const RecordedChart chart;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ChartPdf(chart.frontEnd.Calls(), chart.challenges, chart.result.forecast).data());
  }
}
BENCHMARK(BM_ChartPdf)->Unit(benchmark::kMillisecond);

// The same chart as the one SVG writer draws it, without Qt.
void BM_ChartSvg(benchmark::State& state) {
  const RecordedChart chart;
  for (auto _ : state) benchmark::DoNotOptimize(ChartSvg(chart.frontEnd.Calls()).data());
}
BENCHMARK(BM_ChartSvg)->Unit(benchmark::kMicrosecond);

// The client report of the same chart with the shipped texts: finding its texts, laying
// them out and writing every page. Goal: at most 3 times BM_ChartPdf.
void BM_ClientReport(benchmark::State& state) {
  const RecordedChart chart;
  const ChartValues values = ValuesOfChart(chart.frontEnd.Calls(), chart.result.label);
  const TextLibrary library{{}, LoadShippedTexts().texts};
  const ReportHeader header{{"Mgr. Ľubica Šťastná", "tel. 0900 123 456"}};
  for (auto _ : state) {
    benchmark::DoNotOptimize(ClientReportPdf(chart.Drawing(), values, library, header).data());
  }
}
BENCHMARK(BM_ClientReport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numchart::bench
