/*
 * Opens a register in PostgreSQL through libpq and runs its queries. The constructor connects and
 * calls Exists, which reads the schema version, refuses a newer one and migrates an older one.
 * BeginWriting makes the tables on the first write, then opens the transaction that Commit or
 * Rollback ends. Table changes run in ChangeTables under a transaction-scoped advisory lock, so
 * desks working at once apply them one after another, and every failed result becomes a
 * RegisterError through Fail.
 */
#include "register/PostgresDatabase.h"

#include "register/OwnTextTablesDdl.h"
#include "register/PersonTableDdl.h"
#include "register/RegisterError.h"
#include "register/RegisterLocation.h"

namespace numchart {
namespace {

// Version 2 adds the practitioner's own interpretation texts and settings.
constexpr int kPostgresSchemaVersion = 2;

// search_text sorts byte by byte, as in the SQLite file.
constexpr SqlDialect kPostgresDialect{" IF NOT EXISTS",
                                      "bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY", "text",
                                      "text COLLATE \"C\""};

// The tables of the register: the schema's version beside the persons and the own texts.
std::string TablesDdl() {
  const std::string version = std::to_string(kPostgresSchemaVersion);
  // The version row is inserted only when the table is empty, so a second desk running the same
  // statements after the first adds no second row.
  return "CREATE TABLE IF NOT EXISTS numchart_schema (version integer NOT NULL);" +
         PersonTableDdl(kPostgresDialect) + SearchIndexDdl(kPostgresDialect) +
         OwnTextTablesDdl(kPostgresDialect) + "INSERT INTO numchart_schema (version) SELECT " +
         version + " WHERE NOT EXISTS (SELECT FROM numchart_schema);";
}

// What a register of version 1 lacks.
std::string MigrationDdl() {
  const std::string version = std::to_string(kPostgresSchemaVersion);
  // The WHERE keeps a repeated run from rewriting a version already brought up to date.
  return OwnTextTablesDdl(kPostgresDialect) + "UPDATE numchart_schema SET version = " + version +
         " WHERE version < " + version + ";";
}

// Two desks storing their first persons, or opening an earlier register, at once change the
// tables once.
constexpr const char* kMakeTablesLock = "SELECT pg_advisory_xact_lock(7804391226)";

struct ResultDeleter {
  void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// libpq's message without its trailing line break; its first line says what went wrong.
std::string FirstLine(const char* text) {
  const std::string message = text ? text : "";
  return message.substr(0, message.find('\n'));
}

bool Succeeded(const PGresult* result) {
  const ExecStatusType status = PQresultStatus(result);
  return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

}  // namespace

PostgresDatabase::PostgresDatabase(const std::string& uri)
    : name_(RegisterDisplayName(uri)), connection_(PQconnectdb(uri.c_str())) {
  if (!connection_) throw RegisterError("Kartoteka " + name_ + " sa neda otvorit!");
  if (PQstatus(connection_.get()) != CONNECTION_OK) {
    throw RegisterError("Kartoteka " + name_ +
                        " sa neda otvorit: " + FirstLine(PQerrorMessage(connection_.get())) + "!");
  }
  Exists();
}

void PostgresDatabase::Fail(const char* reason) const {
  throw RegisterError("Kartoteka " + name_ + ": " + FirstLine(reason) + "!");
}

void PostgresDatabase::Execute(const char* statements) {
  const Result result(PQexec(connection_.get(), statements));
  if (!Succeeded(result.get())) Fail(PQresultErrorMessage(result.get()));
}

bool PostgresDatabase::Exists() {
  if (exists_) return true;
  const std::vector<SqlRow> tables = Query("SELECT to_regclass('numchart_schema') IS NOT NULL", {});
  // to_regclass gives NULL for a missing table, so the query returns one boolean, which libpq
  // sends as the text "t" or "f".
  if (tables.at(0).at(0) != "t") return false;
  // An empty version table gives a NULL max, read as version 0.
  const int version =
      std::stoi(Query("SELECT max(version) FROM numchart_schema", {}).at(0).at(0).value_or("0"));
  if (version > kPostgresSchemaVersion) {
    throw RegisterError("Kartoteka " + name_ + " je novsej verzie (" + std::to_string(version) +
                        "), tento program pozna najviac verziu " +
                        std::to_string(kPostgresSchemaVersion) + "!");
  }
  // Example: a register at version 1 gets the own-text tables and its row set to 2 before any
  // other query runs.
  if (version < kPostgresSchemaVersion) ChangeTables(MigrationDdl());
  exists_ = true;
  return true;
}

void PostgresDatabase::ChangeTables(const std::string& ddl) {
  Execute("BEGIN");
  try {
    // The advisory lock is taken inside the transaction, so the COMMIT or the rollback releases
    // it.
    Execute(kMakeTablesLock);
    Execute(ddl.c_str());
    Execute("COMMIT");
  } catch (...) {
    // Rolls back and rethrows, so a half-made change never stays and the caller still sees the
    // failure.
    Rollback();
    throw;
  }
}

void PostgresDatabase::BeginWriting() {
  if (!Exists()) {
    ChangeTables(TablesDdl());
    // Sets exists_ from the version now stored, migrating it if another desk had made an older
    // register first.
    Exists();
  }
  Execute("BEGIN");
}

void PostgresDatabase::Commit() { Execute("COMMIT"); }

void PostgresDatabase::Rollback() noexcept {
  // With no transaction open there is nothing to undo; the ROLLBACK's result is held only so that
  // it is freed.
  if (PQtransactionStatus(connection_.get()) == PQTRANS_IDLE) return;
  const Result result(PQexec(connection_.get(), "ROLLBACK"));
}

std::vector<SqlRow> PostgresDatabase::Query(std::string_view sql,
                                            const std::vector<SqlValue>& parameters) {
  std::vector<const char*> values;
  // A null pointer passes SQL NULL; the pointers point into the caller's parameters, which outlive
  // the call.
  for (const SqlValue& value : parameters) values.push_back(value ? value->c_str() : nullptr);
  // The text is copied because a string_view need not end in a null byte; null types let the
  // server infer them, and format 0 asks for text results.
  const Result result(PQexecParams(connection_.get(), std::string(sql).c_str(),
                                   static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                                   nullptr, 0));
  if (!Succeeded(result.get())) Fail(PQresultErrorMessage(result.get()));
  std::vector<SqlRow> rows(static_cast<std::size_t>(PQntuples(result.get())));
  for (int row = 0; row < PQntuples(result.get()); ++row) {
    for (int column = 0; column < PQnfields(result.get()); ++column) {
      rows[static_cast<std::size_t>(row)].push_back(
          PQgetisnull(result.get(), row, column) ? SqlValue()
                                                 : SqlValue(PQgetvalue(result.get(), row, column)));
    }
  }
  return rows;
}

// The server keeps a removed row's bytes until its own vacuum reuses the page: nothing outside
// the table to clear here.
void PostgresDatabase::ForgetRemoved() {}

}  // namespace numchart
