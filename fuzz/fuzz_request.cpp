// A request's form as a browser or an attacker sends it, read into the fields of a chart.
#include <cstdint>
#include <string>
#include <string_view>

#include "PrivateDirectory.h"
#include "server/ChartRequest.h"
#include "server/FormDecoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace numchart;
  using fuzzing::Require;
  const std::string_view encoded(reinterpret_cast<const char*>(bytes), size);
  const DecodedForm form = DecodeForm(encoded);
  // Decoding never makes text longer than what came.
  std::size_t decoded = 0;
  for (const auto& [key, value] : form.values) decoded += key.size() + value.size();
  Require(decoded <= size);

  const ChartRequestReading reading = ReadChartRequest(encoded);
  Require(reading.request.has_value() == reading.problem.empty());
  if (!reading.request) return 0;
  // The request asks for the format and the day the form names, or for the defaults.
  const auto format = form.values.find("format");
  Require(reading.request->format ==
          (format == form.values.end() ? std::string(kHtmlFormat) : format->second));
  const auto today = form.values.find("today");
  Require(reading.request->today == (today == form.values.end() ? "" : today->second));
  return 0;
}
