// The practitioner's own interpretation texts and report header, kept beside the persons.
#include <algorithm>

#include "register/OwnTextTablesDdl.h"
#include "register/PersonRegister.h"
#include "register/RegisterError.h"
#include "texts/EntryChecks.h"
#include "texts/EntryOrder.h"

namespace numchart {
namespace {

constexpr std::string_view kHeaderSetting = "practitioner_header";

std::string Table(std::string_view name) { return std::string(name); }

// Puts each problem on its own line under a message naming the register and what was refused. It
// throws before any write begins, so nothing is stored.
[[noreturn]] void Refuse(const std::string& name, std::string_view what,
                         const std::vector<std::string>& problems) {
  std::string message = "Kartoteka " + name + " neprijala " + std::string(what) + ":";
  for (const std::string& problem : problems) message += "\n" + problem;
  throw RegisterError(message);
}

// The checks run on the text as it will be stored, not as it was given.
TextEntry WithLineFeedsIn(TextEntry entry) {
  entry.text = WithLineFeeds(entry.text);
  return entry;
}

// The entries as stored, or RegisterError naming each refused one by its number from 1.
std::vector<TextEntry> CheckedEntries(const std::string& name,
                                      const std::vector<TextEntry>& entries) {
  std::vector<TextEntry> checked;
  std::vector<std::string> problems;
  // Each entry is pushed before it is checked, so a refused entry still counts. Problems of the
  // third entry read "polozka 3: ...". Every entry is checked before any is written.
  for (const TextEntry& entry : entries) {
    checked.push_back(WithLineFeedsIn(entry));
    for (const std::string& problem : EntryProblems(checked.back())) {
      problems.push_back("polozka " + std::to_string(checked.size()) + ": " + problem);
    }
  }
  if (!problems.empty()) Refuse(name, "texty vykladu", problems);
  return checked;
}

std::vector<SqlValue> EntryValues(const TextEntry& entry) {
  return {entry.key, entry.value, entry.title, entry.text};
}

// Storing the same key and value again replaces only title and text, so a repeated import leaves
// one row holding the later texts.
std::string UpsertTextSql() {
  return "INSERT INTO " + Table(kOwnTextsTable) +
         " (key, value, title, text) VALUES ($1, $2, $3, $4) ON CONFLICT (key, value) DO UPDATE "
         "SET title = excluded.title, text = excluded.text";
}

// The lines to keep: without the empty ones at the end.
std::vector<std::string> CheckedHeader(const std::string& name,
                                       const std::vector<std::string>& lines) {
  // Only trailing empty lines go: {"A", "", ""} is kept as {"A"} and counts one line toward
  // kMaxHeaderLines, while empty lines between others stay.
  std::vector<std::string> kept = lines;
  while (!kept.empty() && kept.back().empty()) kept.pop_back();
  std::vector<std::string> problems;
  if (kept.size() > kMaxHeaderLines) {
    problems.push_back("Hlavicka spravy ma najviac " + std::to_string(kMaxHeaderLines) +
                       " riadky!");
  }
  for (const std::string& line : kept) {
    for (const std::string& problem : HeaderLineProblems(line)) problems.push_back(problem);
  }
  if (!problems.empty()) Refuse(name, "hlavicku spravy", problems);
  return kept;
}

// The header is stored as one setting value, its lines separated by line feeds.
std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
  return joined;
}

// Always gives at least one line: "A\nB" gives {"A", "B"}, "" gives {""} and "A\n" gives {"A",
// ""}.
std::vector<std::string> SplitLines(const std::string& joined) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = joined.find('\n'); end != std::string::npos;
       start = end + 1, end = joined.find('\n', start)) {
    lines.push_back(joined.substr(start, end - start));
  }
  lines.push_back(joined.substr(start));
  return lines;
}

}  // namespace

std::vector<TextEntry> PersonRegister::OwnTexts() {
  // A register with no database yet reads as having no own texts; nothing is created.
  if (!database_->Exists()) return {};
  const std::string sql =
      "SELECT key, value, title, text FROM " + Table(kOwnTextsTable) + " ORDER BY key, value";
  std::vector<TextEntry> entries;
  for (const SqlRow& row : database_->Query(sql, {})) {
    entries.push_back({row.at(0).value(), row.at(1).value(), row.at(2).value(), row.at(3).value()});
  }
  // SQL orders by key and value first. The sort is stable, so entries that ComesBefore ranks as
  // equal keep that order.
  std::stable_sort(entries.begin(), entries.end(), ComesBefore);
  return entries;
}

// A single entry goes through the same checks and upsert as an import.
void PersonRegister::StoreOwnText(const TextEntry& entry) { ImportOwnTexts({entry}); }

void PersonRegister::ImportOwnTexts(const std::vector<TextEntry>& entries) {
  const std::vector<TextEntry> checked = CheckedEntries(Name(), entries);
  // An empty list opens no transaction.
  if (checked.empty()) return;
  // The SQL is built once per process, since it depends only on constants.
  static const std::string upsert = UpsertTextSql();
  // All entries go in one transaction: if any upsert fails, none of them stays.
  Write([&] {
    for (const TextEntry& entry : checked) database_->Query(upsert, EntryValues(entry));
  });
}

bool PersonRegister::RemoveOwnText(std::string_view key, std::string_view value) {
  if (!database_->Exists()) return false;
  const std::string sql =
      "DELETE FROM " + Table(kOwnTextsTable) + " WHERE key = $1 AND value = $2 RETURNING key";
  bool removed = false;
  // RETURNING key yields a row only when something matched, which is how removal is told apart
  // from a missing pair.
  Write([&] { removed = !database_->Query(sql, {std::string(key), std::string(value)}).empty(); });
  // ForgetRemoved runs only after the commit and only when a row actually went.
  if (removed) database_->ForgetRemoved();
  return removed;
}

std::vector<std::string> PersonRegister::PractitionerHeader() {
  if (!database_->Exists()) return {};
  const std::vector<SqlRow> rows =
      database_->Query("SELECT value FROM " + Table(kSettingsTable) + " WHERE name = $1",
                       {std::string(kHeaderSetting)});
  // No stored setting means no header lines.
  if (rows.empty()) return {};
  return SplitLines(rows.front().at(0).value());
}

void PersonRegister::SetPractitionerHeader(const std::vector<std::string>& lines) {
  const std::vector<std::string> kept = CheckedHeader(Name(), lines);
  // A header with no lines, or only empty ones, deletes the setting instead of storing an empty
  // text. A missing database is left uncreated.
  if (kept.empty()) {
    if (!database_->Exists()) return;
    Write([&] {
      database_->Query("DELETE FROM " + Table(kSettingsTable) + " WHERE name = $1",
                       {std::string(kHeaderSetting)});
    });
    database_->ForgetRemoved();
    return;
  }
  // Upserts on name, so there is at most one header row.
  Write([&] {
    database_->Query("INSERT INTO " + Table(kSettingsTable) +
                         " (name, value) VALUES ($1, $2) ON CONFLICT (name) DO UPDATE SET value = "
                         "excluded.value",
                     {std::string(kHeaderSetting), JoinedLines(kept)});
  });
}

}  // namespace numchart
