#pragma once

#include <string_view>

namespace numchart {

// Which of a value's two names a text uses: its caption as the chart draws it, which the
// window and the command line keep (Slovak without diacritics), or its heading in the
// client's documents, the report, the sheets and the web pages (written Slovak).
enum class Wording { kChart, kDocument };

// A word or phrase of a value's name, as the chart writes it and as a document does.
struct Words {
  std::string_view caption;
  std::string_view heading;
};

// The name of a thing named both ways (a caption and a heading side by side).
template <typename Named>
constexpr std::string_view NameIn(const Named& named, Wording wording) {
  return wording == Wording::kChart ? std::string_view(named.caption)
                                    : std::string_view(named.heading);
}

}  // namespace numchart
