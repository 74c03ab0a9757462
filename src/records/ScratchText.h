#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace numchart {

// Raised when a text would not fit the scratch list; the run refuses such texts before
// any step uses the list, so meeting it means a check is missing.
class ScratchOverflow : public std::length_error {
 public:
  ScratchOverflow() : std::length_error("scratch text is full") {}
};

// The list through which a step hands a text or a list of small numbers from one phase
// to the next; entries are indexed from 1.
class ScratchText {
 public:
  static constexpr int kCapacity = 100;

  void Clear() { count_ = 0; }
  void Push(std::int32_t value);
  void CopyToScratch(std::string_view text);
  void KeepDigitsAndDots(std::string_view text);

  int Count() const { return count_; }
  std::int32_t Entry(int index) const { return entries_.at(static_cast<std::size_t>(index - 1)); }

  // The entries as they are appended to the stream: each one as the byte it holds.
  std::string AsCharacters() const;
  // The entries as they are appended when they hold numbers: each one in decimal.
  std::string AsDecimals() const;

 private:
  std::array<std::int32_t, kCapacity> entries_{};
  int count_ = 0;
};

}  // namespace numchart
