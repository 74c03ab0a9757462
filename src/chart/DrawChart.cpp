#include "chart/DrawChart.h"

#include "chart/ChartWalk.h"
#include "records/Bytes.h"
#include "records/HeaderDate.h"
#include "records/RecordTags.h"
#include "records/Windows1250.h"

namespace numchart {
namespace {

// "NOVAK(sl.KRAL)" becomes "NOVAK (KRAL)" and "NOVAK(sl.)" becomes "NOVAK".
std::string ConvertedSurname(std::string_view token) {
  std::string converted;
  for (std::size_t i = 0; i < token.size(); ++i) {
    if (token[i] == tag::kRawOpen && token.size() - 1 - i >= 4) {
      converted += " (";
      i += 3;
    } else {
      converted += token[i];
    }
  }
  if (converted.ends_with("()")) converted.resize(converted.size() >= 3 ? converted.size() - 3 : 0);
  return converted;
}

// The names and the place are shown in full capitals, accented letters included; the run
// itself upper-cases only a to z, since the other bytes count as typed.
void DrawTitleLine(ChartWalk& walk) {
  WorkBuffer& buffer = walk.buffer();
  buffer.ReadToken();
  const std::string firstName = UpperCaseWindows1250(buffer.ReadToken());
  const std::string surname = UpperCaseWindows1250(ConvertedSurname(buffer.ReadToken()));
  std::string title = Decimal(walk.day) + "." + Decimal(walk.month) + "." + Decimal(walk.year) +
                      " - " + firstName + " " + surname;
  if (!walk.inputs.place.empty()) {
    title += "  M.n.: " + UpperCaseWindows1250(walk.inputs.place);
  }
  walk.Text(kTitleLine, title);
}

void DrawDateStamp(ChartWalk& walk) {
  walk.canvas.SetFontColor(kRed);
  walk.Text(kDateStamp, walk.inputs.dateStamp);
  walk.canvas.SetFontColor(kBlack);
}

// Without a birth surname its grid and its column of values are erased.
void BlankBirthSurnameAreas(ChartWalk& walk) {
  if (!walk.inputs.birthSurname.empty()) return;
  walk.canvas.SetBrushColor(kWhite);
  walk.canvas.SetPenColor(kWhite);
  for (const ChartRect& area : {kBirthSurnameGridArea, kBirthSurnameColumnArea}) {
    walk.canvas.FillRect(area.left, area.top, area.right, area.bottom);
  }
}

}  // namespace

std::string DrawChart(RunContext& context, const ChartInputs& inputs, Canvas& canvas,
                      RunHooks& hooks) {
  ChartWalk walk{context, inputs, canvas, hooks};
  canvas.SetFontColor(kBlack);
  const HeaderDate date = ReadHeaderDate(context.buffer);
  walk.day = date.day;
  walk.month = date.month;
  walk.year = date.year;
  DrawTitleLine(walk);
  DrawDateStamp(walk);
  DrawNumberRowsBeforeGrids(walk);
  DrawSignRecords(walk, FeedAndDrawDigitGrids(walk));
  DrawSaturnsCross(walk);
  DrawHourRows(walk);
  DrawTreeSign(walk);
  DrawYearlyVibration(walk);
  DrawYearOfChangeAndPeriods(walk);
  DrawGrowthTarot(walk);
  DrawPlant(walk);
  DrawPeriodNumbers(walk);
  const std::string label = DrawTriangleAndChallenges(walk);
  BlankBirthSurnameAreas(walk);
  return label;
}

}  // namespace numchart
