#include <benchmark/benchmark.h>

#include <string>

#include "ChartFixture.h"
#include "offscreen/OffscreenFrontEnd.h"
#include "output/ChartJson.h"
#include "output/ComparedCharts.h"
#include "painting/Background.h"
#include "texts/ShippedTexts.h"

namespace numchart::bench {
namespace {

// A finished, recorded run of the fields on the benchmarks' fixed day, and the fields as
// typed.
struct RecordedRun {
  explicit RecordedRun(const RunFields& fields)
      : typed{fields.day,          fields.month, fields.year,  fields.name,
              fields.birthSurname, fields.hour,  fields.place, ""},
        frontEnd(
            MakeBackground(), [](const std::string&) {}, true) {
    const ShortLivedDirectory directory;
    RunContext context;
    result = PerformRun(context, fields, SettingsIn(directory), frontEnd);
  }
  ChartDocument Document(const TextLibrary& library) const {
    return DocumentOfRun(typed, result, frontEnd.Calls(), {}, library);
  }

  FieldTexts typed;
  OffscreenFrontEnd frontEnd;
  RunResult result;
};

RunFields Partner() { return {"22", "11", "1972", "MARIA KOVACOVA", "", "6:15", "KOSICE", ""}; }

// One chart's JSON from its finished run: its values, texts and forecast as a document.
void BM_ChartJson(benchmark::State& state) {
  const RecordedRun chart(WorkedExample());
  const TextLibrary library{{}, LoadShippedTexts().texts};
  for (auto _ : state) benchmark::DoNotOptimize(ChartJson(chart.Document(library)).data());
}
BENCHMARK(BM_ChartJson)->Unit(benchmark::kMicrosecond);

// Two persons' JSON from their finished runs: both documents, the comparison and the pair
// texts. Goal: at most 2.5 times BM_ChartJson.
void BM_ComparisonJson(benchmark::State& state) {
  const RecordedRun first(WorkedExample());
  const RecordedRun second(Partner());
  const TextLibrary library{{}, LoadShippedTexts().texts};
  for (auto _ : state) {
    const ComparedCharts charts =
        CompareCharts(first.Document(library), second.Document(library), library);
    benchmark::DoNotOptimize(ComparisonDocumentJson(charts).data());
  }
}
BENCHMARK(BM_ComparisonJson)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numchart::bench
