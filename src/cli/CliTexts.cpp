#include "cli/CliTexts.h"

#include "texts/ShippedTexts.h"

namespace numchart {

TextLibrary TextsForRun(const CliOptions&) { return {{}, LoadShippedTexts().texts}; }

}  // namespace numchart
