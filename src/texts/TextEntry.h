#pragma once

#include <string>

namespace numchart {

// One interpretation text: what it says about the value a chart shows under a key
// ("personal_number", "7"). UTF-8; the text's paragraphs are separated by an empty line.
struct TextEntry {
  std::string key;
  std::string value;
  std::string title;
  std::string text;
  friend bool operator==(const TextEntry&, const TextEntry&) = default;
};

}  // namespace numchart
