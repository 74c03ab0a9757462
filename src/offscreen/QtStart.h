#pragma once

#include <QGuiApplication>
#include <memory>

namespace numchart {

// The application object for painting with no display: Qt paints offscreen unless the
// caller chose a platform, and only its errors reach standard error.
std::unique_ptr<QGuiApplication> StartQt(int& argc, char** argv);

}  // namespace numchart
