/*
 * Reads a chart's values back from the calls a run recorded, by matching where each visible text
 * was drawn against the layout. ValueCollector tries the value rows, the life-cycle lines, the
 * triangle's centred points and then the grids' sums and marks; the first kind that matches takes
 * the text. Slots start empty, so whatever was not drawn stays absent, and a later text at the
 * same place replaces an earlier one. The grids are filtered last, against every call, by whether
 * a rectangle blanked them.
 */
#include "chart/ChartValues.h"

#include <algorithm>
#include <optional>

#include "chart/ChartLayout.h"
#include "chart/ValueRows.h"
#include "chart/VisibleCalls.h"
#include "numerology/LifePeriodsStep.h"
#include "records/Windows1250.h"

namespace numchart {
namespace {

using Call = RecordingCanvas::Call;

// The triangle's texts, each centred on its point: the bases of month, day and year, then
// the pinnacles P1 to P4.
constexpr std::array<ChartPoint, 7> kTrianglePoints{
    kMonthBase,      kDayBase,       kYearBase,       kFirstPinnacle,
    kSecondPinnacle, kThirdPinnacle, kFourthPinnacle,
};

// Indices 0 to 6 follow the order of kTrianglePoints, so the two lists must stay aligned.
std::string& TriangleText(TriangleValues& triangle, std::size_t point) {
  const std::array<std::string*, kTrianglePoints.size()> texts{
      &triangle.monthBase,    &triangle.dayBase,      &triangle.yearBase,
      &triangle.pinnacles[0], &triangle.pinnacles[1], &triangle.pinnacles[2],
      &triangle.pinnacles[3],
  };
  return *texts[point];
}

constexpr int kLifeCycles = static_cast<int>(kLifePeriods);
constexpr int kGrids = static_cast<int>(kDigitGrids.titles.size());

bool At(const Call& call, ChartPoint point) { return call.x == point.x && call.y == point.y; }

bool AtRow(const Call& call, const ValueRow& row) {
  // A row may also be drawn at its optional textAtAlone point, and either place counts.
  return At(call, row.textAt) || (row.textAtAlone && At(call, *row.textAtAlone));
}

// The challenges after the label's caption and its space.
std::string_view Challenges(std::string_view label) {
  // A label without the caption is returned as it is; only one space after the caption is dropped.
  if (label.starts_with(kChallengesName.caption)) {
    label.remove_prefix(kChallengesName.caption.size());
    if (label.starts_with(' ')) label.remove_prefix(1);
  }
  return label;
}

bool CentredOn(const Call& call, ChartPoint point) {
  // The width is kCharacterWidth per byte, halved with integer division as CentredText halves
  // TextWidth. The match holds only when the canvas measures texts that way. With 8-pixel cells, a
  // 3-byte text centred on 527 starts at 515.
  const int width = RecordingCanvas::kCharacterWidth * static_cast<int>(call.text.size());
  return call.y == point.y && call.x == point.x - width / 2;
}

// The digit whose cell holds a mark drawn there, if any.
std::optional<int> MarkDigit(const Call& call, int originX) {
  // Digits are tried from 1 to 9 and the first cell that fits wins. Marks step right by
  // markSpacing, at most marksPerLine to a line, and each further line rises by markLineHeight.
  // For grid 1 (originX 10), digit 1's first mark is at (12, 430), and a mark at (20, 418) is its
  // seventh.
  for (int digit = 1; digit <= 9; ++digit) {
    const ChartPoint first = kDigitGrids.MarkAt(originX, digit, 1);
    const int across = call.x - first.x;
    const int up = first.y - call.y;
    if (across >= 0 && across % kDigitGrids.markSpacing == 0 &&
        across / kDigitGrids.markSpacing < kDigitGrids.marksPerLine && up >= 0 &&
        up % kDigitGrids.markLineHeight == 0) {
      return digit;
    }
  }
  return std::nullopt;
}

// The sum drawn there in a grid with sums, if any.
std::string* SumAt(const Call& call, int originX, GridSums& sums) {
  // For grid 1 (originX 10), the column sums sit at y 448 and x 10, 50 and 90. The row sums sit at
  // x 140 and y 360, 392 and 424. The diagonals sit at x 140 and y 336 and 448.
  for (int i = 0; i < 3; ++i) {
    if (At(call, kDigitGrids.ColumnSumAt(originX, i))) return &sums.columns[i];
    if (At(call, kDigitGrids.RowSumAt(originX, i))) return &sums.rows[i];
  }
  for (int i = 0; i < 2; ++i) {
    if (At(call, kDigitGrids.DiagonalSumAt(originX, i))) return &sums.diagonals[i];
  }
  return nullptr;
}

// A grid is gone when a rectangle covers it with its title.
bool GridShown(std::span<const Call> calls, int grid) {
  // The rectangle must reach from the left line and the title row to one pixel past the right and
  // bottom lines. For example, grid 4 spans 511 to 632 and reaches down to 448, so
  // kBirthSurnameGridArea (500, 335, 640, 460) covers it.
  const int left = kDigitGrids.lefts[grid];
  const int right = left + kDigitGrids.cells * kDigitGrids.cellWidth + 1;
  const int bottom = kDigitGrids.top + kDigitGrids.cells * kDigitGrids.cellHeight + 1;
  return std::none_of(calls.begin(), calls.end(), [&](const Call& call) {
    return !call.isText && call.x <= left && call.y <= kDigitGrids.titleY && right <= call.right &&
           bottom <= call.bottom;
  });
}

// Collects the texts of one chart, call by call.
class ValueCollector {
 public:
  ValueCollector() {
    // Only the first kGridsWithSums grids look for sums; the others take only marks.
    for (int grid = 0; grid < kGrids; ++grid) {
      grids_[grid].title = kDigitGrids.titles[grid];
      grids_[grid].hasSums = grid < kGridsWithSums;
    }
  }

