#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <optional>
#include <span>

#include "output/ClientReport.h"
#include "painting/VectorChart.h"

namespace numchart {

// Prints the chart at once on the default printer, one portrait page drawn as vectors from
// the run's drawing calls. The reason in Slovak when nothing could be printed or CUPS
// refused the job.
std::optional<QString> PrintChart(ChartCalls calls);

// The client report with its texts, printed likewise.
struct PrintedReport {
  const ChartDocument& document;
  std::span<const RecordingCanvas::Call> calls;
  std::span<const Interpretation> interpretations;
  const ReportHeader& header;
};
std::optional<QString> PrintReport(const PrintedReport& report);

}  // namespace numchart
