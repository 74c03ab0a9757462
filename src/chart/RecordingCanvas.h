#pragma once

#include <span>
#include <string>
#include <vector>

#include "chart/Canvas.h"

namespace numchart {

// Records every text and rectangle drawn, in order, and passes each call on to another
// canvas when it has one. Without one it measures as the chart font does: 7 pixels a
// character; a line of text is 14 pixels high.
class RecordingCanvas : public Canvas {
 public:
  static constexpr int kCharacterWidth = 7;
  static constexpr int kCharacterHeight = 14;

  struct Call {
    bool isText = true;
    int x = 0, y = 0;           // texts: top-left of the cell; rectangles: left, top
    int right = 0, bottom = 0;  // rectangles only, excluded
    Color color;
    std::string text;  // windows-1250
    friend bool operator==(const Call&, const Call&) = default;
  };

  explicit RecordingCanvas(Canvas* paintOn = nullptr) : paintOn_(paintOn) {}

  void SetFontColor(Color color) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;
  void SetBrushColor(Color color) override;
  void SetPenColor(Color color) override;
  void FillRect(int left, int top, int right, int bottom) override;

  const std::vector<Call>& Calls() const { return calls_; }

  // One line a call, tab-separated, UTF-8: "text x y #rrggbb TEXT" and
  // "rect left top right bottom #rrggbb".
  std::string DrawList() const;

 private:
  Canvas* paintOn_;
  Color fontColor_ = kBlack;
  Color brushColor_ = kWhite;
  std::vector<Call> calls_;
};

std::string HexColor(Color color);

// Draws the recorded calls again, in their order and colours, on another canvas.
void Replay(std::span<const RecordingCanvas::Call> calls, Canvas& canvas);

}  // namespace numchart
