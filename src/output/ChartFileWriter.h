#pragma once

#include <QImage>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "output/WholeFileWriter.h"

namespace numchart {

enum class ChartFormat { kJpeg, kPng, kPdf };

// "jpg", "png" or "pdf"; nothing for any other text.
std::optional<ChartFormat> ChartFormatNamed(std::string_view name);
std::string_view ExtensionOf(ChartFormat format);

// Writes the chart as the format asks, through the whole-file writer: the JPEG encoded by the
// JPEG writer, the PNG by QImage, the PDF as one printed page with the challenge text
// (UTF-8). Throws FileError naming the target.
void WriteChartFile(const QImage& chart, const std::string& challenges,
                    const std::filesystem::path& target, ChartFormat format,
                    const WholeFileOptions& options = {});

}  // namespace numchart
