/*
 * Dispatches the register commands and supplies the register lookups that other commands use.
 * kCommands maps each command option to its command, says whether it takes the person field
 * options, and names an option that belongs to it alone. CommandOf finds the single command given,
 * CheckRegisterOptionsBelongTogether refuses any other option on the line, and RunRegisterCommand
 * switches on the command. IdOption parses person ids, RegisteredFields fetches a person's texts,
 * and WithRegisteredPerson swaps a chart's field options for a registered person's. Import checks
 * every row in parallel before it opens the register.
 */
#include "cli/RegisterCommand.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>
#include <string_view>
#include <thread>

#include "cli/BatchCommand.h"
#include "cli/BatchPool.h"
#include "cli/CliErrors.h"
#include "cli/CliOutputs.h"
#include "cli/PersonCheck.h"
#include "cli/PersonListing.h"
#include "cli/TextsCommand.h"
#include "records/ShortLivedDirectory.h"
#include "records/Windows1250.h"
#include "register/PersonRegister.h"
#include "register/RegisterLocation.h"
#include "run/FieldTexts.h"
#include "run/Run.h"

namespace numchart {
namespace {

enum class Command {
  kAdd,
  kList,
  kRemove,
  kExport,
  kImport,
  kImportTexts,
  kExportTexts,
  kListTexts
};

constexpr std::string_view kAllOption = "--all";

struct CommandRow {
  std::string_view option;
  Command command;
  bool takesPersonFields;     // the field options and --note
  std::string_view modifier;  // an option that belongs to this command alone, or ""
};

// The table order decides which option a clash message names first.
constexpr std::array<CommandRow, 8> kCommands{{
    {"--add-person", Command::kAdd, true, ""},
    {"--list-persons", Command::kList, false, ""},
    {"--remove-person", Command::kRemove, false, ""},
    {"--export-persons", Command::kExport, false, ""},
    {"--import-persons", Command::kImport, false, ""},
    {"--import-texts", Command::kImportTexts, false, ""},
    {"--export-texts", Command::kExportTexts, false, kAllOption},
    {"--list-texts", Command::kListTexts, false, ""},
}};

constexpr std::string_view kRegisterOption = "--register";
constexpr std::string_view kNoteOption = "--note";

}  // namespace

bool IsPersonFieldOption(std::string_view option) {
  // Only the first kPersonFieldCount rows of kFields count as person field options.
  return std::any_of(kFields.begin(), kFields.begin() + kPersonFieldCount,
                     [&](const FieldRow& field) { return field.cliOption == option; });
}

namespace {

const CommandRow* CommandOf(const CliOptions& options) {
  const CommandRow* found = nullptr;
  for (const CommandRow& spec : kCommands) {
    if (!OptionGiven(options, spec.option)) continue;
    if (found) {
      // Two command options on one line are a usage error, even when they are different commands.
      throw UsageError("Volby " + std::string(found->option) + " a " + std::string(spec.option) +
                       " sa nedaju pouzit spolu!");
    }
    found = &spec;
  }
  return found;
}

void CheckRegisterOptionsBelongTogether(const CliOptions& options, const CommandRow& command) {
  for (const std::string_view option : options.given) {
    // Allowed options are the command itself, --register and its own modifier; adding a person
    // also takes the field options and --note.
    const bool belongs =
        option == command.option || option == kRegisterOption || option == command.modifier ||
        (command.takesPersonFields && (IsPersonFieldOption(option) || option == kNoteOption));
    if (!belongs) {
      throw UsageError("Volba " + std::string(option) + " sa s " + std::string(command.option) +
                       " neda pouzit!");
    }
  }
}

}  // namespace

// "12" gives 12. An empty text or one like "1a" is a usage error. A run of digits too large for
// int64 gives 0.
std::int64_t IdOption(std::string_view option, const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
    throw UsageError("Volba " + std::string(option) + " berie cislo osoby!");
  }
  std::int64_t id = 0;
  // Digits beyond any id name no person.
  if (std::from_chars(text.data(), text.data() + text.size(), id).ec != std::errc()) id = 0;
  return id;
}

