#pragma once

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

}  // namespace numchart
