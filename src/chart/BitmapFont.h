#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace numchart {

// A bitmap face 8 pixels wide, as a PSF1 console font holds it: one byte per glyph row,
// the leftmost pixel in bit 7.
class BitmapFont {
 public:
  // Empty when the bytes are not a whole PSF1 font.
  static std::optional<BitmapFont> FromPsf1(std::span<const std::uint8_t> bytes);

  int Height() const { return height_; }
  // The glyph's rows, top row first; empty when the face has no glyph for the character.
  std::span<const std::uint8_t> Glyph(char32_t character) const;

 private:
  int height_ = 0;
  std::vector<std::uint8_t> rows_;      // every glyph, Height() rows each
  std::map<char32_t, int> glyphIndex_;  // character to glyph number
};

// The caption face of the background, Uni2-VGA8 of Debian's console-setup, built into the
// program as PSF1 bytes.
std::span<const std::uint8_t> CaptionFacePsf1();

}  // namespace numchart
