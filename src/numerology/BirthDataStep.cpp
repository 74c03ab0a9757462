/*
 * Derives the first records of a run from the header alone and appends each to the work buffer.
 * Later helpers find the records of earlier ones by their tags, so the order of calls in
 * BirthDataStep is fixed. Every helper sets the cursor to 0 before it reads, since the previous
 * helper leaves it anywhere. The shared scratch text is cleared by each helper that fills it. The
 * input checks run only after all records are written, and they ask for a quit instead of stopping
 * the step.
 */
#include "numerology/BirthDataStep.h"

#include "numerology/LetterValue.h"
#include "numerology/NameNumbers.h"
#include "numerology/Reductions.h"
#include "numerology/WeekdayAndZodiac.h"
#include "records/Bytes.h"
#include "records/HeaderDate.h"
#include "records/RecordTags.h"
#include "records/Records.h"

namespace numchart {
namespace {

// Sums every digit character before the first end tag. The raw sum is kept in raw brackets only
// when it exceeds 9: for 7.3.1968 the digits give 7+3+1+9+6+8 = 34, so the record holds the
// reduced value and then 34. A sum of 9 or less gives the reduced value alone.
void AppendDateSum(WorkBuffer& buffer) {
  buffer.SetCursor(0);
  std::int32_t sum = 0;
  for (int c = buffer.ReadByte(); c != tag::kEnd && c != WorkBuffer::kEnd; c = buffer.ReadByte()) {
    if (IsDigit(c)) sum += c - '0';
  }
  const std::string raw = sum > 9 ? tag::kRawOpen + Decimal(sum) + tag::kRawClose : "";
  buffer.AppendText(kRecordBreak + tag::kDateSum + Decimal(ReduceToDigit(sum)) + raw + tag::kEnd);
}

// Takes the number at the very start of the buffer and keeps it reduced with ReduceKeepMasters.
void AppendDayNumber(WorkBuffer& buffer) {
  buffer.SetCursor(0);
  buffer.AppendText(kRecordBreak + tag::kDayNumber +
                    Decimal(ReduceKeepMasters(buffer.ReadNumber())) + tag::kEnd);
}

// The first word of the full name, every byte counted (not only letters); the first byte
// read after "#" is passed over when it is no letter (the blank).
void AppendFirstNameNumbers(RunContext& context) {
  WorkBuffer& buffer = context.buffer;
  buffer.SetCursor(0);
  buffer.SkipTo(tag::kEnd);
  int c = buffer.ReadByte();
  if (!IsAsciiLetter(c)) c = buffer.ReadByte();
  // The first letter's raw value goes into the record beside the reduced vowel sum: J gives (74 -
  // 65) % 9 + 1 = 1.
  const std::int32_t firstLetterValue = LetterValue(c);
  std::int32_t total = 0, vowels = 0;
  // The first letter is counted too, because c already holds it. The loop stops at the first
  // blank, so only one word counts. For JAN, J 1, A 1 and N 5 make a total of 7, and A alone gives
  // a vowel sum of 1.
  for (; c != ' ' && c != WorkBuffer::kEnd; c = buffer.ReadByte()) {
    total += LetterValue(c);
    if (IsVowel(c)) vowels += LetterValue(c);
  }
  // The total goes only into the run's values; the record carries the reduced vowel sum and the
  // first letter's raw value.
  context.values.firstNameTotal = ReduceKeepMasters(total);
  buffer.AppendText(kRecordBreak + tag::kFirstName + Decimal(ReduceKeepMasters(vowels)) +
                    tag::kRawOpen + Decimal(firstLetterValue) + tag::kRawClose + tag::kEnd);
}

// The digit characters before the first "#": the date's digits.
std::string DateDigits(RunContext& context) {
  WorkBuffer& buffer = context.buffer;
  buffer.SetCursor(0);
  // The scratch is shared with the other helpers, so it is cleared first. Its contents are copied
  // out as a string, which lets later helpers reuse it.
  context.scratch.Clear();
  for (int c = buffer.ReadByte(); c != tag::kEnd && c != WorkBuffer::kEnd; c = buffer.ReadByte()) {
    if (IsDigit(c)) context.scratch.Push(c);
  }
  return context.scratch.AsCharacters();
}

void AppendDateDigitsWithSum(RunContext& context, const std::string& dateDigits) {
  WorkBuffer& buffer = context.buffer;
  // The layout is the tag, the date digits, the reduced date sum, and then the raw sum when the
  // date-sum record has one. Numbers follow one another with no separator.
  std::string record = kRecordBreak + tag::kDateDigitsWithSum + dateDigits;
  buffer.SetCursor(0);
  buffer.SkipTo(tag::kDateSum);
  record += Decimal(buffer.ReadNumber());
  // The byte after the reduced value tells whether a raw sum follows. This needs the date-sum
  // record, so AppendDateSum must run first.
  if (buffer.ReadByte() == tag::kRawOpen) record += Decimal(buffer.ReadNumber());
  buffer.AppendText(record + tag::kEnd);
}

// Letter values of the full name with a blank before the last word's values, then those
// of the birth surname after ":".
void AppendLetterValues(RunContext& context) {
  WorkBuffer& buffer = context.buffer;
  ScratchText& scratch = context.scratch;
  buffer.SetCursor(0);
  // Reading starts after the buffer's first blank. It stops at the end tag, or at the raw opening
  // that begins the birth surname.
  buffer.SkipTo(' ');
  scratch.Clear();
  int splitPoint = -1;
  int c = buffer.ReadByte();
  for (; c != tag::kEnd && c != tag::kRawOpen && c != WorkBuffer::kEnd; c = buffer.ReadByte()) {
    if (IsAsciiLetter(c)) scratch.Push(LetterValue(c));
    // Each blank moves the split to the current count, so the last blank wins and marks where the
    // last word's values begin. For JAN NOVAK the split is 3, after the values 1, 1 and 5. With no
    // blank the split stays -1 and no blank is written.
    if (c == ' ') splitPoint = scratch.Count();
  }
  std::string record = kRecordBreak + tag::kLetterValues;
  // Entries are 1-based. Letter values of A to Z are single digits, so they are joined without
  // separators.
  for (int i = 1; i <= scratch.Count(); ++i) {
    if (i - 1 == splitPoint) record += " ";
    record += Decimal(scratch.Entry(i));
  }
  // Only a reading that stopped at the raw opening has a birth surname to add; otherwise the
  // record ends after the name's values.
  if (c == tag::kRawOpen) {
    record += tag::kLetterBreak;
    buffer.SetCursor(0);
    // The "l" of "(sl." is the header's only lower-case l because the names were upper-cased
    // before the header was written: the skip lands just before the birth surname.
    buffer.SkipTo('l');
    scratch.Clear();
    for (int b = buffer.ReadByte(); b != WorkBuffer::kEnd; b = buffer.ReadByte()) {
      if (IsAsciiLetter(b)) scratch.Push(LetterValue(b));
      // The closing byte is no letter and is not pushed; the break only ends the read at the
      // surname's end.
      if (b == tag::kRawClose) break;
    }
    record += scratch.AsDecimals();
  }
  buffer.AppendText(record + tag::kEnd);
}

void AppendDateDigitsWithLetterValues(RunContext& context) {
  WorkBuffer& buffer = context.buffer;
  ScratchText& scratch = context.scratch;
  buffer.SetCursor(0);
  buffer.SkipTo(tag::kDateDigits);
  scratch.Clear();
  // Reads the digits of the date-digits record, so that record must already have been appended in
  // BirthDataStep.
  for (int c = buffer.ReadByte(); c != tag::kEnd && c != WorkBuffer::kEnd; c = buffer.ReadByte()) {
    if (IsDigit(c)) scratch.Push(c);
  }
  std::string record = kRecordBreak + tag::kDateWithLetters + scratch.AsCharacters();
  buffer.SetCursor(0);
  buffer.SkipTo(tag::kLetterValues);
  scratch.Clear();
  // Copies the letter-values record byte by byte, including its end tag. That is why no end tag is
  // appended after this record.
  for (int c = buffer.ReadByte(); c != WorkBuffer::kEnd; c = buffer.ReadByte()) {
    scratch.Push(c);
    if (c == tag::kEnd) break;
  }
  buffer.AppendText(record + scratch.AsCharacters());
}

void CheckInput(RunContext& context, RunHooks& hooks) {
  RunValues& values = context.values;
  const HeaderDate date = ReadHeaderDate(context.buffer);
  values.birthDay = date.day;
  values.birthMonth = date.month;
  values.birthYear = date.year;

  bool failed = false;
  // Every failing field is reported before anything is decided, so one run can show all three
  // messages.
  const auto report = [&](bool bad, const char* message) {
    if (!bad) return;
    hooks.ShowMessage(message);
    failed = true;
  };
  report(values.birthMonth < 1 || values.birthMonth > 12, "Chybne zadany mesiac!");
  // The day is checked against 1 to 31, whatever the month.
  report(values.birthDay < 1 || values.birthDay > 31, "Chybne zadany den!");
  // An hour from 0 to 24 passes, and so does kNotGiven for an hour never entered.
  report((values.hour < 0 || values.hour > 24) && values.hour != kNotGiven,
         "Chybne zadana hodina!");
  // The quit is requested once, after all checks. The step still goes on to append the weekday and
  // zodiac.
  if (failed) hooks.RequestQuit();
}

}  // namespace

void BirthDataStep(RunContext& context, RunHooks& hooks) {
  WorkBuffer& buffer = context.buffer;
  // The order is required: the date sum must come before the digits with sum, the date-digits
  // record appended below must come before the two helpers that skip to its tag, and the letter
  // values must come before the digits with letter values.
  AppendDateSum(buffer);
  AppendDayNumber(buffer);
  AppendFirstNameNumbers(context);
  NameNumbers(context);
  const std::string dateDigits = DateDigits(context);
  buffer.AppendText(kRecordBreak + tag::kDateDigits + dateDigits + tag::kEnd);
  AppendDateDigitsWithSum(context, dateDigits);
  AppendLetterValues(context);
  AppendDateDigitsWithLetterValues(context);
  CheckInput(context, hooks);
  AppendWeekdayAndZodiac(context);
}

}  // namespace numchart
