/*
 * Fills and reads back a fixed-capacity array of integers, one per byte of text. Each filler
 * starts from empty, and Push throws ScratchOverflow once kCapacity entries are held.
 */
#include "records/ScratchText.h"

#include "records/Bytes.h"

namespace numchart {

void ScratchText::Push(std::int32_t value) {
  if (count_ >= kCapacity) throw ScratchOverflow();
  entries_[static_cast<std::size_t>(count_++)] = value;
}

void ScratchText::CopyToScratch(std::string_view text) {
  Clear();
  for (char c : text) Push(ByteValue(c));
}

void ScratchText::KeepDigitsAndDots(std::string_view text) {
  Clear();
  for (char c : text) {
    if (IsDigit(ByteValue(c)) || c == '.') Push(ByteValue(c));
  }
}

std::string ScratchText::AsCharacters() const {
  std::string text;
  for (int i = 0; i < count_; ++i)
    text.push_back(static_cast<char>(entries_[static_cast<std::size_t>(i)]));
  return text;
}

std::string ScratchText::AsDecimals() const {
  std::string text;
  // The decimals are joined without a separator, so entries 7 and 34 give "734".
  for (int i = 0; i < count_; ++i) text += Decimal(entries_[static_cast<std::size_t>(i)]);
  return text;
}

}  // namespace numchart
