#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/FieldTable.h"

namespace numchart {

// What the command line asked for; texts as given (UTF-8).
struct CliOptions {
  FieldTexts texts;
  std::string today;  // YYYY-MM-DD, empty for the system clock
  std::string recordsPath, vydataPath, bufferPath, drawListPath, labelPath, outputPath, jsonPath;
  std::string reportPath;                       // the client report, a PDF
  std::vector<std::string> practitioner;        // the report's header, a line each --practitioner
  std::string valuesPath;                       // a batch's spreadsheet of values
  std::string batchPath, outDir, format, jobs;  // a batch: format and jobs unchecked here
  // The register: its location, a person's note, an id, a search text, a CSV file or "-".
  std::string registerLocation, note, removePerson, person, listPersons, exportPersons,
      importPersons;
  // The own interpretation texts: a file to take them from instead of the register's; the
  // register's commands' file, "-" or key.
  std::string textsPath, importTexts, exportTexts, listTexts;
  // Two persons side by side: two register ids, or the partner's id beside the first
  // person's fields.
  std::vector<std::string> compare;
  std::string partner;
  bool addPerson = false;
  bool all = false;  // --export-texts: the texts in force, not only the own ones
  bool overwrite = false;
  bool help = false;
  bool version = false;
  std::vector<std::string_view> given;  // every option named, in order, as spelt in the table
};

struct CliParse {
  CliOptions options;
  std::optional<std::string> error;  // a usage error
};

CliParse ParseCliArguments(int argc, const char* const* argv);

// Whether the option was named on the command line ("--person").
bool OptionGiven(const CliOptions& options, std::string_view option);

extern const char* const kCliUsage;

}  // namespace numchart
