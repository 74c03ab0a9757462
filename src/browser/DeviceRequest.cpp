/*
 * Reads the page's JSON form into field texts, taking only the known field keys and the partner's
 * keys, each of which must be a text.
 */
#include "browser/DeviceRequest.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "pages/PartnerFields.h"

namespace numchart {
namespace {

using nlohmann::json;

std::optional<std::string> ValueOf(const json& form, const std::string& key) {
  const auto found = form.find(key);
  if (found == form.end()) return std::nullopt;
  // A present key whose value is not a string throws, rather than being skipped as if absent.
  if (!found->is_string()) throw std::invalid_argument("The field " + key + " is not a text");
  return found->get<std::string>();
}

}  // namespace

DeviceRequest ReadDeviceRequest(std::string_view text) {
  // Parsing with exceptions off yields a discarded value for bad JSON, which is not an object, so
  // the next line reports syntax errors too.
  const json form = json::parse(text, nullptr, false);
  if (!form.is_object()) throw std::invalid_argument("The form's fields are not a JSON object");
  DeviceRequest request;
  for (const FieldRow& field : kFields) {
    if (auto value = ValueOf(form, std::string(field.key))) {
      SetText(request.texts, field, std::move(*value));
    }
  }
  request.partner = PartnerTexts([&form](const std::string& key) { return ValueOf(form, key); });
  return request;
}

FieldTexts PartnerTextsOf(const DeviceRequest& request) {
  // Without a partner an empty set of texts is used, with only the year of the chart copied in.
  FieldTexts partner = request.partner.value_or(FieldTexts());
  partner.forecastYear = request.texts.forecastYear;
  return partner;
}

}  // namespace numchart