  void Take(const Call& call) {
    // Converted up front, so every slot holds UTF-8.
    const std::string text = Windows1250ToUtf8(call.text);
    const auto row = std::find_if(kValueRows.begin(), kValueRows.end(),
                                  [&](const ValueRow& value) { return AtRow(call, value); });
    // Rows are tried first, so a text at a row's point never reaches the cycles, the triangle or
    // the grids.
    if (row != kValueRows.end()) {
      rows_[static_cast<std::size_t>(row - kValueRows.begin())] = text;
      return;
    }
    for (int cycle = 1; cycle <= kLifeCycles; ++cycle) {
      if (At(call, LifeCycleLineAt(cycle))) {
        lifeCycles_[cycle - 1] = text;
        return;
      }
    }
    for (std::size_t point = 0; point < kTrianglePoints.size(); ++point) {
      if (CentredOn(call, kTrianglePoints[point])) {
        TriangleText(triangle_, point) = text;
        return;
      }
    }
    // A text that matches no grid either is dropped.
    for (int grid = 0; grid < kGrids; ++grid) {
      if (TakeGridText(call, text, grid)) return;
    }
  }

  ChartValues Values(std::span<const Call> calls, std::string_view challengeLabel) const {
    ChartValues values;
    for (std::size_t row = 0; row < kValueRows.size(); ++row) {
      // Rows that were not drawn are skipped, so the vector keeps the order of kValueRows but not
      // its length.
      if (rows_[row]) values.rows.push_back({kValueRows[row].name.key, *rows_[row]});
    }
    for (const auto& cycle : lifeCycles_) {
      // A missing cycle closes up the list, so an index no longer tells the period.
      if (cycle) values.lifeCycles.push_back(*cycle);
    }
    values.triangle = triangle_;
    values.challenges = Windows1250ToUtf8(Challenges(challengeLabel));
    for (int grid = 0; grid < kGrids; ++grid) {
      // GridShown looks at all calls, rectangles included, not only at the visible texts.
      if (GridShown(calls, grid)) values.grids.push_back(grids_[grid]);
    }
    return values;
  }

 private:
  bool TakeGridText(const Call& call, const std::string& text, int grid) {
    const int originX = kDigitGrids.MarkOriginX(grid);
    GridValues& values = grids_[grid];
    // Sum places are checked before marks, so a text drawn there is never counted as a mark.
    if (values.hasSums) {
      if (std::string* sum = SumAt(call, originX, values.sums)) {
        *sum = text;
        return true;
      }
    }
    const std::optional<int> digit = MarkDigit(call, originX);
    if (!digit) return false;
    values.cells[*digit - 1].push_back(text);
    // Red marks are counted by the call's colour, and each mark's text is kept whatever its
    // colour.
    if (call.color == kRed) ++values.red[*digit - 1];
    return true;
  }

  std::array<std::optional<std::string>, kValueRows.size()> rows_;
  std::array<std::optional<std::string>, kLifeCycles> lifeCycles_;
  TriangleValues triangle_;
  std::array<GridValues, kGrids> grids_;
};

}  // namespace

const std::string* ChartValues::Row(std::string_view key) const {
  const auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const RowValue& value) { return value.key == key; });
  // The pointer leads into rows and lasts while this ChartValues is unchanged; the first row with
  // the key wins.
  return row == rows.end() ? nullptr : &row->text;
}

ChartValues ValuesOfChart(std::span<const RecordingCanvas::Call> calls,
                          std::string_view challengeLabel) {
  ValueCollector collector;
  // Only the texts that VisibleCalls keeps for the recording canvas's character cell are read;
  // rectangles matter only to the grid filter in Values.
  for (const Call& call :
       VisibleCalls(calls, RecordingCanvas::kCharacterWidth, RecordingCanvas::kCharacterHeight)) {
    if (call.isText) collector.Take(call);
  }
  return collector.Values(calls, challengeLabel);
}

}  // namespace numchart
