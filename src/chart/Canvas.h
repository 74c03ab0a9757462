#pragma once

#include <cstdint>
#include <string_view>

namespace numchart {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

// The drawing surface of the chart, as the renderer sees it. Texts are windows-1250 bytes,
// drawn opaque (the white cell behind the glyphs blots out what lies under them) with the
// top-left corner of the first character cell at (x, y), in the chart font.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void SetFontColor(Color color) = 0;
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  virtual int TextWidth(std::string_view text) = 0;
  virtual void SetBrushColor(Color color) = 0;
  virtual void SetPenColor(Color color) = 0;
  // Fills from (left, top) up to, not including, (right, bottom) in the brush colour.
  virtual void FillRect(int left, int top, int right, int bottom) = 0;
};

}  // namespace numchart
