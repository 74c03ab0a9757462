#pragma once

#include <QByteArray>
#include <QImage>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "numerology/Forecast.h"
#include "output/WholeFileWriter.h"
#include "painting/VectorChart.h"

namespace numchart {

enum class ChartFormat { kJpeg, kPng, kPdf, kSvg };

// "jpg", "png", "pdf" or "svg"; nothing for any other text.
std::optional<ChartFormat> ChartFormatNamed(std::string_view name);
std::string_view ExtensionOf(ChartFormat format);
// PDF and SVG draw the chart from its run's drawing calls; the others store its picture.
bool IsVectorFormat(ChartFormat format);

// A finished chart as the formats need it. The picture and the calls must outlive it.
struct ChartDrawing {
  const QImage& picture;
  ChartCalls calls;                        // the run's drawing calls, for the vector formats
  std::string challenges;                  // "Uskalia: ...", UTF-8
  std::span<const ForecastYear> forecast;  // for the PDF's table
};

// The chart's file content in the format: what WriteChartFile writes. Throws JpegError
// when libjpeg refuses the picture.
QByteArray ChartBytes(const ChartDrawing& chart, ChartFormat format);

// Writes the chart as the format asks, through the whole-file writer: the JPEG and the PNG by
// their writers, the PDF as one printed page with the challenge text, the SVG as the chart
// alone, both as vectors. Throws FileError naming the target.
void WriteChartFile(const ChartDrawing& chart, const std::filesystem::path& target,
                    ChartFormat format, const WholeFileOptions& options = {});

}  // namespace numchart
