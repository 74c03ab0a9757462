#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace numchart {

// Where everything on the 640 x 480 chart sits, in pixels from the top-left corner: the
// captions, lines and grids of the background, and the texts that the walk writes over
// them. Each row says which record (or which values) its text comes from.

inline constexpr int kChartWidth = 640;
inline constexpr int kChartHeight = 480;

struct ChartPoint {
  int x = 0;
  int y = 0;
};

struct ChartLine {
  ChartPoint from;
  ChartPoint to;
};

// Right and bottom excluded, as the canvas fills it.
struct ChartRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// A caption of the background in the 8 x 8 face: at the left edge of its first character
// cell and the top row of a capital.
struct ChartCaption {
  std::string_view text;
  ChartPoint at;
};

// A captioned row: its caption on the background and the top-left of the character cell
// of the text the walk writes for it.
struct ChartRow {
  ChartCaption caption;
  ChartPoint textAt;
};

inline constexpr ChartPoint kTitleLine{30, 1};    // the header's date, names; the place
inline constexpr ChartPoint kDateStamp{385, 30};  // today's date, in red
inline constexpr ChartLine kRuleUnderTitle{{0, 23}, {496, 23}};

// The left column: captions at x 31 and texts at x 215, the elements indented to 228; rows
// 16 pixels apart, each text 4 pixels above its caption's capitals. The comments name the
// record each text comes from.

// "@", "$", "!"; then karma and the two tarots from the header's date.
inline constexpr ChartRow kPersonalNumberRow{{"Osobnostne cislo:", {31, 35}}, {215, 31}};
inline constexpr ChartRow kComplementaryProfileRow{{"Doplnujuci profil:", {31, 51}}, {215, 47}};
inline constexpr ChartRow kKarmicSumRow{{"Karmicky sucet:", {31, 67}}, {215, 63}};
inline constexpr ChartRow kKarmaRow{{"Karma:", {31, 83}}, {215, 79}};
inline constexpr ChartRow kOuterTarotRow{{"Vonkajsi tarot:", {31, 99}}, {215, 95}};
inline constexpr ChartRow kSoulTarotRow{{"Tarot duse:", {31, 115}}, {215, 111}};
// The "|" record of grid 1.
inline constexpr ChartRow kSaturnsCrossRow{{"Saturnov kriz:", {31, 131}}, {215, 127}};
// "*", "^", "&" of the stream; under "sl." the same tags of the name file.
inline constexpr ChartRow kSelfRealisationRow{{"Cislo sebarealizacie:", {31, 147}}, {215, 143}};
inline constexpr ChartRow kIntimateNumberRow{{"Intimne cislo:", {31, 163}}, {215, 159}};
inline constexpr ChartRow kCompensatingNumberRow{{"Kompenzujuce cislo:", {31, 179}}, {215, 175}};
// "=", then the two tokens of "[" and the two of "]".
inline constexpr ChartRow kWeekdayRow{{"Den narodenia:", {31, 195}}, {215, 191}};
inline constexpr ChartRow kZodiacRow{{"Zvieratnik:", {31, 211}}, {215, 207}};
inline constexpr ChartRow kZodiacElementRow{{"Nemenny zivel:", {31, 227}}, {228, 223}};
inline constexpr ChartRow kChineseYearRow{{"Cinsky zvieratnik:", {31, 243}}, {215, 239}};
inline constexpr ChartRow kChineseYearElementRow{{"Nemenny zivel:", {31, 259}}, {228, 255}};
// The hour of the run; an hour not given puts its element at the hour's x.
inline constexpr ChartRow kHourRow{{"Hodina:", {31, 275}}, {215, 271}};
inline constexpr ChartRow kHourElementRow{{"Nemenny zivel:", {31, 291}}, {228, 287}};
inline constexpr ChartPoint kHourElementWithoutHour{kHourRow.textAt.x, kHourElementRow.textAt.y};
// The tree from the header's date, the plant of the run.
inline constexpr ChartRow kTreeRow{{"Vas strom:", {31, 307}}, {215, 303}};
inline constexpr ChartRow kPlantRow{{"Vasa raslina:", {31, 323}}, {215, 319}};

