// The whole run from the texts of the seven fields to the drawing on a recording canvas.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <filesystem>

#include "PrivateDirectory.h"
#include "chart/RecordingCanvas.h"
#include "run/Run.h"

namespace numchart {
namespace {

class FuzzFrontEnd : public RunFrontEnd {
 public:
  Canvas& BeginChart() override {
    ++chartsBegun;
    return canvas;
  }
  void ShowMessage(const std::string&) override { ++messages; }

  RecordingCanvas canvas;
  int chartsBegun = 0;
  int messages = 0;
};

// The fields in the window's order. Each but the place ends at a backslash followed by any
// other byte (two backslashes stand for one); the place takes what is left.
RunFields FieldsFrom(FuzzedDataProvider& data) {
  RunFields fields;
  for (std::string* text : {&fields.day, &fields.month, &fields.year, &fields.fullName,
                            &fields.birthSurname, &fields.hour}) {
    *text = data.ConsumeRandomLengthString();
  }
  fields.place = data.ConsumeRemainingBytesAsString();
  return fields;
}

}  // namespace
}  // namespace numchart

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace numchart;
  using fuzzing::Require;
  FuzzedDataProvider data(bytes, size);
  const RunFields fields = FieldsFrom(data);
  const std::filesystem::path& directory = fuzzing::PrivateDirectory::OfThisProcess();

  RunContext context;
  FuzzFrontEnd frontEnd;
  const RunResult result = PerformRun(context, fields, {directory, 2025, "7.3.2025", ""}, frontEnd);
  // A refusal says why and begins no chart; anything else draws one. Neither leaves a file.
  if (result.refused) {
    Require(frontEnd.messages == 1 && frontEnd.chartsBegun == 0);
  } else {
    Require(frontEnd.chartsBegun == 1 && !frontEnd.canvas.Calls().empty());
    Require(result.finalBuffer.starts_with(result.recordStream));
  }
  Require(std::filesystem::is_empty(directory));
  return 0;
}
