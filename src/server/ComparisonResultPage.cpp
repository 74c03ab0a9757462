#include "server/ComparisonResultPage.h"

#include "comparison/CombinedGrid.h"
#include "pages/ComparisonPage.h"
#include "report/GridDrawing.h"
#include "server/ResultActions.h"

namespace numchart {
namespace {

// The combined grid drawn for the page, titled as the page names it.
std::string CombinedGridSvg(const ComparedCharts& charts) {
  GridValues grid = charts.comparison.combinedGrid;
  grid.title = kCombinedGridName.heading;
  return GridSvg(grid).toStdString();
}

}  // namespace

std::string ComparisonResultPage(const ChartRequest& pinned, const ComparedCharts& charts,
                                 const std::vector<std::string>& messages) {
  return ComparisonPage(charts, messages, CombinedGridSvg(charts), ResultActions(pinned));
}

}  // namespace numchart
