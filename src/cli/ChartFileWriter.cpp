#include "cli/ChartFileWriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QSaveFile>
#include <array>
#include <utility>
#include <vector>

#include "app/JpegWriter.h"
#include "cli/ChartPdf.h"
#include "cli/ChartSvg.h"
#include "records/RecordFiles.h"

namespace numchart {
namespace {

constexpr std::array<std::pair<ChartFormat, std::string_view>, 4> kFormatNames{{
    {ChartFormat::kJpeg, "jpg"},
    {ChartFormat::kPng, "png"},
    {ChartFormat::kPdf, "pdf"},
    {ChartFormat::kSvg, "svg"},
}};

QByteArray JpegBytes(const QImage& chart, const std::filesystem::path& target) {
  try {
    const std::vector<unsigned char> bytes = EncodeJpeg(chart);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
  } catch (const JpegError& error) {
    throw FileError("Subor " + target.string() + " sa neda zapisat: " + error.what() + "!");
  }
}

QByteArray PngBytes(const QImage& chart) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  chart.save(&buffer, "PNG");
  return bytes;
}

// The content reaches the disk before the name appears; the directory entry itself is left
// to the caller, who syncs the directory once for all its files.
void SaveWhole(const QByteArray& bytes, const std::filesystem::path& target) {
  QSaveFile file(QString::fromStdString(target.string()));
  const bool written = !bytes.isEmpty() && file.open(QIODevice::WriteOnly) &&
                       file.write(bytes) == bytes.size() && file.commit();
  if (!written) {
    const QString reason = file.errorString();
    throw FileError("Subor " + target.string() + " sa neda zapisat: " + reason.toStdString() + "!");
  }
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
  return "";
}

bool IsVectorFormat(ChartFormat format) {
  return format == ChartFormat::kPdf || format == ChartFormat::kSvg;
}

void WriteChartFile(const ChartDrawing& chart, const std::filesystem::path& target,
                    ChartFormat format) {
  switch (format) {
    case ChartFormat::kJpeg:
      SaveWhole(JpegBytes(chart.picture, target), target);
      return;
    case ChartFormat::kPng:
      SaveWhole(PngBytes(chart.picture), target);
      return;
    case ChartFormat::kPdf:
      SaveWhole(ChartPdf(chart.calls, chart.challenges), target);
      return;
    case ChartFormat::kSvg:
      SaveWhole(ChartSvg(chart.calls), target);
      return;
  }
}

}  // namespace numchart
