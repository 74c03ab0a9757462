#pragma once

#include "cli/CliOptions.h"
#include "texts/TextLibrary.h"

namespace numchart {

// The texts a command-line run's documents draw on: the shipped set.
TextLibrary TextsForRun(const CliOptions& options);

}  // namespace numchart
