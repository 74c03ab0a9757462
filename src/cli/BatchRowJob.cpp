/*
 * Turns one batch row into one written file and a RowOutcome that says how it went. RunBatchRow
 * names the file, refuses a row the table could not read, and hands the rest to MakeChart.
 * MakeChart checks the target, runs the chart offscreen with a front end that feeds its messages
 * into the outcome, builds the chart document when a later step needs it, and writes JSON, a
 * client report or a chart file. A refused field, an existing file or a refused run becomes
 * kRefused, and any other std::exception becomes kFailed with its text, so none of these leave
 * RunBatchRow as exceptions.
 */
#include "cli/BatchRowJob.h"

#include <exception>
#include <system_error>
#include <utility>

#include "cli/BatchFileNames.h"
#include "cli/CliErrors.h"
#include "document/ChartJson.h"
#include "document/DocumentOfRun.h"
#include "offscreen/OffscreenFrontEnd.h"
#include "offscreen/OffscreenRun.h"
#include "output/ChartFileWriter.h"
#include "output/WholeFileWriter.h"
#include "records/RecordFiles.h"
#include "records/Windows1250.h"
#include "run/FieldTexts.h"
#include "run/Run.h"

namespace numchart {
namespace {

// symlink_status does not follow links, so a dangling link counts as present. With an error_code,
// a failure other than "not found" gives a type that is not not_found, so an unreadable entry also
// counts as present.
bool SomethingStandsAt(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() !=
         std::filesystem::file_type::not_found;
}

// Takes the outcome by value so the number and file name set earlier are kept, adds the reason as
// a message, and marks it refused.
RowOutcome Refused(RowOutcome outcome, const std::string& message) {
  outcome.state = RowState::kRefused;
  outcome.messages.push_back(message);
  return outcome;
}

std::string AlreadyThereMessage(const std::string& fileName) {
  return "Subor " + fileName + " uz existuje, prepise ho iba --overwrite!";
}

// An empty byte array is treated as a failed write and raised as FileError naming the target;
// otherwise the bytes go to WriteWholeFile as a view.
void WriteReport(const QByteArray& bytes, const std::filesystem::path& target,
                 const WholeFileOptions& options) {
  if (bytes.isEmpty()) throw FileError(FileErrorText(target, "zapisat", ""));
  WriteWholeFile(target, {bytes.constData(), static_cast<std::size_t>(bytes.size())}, options);
}

// Fills in the outcome of a row whose texts did go to a run.
void MakeChart(const FieldTexts& typed, const BatchSettings& settings, const QImage& background,
               RowOutcome& outcome) {
  const RunFields fields = ToRunFields(typed, FieldNaming::kColumn);
  const std::filesystem::path target = settings.outDir / outcome.fileName;
  // Checked before the run to spare it; the writer checks again as it gives the name.
  if (!settings.overwrite && SomethingStandsAt(target)) {
    outcome = Refused(outcome, AlreadyThereMessage(outcome.fileName));
    return;
  }
  // The front end paints on the background and sends each run message straight into
  // outcome.messages. The flag is true whenever a later step needs more than the raster image: a
  // vector format, JSON, a report or kept documents.
  OffscreenFrontEnd frontEnd(
      background, [&](const std::string& message) { outcome.messages.push_back(message); },
      IsVectorFormat(settings.format) || settings.json || settings.report ||
          settings.keepDocuments);
  const RunResult result = RunOffscreen(fields, settings.today, frontEnd);
  // Nothing is written for a refused run; the messages already gathered stay in the outcome.
  if (result.refused) {
    outcome.state = RowState::kRefused;
    return;
  }
  // Built under the same three settings that the json and report branches and keepDocuments depend
  // on, so *document and document-> below always find a value.
  std::optional<ChartDocument> document;
  if (settings.json || settings.report || settings.keepDocuments) {
    document = DocumentOfRun(typed, result, frontEnd.Calls(), outcome.messages, settings.texts);
  }
  const ChartDrawing chart{frontEnd.image(), frontEnd.Calls(), Windows1250ToUtf8(result.label),
                           result.forecast};
  // Replacing follows --overwrite. The directory is not synced here, once per file.
  const WholeFileOptions options{.replaceExisting = settings.overwrite, .syncDirectory = false};
  try {
    if (settings.json) {
      WriteWholeFile(target, ChartJson(*document), options);
    } else if (settings.report) {
      WriteReport(ClientReportPdf(chart, document->values, settings.texts, settings.header), target,
                  options);
    } else {
      WriteChartFile(chart, target, settings.format, options);
    }
  } catch (const TargetExistsError&) {
    outcome = Refused(outcome, AlreadyThereMessage(outcome.fileName));
    return;
  }
  // Input messages still produce a chart, but the row is marked so the summary and the exit status
  // can report it.
  outcome.state = result.inputMessages ? RowState::kWithMessages : RowState::kWritten;
  if (settings.keepDocuments) outcome.document = std::move(document);
}

}  // namespace

// JSON wins over report, and a report is always a PDF; only when neither is set does the chart
// format give the extension.
std::string_view RowFileExtension(const BatchSettings& settings) {
  if (settings.json) return "json";
  return settings.report ? ExtensionOf(ChartFormat::kPdf) : ExtensionOf(settings.format);
}

RowOutcome RunBatchRow(const BatchRow& row, const BatchSettings& settings,
                       const QImage& background) {
  RowOutcome outcome;
  outcome.number = row.number;
  outcome.fileName =
      ChartFileName(row.number, settings.numberDigits, row.texts.name, RowFileExtension(settings));
  // A row that BatchRowsFrom could not read as a person is refused before any run, with the
  // table's reason as its only message.
  if (row.problem) return Refused(outcome, *row.problem);
  try {
    MakeChart(row.texts, settings, background, outcome);
  } catch (const FieldRefusal& error) {
    return Refused(outcome, error.what());
  } catch (const std::exception& error) {
    outcome.state = RowState::kFailed;
    outcome.messages.push_back(error.what());
  }
  return outcome;
}

}  // namespace numchart
