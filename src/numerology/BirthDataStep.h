#pragma once

#include "records/RunContext.h"
#include "records/RunHooks.h"

namespace numchart {

// The first calculation of a run, over a buffer that holds just the header: date sum,
// day number, first-name numbers, name numbers, digit strings and letter values; then the
// checks of day, month and hour (messages, and the program ends after the run), the
// weekday and the zodiac sign.
void BirthDataStep(RunContext& context, RunHooks& hooks);

}  // namespace numchart
