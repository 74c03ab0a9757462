/*
 * Draws the rows of the left column that come before the digit grids. DrawNumberRowsBeforeGrids
 * runs them in a fixed order. Each row searches the buffer for its tag with walk.Find and reads
 * its numbers with ReadNumber. The complementary profile appends the grid-digits record that grid
 * 2 later counts. The name numbers leave the buffer cursor just after the compensating number's
 * raw total, which is where grid 1 continues counting.
 */
#include <array>
#include <string_view>

#include "chart/ChartWalk.h"
#include "numerology/Reductions.h"
#include "records/Bytes.h"
#include "records/RecordFiles.h"
#include "records/RecordTags.h"
#include "records/Records.h"

// The number rows of the left column, from the personal number to the name numbers.

namespace numchart {
namespace {

// The quality of each day of the month, shown after the personal number.
constexpr std::array<std::string_view, 31> kQualities{
    "-Nezavislost",   "-Druznost",     "-Kamaratstvo",  "-Vyrovnanost",   "-Vnimavost",
    "-Harmonia",      "-Skusenost",    "-Rovnovaha",    "-Uvazlivost",    "-Sila charakteru",
    "-Citlivost",     "-Vsestrannost", "-Zranitelnost", "-Cielavedomost", "-Odvaha",
    "-Priamociarost", "-Zdatnost",     "-Zodpovednost", "-Spoluucast",    "-Intuicia",
    "-Pochopenie",    "-Vytrvalost",   "-Samostatnost", "-Privetivost",   "-Nenarocnost",
    "-Prieraznost",   "-Svedomitost",  "-Rozpornost",   "-Nevyvazenost",  "-Raznost",
    "-Motivacia",
};

// Example: 5 and 14 give "5(14)".
std::string WithRaw(std::int32_t value, std::int32_t raw) {
  return Decimal(value) + tag::kRawOpen + Decimal(raw) + tag::kRawClose;
}

void DrawPersonalNumber(ChartWalk& walk) {
  walk.Find(tag::kDayNumber);
  std::string text = Decimal(walk.buffer().ReadNumber());
  // Day 1 takes the first quality, so the array is indexed by day - 1. A day outside 1 to 31 gets
  // the number with no quality.
  if (walk.day >= 1 && walk.day <= 31) text += kQualities[static_cast<std::size_t>(walk.day - 1)];
  walk.Text(kPersonalNumberRow.textAt, text);
}

// The numbers that feed grid 2 beside the date: the profile number (a master 11 counts as
// 2), the first letter's value, and the month, day and year reduced.
std::string GridDigits(const ChartWalk& walk, std::int32_t vowels, std::int32_t firstLetter) {
  std::string digits = Decimal(vowels == 11 ? 2 : vowels) + Decimal(firstLetter);
  // Only a two-digit month or day adds a digit here.
  if (walk.month > 9) digits += Decimal(ReduceToDigit(walk.month));
  if (walk.day > 9) digits += Decimal(ReduceToDigit(walk.day));
  // The year is always added, taken through ReduceYear and then down to one digit.
  return digits + Decimal(ReduceToDigit(ReduceYear(walk.year)));
}

void DrawComplementaryProfile(ChartWalk& walk) {
  WorkBuffer& buffer = walk.buffer();
  walk.Find(tag::kFirstName);
  const std::int32_t vowels = buffer.ReadNumber();
  // Skips the byte that separates the two numbers.
  buffer.ReadByte();
  const std::int32_t firstLetter = buffer.ReadNumber();
  walk.Text(kComplementaryProfileRow.textAt, WithRaw(firstLetter, vowels));
  // Grid 2 counts this record from its tag up to the end tag that closes it.
  buffer.AppendText(kRecordBreak + tag::kGridDigits + GridDigits(walk, vowels, firstLetter) + " " +
                    tag::kEnd);
}

void DrawKarmicSum(ChartWalk& walk) {
  WorkBuffer& buffer = walk.buffer();
  // Rewinds so the search for the date sum starts at the beginning, whatever the profile's search
  // left behind.
  buffer.SetCursor(0);
  walk.Find(tag::kDateSum);
  const std::int32_t sum = buffer.ReadNumber();
  // If a second number follows the sum, it is shown in brackets. A lone sum below 10 is shown plus
  // 10, so 7 becomes 17.
  if (buffer.ReadByte() != tag::kEnd) {
    walk.Text(kKarmicSumRow.textAt, WithRaw(sum, buffer.ReadNumber()));
  } else {
    walk.Text(kKarmicSumRow.textAt, Decimal(sum < 10 ? sum + 10 : sum));
  }
}

void DrawKarmaAndTarots(ChartWalk& walk) {
  // Karma uses the reduced year. The outer tarot uses the full-year sum brought into 22 and shows
  // that sum after "r.".
  walk.Text(kKarmaRow.textAt, Decimal(WrappedSum(walk.day, walk.month, ReduceYear(walk.year))));
  const std::int32_t sum = WrappedSum(walk.day, walk.month, walk.year);
  const std::int32_t tarot = ReduceTo22(sum);
  walk.Text(kOuterTarotRow.textAt, Decimal(tarot) + " - r." + Decimal(sum));
  walk.Text(kSoulTarotRow.textAt, Decimal(ReduceToDigit(tarot)));
}

// The three name numbers of the full name from the stream and, under "sl.", those of the
// first name with the birth surname from the name file, read alternately.
void DrawNameNumbers(ChartWalk& walk) {
  WorkBuffer& buffer = walk.buffer();
  // The buffer and the name file are searched for the same tags in step. Each stream value is
  // paired with the file value read under the same tag.
  buffer.SetCursor(0);
  TextFileReader file(walk.inputs.vydataPath);

  walk.Find(tag::kSelfRealisation);
  const std::int32_t consonants = buffer.ReadNumber();
  buffer.ReadByte();
  const std::int32_t firstNameTotal = buffer.ReadNumber();
  file.ReadTo(tag::kSelfRealisation);
  const std::int32_t fileConsonants = ReadFileNumber(file);
  const std::int32_t fileFirstNameTotal = ReadFileNumber(file);

  walk.Find(tag::kIntimateNumber);
  const std::int32_t vowels = buffer.ReadNumber();
  file.ReadTo(tag::kIntimateNumber);
  const std::int32_t fileVowels = ReadFileNumber(file);

  walk.Find(tag::kCompensatingNumber);
  const std::int32_t total = buffer.ReadNumber();
  buffer.ReadByte();
  const std::int32_t rawTotal = buffer.ReadNumber();
  file.ReadTo(tag::kCompensatingNumber);
  const std::int32_t fileTotal = ReadFileNumber(file);
  const std::int32_t fileRawTotal = ReadFileNumber(file);

  // Nothing is drawn until all six pairs have been read, so every pair is read under its own tag
  // before any text is placed.
  walk.Text(kSelfRealisationRow.textAt, WithRaw(consonants, firstNameTotal));
  walk.Text(BirthSurnameTextAt(kSelfRealisationRow), WithRaw(fileConsonants, fileFirstNameTotal));
  walk.Text(kIntimateNumberRow.textAt, Decimal(vowels));
  walk.Text(BirthSurnameTextAt(kIntimateNumberRow), Decimal(fileVowels));
  walk.Text(kCompensatingNumberRow.textAt, WithRaw(total, rawTotal));
  walk.Text(BirthSurnameTextAt(kCompensatingNumberRow), WithRaw(fileTotal, fileRawTotal));
}

}  // namespace

// The order matters. The profile appends its record before the later searches, and the name
// numbers must come last so the cursor stays where grid 1 starts counting.
void DrawNumberRowsBeforeGrids(ChartWalk& walk) {
  DrawPersonalNumber(walk);
  DrawComplementaryProfile(walk);
  DrawKarmicSum(walk);
  DrawKarmaAndTarots(walk);
  DrawNameNumbers(walk);
}

}  // namespace numchart
