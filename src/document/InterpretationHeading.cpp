#include "document/InterpretationHeading.h"

#include <string_view>

#include "records/Wording.h"
#include "texts/TextKeys.h"

namespace numchart {
namespace {

// An empty grid cell has texts too: the heading says which value they explain.
constexpr Words kEmptyValue{"(prazdne)", "(prázdne)"};
// Saturn's cross has a text for each of its numbers: the heading says which one it explains.
constexpr Words kNumberOfList{" - cislo ", " – číslo "};

}  // namespace

std::string InterpretationHeading(const Interpretation& interpretation, Wording wording) {
  std::string heading = TextKeyCaption(interpretation.key, wording);
  if (interpretation.year) heading += " (" + std::to_string(*interpretation.year) + ")";
  heading += ": " + (interpretation.value.empty() ? std::string(NameIn(kEmptyValue, wording))
                                                  : interpretation.value);
  const TextKey* key = FindTextKey(interpretation.key);
  if (key != nullptr && key->rule == NumberRule::kEachNumber &&
      interpretation.matched != interpretation.value) {
    heading += std::string(NameIn(kNumberOfList, wording)) + interpretation.matched;
  }
  return heading;
}

}  // namespace numchart
