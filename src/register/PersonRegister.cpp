/*
 * Stores, finds and removes persons through a RegisterDatabase, one row per chart key. Every write
 * runs between BeginWriting and Commit, with Rollback and a rethrow on any exception. Reads go
 * through Select, which returns nothing while the database does not exist. OpenRegister picks the
 * engine from the location.
 */
#include "register/PersonRegister.h"

#include "register/ChartKey.h"
#include "register/PersonColumns.h"
#include "register/PostgresDatabase.h"
#include "register/RegisterLocation.h"
#include "register/SearchFolding.h"
#include "register/SqliteDatabase.h"

namespace numchart {
namespace {

// Numbered placeholders: Parameters(1, 3) gives "$1, $2, $3".
std::string Parameters(std::size_t first, std::size_t count) {
  std::string list;
  for (std::size_t i = first; i < first + count; ++i) {
    list += (list.empty() ? "$" : ", $") + std::to_string(i);
  }
  return list;
}

// Storing again takes the texts as typed now and the new note; the id and the time it was
// first stored stay.
std::string UpsertSql() {
  std::string updates;
  for (std::size_t i = 0; i < kPersonFieldCount; ++i) {
    updates += std::string(kFields[i].key) + " = excluded." + std::string(kFields[i].key) + ", ";
  }
  // The placeholder count is taken from the value list itself (the field count plus five), so the
  // two cannot drift apart.
  const std::vector<SqlValue> sample = PersonValues({}, "");
  // A clash on chart_key updates the existing row, leaving id and stored_at untouched. RETURNING
  // id yields the id of either the new or the updated row.
  return "INSERT INTO " + std::string(kPersonTable) + " (" + PersonColumnList() + ") VALUES (" +
         Parameters(1, sample.size()) + ") ON CONFLICT (chart_key) DO UPDATE SET " + updates +
         "note = excluded.note, search_text = excluded.search_text, "
         "changed_at = excluded.changed_at RETURNING id";
}

// A pattern that finds the word anywhere, the word's own % and _ taken literally.
std::string ContainsPattern(const std::string& word) {
  std::string pattern = "%";
  for (const char c : word) {
    // The backslash is doubled too, to match ESCAPE '\\' in Find. "5%_" becomes "%5\%\_%".
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern + "%";
}

}  // namespace

PersonRegister::PersonRegister(std::unique_ptr<RegisterDatabase> database)
    : database_(std::move(database)) {}

std::vector<std::int64_t> PersonRegister::Store(const std::vector<PersonEntry>& entries) {
  // Built once per process.
  static const std::string upsert = UpsertSql();
  const std::string now = UtcNow();
  database_->BeginWriting();
  std::vector<std::int64_t> ids;
  // All entries share one transaction and one time stamp. The ids come back in input order, and
  // two entries with the same chart key in one call get the same id.
  try {
    for (const PersonEntry& entry : entries) {
      const std::vector<SqlRow> rows = database_->Query(upsert, PersonValues(entry, now));
      ids.push_back(std::stoll(rows.at(0).at(0).value()));
    }
    database_->Commit();
  } catch (...) {
    database_->Rollback();
    throw;
  }
  return ids;
}

std::int64_t PersonRegister::Store(const PersonEntry& entry) {
  return Store(std::vector{entry}).front();
}

std::vector<Person> PersonRegister::Find(std::string_view searchText,
                                         std::optional<std::size_t> most) {
  // Starting from TRUE lets each word add an AND. No words matches every person, and the
  // placeholder numbers follow the count of patterns so far.
  std::string condition = "TRUE";
  std::vector<SqlValue> patterns;
  for (const std::string& word : SearchWords(searchText)) {
    patterns.emplace_back(ContainsPattern(word));
    condition += " AND search_text LIKE $" + std::to_string(patterns.size()) + " ESCAPE '\\'";
  }
  return Select(condition, patterns, most);
}

std::optional<Person> PersonRegister::Get(std::int64_t id) {
  // The id goes in as a text parameter, not spliced into the SQL.
  std::vector<Person> found = Select("id = $1", {std::to_string(id)});
  if (found.empty()) return std::nullopt;
  return found.front();
}

std::optional<Person> PersonRegister::SameChart(const FieldTexts& texts) {
  std::vector<Person> found = Select("chart_key = $1", {ChartKey(texts)});
  if (found.empty()) return std::nullopt;
  return found.front();
}

bool PersonRegister::Remove(std::int64_t id) {
  // Mirrors Write but returns the result. Removing from a database that does not exist gives false
  // and creates nothing.
  if (!database_->Exists()) return false;
  database_->BeginWriting();
  try {
    const std::string sql =
        "DELETE FROM " + std::string(kPersonTable) + " WHERE id = $1 RETURNING id";
    const bool removed = !database_->Query(sql, {std::to_string(id)}).empty();
    database_->Commit();
    // Called only after the commit and only when a row was deleted.
    if (removed) database_->ForgetRemoved();
    return removed;
  } catch (...) {
    database_->Rollback();
    throw;
  }
}

void PersonRegister::Write(const std::function<void()>& work) {
  database_->BeginWriting();
  try {
    work();
    database_->Commit();
  } catch (...) {
    database_->Rollback();
    throw;
  }
}

std::vector<Person> PersonRegister::Select(const std::string& condition,
                                           const std::vector<SqlValue>& values,
                                           std::optional<std::size_t> most) {
  if (!database_->Exists()) return {};
  // The condition is spliced as SQL text while the values stay parameters. Ordering by id after
  // search_text gives persons with equal search texts a fixed order.
  const std::string limit = most ? " LIMIT " + std::to_string(*most) : "";
  const std::string sql = "SELECT " + PersonReadList() + " FROM " + std::string(kPersonTable) +
                          " WHERE " + condition + " ORDER BY search_text, id" + limit;
  std::vector<Person> persons;
  for (const SqlRow& row : database_->Query(sql, values)) persons.push_back(PersonOfRow(row));
  return persons;
}

PersonRegister OpenRegister(const std::string& location) {
  // Any location that is not a PostgreSQL URI is opened as SQLite.
  if (IsPostgresUri(location)) return PersonRegister(std::make_unique<PostgresDatabase>(location));
  return PersonRegister(std::make_unique<SqliteDatabase>(location));
}

}  // namespace numchart
