/*
 * Carries one run from the fields to the drawn chart. PerformRun stops at any refusal, upper-cases
 * the names and place, then CalculateRecords writes the header into the shared work buffer, reads
 * the hour back through its file, runs the birth-data, Chinese-year and life-periods steps and
 * saves "os.123". The buffer is then reloaded from "vydata.123" for the name numbers. The chart is
 * drawn from "os.123" reloaded into the same buffer, and both files are removed afterwards.
 * MessageWatch sits between the steps and the front end and records whether any step asked to
 * quit.
 */
#include "run/Run.h"

#include "Cina/ChineseYearStep.h"
#include "chart/DrawChart.h"
#include "numerology/BirthDataStep.h"
#include "numerology/LifePeriodsStep.h"
#include "numerology/NameNumbers.h"
#include "records/RecordFiles.h"
#include "records/RecordTags.h"
#include "records/Records.h"
#include "records/Windows1250.h"
#include "run/FieldChecks.h"

namespace numchart {
namespace {

// Remembers whether the calculation reported bad input.
class MessageWatch : public RunHooks {
 public:
  explicit MessageWatch(RunHooks& inner) : inner_(inner) {}
  void ShowMessage(const std::string& text) override { inner_.ShowMessage(text); }
  void ProcessPendingEvents() override { inner_.ProcessPendingEvents(); }
  void RequestQuit() override {
    // This flag becomes RunResult::inputMessages; the request is still passed on to the front end.
    quitRequested = true;
    inner_.RequestQuit();
  }
  bool quitRequested = false;

 private:
  RunHooks& inner_;
};

// The header "day.month.year# FULL NAME(sl.BIRTH SURNAME) #" in the buffer and the first
// form of "vydata.123": "# FIRST BIRTHSURNAME #".
void WriteHeader(RunContext& context, const RunFields& fields,
                 const std::filesystem::path& directory) {
  WorkBuffer& buffer = context.buffer;
  ScratchText& scratch = context.scratch;
  buffer.Clear();
  scratch.KeepDigitsAndDots(fields.day + "." + fields.month + "." + fields.year);
  buffer.AppendText(scratch.AsCharacters() + tag::kEnd + " ");
  scratch.CopyToScratch(fields.fullName);
  buffer.AppendText(scratch.AsCharacters());

  // The text before the first blank; RunRefusal has already refused a full name without one, and
  // with no blank substr would return the whole name.
  const std::string firstName = fields.fullName.substr(0, fields.fullName.find(' '));
  // The scratch text now holds the birth surname and serves both the buffer's "sl." part and the
  // file's second word.
  scratch.CopyToScratch(fields.birthSurname);
  buffer.AppendText(tag::kRawOpen + ("sl." + scratch.AsCharacters()) + tag::kRawClose + " " +
                    tag::kEnd);
  WriteFreshFile(directory / kVydataFile,
                 tag::kEnd + (" " + firstName + " " + scratch.AsCharacters() + " ") + tag::kEnd);
}

// The hour goes through "hodina.dat" and comes back as two numbers: the first run of digits
// is the hour, the run after the one separator character the minute.
void ReadHourBack(RunContext& context, const RunFields& fields,
                  const std::filesystem::path& directory) {
  const std::filesystem::path path = directory / kHourFile;
  context.scratch.CopyToScratch(fields.hour);
  const std::string hour = context.scratch.AsCharacters();
  // An empty hour writes an empty file with no record break; both numbers are then read from that.
  WriteFreshFile(path, hour.empty() ? hour : hour + kRecordBreak);
  TextFileReader file(path);
  context.values.hour = ReadFileNumber(file);
  context.values.minute = ReadFileNumber(file);
  DeleteFile(path);
}

}  // namespace

std::optional<std::string> RunRefusal(const RunFields& fields) {
  // A full name without a blank is refused before any other field check runs.
  if (fields.fullName.find(' ') == std::string::npos) return kNameWithoutBlankMessage;
  return CheckFields(fields);
}

void CalculateRecords(RunContext& context, const RunFields& fields,
                      const std::filesystem::path& directory, RunHooks& hooks, RunResult& result) {
  // WriteHeader clears the buffer and creates "vydata.123", so it must come first; the load of
  // that file below depends on it.
  WriteHeader(context, fields, directory);
  ReadHourBack(context, fields, directory);
  BirthDataStep(context, hooks);
  ChineseYearStep(context);
  LifePeriodsStep(context);
  // The stream is saved before "vydata.123" is loaded, because the load replaces the buffer's
  // contents.
  SaveFile(context.buffer, directory / kStreamFile);
  result.recordStream = context.buffer.Bytes();

  LoadFile(context.buffer, directory / kVydataFile);
  NameNumbers(context);
  SaveFile(context.buffer, directory / kVydataFile);
  result.vydata = context.buffer.Bytes();
}

RunResult PerformRun(RunContext& context, const RunFields& fields, const RunSettings& settings,
                     RunFrontEnd& frontEnd) {
  RunHooks& hooks = frontEnd;
  RunResult result;
  result.fields = fields;
  result.day = settings.day;
  if (const auto refusal = RunRefusal(fields)) {
    hooks.ShowMessage(*refusal);
    result.refused = true;
    return result;
  }
  // Only reached when the fields are not refused, so a refused run leaves the chart image
  // untouched.
  Canvas& canvas = frontEnd.BeginChart();
  // Only the copies in the result are upper-cased; the caller's fields keep their case.
  for (std::string* text :
       {&result.fields.fullName, &result.fields.birthSurname, &result.fields.place}) {
    *text = UpperCaseAsciiLetters(*text);
  }
  frontEnd.ShowUpperCasedFields(result.fields);

  MessageWatch watch(hooks);
  CalculateRecords(context, result.fields, settings.directory, watch, result);
  result.forecast = ForecastOf(result.recordStream, settings.currentYear);

  frontEnd.ShowChart();
  // The buffer still holds "vydata.123" here, so the stream is loaded back from "os.123" for the
  // drawing.
  LoadFile(context.buffer, settings.directory / kStreamFile);
  const ChartInputs chart{result.fields.place, result.fields.birthSurname,
                          settings.directory / kVydataFile, settings.currentYear,
                          settings.dateStamp};
  result.label = DrawChart(context, chart, canvas, watch);
  result.finalBuffer = context.buffer.Bytes();

  // If an earlier step throws, execution never reaches these deletes and both files stay in the
  // directory.
  DeleteFile(settings.directory / kStreamFile);
  DeleteFile(settings.directory / kVydataFile);
  result.inputMessages = watch.quitRequested;
  return result;
}

}  // namespace numchart
