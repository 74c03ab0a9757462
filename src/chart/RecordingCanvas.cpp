/*
 * Each drawing call is appended to calls_ with the colour current at that moment, then forwarded
 * to paintOn_ when there is one. Font and brush colours are tracked here, so a recorded call
 * carries its colour even with nothing to forward to. Replay feeds a recorded list back through
 * any Canvas, and DrawList turns it into tab-separated UTF-8 lines.
 */
#include "chart/RecordingCanvas.h"

#include <cstdio>

#include "records/Windows1250.h"

namespace numchart {

void RecordingCanvas::SetFontColor(Color color) {
  fontColor_ = color;
  if (paintOn_) paintOn_->SetFontColor(color);
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
  // The view is copied into the record, so it stays valid after the caller's text is gone.
  calls_.push_back({true, x, y, 0, 0, fontColor_, std::string(text)});
  if (paintOn_) paintOn_->TextOut(x, y, text);
}

int RecordingCanvas::TextWidth(std::string_view text) {
  if (paintOn_) return paintOn_->TextWidth(text);
  // The text is windows-1250, one byte a character, so "Ab" measures 2 × 7 = 14 pixels.
  return kCharacterWidth * static_cast<int>(text.size());
}

void RecordingCanvas::SetBrushColor(Color color) {
  brushColor_ = color;
  if (paintOn_) paintOn_->SetBrushColor(color);
}

void RecordingCanvas::SetPenColor(Color color) {
  // Pen colour is only forwarded: no Call holds it, so Replay never sets it.
  if (paintOn_) paintOn_->SetPenColor(color);
}

void RecordingCanvas::FillRect(int left, int top, int right, int bottom) {
  calls_.push_back({false, left, top, right, bottom, brushColor_, {}});
  if (paintOn_) paintOn_->FillRect(left, top, right, bottom);
}

std::string HexColor(Color color) {
  char text[8];
  // Red 255, green 0, blue 16 gives "#ff0010": seven characters plus the terminator fill the
  // buffer.
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red, color.green, color.blue);
  return text;
}

void Replay(std::span<const RecordingCanvas::Call> calls, Canvas& canvas) {
  for (const RecordingCanvas::Call& call : calls) {
    if (call.isText) {
      // The colour is set before every call, even when unchanged, so the result does not depend on
      // the target canvas's starting colours.
      canvas.SetFontColor(call.color);
      canvas.TextOut(call.x, call.y, call.text);
    } else {
      canvas.SetBrushColor(call.color);
      canvas.FillRect(call.x, call.y, call.right, call.bottom);
    }
  }
}

std::string RecordingCanvas::DrawList() const {
  std::string list;
  for (const Call& call : calls_) {
    if (call.isText) {
      list += "text\t" + std::to_string(call.x) + "\t" + std::to_string(call.y) + "\t" +
              HexColor(call.color) + "\t" + Windows1250ToUtf8(call.text) + "\n";
    } else {
      list += "rect\t" + std::to_string(call.x) + "\t" + std::to_string(call.y) + "\t" +
              std::to_string(call.right) + "\t" + std::to_string(call.bottom) + "\t" +
              HexColor(call.color) + "\n";
    }
  }
  return list;
}

}  // namespace numchart
