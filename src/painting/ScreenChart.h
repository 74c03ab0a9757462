#pragma once

#include <QImage>

#include "painting/VectorChart.h"

namespace numchart {

// The chart as a screen of the device pixel ratio shows it: at 1 the picture itself, pixel
// for pixel; above it the run's drawing as vectors, the picture's size times the ratio in
// pixels and the ratio set on the image, so that text and lines are as sharp as the screen.
QImage ChartForScreen(const QImage& picture, ChartCalls calls, qreal ratio);

}  // namespace numchart
