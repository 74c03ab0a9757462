/*
 * Makes two persons' charts and compares them. The first person comes from the field options, from
 * --person, or from the first id of --compare; the second comes from --partner or the second
 * --compare id. RunComparison checks the options and both ids before it opens the register, runs
 * each chart offscreen under one Qt application with the same today, then builds the comparison
 * and writes JSON, chart and report. The partner's messages and refusals carry a prefix so they
 * can be told apart from the first person's.
 */
#include "cli/CompareCommand.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliErrors.h"
#include "cli/CliOutputs.h"
#include "cli/CliTexts.h"
#include "cli/RegisterCommand.h"
#include "cli/TodayOption.h"
#include "document/ComparisonDocument.h"
#include "document/ComparisonJson.h"
#include "document/DocumentOfRun.h"
#include "offscreen/OffscreenFrontEnd.h"
#include "offscreen/OffscreenRun.h"
#include "offscreen/QtStart.h"
#include "painting/Background.h"
#include "records/FileError.h"
#include "report/ComparisonSheets.h"
#include "run/FieldTexts.h"

namespace numchart {
namespace {

constexpr std::string_view kCompareOption = "--compare";
constexpr std::string_view kPartnerOption = "--partner";

// What a comparison takes beside the first person's field options.
constexpr std::array<std::string_view, 11> kComparisonOptions{
    kCompareOption, kPartnerOption, kPersonOption,    "--forecast-year", "--today",   "--output",
    "--json",       "--report",     "--practitioner", "--texts",         "--register"};

// The option that takes the first person from the register; nothing when the field options
// give the first person.
std::optional<std::string_view> FirstPersonOption(const CliOptions& options) {
  // --compare is checked first, so it wins when both are given; CheckComparisonOptions refuses
  // that pair anyway.
  if (OptionGiven(options, kCompareOption)) return kCompareOption;
  if (OptionGiven(options, kPersonOption)) return kPersonOption;
  return std::nullopt;
}

// The option that names the second person's id.
std::string_view PartnerOption(const CliOptions& options) {
  // With --compare both ids come from the one option, so a bad second id is reported under
  // --compare.
  return OptionGiven(options, kCompareOption) ? kCompareOption : kPartnerOption;
}

void CheckComparisonOptions(const CliOptions& options) {
  if (OptionGiven(options, kCompareOption) && OptionGiven(options, kPartnerOption)) {
    throw UsageError("Volby --compare a --partner sa nedaju pouzit spolu!");
  }
  const std::optional<std::string_view> firstFromRegister = FirstPersonOption(options);
  // Example: "--compare 3 5 --name X" gives firstFromRegister "--compare". "--name" is a
  // first-person option and not that one, so it is a usage error. With --person alone, "--person"
  // matches itself and passes.
  for (const std::string_view option : options.given) {
    const bool firstPerson = IsPersonFieldOption(option) || option == kPersonOption;
    if (firstPerson && firstFromRegister && option != *firstFromRegister) {
      throw UsageError("Volba " + std::string(*firstFromRegister) + " sa neda pouzit s volbou " +
                       std::string(option) + "!");
    }
    if (!firstPerson && std::ranges::find(kComparisonOptions, option) == kComparisonOptions.end()) {
      throw UsageError("Volba " + std::string(option) + " sa pri porovnani neda pouzit!");
    }
  }
}

// The register ids of the persons that come from the register, by their options; the same
// id twice is a usage error, found before the register is opened.
struct RegisteredIds {
  std::optional<std::string> first;
  std::string second;
};

RegisteredIds IdsOf(const CliOptions& options) {
  RegisteredIds ids;
  if (OptionGiven(options, kCompareOption)) {
    // options.compare holds the two ids in order: index 0 is the first person, index 1 the
    // partner.
    ids = {options.compare[0], options.compare[1]};
  } else {
    if (OptionGiven(options, kPersonOption)) ids.first = options.person;
    ids.second = options.partner;
  }
  // The ids are compared as parsed numbers, so "007" and "7" count as the same person. The first
  // id is set only when --compare or --person is given, so FirstPersonOption has a value here.
  if (ids.first && IdOption(*FirstPersonOption(options), *ids.first) ==
                       IdOption(PartnerOption(options), ids.second)) {
    throw UsageError("Porovnat treba dve rozne osoby");
  }
  return ids;
}

std::array<FieldTexts, 2> FieldsToCompare(const CliOptions& options) {
  const RegisteredIds ids = IdsOf(options);
  // The register is opened only after the ids have passed, so a usage error never touches it.
  PersonRegister persons = OpenRegisterOf(options);
  const std::string_view option = PartnerOption(options);
  std::array<FieldTexts, 2> fields{
      ids.first ? RegisteredFields(persons, option, *ids.first) : options.texts,
      RegisteredFields(persons, option, ids.second)};
  // The first person's year of the chart is both persons'.
  for (FieldTexts& person : fields) person.forecastYear = options.texts.forecastYear;
  return fields;
}

// One person's run as one chart makes it, its messages on standard error after the prefix.
struct PersonRun {
  std::optional<ChartDocument> document;  // nothing when the run refused the fields
  bool inputMessages = false;
};

// A field refusal is rethrown unchanged for the first person (empty prefix). For the partner it
// becomes a RefusedInput whose message starts with the prefix.
PersonRun RunPerson(const FieldTexts& texts, std::string_view prefix, const Today& today,
                    const TextLibrary& library) {
  RunFields fields;
  try {
    fields = ToRunFields(texts, FieldNaming::kOption);
  } catch (const FieldRefusal& refusal) {
    if (prefix.empty()) throw;
    throw RefusedInput(std::string(prefix) + refusal.what());
  }
  std::vector<std::string> messages;
  OffscreenFrontEnd frontEnd(
      MakeBackground(),
      [&](const std::string& message) {
        std::cerr << prefix << message << '\n';
        messages.push_back(message);
      },
      true);
  const RunResult result = RunOffscreen(fields, today, frontEnd);
  // A refused run gives no document; RunComparison then returns the refused status for the pair.
  if (result.refused) return {};
  // The document is built from the field texts, the run's result, the draw calls the front end
  // recorded, the messages and the library.
  return {DocumentOfRun(texts, result, frontEnd.Calls(), std::move(messages), library),
          result.inputMessages};
}

void WriteComparison(const CliOptions& options, std::optional<ChartFormat> format,
                     const ComparedCharts& charts) {
  if (!options.jsonPath.empty()) WriteOutput(options.jsonPath, ComparisonDocumentJson(charts));
  const auto write = [](const std::string& path, const QByteArray& bytes) {
    // An empty byte array means the bytes could not be made; it is raised as a FileError naming
    // the path, and nothing is written.
    if (bytes.isEmpty()) throw FileError(FileErrorText(path, "zapisat", ""));
    WriteOutput(path, {bytes.constData(), static_cast<std::size_t>(bytes.size())});
  };
  // format has a value only when --output names a file, so no chart bytes are made otherwise.
  if (format) write(options.outputPath, ComparisonBytes(charts, *format));
  if (!options.reportPath.empty()) {
    write(options.reportPath, ComparisonReportPdf(charts, ReportHeader{options.practitioner}));
  }
}

}  // namespace

bool AsksForComparison(const CliOptions& options) {
  return OptionGiven(options, kCompareOption) || OptionGiven(options, kPartnerOption);
}

// Options, format, today, ids and texts are all checked before Qt starts. The partner's chart runs
// even when the first is refused; nothing is written unless both give a document.
int RunComparison(const CliOptions& options, int& argc, char** argv) {
  CheckComparisonOptions(options);
  const std::optional<ChartFormat> format = OutputFormatOf(options.outputPath);
  const Today today = TodayOption(options.today);
  const std::array<FieldTexts, 2> fields = FieldsToCompare(options);
  const TextLibrary texts = TextsForRun(options);
  const auto application = StartQt(argc, argv);
  PersonRun first = RunPerson(fields[0], "", today, texts);
  PersonRun second = RunPerson(fields[1], kPartnerMessageOpening, today, texts);
  if (!first.document || !second.document) return kStatusRefused;
  WriteComparison(options, format,
                  CompareCharts(std::move(*first.document), std::move(*second.document), texts));
  // The status is input messages when either run had any; for example, a clean first run and a
  // partner with a bad hour give kStatusInputMessages.
  return first.inputMessages || second.inputMessages ? kStatusInputMessages : kStatusDone;
}

}  // namespace numchart
