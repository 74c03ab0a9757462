#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace numchart {

// The first byte of every record after the header names what the record holds; the readers
// find a record by searching the buffer for its tag, so a tag may stand nowhere before its
// own record. The header "7.3.1968# JAN NOVAK(sl.KRAL) #" holds the names: they may carry
// none of the tags found by search. "." and ":" may stand in a name: their records ("." and
// the four ":") are only searched for after "]", the record before them, and the date in the
// header is written with dots anyway.
struct RecordTag {
  std::string_view name;
  char byte;
  bool searchedFromTheStart;  // false: only after "]", so a name may hold it
};

inline constexpr std::array<RecordTag, 21> kRecordTags{{
    {"end", '#', true},       // ends a record and the header's parts
    {"raw open", '(', true},  // a number before its reduction: "7(34)"
    {"raw close", ')', true},
    {"date sum", '!', true},          // the date's sum: "!7(34)#"
    {"day number", '@', true},        // the day, masters kept: "@7#"
    {"first name", '$', true},        // the first name's vowels and total: "$1(1)#"
    {"self realisation", '*', true},  // the full name's consonants: "*8(7)#"
    {"intimate number", '^', true},
    {"compensating number", '&', true},
    {"date digits", '<', true},           // "<731968#"
    {"date digits with sum", '>', true},  // "<" with the digits of "!": ">731968734#"
    {"letter values", '?', true},         // first name, blank, surname ":" birth surname
    {"date with letters", '+', true},     // ">" with the letter values
    {"weekday", '=', true},               // "= 5-stvrtok-Jupiter #"
    {"zodiac", '[', true},
    {"chinese year", ']', true},
    {"year of change", '.', false},  // the end of the first period: ".29#"
    {"life period", ':', false},     // four of them: ":29(10)1#"
    {"letter break", ':', false},    // in "?": the birth surname's letter values follow
    {"grid digits", '~', true},      // appended while drawing: the renderer's numbers
    {"grid sums", '|', true},        // appended while drawing: grid 1's sums
}};

// The byte of the tag of this name; a name not in the table stops the build.
constexpr char TagNamed(std::string_view name) {
  return std::find_if(kRecordTags.begin(), kRecordTags.end(),
                      [name](const RecordTag& tag) { return tag.name == name; })
      ->byte;
}

namespace tag {
inline constexpr char kEnd = TagNamed("end");
inline constexpr char kRawOpen = TagNamed("raw open");
inline constexpr char kRawClose = TagNamed("raw close");
inline constexpr char kDateSum = TagNamed("date sum");
inline constexpr char kDayNumber = TagNamed("day number");
inline constexpr char kFirstName = TagNamed("first name");
inline constexpr char kSelfRealisation = TagNamed("self realisation");
inline constexpr char kIntimateNumber = TagNamed("intimate number");
inline constexpr char kCompensatingNumber = TagNamed("compensating number");
inline constexpr char kDateDigits = TagNamed("date digits");
inline constexpr char kDateDigitsWithSum = TagNamed("date digits with sum");
inline constexpr char kLetterValues = TagNamed("letter values");
inline constexpr char kDateWithLetters = TagNamed("date with letters");
inline constexpr char kWeekday = TagNamed("weekday");
inline constexpr char kZodiac = TagNamed("zodiac");
inline constexpr char kChineseYear = TagNamed("chinese year");
inline constexpr char kYearOfChange = TagNamed("year of change");
inline constexpr char kLifePeriod = TagNamed("life period");
inline constexpr char kLetterBreak = TagNamed("letter break");
inline constexpr char kGridDigits = TagNamed("grid digits");
inline constexpr char kGridSums = TagNamed("grid sums");
}  // namespace tag

// The tags found by search from the buffer's start, in the order of the table.
inline constexpr std::size_t kTagsKeptOutOfNamesCount = static_cast<std::size_t>(
    std::count_if(kRecordTags.begin(), kRecordTags.end(),
                  [](const RecordTag& tag) { return tag.searchedFromTheStart; }));

inline constexpr std::array<char, kTagsKeptOutOfNamesCount> kTagsKeptOutOfNamesBytes = [] {
  std::array<char, kTagsKeptOutOfNamesCount> bytes{};
  std::size_t count = 0;
  for (const RecordTag& tag : kRecordTags) {
    if (tag.searchedFromTheStart) bytes[count++] = tag.byte;
  }
  return bytes;
}();

// The tags that may not stand in a name, for the field checks.
inline constexpr std::string_view kTagsKeptOutOfNames{kTagsKeptOutOfNamesBytes.data(),
                                                      kTagsKeptOutOfNamesBytes.size()};

// Every tag of a run on a date of birth, in the order the records are written.
inline constexpr std::array kRecordOrder{
    tag::kDateSum,        tag::kDayNumber,          tag::kFirstName,  tag::kSelfRealisation,
    tag::kIntimateNumber, tag::kCompensatingNumber, tag::kDateDigits, tag::kDateDigitsWithSum,
    tag::kLetterValues,   tag::kDateWithLetters,    tag::kWeekday,    tag::kZodiac,
    tag::kChineseYear,    tag::kYearOfChange,       tag::kLifePeriod, tag::kLifePeriod,
    tag::kLifePeriod,     tag::kLifePeriod,
};

}  // namespace numchart
