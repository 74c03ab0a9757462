#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <optional>

#include "document/ComparisonDocument.h"
#include "painting/VectorChart.h"
#include "report/ClientReport.h"

namespace numchart {

// Prints the chart at once on the default printer, one portrait page drawn as vectors from
// the run's drawing calls. The reason in Slovak when nothing could be printed or CUPS
// refused the job.
std::optional<QString> PrintChart(ChartCalls calls);

// The client report, printed likewise: its pages as PaintClientReport lays them out on the
// printer's paper.
std::optional<QString> PrintReport(const ClientReport& report);

// Two persons' comparison, printed likewise: its sheets as PaintComparison lays them out.
std::optional<QString> PrintComparison(const ComparedCharts& charts);

}  // namespace numchart
