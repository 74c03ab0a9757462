#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ChartFixture.h"
#include "chart/ChartValues.h"
#include "offscreen/OffscreenFrontEnd.h"
#include "painting/Background.h"
#include "texts/ChartTextValues.h"
#include "texts/ShippedTexts.h"
#include "texts/TextKeys.h"
#include "texts/TextMatching.h"

namespace numchart::bench {
namespace {

constexpr std::size_t kOwnEntries = 10'000;

struct ChartAndForecast {
  ChartValues values;
  std::vector<ForecastYear> forecast;
};

ChartAndForecast WorkedExampleValues() {
  const ShortLivedDirectory directory;
  RunContext context;
  OffscreenFrontEnd frontEnd(
      MakeBackground(), [](const std::string&) {}, true);
  const RunResult result = PerformRun(context, WorkedExample(), SettingsIn(directory), frontEnd);
  return {ValuesOfChart(frontEnd.Calls(), result.label), result.forecast};
}

// 10,000 own entries spread over every key, numbers and numbers with a sum: among them
// the numbers of the worked example's values, so that most of its texts are own ones.
std::vector<TextEntry> ManyOwnEntries() {
  std::vector<TextEntry> entries;
  const std::span<const TextKey> keys = TextKeys();
  for (std::size_t i = 0; entries.size() < kOwnEntries; ++i) {
    const std::size_t number = 1 + i / keys.size();
    const std::string value = number % 2
                                  ? std::to_string(number / 2)
                                  : std::to_string(number / 2) + "(" + std::to_string(number) + ")";
    entries.push_back({keys[i % keys.size()].name, value, "Nadpis " + value,
                       "Vlastny text pre hodnotu " + value + ".\n\nDruhy odsek."});
  }
  return entries;
}

// The texts of the worked example's values: its values under the keys, then each one's
// text among 10,000 own entries and the shipped set.
void BM_TextMatching(benchmark::State& state) {
  const ChartAndForecast chart = WorkedExampleValues();
  const TextSet own(ManyOwnEntries());
  const ShippedTexts shipped = LoadShippedTexts();
  std::size_t values = 0;
  std::size_t texts = 0;
  for (auto _ : state) {
    const std::vector<ChartTextValue> shown = ChartTextValues(chart.values, chart.forecast);
    const std::vector<Interpretation> found = Interpret(shown, own, shipped.texts);
    values = shown.size();
    texts = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.SetLabel(std::to_string(texts) + " texts for " + std::to_string(values) +
                 " values among 10,000 own entries and " +
                 std::to_string(shipped.texts.Entries().size()) + " shipped");
}
BENCHMARK(BM_TextMatching)->Unit(benchmark::kMicrosecond);

// What a front end does once when it takes a practitioner's texts: index them.
void BM_OwnTextsIndexed(benchmark::State& state) {
  const std::vector<TextEntry> entries = ManyOwnEntries();
  for (auto _ : state) {
    const TextSet own(entries);
    benchmark::DoNotOptimize(&own);
  }
}
BENCHMARK(BM_OwnTextsIndexed)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numchart::bench
