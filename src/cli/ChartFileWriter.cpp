/*
 * Encodes a chart image as JPEG, PNG or a PDF page and saves it as a whole file. ChartBytes picks
 * the encoder by format, and WriteChartFile passes its bytes to SaveWhole. SaveWhole writes
 * through QSaveFile, so the target is replaced only when commit succeeds. A JPEG encoding error
 * and any save failure both reach the caller as FileError naming the target. kFormatNames turns
 * text into a format and a format into an extension.
 */
#include "cli/ChartFileWriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QSaveFile>
#include <array>
#include <utility>
#include <vector>

#include "app/JpegWriter.h"
#include "cli/ChartPdf.h"
#include "records/RecordFiles.h"

namespace numchart {
namespace {

// One table serves both lookups, so a format's name and its extension are the same text.
constexpr std::array<std::pair<ChartFormat, std::string_view>, 3> kFormatNames{{
    {ChartFormat::kJpeg, "jpg"},
    {ChartFormat::kPng, "png"},
    {ChartFormat::kPdf, "pdf"},
}};

QByteArray JpegBytes(const QImage& chart) {
  const std::vector<unsigned char> bytes = EncodeJpeg(chart);
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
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
  // Short-circuits: empty bytes fail before any file is opened, and commit, which moves the
  // finished file into place, runs only after a full write.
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
  // A format missing from kFormatNames has no extension, so the view is empty.
  return "";
}

QByteArray ChartBytes(const QImage& chart, const std::string& challenges, ChartFormat format) {
  switch (format) {
    case ChartFormat::kJpeg:
      return JpegBytes(chart);
    case ChartFormat::kPng:
      return PngBytes(chart);
    case ChartFormat::kPdf:
      return ChartPdf(chart, challenges);
  }
  // Reached only with a value outside the listed formats. The empty result then fails in
  // SaveWhole.
  return {};
}

void WriteChartFile(const QImage& chart, const std::string& challenges,
                    const std::filesystem::path& target, ChartFormat format) {
  try {
    SaveWhole(ChartBytes(chart, challenges, format), target);
  } catch (const JpegError& error) {
    throw FileError("Subor " + target.string() + " sa neda zapisat: " + error.what() + "!");
  }
}

}  // namespace numchart
