#pragma once

#include <QFont>

namespace numchart {

// The font of the chart texts and of the window: Courier New bold at 12 pixels, here its
// metric twin Liberation Mono, so that every character is 7 pixels wide.
QFont ChartFont();

}  // namespace numchart
