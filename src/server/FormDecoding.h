#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace numchart {

// A form as a browser sends it (application/x-www-form-urlencoded, in a query string or a
// POSTed body): each key with its value, both UTF-8; or why it cannot be read.
struct DecodedForm {
  std::map<std::string, std::string, std::less<>> values;
  std::optional<std::string> problem;  // a message for the person, in the program's style
};

// Pairs are separated by "&", a key without "=" has an empty value, "+" is a blank and "%XY"
// the byte of two hexadecimal digits. A broken escape, a key given twice (which of two
// birth dates would be meant?) and a key or value that is not UTF-8 make the form unreadable.
DecodedForm DecodeForm(std::string_view encoded);

}  // namespace numchart
