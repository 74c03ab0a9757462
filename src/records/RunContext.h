#pragma once

#include <cstdint>
#include <string>

#include "records/ScratchText.h"
#include "records/WorkBuffer.h"

namespace numchart {

constexpr std::int32_t kNotGiven = 99;  // an hour or minute that was not typed

// Single values that one step of a run hands to later steps; none is reset between runs.
struct RunValues {
  std::int32_t hour = 0;
  std::int32_t minute = 0;
  std::int32_t birthDay = 0;
  std::int32_t birthMonth = 0;
  std::int32_t birthYear = 0;
  std::int32_t firstNameTotal = 0;
  std::string plantName;  // windows-1250; kept when no zodiac sign matches
};

// Everything a run shares between its steps. The window keeps one for its whole life,
// so what carries over from run to run (the plant) still does.
struct RunContext {
  WorkBuffer buffer;
  ScratchText scratch;
  RunValues values;
};

}  // namespace numchart
