#pragma once

#include <QImage>

#include "chart/ChartLayout.h"

namespace numchart {

// The picture behind every chart, drawn once at start-up: the captions, the rule under the
// title, the pinnacle triangle, the yin-yang and the four digit grids, pure black on white.
QImage MakeBackground();

}  // namespace numchart
