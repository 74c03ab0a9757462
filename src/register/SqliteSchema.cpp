#include "register/SqliteSchema.h"

#include "register/PersonColumns.h"
#include "register/RegisterError.h"
#include "register/SearchFolding.h"

namespace numchart {
namespace {

// Ids are never given twice: a removed person's id stays unknown rather than naming another.
constexpr const char* kPersonTableDdl =
    "CREATE TABLE numchart_persons ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " day TEXT, month TEXT, year TEXT,"
    " name TEXT NOT NULL, birth_surname TEXT NOT NULL, hour TEXT NOT NULL, place TEXT NOT NULL,"
    " note TEXT NOT NULL, chart_key TEXT NOT NULL UNIQUE, search_text TEXT NOT NULL,"
    " stored_at TEXT NOT NULL, changed_at TEXT NOT NULL);";

// The list is sorted by the folded texts, the name first: read in this order, never sorted.
constexpr const char* kSearchIndexDdl =
    "CREATE INDEX numchart_persons_by_search ON numchart_persons (search_text);";

int IntegerValue(SqliteConnection& connection, const char* sql) {
  return std::stoi(connection.Value(sql).value_or("0"));
}

// Version 2: the texts folded for search, made from the texts of every person.
void AddSearchText(SqliteConnection& connection) {
  connection.Execute(
      "ALTER TABLE numchart_persons ADD COLUMN search_text TEXT NOT NULL DEFAULT '';");
  for (const SqlRow& row :
       connection.Query("SELECT " + PersonReadList() + " FROM numchart_persons")) {
    const Person person = PersonOfRow(row);
    connection.Query("UPDATE numchart_persons SET search_text = $1 WHERE id = $2",
                     {SearchTextOf(person.entry), std::to_string(person.id)});
  }
  connection.Execute(kSearchIndexDdl);
}

}  // namespace

void MakeSqliteSchema(SqliteConnection& connection) {
  connection.Execute("PRAGMA journal_mode = WAL;");
  connection.Execute("BEGIN IMMEDIATE;");
  connection.Execute("PRAGMA application_id = " + std::to_string(kRegisterApplicationId) + ";");
  connection.Execute("PRAGMA user_version = " + std::to_string(kSqliteSchemaVersion) + ";");
  connection.Execute(kPersonTableDdl);
  connection.Execute(kSearchIndexDdl);
  connection.Execute("COMMIT;");
}

int CheckSqliteSchema(SqliteConnection& connection, const std::string& name) {
  const std::string prefix = "Kartoteka " + name;
  const int version = IntegerValue(connection, "PRAGMA user_version");
  if (IntegerValue(connection, "PRAGMA application_id") != kRegisterApplicationId || version < 1 ||
      IntegerValue(connection,
                   "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND "
                   "name = 'numchart_persons'") != 1) {
    throw RegisterError(prefix + " nie je kartoteka tohto programu!");
  }
  if (version > kSqliteSchemaVersion) {
    throw RegisterError(prefix + " je novsej verzie (" + std::to_string(version) +
                        "), tento program pozna najviac verziu " +
                        std::to_string(kSqliteSchemaVersion) + "!");
  }
  if (connection.Value("PRAGMA quick_check") != "ok") {
    throw RegisterError(prefix + " je poskodena!");
  }
  return version;
}

void MigrateSqliteSchema(SqliteConnection& connection) {
  connection.Execute("BEGIN IMMEDIATE;");
  try {
    // Another program may have brought it up to date while this one waited.
    const int version = IntegerValue(connection, "PRAGMA user_version");
    if (version < 2) AddSearchText(connection);
    connection.Execute("PRAGMA user_version = " + std::to_string(kSqliteSchemaVersion) + ";");
    connection.Execute("COMMIT;");
  } catch (...) {
    connection.Rollback();
    throw;
  }
}

}  // namespace numchart