// The name numbers of the first name with the birth surname, read from the name file,
// stand under "sl." on the rows of the full name's.
struct TextColumn {
  ChartCaption caption;
  int textX;
};
inline constexpr TextColumn kBirthSurnameColumn{{"sl.", {303, 131}}, 303};
constexpr ChartPoint BirthSurnameTextAt(const ChartRow& row) {
  return {kBirthSurnameColumn.textX, row.textAt.y};
}

// The right column, beside and under the triangle, captions at x 431.
// Childhood, youth and maturity from the header's date; then the "." record.
inline constexpr ChartRow kChildhoodRow{{"Detstvo:", {431, 163}}, {576, 158}};
inline constexpr ChartRow kYouthRow{{"Dospievanie:", {431, 179}}, {576, 174}};
inline constexpr ChartRow kMaturityRow{{"Rozkvet:", {431, 195}}, {576, 190}};
inline constexpr ChartRow kYearOfChangeRow{{"Rok premeny:", {431, 211}}, {536, 206}};
// Periods 1 to 4, the ":" records, one line each, 16 pixels apart from the text point down.
inline constexpr ChartRow kLifeCyclesRow{{"Devatrocne zivotne cykly", {431, 227}}, {430, 238}};
constexpr ChartPoint LifeCycleLineAt(int period) {
  return {kLifeCyclesRow.textAt.x, kLifeCyclesRow.textAt.y + 16 * (period - 1)};
}
// The date of birth with today's year.
inline constexpr ChartRow kYearlyVibrationRow{{"Rocna vibracia:", {431, 307}}, {580, 303}};
inline constexpr ChartRow kGrowthTarotRow{{"Tarot rastu:", {431, 323}}, {580, 319}};

// The pinnacle triangle: an outer and an inner triangle on a common base, and two lines
// from the midpoints of the inner sides down to the middle of the base.
struct PinnacleTriangle {
  ChartPoint outerApex, outerLeft, outerRight;
  ChartPoint innerApex, innerLeft, innerRight;
  ChartPoint leftMidpoint, rightMidpoint, baseMiddle;
};
inline constexpr PinnacleTriangle kTriangle{
    .outerApex = {527, 2},
    .outerLeft = {434, 140},
    .outerRight = {620, 140},
    .innerApex = {527, 48},
    .innerLeft = {465, 140},
    .innerRight = {589, 140},
    .leftMidpoint = {496, 94},
    .rightMidpoint = {558, 94},
    .baseMiddle = {527, 140},
};

// The triangle's texts are centred on x. The bases of month, day and year stand under the
// base line; each pinnacle sits 6 pixels below the point that heads its part.
inline constexpr ChartPoint kMonthBase{kTriangle.innerLeft.x, kTriangle.baseMiddle.y + 1};
inline constexpr ChartPoint kDayBase{kTriangle.baseMiddle.x, kTriangle.baseMiddle.y + 1};
inline constexpr ChartPoint kYearBase{kTriangle.innerRight.x, kTriangle.baseMiddle.y + 1};
inline constexpr ChartPoint kFirstPinnacle{kTriangle.leftMidpoint.x, kTriangle.leftMidpoint.y + 6};
inline constexpr ChartPoint kSecondPinnacle{kTriangle.rightMidpoint.x,
                                            kTriangle.rightMidpoint.y + 6};
inline constexpr ChartPoint kThirdPinnacle{kTriangle.innerApex.x, kTriangle.innerApex.y + 6};
inline constexpr ChartPoint kFourthPinnacle{kTriangle.outerApex.x, kTriangle.outerApex.y + 6};

inline constexpr ChartPoint kYinYangCentre{624, 15};

// The four 3 x 3 digit grids at the foot, each titled above its left line. Their marks
// and sums are placed from an origin one pixel left of the left line and seven above the
// top line, in rows of a quarter cell; a cell takes its marks in lines of five.
struct DigitGridLayout {
  std::array<std::string_view, 4> titles;
  std::array<int, 4> lefts;
  int titleY;
  int top;
  int cells;
  int cellWidth;
  int cellHeight;
  int markSpacing;
  int marksPerLine;
  int markLineHeight;

