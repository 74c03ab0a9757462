#pragma once

#include "records/RunContext.h"

namespace numchart {

// The year of change (36 minus the date sum) and the four nine-year cycles with their
// pinnacles: appends the "." record and four ":" records.
void LifePeriodsStep(RunContext& context);

}  // namespace numchart
