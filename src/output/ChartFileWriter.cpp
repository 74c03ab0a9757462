/*
 * Maps format names to formats, turns a finished chart into file bytes per format, and writes
 * them. JPEG is saved by its own writer. The other formats are encoded into a QByteArray first,
 * then written through the whole-file writer with the caller's options.
 */
#include "output/ChartFileWriter.h"

#include <QByteArray>
#include <array>
#include <utility>
#include <vector>

#include "output/ChartPdf.h"
#include "output/JpegWriter.h"
#include "output/PngWriter.h"
#include "output/WholeFileWriter.h"
#include "svg/ChartSvg.h"

namespace numchart {
namespace {

// One table serves both lookups, name to format and format to extension, so the two stay in step.
constexpr std::array<std::pair<ChartFormat, std::string_view>, 4> kFormatNames{{
    {ChartFormat::kJpeg, "jpg"},
    {ChartFormat::kPng, "png"},
    {ChartFormat::kPdf, "pdf"},
    {ChartFormat::kSvg, "svg"},
}};

void WriteBytes(const QByteArray& bytes, const std::filesystem::path& target,
                const WholeFileOptions& options) {
  // Empty bytes are reported as a FileError for the target rather than written as an empty file.
  if (bytes.isEmpty()) throw FileError(FileErrorText(target, "zapisat", ""));
  WriteWholeFile(target, {bytes.constData(), static_cast<std::size_t>(bytes.size())}, options);
}

}  // namespace

std::optional<ChartFormat> ChartFormatNamed(std::string_view name) {
  for (const auto& [format, formatName] : kFormatNames) {
    if (formatName == name) return format;
  }
  return std::nullopt;
}

std::string_view ExtensionOf(ChartFormat format) {
  for (const auto& [known, name] : kFormatNames) {
    if (known == format) return name;
  }
  // Only a format missing from the table reaches this; it yields an empty extension.
  return "";
}

bool IsVectorFormat(ChartFormat format) {
  return format == ChartFormat::kPdf || format == ChartFormat::kSvg;
}

QByteArray ChartBytes(const ChartDrawing& chart, ChartFormat format) {
  switch (format) {
    case ChartFormat::kJpeg: {
      // The JPEG encoder gives a byte vector, which is copied into a QByteArray so that every
      // format returns the same type.
      const std::vector<unsigned char> bytes = EncodeJpeg(chart.picture);
      return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                        static_cast<qsizetype>(bytes.size()));
    }
    case ChartFormat::kPng:
      return EncodePng(chart.picture);
    case ChartFormat::kPdf:
      return ChartPdf(chart.calls, chart.challenges, chart.forecast);
    case ChartFormat::kSvg:
      return QByteArray::fromStdString(ChartSvg(chart.calls));
  }
  // Reached only for a value outside the enumerators; the empty bytes make WriteBytes throw.
  return {};
}

void WriteChartFile(const ChartDrawing& chart, const std::filesystem::path& target,
                    ChartFormat format, const WholeFileOptions& options) {
  if (format == ChartFormat::kJpeg) {
    // JPEG bypasses ChartBytes and WriteBytes and is saved by its own writer with the same
    // options.
    SaveJpegFile(chart.picture, target, options);
    return;
  }
  WriteBytes(ChartBytes(chart, format), target, options);
}

}  // namespace numchart
