#pragma once

namespace numchart {

// The cell of one character of the chart's text as the picture draws it (Liberation Mono
// Bold, 12 pixels, full hinting), measured once: painting's tests hold the font to it. The
// baseline lies `ascent` below the cell's top.
struct TextCell {
  int width;
  int ascent;
  int height;
};
inline constexpr TextCell kTextCell{7, 10, 14};

}  // namespace numchart
