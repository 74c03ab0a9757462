#pragma once

#include <QString>

namespace numchart {

// The name a chart is saved under: a name whose fourth character from the end is a dot
// keeps its three-letter extension, any other name gets ".jpg".
QString SaveNameWithExtension(const QString& chosen);

}  // namespace numchart
