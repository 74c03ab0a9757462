/*
 * Parses a PSF1 console font held in memory: a four-byte header, the glyph rows, then an optional
 * Unicode table that maps characters to glyphs. FromPsf1 checks the sizes before it copies
 * anything. Glyph serves rows by looking the character up in the map that the parse filled.
 */
#include "chart/BitmapFont.h"

#include <cstddef>

namespace numchart {
namespace {

constexpr std::uint8_t kMagic0 = 0x36;
constexpr std::uint8_t kMagic1 = 0x04;
constexpr std::uint8_t kMode512Glyphs = 0x01;
constexpr std::uint8_t kModeHasTable = 0x02;
constexpr std::size_t kHeaderSize = 4;
constexpr char16_t kTableSequence = 0xFFFE;  // a combining sequence follows, not used here
constexpr char16_t kTableEnd = 0xFFFF;       // closes the entries of one glyph

char16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
  // Little-endian, low byte first; the caller checks that two bytes remain.
  return static_cast<char16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// The Unicode table names, glyph by glyph, the characters each glyph shows.
bool ReadUnicodeTable(std::span<const std::uint8_t> table, int glyphCount,
                      std::map<char32_t, int>& glyphIndex) {
  std::size_t at = 0;
  for (int glyph = 0; glyph < glyphCount; ++glyph) {
    bool inSequence = false;
    for (;;) {
      // A table that ends before every glyph's terminator rejects the whole font.
      if (at + 2 > table.size()) return false;
      const char16_t entry = ReadU16(table, at);
      at += 2;
      if (entry == kTableEnd) break;
      // The sequence marker and every entry after it map nothing. try_emplace keeps the first
      // glyph named for a character.
      if (entry == kTableSequence) inSequence = true;
      if (!inSequence) glyphIndex.try_emplace(entry, glyph);
    }
  }
  return true;
}

}  // namespace

std::optional<BitmapFont> BitmapFont::FromPsf1(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kHeaderSize || bytes[0] != kMagic0 || bytes[1] != kMagic1) return {};
  const std::uint8_t mode = bytes[2];
  const int glyphCount = (mode & kMode512Glyphs) != 0 ? 512 : 256;
  BitmapFont font;
  font.height_ = bytes[3];
  const std::size_t glyphBytes = static_cast<std::size_t>(glyphCount) * bytes[3];
  // For example, 256 glyphs 8 rows high need 2048 bytes after the header; a zero height is
  // refused.
  if (font.height_ == 0 || bytes.size() < kHeaderSize + glyphBytes) return {};
  const auto glyphs = bytes.subspan(kHeaderSize, glyphBytes);
  font.rows_.assign(glyphs.begin(), glyphs.end());
  if ((mode & kModeHasTable) == 0) {
    // Without a table, glyph n shows character n.
    for (int glyph = 0; glyph < glyphCount; ++glyph) font.glyphIndex_.emplace(glyph, glyph);
  } else if (!ReadUnicodeTable(bytes.subspan(kHeaderSize + glyphBytes), glyphCount,
                               font.glyphIndex_)) {
    return {};
  }
  return font;
}

std::span<const std::uint8_t> BitmapFont::Glyph(char32_t character) const {
  const auto found = glyphIndex_.find(character);
  if (found == glyphIndex_.end()) return {};
  const auto height = static_cast<std::size_t>(height_);
  // Glyph n's rows start at n times the height; glyph 65 of an 8-row face spans bytes 520 to 527.
  return std::span(rows_).subspan(static_cast<std::size_t>(found->second) * height, height);
}

}  // namespace numchart
