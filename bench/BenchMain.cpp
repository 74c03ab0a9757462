#include <benchmark/benchmark.h>

#include "offscreen/QtStart.h"

// Fonts and painting need the application object, as in numchart-cli.
int main(int argc, char** argv) {
  const auto application = numchart::StartQt(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
