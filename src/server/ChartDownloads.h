#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "output/ChartFileWriter.h"

namespace numchart {

// A chart file the server hands out: its name in the query, what ChartBytes makes of it
// (nothing: the chart's values as a JSON document), and its media type.
struct ChartDownload {
  std::string_view name;
  std::optional<ChartFormat> format;
  const char* mediaType;
  const char* caption;  // the link's text on the result page
};

// The downloads in the order the result page offers them, PDF first.
std::span<const ChartDownload> ChartDownloads();
std::optional<ChartDownload> ChartDownloadNamed(std::string_view name);

}  // namespace numchart
