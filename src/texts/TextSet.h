#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "texts/TextEntry.h"

namespace numchart {

// A set of texts indexed by key and value, so that finding the one for a value costs two hash
// look-ups whatever the set's size. Of two entries with the same key and value the first is
// kept.
class TextSet {
 public:
  TextSet() = default;
  explicit TextSet(std::vector<TextEntry> entries);

  // The entry written for exactly that value under that key, or nothing.
  const TextEntry* Find(std::string_view key, std::string_view value) const;
  const std::vector<TextEntry>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }

 private:
  // Looks strings up by their views, so that a look-up copies nothing.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  template <typename Value>
  using ByText = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;

  std::vector<TextEntry> entries_;
  ByText<ByText<std::size_t>> byKeyAndValue_;
};

}  // namespace numchart
