#pragma once

#include <QDate>
#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "document/ComparisonDocument.h"
#include "run/FieldTexts.h"
#include "texts/TextLibrary.h"

namespace numchart {

// What two persons' charts are made of: both as typed, the year of the chart that applies to
// both, and the day both are made as of.
struct ComparisonInput {
  std::array<FieldTexts, 2> persons;
  std::string yearOfChart;  // digits, or empty for the day's own year
  QDate day;
};

// Two persons' charts compared: each the run of that person's texts on the background, as
// numchart-cli makes it (a fresh run context, a private directory of short-lived files), with
// the texts of the library. Every message a run gives goes to the sink, as the window shows a
// chart's messages, the second person's after "Partner: "; nothing when either person's texts are
// refused. Throws FileError when no directory for the short-lived files can be made.
std::optional<ComparedCharts> ComparePersons(
    const ComparisonInput& input, const QImage& background, const TextLibrary& library,
    const std::function<void(const QString&)>& showMessage);

}  // namespace numchart
