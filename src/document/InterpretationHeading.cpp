#include "document/InterpretationHeading.h"

#include <string_view>

#include "records/Wording.h"
#include "texts/TextKeys.h"

namespace numchart {
namespace {

// An empty grid cell has texts too: the heading says which value they explain.
constexpr Words kEmptyValue{"(prazdne)", "(prázdne)"};

}  // namespace

std::string InterpretationHeading(const Interpretation& interpretation, Wording wording) {
  std::string heading = TextKeyCaption(interpretation.key, wording);
  if (interpretation.year) heading += " (" + std::to_string(*interpretation.year) + ")";
  return heading + ": " +
         (interpretation.value.empty() ? std::string(NameIn(kEmptyValue, wording))
                                       : interpretation.value);
}

}  // namespace numchart
