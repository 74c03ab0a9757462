#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "output/ChartFileWriter.h"

namespace numchart {

// What a download holds of one chart; of two persons', the comparison's counterpart.
enum class DownloadContent {
  kChartFile,  // what ChartBytes makes of the chart in the download's format
  kValues,     // the chart's values as a JSON document
  kReport,     // the client report, a PDF
};

// A file the server hands out for a chart: its name in the query, what it holds, and its
// media type.
struct ChartDownload {
  std::string_view name;
  DownloadContent content;
  ChartFormat format;  // of a chart file
  const char* mediaType;
  const char* caption;             // the button's text on the result page
  const char* fileName;            // the name the browser saves it under
  const char* comparisonFileName;  // the same of two persons' comparison
};

// The downloads in the order the result page offers them, PDF first.
std::span<const ChartDownload> ChartDownloads();
std::optional<ChartDownload> ChartDownloadNamed(std::string_view name);

}  // namespace numchart
