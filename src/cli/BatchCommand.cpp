/*
 * RunBatch checks the options, builds BatchSettings, reads the CSV and prepares the output
 * directory before Qt starts, so input errors stop the run before any row is drawn. It then
 * renders the rows on a thread pool with a progress bar on standard error. It finishes with the
 * summary, a sync of the directory and the optional values spreadsheet, and returns the exit
 * status.
 */
#include "cli/BatchCommand.h"

#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include "cli/BatchPool.h"
#include "cli/BatchSummary.h"
#include "cli/CliErrors.h"
#include "cli/CliTexts.h"
#include "cli/CsvReader.h"
#include "cli/OutDir.h"
#include "cli/ProgressBar.h"
#include "cli/TodayOption.h"
#include "cli/ValuesSpreadsheet.h"
#include "offscreen/QtStart.h"
#include "output/WholeFileWriter.h"
#include "painting/Background.h"
#include "records/FileError.h"
#include "records/RecordFiles.h"
#include "records/ShortLivedDirectory.h"

namespace numchart {
namespace {

// Any one of these alone makes AsksForBatch true.
constexpr std::array<std::string_view, 5> kBatchOnlyOptions{"--out-dir", "--format", "--jobs",
                                                            "--overwrite", "--values"};
constexpr std::string_view kJsonFormat = "json";
constexpr std::string_view kReportFormat = "report";
// Options accepted alongside --batch besides its own; any other given option is refused in a
// batch.
constexpr std::array<std::string_view, 5> kSharedOptions{"--batch", "--today", "--practitioner",
                                                         "--texts", "--register"};
constexpr int kMostJobs = 256;
constexpr int kFewestNumberDigits = 4;

bool Contains(const auto& list, std::string_view option) {
  return std::ranges::find(list, option) != list.end();
}

void CheckBatchOptionsBelongTogether(const CliOptions& options) {
  const bool batch = Contains(options.given, "--batch");
  for (const std::string_view option : options.given) {
    // With --out-dir but no --batch, AsksForBatch is true yet this throws.
    if (!batch && Contains(kBatchOnlyOptions, option)) {
      throw UsageError("Volba " + std::string(option) + " patri iba k --batch!");
    }
    if (!Contains(kBatchOnlyOptions, option) && !Contains(kSharedOptions, option)) {
      throw UsageError("Volba " + std::string(option) + " sa s --batch neda pouzit!");
    }
  }
  // Checked after the loop, so a stray option is reported before a missing --out-dir.
  if (options.outDir.empty()) throw UsageError("Volba --batch chce aj --out-dir!");
}

// A chart format, the JSON document for "json", the client report for "report".
void SetFormatOption(const std::string& text, BatchSettings& settings) {
  // An empty text keeps the defaults in BatchSettings.
  if (text.empty()) return;
  // Both flags are assigned on every call, so at most one is true, and a chart format leaves both
  // false.
  settings.json = text == kJsonFormat;
  settings.report = text == kReportFormat;
  if (settings.json || settings.report) return;
  const auto format = ChartFormatNamed(text);
  if (!format) throw UsageError("Volba --format berie jpg, png, pdf, svg, json alebo report!");
  settings.format = *format;
}

int JobsOption(const std::string& text) {
  // hardware_concurrency may return 0 when it cannot tell, so the default is never below one job.
  if (text.empty()) return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  int jobs = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  // Rejects trailing text ("4x"), overflow, "0" and "300". from_chars skips no leading space and
  // takes no '+'.
  if (error != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > kMostJobs) {
    throw UsageError("Volba --jobs berie cele cislo od 1 do " + std::to_string(kMostJobs) + "!");
  }
  return jobs;
}

std::string ReadBatchFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  QByteArray bytes;
  // If open fails, bytes stays empty and the check below throws with Qt's error text. A read error
  // after opening is caught by error().
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  if (!file.isOpen() || file.error() != QFileDevice::NoError) {
    throw FileError(FileErrorText(path, "citat", file.errorString().toStdString()));
  }
  return bytes.toStdString();
}

int NumberDigits(std::size_t rows) {
  // 99 rows give 4 digits ("0099"), and 12345 rows give 5.
  return std::max(kFewestNumberDigits, static_cast<int>(std::to_string(rows).size()));
}

}  // namespace

std::vector<BatchRow> ReadBatchRows(const std::string& path) {
  try {
    return BatchRowsFrom(ReadCsv(ReadBatchFile(path)));
  } catch (const CsvError& error) {
    throw FileError("Subor " + path + ": " + error.what());
  }
}

bool AsksForBatch(const CliOptions& options) {
  return std::ranges::any_of(options.given, [](std::string_view option) {
    return option == "--batch" || Contains(kBatchOnlyOptions, option);
  });
}

int RunBatch(const CliOptions& options, int& argc, char** argv) {
  CheckBatchOptionsBelongTogether(options);
  BatchSettings settings;
  settings.outDir = options.outDir;
  SetFormatOption(options.format, settings);
  // The --values path both turns on keeping the documents and names the spreadsheet written at the
  // end.
  settings.keepDocuments = !options.valuesPath.empty();
  settings.overwrite = options.overwrite;
  settings.today = TodayOption(options.today);
  settings.header.lines = options.practitioner;
  const int jobs = JobsOption(options.jobs);
  settings.texts = TextsForRun(options);
  const std::vector<BatchRow> rows = ReadBatchRows(options.batchPath);
  // Every row number is padded to the same width, so file names sort in row order.
  settings.numberDigits = NumberDigits(rows.size());
  PrepareOutDir(settings.outDir);
  // Every row needs one: a temporary directory that cannot hold them fails the batch once.
  { const ShortLivedDirectory tried; }

  // Started only after every check; the returned object is kept alive through the rendering below.
  const auto application = StartQt(argc, argv);
  // Made once and shared by reference with every row's job.
  const QImage background = MakeBackground();
  // The last argument tells the bar whether standard error is a terminal.
  ProgressBar bar(std::cerr, static_cast<int>(rows.size()), ::isatty(STDERR_FILENO) == 1);
  // Both lambdas capture by reference, so all worker threads read the same settings and
  // background.
  const std::vector<RowOutcome> outcomes = RunRowsInParallel(
      rows, jobs, [&](const BatchRow& row) { return RunBatchRow(row, settings, background); },
      [&](int done) { bar.Show(done); });
  bar.Close();
  std::cerr << BatchSummary(outcomes);
  // Runs after all rows have finished writing.
  SyncOutDir(settings.outDir);
  if (settings.keepDocuments) WriteWholeFile(options.valuesPath, ValuesSpreadsheet(outcomes));
  // The exit status comes from the row outcomes, not from whether any single row failed to throw.
  return BatchStatus(outcomes);
}

}  // namespace numchart
