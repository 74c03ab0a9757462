#pragma once

#include <optional>
#include <string_view>

#include "run/FieldTexts.h"

namespace numchart {

// What the page's form asks for: the texts of the fields and, when any of the second person's
// fields is typed, the partner's.
struct DeviceRequest {
  FieldTexts texts;
  std::optional<FieldTexts> partner;
};

// The form's fields as the page hands them over, a JSON object of the form's keys (the server's
// keys, "partner_day" for the second person's) and their texts, read as the server reads a
// posted form: a key left out stays a field never focused. Throws std::invalid_argument for
// anything but an object of texts.
DeviceRequest ReadDeviceRequest(std::string_view json);

// The second person's texts as the run takes them: the year of the chart is the first person's.
FieldTexts PartnerTextsOf(const DeviceRequest& request);

}  // namespace numchart
