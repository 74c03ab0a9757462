#pragma once

#include <string>

#include "run/Today.h"

namespace numchart {

// The date charts are made on: --today YYYY-MM-DD, or the system clock for an empty text.
// Throws UsageError for any other text.
Today TodayOption(const std::string& text);

}  // namespace numchart
