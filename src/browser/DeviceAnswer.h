#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "browser/DeviceRequest.h"
#include "run/Today.h"
#include "texts/TextLibrary.h"

namespace numchart {

// What the page shows after "Prepočítaj", all of it made on the device.
struct DeviceAnswer {
  enum class Kind { kChart, kComparison, kRefused, kFailed } kind = Kind::kFailed;
  std::string page;  // the whole page as the server writes it (for a refusal, the form again)
  std::string svg;   // the chart's SVG document, for a chart
  std::string json;  // the chart's or the comparison's JSON document
  std::vector<std::string> messages;  // UTF-8: the runs' messages, the partner's marked
};

// The chart of the request, or with a partner the comparison of the two, as of the day, with
// the texts of the library; the short-lived files of the runs live under the parent.
DeviceAnswer AnswerOnDevice(const DeviceRequest& request, const Today& today,
                            const TextLibrary& library,
                            const std::filesystem::path& shortLivedParent);

// The form, empty, as the page opens.
std::string EmptyFormPage();

}  // namespace numchart
