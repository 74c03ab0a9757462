#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "browser/DeviceAnswer.h"
#include "browser/SlovakDate.h"
#include "texts/ShippedTexts.h"

namespace numchart::bench {
namespace {

// What the offline page's module does for "Prepocitaj", natively: the worked example's chart
// recorded, its SVG, JSON and result page with the shipped texts. bench/offline sets the
// module's time under node beside it.
void BM_DeviceAnswer(benchmark::State& state) {
  TextLibrary library;
  library.shipped = LoadShippedTexts().texts;
  DeviceRequest request;
  request.texts = {"7", "3", "1968", "Jan Novak", "Kral", "", "", ""};
  const Today today = SlovakToday(std::chrono::year_month_day{
      std::chrono::year(2025), std::chrono::month(3), std::chrono::day(7)});
  const std::filesystem::path parent = std::filesystem::temp_directory_path();
  for (auto _ : state) {
    benchmark::DoNotOptimize(AnswerOnDevice(request, today, library, parent));
  }
}
BENCHMARK(BM_DeviceAnswer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numchart::bench
