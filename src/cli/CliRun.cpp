#include "cli/CliRun.h"

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "app/FieldChecks.h"
#include "app/Run.h"
#include "cli/CliOptions.h"
#include "records/RecordFiles.h"
#include "records/Windows1250.h"

namespace numchart {
namespace {

constexpr std::string_view kVersion = "numchart-cli 0.1.0";

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RefusedInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The messages the window would show in its boxes, one line each on standard error.
class CliHooks : public RunHooks {
 public:
  void ShowMessage(const std::string& text) override {
    std::cerr << Windows1250ToUtf8(text) << '\n';
  }
};

// A private directory for the short-lived files, removed with everything in it.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "numchart-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw FileError("Docasny priecinok sa neda vytvorit: " + pattern + "!");
    }
    path_ = pattern;
  }
  ~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string DateField(const std::optional<std::string>& value, const char* option) {
  if (!value) return "";
  if (value->find_first_not_of("0123456789") != std::string::npos) {
    throw UsageError("Volba " + std::string(option) + " berie iba cislice!");
  }
  return NormaliseDateText(*value);
}

std::string TextField(const std::string& utf8, const char* caption) {
  ConversionResult converted = Utf8ToWindows1250(utf8);
  if (!converted.ok) {
    throw RefusedInput("Znak \"" + converted.offending + "\" v poli " + caption +
                       " sa neda zapisat v kodovani windows-1250!");
  }
  return converted.text;
}

RunFields FieldsFrom(const CliOptions& options) {
  RunFields fields;
  fields.day = DateField(options.day, "--day");
  fields.month = DateField(options.month, "--month");
  fields.year = DateField(options.year, "--year");
  fields.fullName = TextField(options.name, "Meno a priezvisko");
  fields.birthSurname = TextField(options.birthSurname, "Rodne priezvisko");
  fields.hour = TextField(options.hour, "Hodina PCH");
  fields.place = TextField(options.place, "Miesto narodenia");
  return fields;
}

// Writes bytes unchanged to a file, or to standard output for "-"; nothing for no path.
void WriteOutput(const std::string& path, std::string_view bytes) {
  if (path.empty()) return;
  if (path == "-") {
    std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::cout.flush();
    return;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) throw FileError("Subor " + path + " sa neda zapisat!");
}

int Run(const CliOptions& options) {
  const RunFields fields = FieldsFrom(options);
  RunContext context;
  CliHooks hooks;
  TemporaryDirectory directory;
  const RunResult result = PerformRun(context, fields, RunSettings{directory.path()}, hooks);
  if (result.refused) return kStatusRefused;
  WriteOutput(options.recordsPath, result.recordStream);
  WriteOutput(options.vydataPath, result.vydata);
  return result.inputMessages ? kStatusInputMessages : kStatusDone;
}

}  // namespace

int RunCli(int argc, char** argv) {
  const CliParse parse = ParseCliArguments(argc, argv);
  try {
    if (parse.error) throw UsageError(*parse.error);
    if (parse.options.help) {
      std::cout << kCliUsage;
      return kStatusDone;
    }
    if (parse.options.version) {
      std::cout << kVersion << '\n';
      return kStatusDone;
    }
    return Run(parse.options);
  } catch (const UsageError& error) {
    std::cerr << error.what() << '\n' << kCliUsage;
    return kStatusUsage;
  } catch (const RefusedInput& error) {
    std::cerr << error.what() << '\n';
    return kStatusRefused;
  } catch (const FileError& error) {
    std::cerr << error.what() << '\n';
    return kStatusIoError;
  }
}

}  // namespace numchart
