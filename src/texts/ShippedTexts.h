#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/TextSet.h"

namespace numchart {

// The texts shipped with the program, one file a language: share/numchart/texts/<language>.json
// beside the running program (/usr/share/... when installed, <build>/share/... in a build
// tree), else in the data folder it was installed to.

// Where the shipped file of the language is, or nothing when there is none.
std::optional<std::filesystem::path> ShippedTextsPath(std::string_view language = "sk");

struct ShippedTexts {
  TextSet texts;
  std::vector<std::string> problems;  // why the file could not be read or used, Slovak
};

// The shipped set of the language; empty, with the reason, when the file is missing or bad.
ShippedTexts LoadShippedTexts(std::string_view language = "sk");

}  // namespace numchart
