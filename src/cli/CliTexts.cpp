#include "cli/CliTexts.h"

#include "texts/ShippedTexts.h"

namespace numchart {

TextLibrary TextsForRun(const CliOptions& /*options*/) {
  return {TextSet(), LoadShippedTexts().texts};
}

}  // namespace numchart
