#include "register/SqliteSchema.h"

#include "register/OwnTextTablesDdl.h"
#include "register/PersonColumns.h"
#include "register/PersonTableDdl.h"
#include "register/RegisterError.h"
#include "register/SearchFolding.h"

namespace numchart {
namespace {

constexpr SqlDialect kSqliteDialect{"", "INTEGER PRIMARY KEY AUTOINCREMENT", "TEXT", "TEXT"};

// The statement's single value as an int; no value counts as 0, and std::stoi throws on text that
// is not a number.
int IntegerValue(SqliteConnection& connection, std::string_view sql) {
  return std::stoi(connection.Value(sql).value_or("0"));
}

bool HasPersonTable(SqliteConnection& connection) {
  const std::string sql = "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = '" +
                          std::string(kPersonTable) + "'";
  return IntegerValue(connection, sql) == 1;
}

// Version 2: the texts folded for search, made from the texts of every person.
void AddSearchText(SqliteConnection& connection) {
  const std::string table(kPersonTable);
  const std::string column(kSearchColumn);
  // SQLite adds a NOT NULL column only with a non-null default, so every existing row starts with
  // '' until the loop below fills it.
  connection.Execute("ALTER TABLE " + table + " ADD COLUMN " + column +
                     " TEXT NOT NULL DEFAULT '';");
  for (const SqlRow& row : connection.Query("SELECT " + PersonReadList() + " FROM " + table)) {
    const Person person = PersonOfRow(row);
    connection.Query("UPDATE " + table + " SET " + column + " = $1 WHERE id = $2",
                     {SearchTextOf(person.entry), std::to_string(person.id)});
  }
  connection.Execute(SearchIndexDdl(kSqliteDialect));
}

}  // namespace

void MakeSqliteSchema(SqliteConnection& connection) {
  // Set before BEGIN, because SQLite cannot switch into WAL inside a transaction.
  connection.Execute("PRAGMA journal_mode = WAL;");
  connection.Execute("BEGIN IMMEDIATE;");
  connection.Execute("PRAGMA application_id = " + std::to_string(kRegisterApplicationId) + ";");
  connection.Execute("PRAGMA user_version = " + std::to_string(kSqliteSchemaVersion) + ";");
  connection.Execute(PersonTableDdl(kSqliteDialect));
  connection.Execute(SearchIndexDdl(kSqliteDialect));
  connection.Execute(OwnTextTablesDdl(kSqliteDialect));
  connection.Execute("COMMIT;");
}

int CheckSqliteSchema(SqliteConnection& connection, const std::string& name) {
  const std::string prefix = "Kartoteka " + name;
  // A fresh SQLite file has user_version 0, so version 0 fails here like a foreign application_id.
  // A file of version 4 while this program knows 3 gets "je novsej verzie (4) ... najviac verziu
  // 3".
  const int version = IntegerValue(connection, "PRAGMA user_version");
  if (IntegerValue(connection, "PRAGMA application_id") != kRegisterApplicationId || version < 1 ||
      !HasPersonTable(connection)) {
    throw RegisterError(prefix + " nie je kartoteka tohto programu!");
  }
  if (version > kSqliteSchemaVersion) {
    throw RegisterError(prefix + " je novsej verzie (" + std::to_string(version) +
                        "), tento program pozna najviac verziu " +
                        std::to_string(kSqliteSchemaVersion) + "!");
  }
  // quick_check yields the single row "ok" when it finds nothing; an error text or no value at all
  // fails.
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
    // Version 1 runs both steps, version 2 only the own-text tables, version 3 neither, though it
    // still rewrites user_version and commits.
    if (version < 2) AddSearchText(connection);
    if (version < 3) connection.Execute(OwnTextTablesDdl(kSqliteDialect));
    connection.Execute("PRAGMA user_version = " + std::to_string(kSqliteSchemaVersion) + ";");
    connection.Execute("COMMIT;");
  } catch (...) {
    connection.Rollback();
    throw;
  }
}

}  // namespace numchart
