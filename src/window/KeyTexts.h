#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "texts/TextEntry.h"
#include "texts/TextSet.h"

namespace numchart {

// A value of a key as "Vyklad" lists it: the shipped text and the practitioner's own, either
// of which may be missing.
struct ValueTexts {
  std::string value;
  const TextEntry* shipped = nullptr;
  const TextEntry* own = nullptr;
};

// The values of the key that have a shipped or an own text (only an own one when ownOnly), in
// the order texts are listed in. The entries point into the sets.
std::vector<ValueTexts> TextsOfKey(std::string_view key, const TextSet& own, const TextSet& shipped,
                                   bool ownOnly);

// Whether the set holds a text of the key.
bool HasTextsOfKey(const TextSet& texts, std::string_view key);

}  // namespace numchart
