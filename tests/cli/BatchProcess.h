/*
 * Builds the inputs for running the CLI under test in batch mode, and for single runs of the same
 * rows. CsvOf turns Person rows into CSV text, BatchDirectory writes that text as people.csv into
 * a freshly emptied directory, and RunBatch runs the program on it with DIR/out for the charts.
 * SingleRunArguments passes the same row as one option per field. Both paths pass kToday, so a
 * batch chart can be compared with a single run's.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "CliProcess.h"

// Batch files written for numchart-cli --batch, and the single runs of the same rows.
namespace numchart::testing {

inline constexpr const char* kToday = "2025-03-07";

struct Person {
  std::string day, month, year, name, birthSurname, hour, place;
};

inline const Person kJan{"7", "3", "1968", "jan novak", "kral", "", ""};

inline std::string CsvField(const std::string& text) {
  // Quotes only when a comma, quote, CR or LF occurs, and doubles each inner quote: a "b" becomes
  // "a ""b""".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

inline std::string CsvOf(const std::vector<Person>& people) {
  std::string csv =
      "\xEF\xBB\xBF"
      "day,month,year,name,birth_surname,hour,place\r\n";
  for (const Person& p : people) {
    // Six fields take a trailing comma and the place closes the line, so every row has seven
    // fields, like the header.
    for (const std::string* field :
         {&p.day, &p.month, &p.year, &p.name, &p.birthSurname, &p.hour}) {
      csv += CsvField(*field) + ",";
    }
    csv += CsvField(p.place) + "\r\n";
  }
  return csv;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::set<std::string> FilesIn(const std::filesystem::path& directory) {
  std::set<std::string> names;
  // A directory that does not exist gives an empty set, so a run that wrote nothing is checked the
  // same way as one that did.
  if (!std::filesystem::exists(directory)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// A fresh directory with the batch file in it; DIR/out is where the charts go.
inline std::filesystem::path BatchDirectory(const std::string& name,
                                            const std::vector<Person>& people) {
  // Removing first lets a name reused across cases, as in a loop, start empty each time.
  std::filesystem::remove_all(name);
  std::filesystem::create_directories(name);
  WriteFile(std::filesystem::path(name) / "people.csv", CsvOf(people));
  return name;
}

inline CliOutcome RunBatch(const std::filesystem::path& directory,
                           std::vector<std::string> more = {},
                           const std::string& environment = "") {
  std::vector<std::string> arguments = {"--batch",   (directory / "people.csv").string(),
                                        "--out-dir", (directory / "out").string(),
                                        "--today",   kToday};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return RunCliProcess(arguments, environment);
}

inline std::vector<std::string> SingleRunArguments(const Person& p, const std::string& output) {
  return {"--day",   p.day,   "--month",         p.month,        "--year",   p.year,
          "--name",  p.name,  "--birth-surname", p.birthSurname, "--hour",   p.hour,
          "--place", p.place, "--today",         kToday,         "--output", output};
}

}  // namespace numchart::testing
