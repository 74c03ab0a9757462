/*
 * Reads the second person's optional fields from a form through the caller's key lookup.
 */
#include "pages/PartnerFields.h"

#include <utility>

namespace numchart {

std::string PartnerKey(const FieldRow& field) {
  return std::string(kPartnerKeyOpening) + std::string(field.key);
}

std::optional<FieldTexts> PartnerTexts(
    const std::function<std::optional<std::string>(const std::string& key)>& valueOf) {
  FieldTexts partner;
  bool typed = false;
  for (const FieldRow& field : kPartnerFields) {
    if (auto value = valueOf(PartnerKey(field))) {
      // A key present but empty still sets its text but does not count as typed. If every present
      // value is empty, the result is nullopt.
      typed = typed || !value->empty();
      SetText(partner, field, std::move(*value));
    }
  }
  if (!typed) return std::nullopt;
  return partner;
}

}  // namespace numchart
