/*
 * Holds the fixed table of downloads a chart can be fetched as and finds a row by the name given
 * in the query. The table's order is the order the result page offers them in.
 */
#include "server/ChartDownloads.h"

#include <array>

namespace numchart {
namespace {

// A format the chart writer learns becomes a download with one more line here.
constexpr std::array<ChartDownload, 6> kDownloads{{
    {"pdf", DownloadContent::kChartFile, ChartFormat::kPdf, "application/pdf", "PDF na tlač",
     "horoskop.pdf", "porovnanie.pdf"},
    {"report", DownloadContent::kReport, ChartFormat::kPdf, "application/pdf", "Správa (PDF)",
     "sprava.pdf", "porovnanie-sprava.pdf"},
    {"png", DownloadContent::kChartFile, ChartFormat::kPng, "image/png", "PNG", "horoskop.png",
     "porovnanie.png"},
    {"jpg", DownloadContent::kChartFile, ChartFormat::kJpeg, "image/jpeg", "JPG", "horoskop.jpg",
     "porovnanie.jpg"},
    {"svg", DownloadContent::kChartFile, ChartFormat::kSvg, "image/svg+xml", "SVG", "horoskop.svg",
     "porovnanie.svg"},
    {"json", DownloadContent::kValues, ChartFormat::kSvg, "application/json", "JSON",
     "horoskop.json", "porovnanie.json"},
}};

}  // namespace

// The span views the static array, so it stays valid for the life of the program.
std::span<const ChartDownload> ChartDownloads() { return kDownloads; }

std::optional<ChartDownload> ChartDownloadNamed(std::string_view name) {
  // A linear, exact and case-sensitive match over the six rows; an unknown name gives nothing.
  for (const ChartDownload& download : kDownloads) {
    if (download.name == name) return download;
  }
  return std::nullopt;
}

}  // namespace numchart
