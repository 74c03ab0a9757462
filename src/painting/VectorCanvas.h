#pragma once

#include <QColor>
#include <QFont>
#include <string_view>

#include "chart/Canvas.h"
#include "chart/TextCell.h"

class QPainter;

namespace numchart {

// The chart's canvas drawn as vectors through a painter already set to chart coordinates
// (640 x 480) on any paint device: a printer, a PDF or an SVG. Texts keep the picture's
// layout: every character is placed in its own cell at the 7-pixel pitch of the picture,
// whatever the outline font's own advance, over a white rectangle the size of the cells.
class VectorCanvas : public Canvas {
 public:
  static constexpr int kCellWidth = kTextCell.width;

  explicit VectorCanvas(QPainter& painter);

  void SetFontColor(Color color) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;
  void SetBrushColor(Color color) override;
  void SetPenColor(Color color) override;
  void FillRect(int left, int top, int right, int bottom) override;

 private:
  QPainter& painter_;
  QFont font_;
  QColor fontColor_;
  QColor brushColor_;
};

}  // namespace numchart
