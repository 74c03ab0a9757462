#pragma once

#include <string>

#include "run/FieldTable.h"

namespace numchart {

// What makes two persons one entry: the same chart. The seven texts as the run takes them,
// a to z upper-cased and date texts normalised ("07" is "7"); a date never given differs
// from every given one.
std::string ChartKey(const FieldTexts& texts);

}  // namespace numchart
