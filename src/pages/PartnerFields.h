#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "run/FieldTable.h"

namespace numchart {

// The form's keys of the second person's fields are theirs after this: "partner_day".
inline constexpr std::string_view kPartnerKeyOpening = "partner_";

// The fields of the second person: the seven of a person, the year of the chart being one for
// both.
inline constexpr std::span<const FieldRow> kPartnerFields{kFields.data(), kPersonFieldCount};

std::string PartnerKey(const FieldRow& field);

// The second person's fields as a form gives them (`valueOf` reads a key, nothing for a key
// left out), or nothing when every one is empty.
std::optional<FieldTexts> PartnerTexts(
    const std::function<std::optional<std::string>(const std::string& key)>& valueOf);

}  // namespace numchart
