#include <benchmark/benchmark.h>

#include <string>

#include "ChartFixture.h"
#include "document/ChartJson.h"
#include "document/ComparisonDocument.h"
#include "document/ComparisonJson.h"
#include "document/DocumentOfRun.h"
#include "offscreen/OffscreenFrontEnd.h"
#include "painting/Background.h"
#include "texts/ShippedTexts.h"

namespace numchart::bench {
namespace {

RunFields Partner() { return {"22", "11", "1972", "MARIA KOVACOVA", "", "6:15", "KOSICE", ""}; }

// A person's chart document as numchart-cli --json makes it: a recorded run of the fields on
// the benchmarks' fixed day, then its values, texts and forecast.
ChartDocument DocumentOf(const RunFields& fields, const QImage& background,
                         const TextLibrary& library) {
  const FieldTexts typed{fields.day,          fields.month, fields.year,  fields.fullName,
                         fields.birthSurname, fields.hour,  fields.place, ""};
  OffscreenFrontEnd frontEnd(
      background, [](const std::string&) {}, true);
  const ShortLivedDirectory directory;
  RunContext context;
  const RunResult result = PerformRun(context, fields, SettingsIn(directory), frontEnd);
  return DocumentOfRun(typed, result, frontEnd.Calls(), {}, library);
}

// One chart's JSON from its fields: the run, its document and the text.
void BM_ChartJson(benchmark::State& state) {
  const QImage background = MakeBackground();
  const TextLibrary library{{}, LoadShippedTexts().texts};
  for (auto _ : state) {
    benchmark::DoNotOptimize(ChartJson(DocumentOf(WorkedExample(), background, library)).data());
  }
}
BENCHMARK(BM_ChartJson)->Unit(benchmark::kMillisecond);

// Two persons' JSON from their fields: both runs and documents, the comparison with its pair
// texts, and the text. Goal: at most 2.5 times BM_ChartJson.
void BM_ComparisonJson(benchmark::State& state) {
  const QImage background = MakeBackground();
  const TextLibrary library{{}, LoadShippedTexts().texts};
  for (auto _ : state) {
    const ComparedCharts charts =
        CompareCharts(DocumentOf(WorkedExample(), background, library),
                      DocumentOf(Partner(), background, library), library);
    benchmark::DoNotOptimize(ComparisonDocumentJson(charts).data());
  }
}
BENCHMARK(BM_ComparisonJson)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numchart::bench
