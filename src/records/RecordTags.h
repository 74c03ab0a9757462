#pragma once

#include <array>
#include <string_view>

namespace numchart {

// The first byte of every record after the header names what the record holds; the readers
// find a record by searching the buffer for its tag, so a tag may stand nowhere before its
// own record. The header "7.3.1968# JAN NOVAK(sl.KRAL) #" holds the names: they may carry
// none of the tags below that are found by search. "." and ":" may stand in a name: their
// records ("." and the four ":") are only searched for after "]", the record before them,
// and the date in the header is written with dots anyway.
namespace tag {
inline constexpr char kEnd = '#';      // ends a record and the header's parts
inline constexpr char kRawOpen = '(';  // a number before its reduction: "7(34)"
inline constexpr char kRawClose = ')';
inline constexpr char kDateSum = '!';          // the date's sum: "!7(34)#"
inline constexpr char kDayNumber = '@';        // the day, masters kept: "@7#"
inline constexpr char kFirstName = '$';        // the first name's vowels and total: "$1(1)#"
inline constexpr char kSelfRealisation = '*';  // the full name's consonants: "*8(7)#"
inline constexpr char kIntimateNumber = '^';
inline constexpr char kCompensatingNumber = '&';
inline constexpr char kDateDigits = '<';         // "<731968#"
inline constexpr char kDateDigitsWithSum = '>';  // "<" with the digits of "!": ">731968734#"
inline constexpr char kLetterValues = '?';       // first name, blank, surname ":" birth surname
inline constexpr char kDateWithLetters = '+';    // ">" with the letter values
inline constexpr char kWeekday = '=';            // "= 5-stvrtok-Jupiter #"
inline constexpr char kZodiac = '[';
inline constexpr char kChineseYear = ']';
inline constexpr char kYearOfChange = '.';  // the end of the first period: ".29#"
inline constexpr char kLifePeriod = ':';    // four of them: ":29(10)1#"
inline constexpr char kLetterBreak = ':';   // in "?": the birth surname's letter values follow
inline constexpr char kGridDigits = '~';    // appended while drawing: the renderer's numbers
inline constexpr char kGridSums = '|';      // appended while drawing: grid 1's sums
}  // namespace tag

// The tags that may not stand in a name, for the field checks.
inline constexpr std::string_view kTagsKeptOutOfNames = "#()!@$*^&<>?+=[]~|";

// Every tag of a run on a date of birth, in the order the records are written.
inline constexpr std::array kRecordOrder{
    tag::kDateSum,        tag::kDayNumber,          tag::kFirstName,  tag::kSelfRealisation,
    tag::kIntimateNumber, tag::kCompensatingNumber, tag::kDateDigits, tag::kDateDigitsWithSum,
    tag::kLetterValues,   tag::kDateWithLetters,    tag::kWeekday,    tag::kZodiac,
    tag::kChineseYear,    tag::kYearOfChange,       tag::kLifePeriod, tag::kLifePeriod,
    tag::kLifePeriod,     tag::kLifePeriod,
};

}  // namespace numchart