namespace {

std::string UnknownPerson(const std::string& id) { return "Osoba " + id + " v kartoteke nie je!"; }

FieldTexts PersonTexts(FieldTexts texts) {
  // The forecast year is not stored with a person; the callers that need one set their own
  // afterwards.
  texts.forecastYear.clear();
  return texts;
}

// What the run refuses is not stored; a date that is not digits is a usage error, as for a
// chart.
int AddPerson(const CliOptions& options) {
  const RunFields fields = ToRunFields(options.texts, FieldNaming::kOption);
  // The refusal is checked before the register is opened, so a refused person never creates a
  // register.
  if (const auto refusal = RunRefusal(fields)) throw RefusedInput(Windows1250ToUtf8(*refusal));
  PersonRegister persons = OpenRegisterOf(options);
  // The new person's id is printed on standard output.
  std::cout << persons.Store({PersonTexts(options.texts), options.note}) << '\n';
  return kStatusDone;
}

int ListPersons(const CliOptions& options) {
  PersonRegister persons = OpenRegisterOf(options);
  // The --list-persons text is passed to Find as the filter; ExportPersons passes an empty text.
  for (const Person& person : persons.Find(options.listPersons)) std::cout << PersonLine(person);
  return kStatusDone;
}

int RemovePerson(const CliOptions& options) {
  const std::int64_t id = IdOption("--remove-person", options.removePerson);
  PersonRegister persons = OpenRegisterOf(options);
  // Remove returning false means the id is not in the register.
  if (!persons.Remove(id)) throw RefusedInput(UnknownPerson(options.removePerson));
  return kStatusDone;
}

int ExportPersons(const CliOptions& options) {
  PersonRegister persons = OpenRegisterOf(options);
  const std::string csv = PersonsCsv(persons.Find(""));
  WriteOutput(options.exportPersons, csv);
  return kStatusDone;
}

// The calculation's short-lived files have fixed names: one directory a worker thread.
RowOutcome CheckedRow(const BatchRow& row) {
  RowOutcome outcome;
  outcome.number = row.number;
  try {
    // thread_local gives each worker thread its own directory, made on first use and reused for
    // every row that thread checks. Because the file names are fixed, threads sharing one
    // directory would overwrite each other's files.
    thread_local const ShortLivedDirectory directory;
    outcome.messages =
        row.problem ? std::vector{*row.problem}
                    : ChartProblems(PersonTexts(row.texts), FieldNaming::kColumn, directory.path());
  } catch (const std::exception& error) {
    // Any exception becomes the row's message, so one failing row does not stop the others.
    outcome.messages = {error.what()};
  }
  return outcome;
}

// Every row is checked, on every core, before anything is stored; then all go in one
// transaction.
int ImportPersons(const CliOptions& options) {
  const std::vector<BatchRow> rows = ReadBatchRows(options.importPersons);
  // hardware_concurrency may report 0; max keeps at least one thread.
  const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  bool refused = false;
  for (const RowOutcome& outcome : RunRowsInParallel(rows, threads, CheckedRow, [](int) {})) {
    for (const std::string& message : outcome.messages) {
      // Each message is prefixed with its row number, for example "riadok 4: ...".
      std::cerr << "riadok " << outcome.number << ": " << message << '\n';
    }
    // One message on any row refuses the whole import, and nothing is stored.
    refused = refused || !outcome.messages.empty();
  }
  if (refused) return kStatusRefused;
  // A file without rows leaves a register that is not there yet as it is.
  if (rows.empty()) return kStatusDone;
  std::vector<PersonEntry> entries;
  for (const BatchRow& row : rows) entries.push_back({PersonTexts(row.texts), row.note});
  PersonRegister persons = OpenRegisterOf(options);
  // All rows go to the register in one Store call.
  persons.Store(entries);
  return kStatusDone;
}

}  // namespace

PersonRegister OpenRegisterOf(const CliOptions& options) {
  // The --register location is used only when that option is given; otherwise RegisterLocation
  // gets nothing and chooses its own place.
  return OpenRegister(RegisterLocation(OptionGiven(options, kRegisterOption)
                                           ? std::optional(options.registerLocation)
                                           : std::nullopt));
}

bool AsksForRegister(const CliOptions& options) { return CommandOf(options) != nullptr; }

int RunRegisterCommand(const CliOptions& options) {
  // Callers must first find AsksForRegister true; otherwise CommandOf returns null here.
  const CommandRow& command = *CommandOf(options);
  CheckRegisterOptionsBelongTogether(options, command);
  switch (command.command) {
    case Command::kAdd:
      return AddPerson(options);
    case Command::kList:
      return ListPersons(options);
    case Command::kRemove:
      return RemovePerson(options);
    case Command::kExport:
      return ExportPersons(options);
    case Command::kImport:
      return ImportPersons(options);
    case Command::kImportTexts:
      return ImportTexts(options);
    case Command::kExportTexts:
      return ExportTexts(options);
    case Command::kListTexts:
      return ListTexts(options);
  }
  // Reached only for a Command value outside the enum.
  return kStatusUsage;
}

FieldTexts RegisteredFields(PersonRegister& persons, std::string_view option,
                            const std::string& id) {
  // The id is parsed first, so a non-numeric id is a usage error naming the option before the
  // register is searched.
  const std::optional<Person> found = persons.Get(IdOption(option, id));
  if (!found) throw RefusedInput(UnknownPerson(id));
  return PersonTexts(found->entry.texts);
}

CliOptions WithRegisteredPerson(const CliOptions& options) {
  const bool person = OptionGiven(options, kPersonOption);
  for (const std::string_view option : options.given) {
    // A chart line may not carry --note or --all, and with --person it may not carry the field
    // options.
    if (option == kNoteOption) {
      throw UsageError("Volba " + std::string(option) + " patri k volbam kartoteky!");
    }
    if (option == kAllOption) throw UsageError("Volba --all patri iba k --export-texts!");
    if (person && IsPersonFieldOption(option)) {
      throw UsageError("Volba --person sa neda pouzit s volbou " + std::string(option) + "!");
    }
  }
  if (!person) return options;
  PersonRegister persons = OpenRegisterOf(options);
  CliOptions chart = options;
  chart.texts = RegisteredFields(persons, kPersonOption, options.person);
  // The fields come from the register, but the forecast year stays the command line's.
  chart.texts.forecastYear = options.texts.forecastYear;
  return chart;
}

}  // namespace numchart
