#pragma once

#include <string>
#include <string_view>

namespace numchart {

// Texts inside the program are windows-1250 bytes; the front ends convert at the edge.
struct ConversionResult {
  bool ok = false;
  std::string text;       // the converted text when ok
  std::string offending;  // else the first character that windows-1250 cannot hold (UTF-8)
};

ConversionResult Utf8ToWindows1250(std::string_view utf8);

// Bytes that windows-1250 leaves undefined become U+FFFD.
std::string Windows1250ToUtf8(std::string_view text);

// The run's upper-casing: a to z become A to Z and every other byte stays as typed, so an
// accented letter keeps the value its own byte gives it in the name numbers.
std::string UpperCaseAsciiLetters(std::string_view text);

// For display only (the chart's title line): every letter that has a capital in
// windows-1250 becomes that capital (a to Z, á to Á, š to Š, ľ to Ľ ...); every other byte
// stays as it is.
std::string UpperCaseWindows1250(std::string_view text);

}  // namespace numchart
