#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "texts/TextMatching.h"

namespace numchart {

// A term of a list of texts: the caption (escaped here) and the text as its description.
std::string TextTerm(std::string_view caption, const Interpretation& text);

// The texts of a chart's values as the result page shows them, each under its value.
class PageTexts {
 public:
  PageTexts() = default;
  explicit PageTexts(std::span<const Interpretation> texts) : texts_(texts) {}

  // The text of the chart's value under the key (not the forecast's), or nothing.
  const Interpretation* Find(std::string_view key) const;

  // The title (when it has one) and the paragraphs of the text of the chart's value under the
  // key, escaped, as the content of an element; "" when the value has no text.
  std::string Of(std::string_view key) const;

  // The forecast's texts, year by year, under a heading of their own; "" for none.
  std::string OfForecast() const;

 private:
  std::span<const Interpretation> texts_;
};

}  // namespace numchart
