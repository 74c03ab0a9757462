#pragma once

#include "records/RunContext.h"

namespace numchart {

// Consonant, vowel and letter totals of the name text that follows the first "#" of the
// stream, up to the next "#" or "(": appends the "*", "^" and "&" records.
void NameNumbers(RunContext& context);

}  // namespace numchart
