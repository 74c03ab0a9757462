#include "server/ComparisonResultPage.h"

#include "pages/ComparisonPage.h"
#include "report/GridDrawing.h"
#include "server/ResultActions.h"

namespace numchart {

std::string ComparisonResultPage(const ChartRequest& pinned, const ComparedCharts& charts,
                                 const std::vector<std::string>& messages) {
  return ComparisonPage(charts, messages, GridSvg(charts.comparison.combinedGrid).toStdString(),
                        ResultActions(pinned));
}

}  // namespace numchart
