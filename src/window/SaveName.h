#pragma once

#include <QString>

#include "output/ChartFileWriter.h"

namespace numchart {

// What the person chose to save the chart as: the name as given and the kind of file.
struct SaveChoice {
  QString file;
  ChartFormat format = ChartFormat::kJpeg;
};

// The name a chart is saved under: a name whose fourth character from the end is a dot
// keeps its three-letter extension, any other name gets the format's own (".jpg", ".pdf",
// ".svg").
QString SaveNameWithExtension(const QString& chosen, ChartFormat format);

}  // namespace numchart
