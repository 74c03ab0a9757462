#pragma once

#include <QByteArray>
#include <QImage>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace numchart {

enum class ChartFormat { kJpeg, kPng, kPdf };

// "jpg", "png" or "pdf"; nothing for any other text.
std::optional<ChartFormat> ChartFormatNamed(std::string_view name);
std::string_view ExtensionOf(ChartFormat format);

// The chart's file content in the format: what WriteChartFile writes. Throws JpegError
// when libjpeg refuses the picture.
QByteArray ChartBytes(const QImage& chart, const std::string& challenges, ChartFormat format);

// Writes the chart as the format asks: the JPEG encoded by the JPEG writer (the bytes of
// numchart-cli --output), the PNG by QImage, the PDF as one printed page with the challenge
// text (UTF-8). The file appears whole or not at all, its content on disk before its name;
// syncing the directory is left to the caller. Throws FileError naming the target.
void WriteChartFile(const QImage& chart, const std::string& challenges,
                    const std::filesystem::path& target, ChartFormat format);

}  // namespace numchart
