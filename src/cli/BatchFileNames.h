#pragma once

#include <string>
#include <string_view>

namespace numchart {

inline constexpr std::size_t kMaximumNamePart = 60;

// The part of a file name taken from a person's name (UTF-8): lower-case ASCII letters and
// digits, diacritics folded ("Ľubo Šťastný" gives "lubo-stastny"), every other run of
// characters one hyphen, none at either end, at most kMaximumNamePart characters. It may
// be empty; it never holds a dot or a slash.
std::string NamePart(std::string_view utf8Name);

// The chart file of a batch row: the row number with at least `digits` digits, a hyphen
// and the name part, then the extension: "0001-jan-novak.jpg", or "0002.jpg" for a name
// with nothing usable in it.
std::string ChartFileName(int rowNumber, int digits, std::string_view utf8Name,
                          std::string_view extension);

}  // namespace numchart
