/*
 * Assembles the comparison's result page by passing ComparisonPage the two charts, the messages,
 * the combined grid drawn as SVG with its document headings, and the pinned request's actions.
 */
#include "server/ComparisonResultPage.h"

#include "comparison/CombinedGrid.h"
#include "pages/ComparisonPage.h"
#include "report/GridDrawing.h"
#include "server/ResultActions.h"

namespace numchart {

std::string ComparisonResultPage(const ChartRequest& pinned, const ComparedCharts& charts,
                                 const std::vector<std::string>& messages) {
  return ComparisonPage(charts, messages,
                        GridSvg(HeadedForDocuments(charts.comparison.combinedGrid)).toStdString(),
                        ResultActions(pinned));
}

}  // namespace numchart
