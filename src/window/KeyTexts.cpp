/*
 * Gathers the values of one key with their shipped and own texts. Own entries come first, then
 * shipped entries whose value has no own text, so a value that has both is listed once through its
 * own entry. The list is sorted with ComesBefore.
 */
#include "window/KeyTexts.h"

#include <algorithm>

#include "texts/EntryOrder.h"

namespace numchart {

std::vector<ValueTexts> TextsOfKey(std::string_view key, const TextSet& own, const TextSet& shipped,
                                   bool ownOnly) {
  std::vector<const TextEntry*> listed;
  for (const TextEntry& entry : own.Entries()) {
    if (entry.key == key) listed.push_back(&entry);
  }
  if (!ownOnly) {
    for (const TextEntry& entry : shipped.Entries()) {
      // A shipped text is skipped when the practitioner's own set already has that value.
      if (entry.key == key && own.Find(key, entry.value) == nullptr) listed.push_back(&entry);
    }
  }
  std::sort(listed.begin(), listed.end(), [](const TextEntry* left, const TextEntry* right) {
    return ComesBefore(*left, *right);
  });
  std::vector<ValueTexts> values;
  for (const TextEntry* entry : listed) {
    values.push_back({entry->value, shipped.Find(key, entry->value), own.Find(key, entry->value)});
  }
  return values;
}

bool HasTextsOfKey(const TextSet& texts, std::string_view key) {
  return std::any_of(texts.Entries().begin(), texts.Entries().end(),
                     [key](const TextEntry& entry) { return entry.key == key; });
}

}  // namespace numchart
