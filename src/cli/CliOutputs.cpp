/*
 * Writes the outputs a single-chart command asked for, after the offscreen run. Each path is empty
 * when not asked for, "-" for standard output, or a file written whole. The raw streams and the
 * draw list come first, then the UTF-8 label, JSON document, chart file and client report. An
 * exception from any step stops the later ones, so earlier files stay written. OutputFormatOf
 * decides the chart format from --output's extension before the run.
 */
#include "cli/CliOutputs.h"

#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>

#include "cli/CliErrors.h"
#include "document/ChartJson.h"
#include "document/DocumentOfRun.h"
#include "output/StreamWriting.h"
#include "output/WholeFileWriter.h"
#include "records/Windows1250.h"
#include "report/ClientReport.h"

namespace numchart {

void WriteOutput(const std::string& path, std::string_view bytes) {
  // An empty path means the option was not given, so nothing is written.
  if (path.empty()) return;
  if (path == "-") return WriteToStandardOutput(bytes);
  WriteWholeFile(path, bytes);
}

std::optional<ChartFormat> OutputFormatOf(const std::string& path) {
  if (path.empty()) return std::nullopt;
  // The extension is compared case-insensitively, so "Chart.JPEG" gives JPEG. A path with no
  // extension, or another one, raises UsageError.
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".jpg" || extension == ".jpeg") return ChartFormat::kJpeg;
  if (extension == ".png") return ChartFormat::kPng;
  if (extension == ".pdf") return ChartFormat::kPdf;
  if (extension == ".svg") return ChartFormat::kSvg;
  throw UsageError("Volba --output berie subor .jpg, .jpeg, .png, .pdf alebo .svg!");
}

void WriteRequestedOutputs(const CliOptions& options, std::optional<ChartFormat> chartFormat,
                           const RunResult& result, const OffscreenFrontEnd& frontEnd,
                           const std::vector<std::string>& messages, const TextLibrary& texts) {
  WriteOutput(options.recordsPath, result.recordStream);
  WriteOutput(options.vydataPath, result.vydata);
  WriteOutput(options.bufferPath, result.finalBuffer);
  WriteOutput(options.drawListPath, frontEnd.DrawList());
  // The run's label is Windows-1250, so it is converted to UTF-8 and a final newline is added.
  WriteOutput(options.labelPath, Windows1250ToUtf8(result.label) + "\n");
  if (!options.jsonPath.empty()) {
    WriteOutput(options.jsonPath,
                ChartJson(DocumentOfRun(options.texts, result, frontEnd.Calls(), messages, texts)));
  }
  const ChartDrawing chart{frontEnd.image(), frontEnd.Calls(), Windows1250ToUtf8(result.label),
                           result.forecast};
  // Written only when OutputFormatOf found a format, which happens only for a non-empty --output
  // path.
  if (chartFormat) WriteChartFile(chart, options.outputPath, *chartFormat);
  if (!options.reportPath.empty()) {
    // The report's values are taken again from the drawing calls and the label. An empty PDF is
    // refused as a failed write before anything is written.
    const QByteArray report = ClientReportPdf(chart, ValuesOfChart(frontEnd.Calls(), result.label),
                                              texts, ReportHeader{options.practitioner});
    if (report.isEmpty()) throw FileError(FileErrorText(options.reportPath, "zapisat", ""));
    WriteOutput(options.reportPath, {report.constData(), static_cast<std::size_t>(report.size())});
  }
}

}  // namespace numchart
