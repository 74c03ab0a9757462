/*
 * Assembles a chart's result page from the chart's drawing calls rendered as SVG, its label,
 * messages and document, with actions built from the pinned request.
 */
#include "server/ChartResultPage.h"

#include "pages/ResultPage.h"
#include "server/ResultActions.h"
#include "svg/ChartSvg.h"

namespace numchart {

std::string ChartResultPage(const ChartRequest& pinned, const WebChart& chart) {
  const std::string svg = ChartSvg(chart.calls);
  return ResultPage({svg, chart.label, chart.messages, chart.document}, ResultActions(pinned));
}

}  // namespace numchart
