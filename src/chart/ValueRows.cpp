/*
 * Caption and label edits, and key lookup over kValueRows.
 */
#include "chart/ValueRows.h"

#include <algorithm>

namespace numchart {

std::string CaptionOf(const ValueRow& row) {
  std::string caption(row.name.caption);
  if (row.ofBirthSurname) {
    // Inserted before the last character, the colon: "Cislo sebarealizacie:" becomes "Cislo
    // sebarealizacie sl.:".
    caption.insert(caption.size() - 1, " " + std::string(kBirthSurnameColumn.caption.text));
  }
  return caption;
}

std::string ChallengesLabel(std::string label, Wording wording) {
  if (wording == Wording::kDocument && label.starts_with(kChallengesName.caption)) {
    // The numbers after the prefix stay: "Uskalia: 4,1" becomes "Úskalia: 4,1".
    label.replace(0, kChallengesName.caption.size(), std::string(kChallengesName.heading) + ":");
  }
  return label;
}

const ValueRow* FindValueRow(std::string_view key) {
  const auto found = std::find_if(kValueRows.begin(), kValueRows.end(),
                                  [&](const ValueRow& row) { return row.name.key == key; });
  // Linear search that returns the first row with that key.
  return found == kValueRows.end() ? nullptr : &*found;
}

}  // namespace numchart
