#pragma once

#include <filesystem>

#include "document/ChartOfRun.h"
#include "run/FieldTexts.h"
#include "run/Today.h"
#include "texts/TextLibrary.h"

namespace numchart {

// A chart made on the user's device, without Qt: the run's drawing recorded, not painted,
// which is all the SVG, the values and the JSON are made of.
using DeviceChart = ChartOfRun;

// One run with a fresh run context and a private directory of short-lived files under the
// parent, gone before this returns; the chart is made as of the day in the year of the chart
// the texts name. Refused: the texts never reached the drawing, the messages say why. Failed:
// an input/output error, the message names it. Never throws.
DeviceChart MakeDeviceChart(const FieldTexts& texts, const Today& today, const TextLibrary& library,
                            const std::filesystem::path& shortLivedParent);

}  // namespace numchart
