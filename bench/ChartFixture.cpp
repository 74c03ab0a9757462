#include "ChartFixture.h"

#include "Cina/ChineseYearStep.h"
#include "chart/Background.h"
#include "cli/OffscreenFrontEnd.h"
#include "numerology/BirthDataStep.h"
#include "numerology/LifePeriodsStep.h"
#include "numerology/NameNumbers.h"
#include "records/RecordFiles.h"
#include "records/Records.h"

namespace numchart::bench {
namespace {

// The texts as PerformRun has them after its checks: upper-cased, header made from them.
constexpr const char* kHeader = "7.3.1968# JAN NOVAK(sl.KRAL) #";
constexpr const char* kFirstNameFile = "# JAN KRAL #";
constexpr const char* kHour = "10:30";

}  // namespace

RunFields WorkedExample() { return {"7", "3", "1968", "JAN NOVAK", "KRAL", kHour, "BRATISLAVA"}; }

RunSettings SettingsIn(const ShortLivedDirectory& directory) {
  return {directory.path(), 2025, "07.03.2025"};
}

void CalculateBeforeDrawing(RunContext& context, const RunSettings& settings, RunHooks& hooks) {
  const std::filesystem::path& directory = settings.directory;
  context.buffer.Clear();
  context.buffer.AppendText(kHeader);
  WriteFreshFile(directory / kVydataFile, kFirstNameFile);
  WriteFreshFile(directory / kHourFile, kHour + kRecordBreak);
  TextFileReader hourFile(directory / kHourFile);
  context.values.hour = ReadFileNumber(hourFile);
  context.values.minute = ReadFileNumber(hourFile);
  DeleteFile(directory / kHourFile);
  BirthDataStep(context, hooks);
  ChineseYearStep(context);
  LifePeriodsStep(context);
  SaveFile(context.buffer, directory / kStreamFile);
  const std::string stream(context.buffer.Bytes());
  LoadFile(context.buffer, directory / kVydataFile);
  NameNumbers(context);
  SaveFile(context.buffer, directory / kVydataFile);
  context.buffer.Assign(stream);
}

ChartInputs ChartInputsFor(const RunSettings& settings) {
  const RunFields fields = WorkedExample();
  return {fields.place, fields.birthSurname, settings.directory / kVydataFile, settings.currentYear,
          settings.dateStamp};
}

QImage FinishedChart() {
  const ShortLivedDirectory directory;
  RunContext context;
  OffscreenFrontEnd frontEnd(
      MakeBackground(), [](const std::string&) {}, false);
  PerformRun(context, WorkedExample(), SettingsIn(directory), frontEnd);
  return frontEnd.image();
}

}  // namespace numchart::bench
