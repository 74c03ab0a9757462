#include <algorithm>
#include <initializer_list>

#include "chart/ChartWalk.h"
#include "chart/DigitGrids.h"
#include "records/RecordTags.h"

namespace numchart {
namespace {

// Counts every byte up to and including the first of the stop bytes (which, being no
// digit, counts nothing); returns that byte. With tracking, each byte becomes the previous
// one, so a "0" after a digit is a zero mark.
int CountUpTo(WorkBuffer& buffer, GridCounts& counts, std::initializer_list<char> stops,
              bool track) {
  int previous = 0;
  for (;;) {
    const int c = buffer.ReadByte();
    if (c == WorkBuffer::kEnd) return c;
    counts.CountGridDigit(c, previous);
    if (track) previous = c;
    if (std::find(stops.begin(), stops.end(), static_cast<char>(c)) != stops.end()) return c;
  }
}

// The letter values before the blank of the "?" record (the first name) and those after
// its ":" (the birth surname), passing over the surname's.
void CountFirstNameAndBirthSurname(WorkBuffer& buffer, GridCounts& counts) {
  buffer.SetCursor(0);
  buffer.SkipTo(tag::kLetterValues);
  int previous = 0;
  for (;;) {
    int c = buffer.ReadByte();
    if (c == ' ') c = buffer.SkipTo(tag::kLetterBreak) ? tag::kLetterBreak : WorkBuffer::kEnd;
    if (c == WorkBuffer::kEnd) return;
    counts.CountGridDigit(c, previous);
    previous = c;
    if (c == tag::kDateWithLetters) return;
  }
}

}  // namespace

bool FeedAndDrawDigitGrids(ChartWalk& walk) {
  WorkBuffer& buffer = walk.buffer();
  GridCounts counts;
  GridDrawing grid{walk.canvas, counts};

  // Grid 1: the date digits. It counts on from where the name numbers left the cursor,
  // after the numbers of the "&" record, up to the ">" tag: so only the digits of the "<"
  // record count. Reading the name numbers differently would move what grid 1 shows.
  counts.ClearAll();
  CountUpTo(buffer, counts, {tag::kDateDigitsWithSum}, true);
  for (int digit = 1; digit <= 9; ++digit) grid.savedCounts[digit] = counts.Count(digit);
  grid.originX = kDigitGrids.MarkOriginX(0);
  DrawGridWithSums(grid, walk.context, walk.hooks);

  // Grid 2: the date digits with the date sum, and the renderer's own numbers; the zero
  // marks of grid 1 stay and no new ones arise.
  counts.ClearDigits();
  CountUpTo(buffer, counts, {tag::kLetterValues}, false);
  if (walk.Find(tag::kGridDigits)) CountUpTo(buffer, counts, {tag::kEnd}, false);
  grid.originX = kDigitGrids.MarkOriginX(1);
  grid.redRule = true;
  DrawGridWithSums(grid, walk.context, walk.hooks);
  grid.redRule = false;

  // Grid 3: the letter values of the full name.
  walk.Find(tag::kLetterValues);
  counts.ClearAll();
  const int end = CountUpTo(buffer, counts, {tag::kLetterBreak, tag::kDateWithLetters}, true);
  grid.originX = kDigitGrids.MarkOriginX(2);
  DrawGridPlain(grid);

  // Grid 4: the first name with the birth surname. Without ":" the names held a character
  // that ended their scan early, and nothing is counted.
  counts.ClearAll();
  if (end == tag::kLetterBreak) CountFirstNameAndBirthSurname(buffer, counts);
  grid.originX = kDigitGrids.MarkOriginX(3);
  DrawGridPlain(grid);

  return walk.Find(tag::kWeekday);
}

void DrawSaturnsCross(ChartWalk& walk) {
  if (!walk.Find(tag::kGridSums)) return;
  std::string sums = walk.buffer().ReadToken();
  if (sums.ends_with(",0,0")) sums.resize(sums.size() - 4);
  walk.Text(kSaturnsCrossRow.textAt, sums);
}

}  // namespace numchart
