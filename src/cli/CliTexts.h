#pragma once

#include "cli/CliOptions.h"
#include "texts/TextLibrary.h"

namespace numchart {

// The texts a run of the command line hands to its documents: the shipped set.
TextLibrary TextsForRun(const CliOptions& options);

}  // namespace numchart