  constexpr ChartCaption Title(std::size_t grid) const {
    return {titles[grid], {lefts[grid], titleY}};
  }
  constexpr int MarkOriginX(std::size_t grid) const { return lefts[grid] - 1; }
  constexpr int MarkOriginY() const { return top - 7; }
  constexpr int RowUnit() const { return cellHeight / 4; }

  // Digits 1, 2, 3 in the first column, smallest at the bottom; their marks stand 11 row
  // units down in the bottom row, 7 in the middle and 3 in the top.
  static constexpr int ColumnOf(int digit) { return (digit - 1) / 3; }
  static constexpr int RowFactorOf(int digit) { return 11 - 4 * ((digit - 1) % 3); }
  // The mark-th mark (from 1) of a digit's cell of the grid at originX (MarkOriginX).
  constexpr ChartPoint MarkAt(int originX, int digit, int mark) const {
    return {originX + ColumnOf(digit) * cellWidth + 2 + ((mark - 1) % marksPerLine) * markSpacing,
            MarkOriginY() + RowFactorOf(digit) * RowUnit() - 2 -
                ((mark - 1) / marksPerLine) * markLineHeight};
  }
  // The sums of grids 1 and 2: those of the columns 1-2-3, 4-5-6 and 7-8-9 under the grid,
  // of the rows 3-6-9, 2-5-8 and 1-4-7 right of it, of the diagonals 1-5-9 and 3-5-7 above
  // and below the rows' sums.
  constexpr ChartPoint ColumnSumAt(int originX, int column) const {
    return {originX + column * cellWidth, MarkOriginY() + 13 * RowUnit()};
  }
  constexpr ChartPoint RowSumAt(int originX, int row) const {
    return {originX + (13 * cellWidth) / 4, MarkOriginY() + 2 * RowUnit() + row * 4 * RowUnit()};
  }
  constexpr ChartPoint DiagonalSumAt(int originX, int diagonal) const {
    return {originX + (13 * cellWidth) / 4, MarkOriginY() - RowUnit() + diagonal * 14 * RowUnit()};
  }
};
inline constexpr DigitGridLayout kDigitGrids{
    .titles = {"1. mriezka", "2. mriezka", "3. mriezka", "3. za slobodna"},
    .lefts = {11, 191, 371, 511},
    .titleY = 339,
    .top = 351,
    .cells = 3,
    .cellWidth = 40,
    .cellHeight = 32,
    .markSpacing = 8,
    .marksPerLine = 5,
    .markLineHeight = 12,
};

// Erased when there is no birth surname: grid 4 with its title, and "sl." with its column.
inline constexpr ChartRect kBirthSurnameGridArea{500, 335, 640, 460};
inline constexpr ChartRect kBirthSurnameColumnArea{300, 120, 360, 190};

// Every caption of the background, in the order it is painted.
inline constexpr std::array kBackgroundCaptions{
    kPersonalNumberRow.caption,
    kComplementaryProfileRow.caption,
    kKarmicSumRow.caption,
    kKarmaRow.caption,
    kOuterTarotRow.caption,
    kSoulTarotRow.caption,
    kSaturnsCrossRow.caption,
    kBirthSurnameColumn.caption,
    kSelfRealisationRow.caption,
    kIntimateNumberRow.caption,
    kCompensatingNumberRow.caption,
    kWeekdayRow.caption,
    kZodiacRow.caption,
    kZodiacElementRow.caption,
    kChineseYearRow.caption,
    kChineseYearElementRow.caption,
    kHourRow.caption,
    kHourElementRow.caption,
    kTreeRow.caption,
    kPlantRow.caption,
    kChildhoodRow.caption,
    kYouthRow.caption,
    kMaturityRow.caption,
    kYearOfChangeRow.caption,
    kLifeCyclesRow.caption,
    kYearlyVibrationRow.caption,
    kGrowthTarotRow.caption,
    kDigitGrids.Title(0),
    kDigitGrids.Title(1),
    kDigitGrids.Title(2),
    kDigitGrids.Title(3),
};

}  // namespace numchart
