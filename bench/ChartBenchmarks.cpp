#include <benchmark/benchmark.h>

#include "ChartFixture.h"
#include "offscreen/OffscreenFrontEnd.h"
#include "output/JpegWriter.h"
#include "output/PngWriter.h"
#include "painting/Background.h"
#include "painting/QImageCanvas.h"

namespace numchart::bench {
namespace {

// The steps before drawing, short-lived file round trips included; a fresh context each.
void BM_Calculation(benchmark::State& state) {
  const ShortLivedDirectory directory;
  const RunSettings settings = SettingsIn(directory);
  SilentHooks hooks;
  for (auto _ : state) {
    RunContext context;
    CalculateBeforeDrawing(context, settings, hooks);
    benchmark::DoNotOptimize(context.buffer.Bytes().data());
  }
}
BENCHMARK(BM_Calculation)->Unit(benchmark::kMicrosecond);

// DrawChart over the calculated stream on a fresh copy of the background.
void BM_Drawing(benchmark::State& state) {
  const ShortLivedDirectory directory;
  const RunSettings settings = SettingsIn(directory);
  SilentHooks hooks;
  RunContext context;
  CalculateBeforeDrawing(context, settings, hooks);
  const std::string stream(context.buffer.Bytes());
  const ChartInputs inputs = ChartInputsFor(settings);
  const QImage background = MakeBackground();
  for (auto _ : state) {
    context.buffer.Assign(stream);
    QImage image = background.copy();
    QImageCanvas canvas(image);
    benchmark::DoNotOptimize(DrawChart(context, inputs, canvas, hooks));
  }
}
BENCHMARK(BM_Drawing)->Unit(benchmark::kMicrosecond);

// The floor: encoding a finished chart, and nothing else.
void BM_JpegEncoding(benchmark::State& state) {
  const QImage chart = FinishedChart();
  for (auto _ : state) benchmark::DoNotOptimize(EncodeJpeg(chart).data());
}
BENCHMARK(BM_JpegEncoding)->Unit(benchmark::kMicrosecond);

// The same chart as a PNG of its three colours.
void BM_PngEncoding(benchmark::State& state) {
  const QImage chart = FinishedChart();
  for (auto _ : state) benchmark::DoNotOptimize(EncodePng(chart).data());
}
BENCHMARK(BM_PngEncoding)->Unit(benchmark::kMicrosecond);

// One chart from the fields to the JPEG bytes, as a batch row makes it before the write.
void BM_WholeChart(benchmark::State& state) {
  const ShortLivedDirectory directory;
  const RunSettings settings = SettingsIn(directory);
  const RunFields fields = WorkedExample();
  const QImage background = MakeBackground();
  for (auto _ : state) {
    RunContext context;
    OffscreenFrontEnd frontEnd(
        background, [](const std::string&) {}, false);
    PerformRun(context, fields, settings, frontEnd);
    benchmark::DoNotOptimize(EncodeJpeg(frontEnd.image()).data());
  }
}
BENCHMARK(BM_WholeChart)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numchart::bench
