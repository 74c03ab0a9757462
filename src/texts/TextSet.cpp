/*
 * Builds the two-level key and value index over the entries it owns.
 */
#include "texts/TextSet.h"

namespace numchart {

TextSet::TextSet(std::vector<TextEntry> entries) : entries_(std::move(entries)) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // try_emplace leaves an existing index alone, so the first duplicate wins.
    byKeyAndValue_[entries_[i].key].try_emplace(entries_[i].value, i);
  }
}

const TextEntry* TextSet::Find(std::string_view key, std::string_view value) const {
  const auto values = byKeyAndValue_.find(key);
  if (values == byKeyAndValue_.end()) return nullptr;
  const auto entry = values->second.find(value);
  // The pointer points into entries_ and lives as long as the set.
  return entry == values->second.end() ? nullptr : &entries_[entry->second];
}

}  // namespace numchart
