#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "chart/Canvas.h"
#include "chart/ChartLayout.h"
#include "chart/DrawChart.h"
#include "records/RunContext.h"
#include "records/RunHooks.h"
#include "records/WrappedSum.h"

namespace numchart {

// What the steps of the chart walk share: the stream with its cursor, the canvas and the
// date of birth as the walk read it from the header.
struct ChartWalk {
  RunContext& context;
  const ChartInputs& inputs;
  Canvas& canvas;
  RunHooks& hooks;
  std::int32_t day = 0;
  std::int32_t month = 0;
  std::int32_t year = 0;

  WorkBuffer& buffer() { return context.buffer; }
  void Text(ChartPoint at, std::string_view text) { canvas.TextOut(at.x, at.y, text); }
  // Centred on x: drawn at x minus half the text's width, the half rounded toward zero.
  void CentredText(ChartPoint at, std::string_view text) {
    canvas.TextOut(at.x - canvas.TextWidth(text) / 2, at.y, text);
  }
  // Finds the tag from the cursor on; when the stream lacks it the cursor stays where it
  // was, so that a missing record costs its own row and no other.
  bool Find(unsigned char tag) {
    const std::int32_t start = buffer().Cursor();
    if (buffer().SkipTo(tag)) return true;
    buffer().SetCursor(start);
    return false;
  }
};

void DrawNumberRowsBeforeGrids(ChartWalk& walk);  // personal number to the name numbers
// Leaves the cursor right after the tag of the weekday record; false when there is none.
bool FeedAndDrawDigitGrids(ChartWalk& walk);
void DrawSignRecords(ChartWalk& walk, bool atWeekday);  // weekday, zodiac, Chinese year
void DrawSaturnsCross(ChartWalk& walk);
void DrawHourRows(ChartWalk& walk);
void DrawTreeSign(ChartWalk& walk);
void DrawYearlyVibration(ChartWalk& walk);
void DrawYearOfChangeAndPeriods(ChartWalk& walk);
void DrawGrowthTarot(ChartWalk& walk);
void DrawPlant(ChartWalk& walk);
void DrawPeriodNumbers(ChartWalk& walk);
std::string DrawTriangleAndChallenges(ChartWalk& walk);

}  // namespace numchart
