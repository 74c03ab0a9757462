// The readers of the record stream over arbitrary bytes: the renderer over an arbitrary
// work buffer and name file, and the calculation steps over an arbitrary header.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "Cina/ChineseYearStep.h"
#include "PrivateDirectory.h"
#include "chart/DrawChart.h"
#include "chart/RecordingCanvas.h"
#include "numerology/BirthDataStep.h"
#include "numerology/LifePeriodsStep.h"
#include "numerology/NameNumbers.h"
#include "records/RecordFiles.h"
#include "records/Records.h"

namespace numchart {
namespace {

using fuzzing::Require;

struct SilentHooks : RunHooks {
  void ShowMessage(const std::string&) override {}
};

struct StreamInput {
  std::int32_t hour = 0;
  std::int32_t minute = 0;
  bool withBirthSurname = false;
  std::string buffer;
  std::string vydata;
  std::string header;
};

// The buffer and the name file each end at a backslash followed by any other byte (two
// backslashes stand for one); the header takes what is left before the last nine bytes,
// which hold the birth-surname flag, the minute and the hour.
StreamInput InputFrom(FuzzedDataProvider& data) {
  StreamInput input;
  input.hour = data.ConsumeIntegral<std::int32_t>();
  input.minute = data.ConsumeIntegral<std::int32_t>();
  input.withBirthSurname = data.ConsumeBool();
  input.buffer = data.ConsumeRandomLengthString();
  input.vydata = data.ConsumeRandomLengthString();
  input.header = data.ConsumeRemainingBytesAsString();
  return input;
}

RunContext ContextWith(const std::string& stream, std::int32_t hour, std::int32_t minute) {
  RunContext context;
  context.buffer.AppendText(stream);
  context.values.hour = hour;
  context.values.minute = minute;
  return context;
}

// Drawing only appends to the stream and never reads beyond its write end.
void DrawArbitraryStream(const StreamInput& input) {
  const std::filesystem::path vydata = fuzzing::PrivateDirectory::OfThisProcess() / kVydataFile;
  WriteFreshFile(vydata, input.vydata);
  RunContext context = ContextWith(input.buffer, input.hour, input.minute);
  RecordingCanvas canvas;
  SilentHooks hooks;
  const ChartInputs chart{"TRNAVA", input.withBirthSurname ? "KRAL" : "", vydata, 2025, "7.3.2025"};
  DrawChart(context, chart, canvas, hooks);
  Require(context.buffer.Bytes().starts_with(input.buffer));
  Require(context.buffer.Cursor() <= context.buffer.Length());
  DeleteFile(vydata);
}

// The steps in the order of a run, then each on its own. A header whose texts would not fit
// the scratch list is one that the run refuses, and the birth-date step says so.
void RunStepsOverHeader(const StreamInput& input) {
  SilentHooks hooks;
  RunContext run = ContextWith(input.header, input.hour, input.minute);
  try {
    BirthDataStep(run, hooks);
  } catch (const ScratchOverflow&) {
  }
  ChineseYearStep(run);
  LifePeriodsStep(run);
  NameNumbers(run);
  Require(run.buffer.Bytes().starts_with(input.header));

  for (void (*step)(RunContext&) : {&ChineseYearStep, &LifePeriodsStep, &NameNumbers}) {
    RunContext alone = ContextWith(input.header, input.hour, input.minute);
    step(alone);
    Require(alone.buffer.Bytes().starts_with(input.header));
  }
}

}  // namespace
}  // namespace numchart

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const numchart::StreamInput input = numchart::InputFrom(data);
  numchart::DrawArbitraryStream(input);
  numchart::RunStepsOverHeader(input);
  return 0;
}
