#include "document/InterpretationHeading.h"

#include <string_view>

#include "texts/TextKeys.h"

namespace numchart {
namespace {

// An empty grid cell has texts too: the heading says which value they explain.
constexpr std::string_view kEmptyValue = "(prazdne)";

}  // namespace

std::string InterpretationHeading(const Interpretation& interpretation) {
  std::string heading = TextKeyCaption(interpretation.key);
  if (interpretation.year) heading += " (" + std::to_string(*interpretation.year) + ")";
  return heading + ": " +
         (interpretation.value.empty() ? std::string(kEmptyValue) : interpretation.value);
}

}  // namespace numchart
