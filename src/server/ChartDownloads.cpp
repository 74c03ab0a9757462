#include "server/ChartDownloads.h"

#include <array>

namespace numchart {
namespace {

// A format the chart writer learns becomes a download with one more line here.
constexpr std::array<ChartDownload, 5> kDownloads{{
    {"pdf", ChartFormat::kPdf, "application/pdf", "PDF na tlac"},
    {"png", ChartFormat::kPng, "image/png", "PNG"},
    {"jpg", ChartFormat::kJpeg, "image/jpeg", "JPG"},
    {"svg", ChartFormat::kSvg, "image/svg+xml", "SVG"},
    {"json", std::nullopt, "application/json", "JSON"},
}};

}  // namespace

std::span<const ChartDownload> ChartDownloads() { return kDownloads; }

std::optional<ChartDownload> ChartDownloadNamed(std::string_view name) {
  for (const ChartDownload& download : kDownloads) {
    if (download.name == name) return download;
  }
  return std::nullopt;
}

}  // namespace numchart
