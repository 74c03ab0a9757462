#include "register/SqliteConnection.h"

#include <cstring>

#include "register/RegisterError.h"

namespace numchart {
namespace {

// Another desk's import of thousands of persons holds the register for a second or two; a
// writer waits its turn for much longer than that.
constexpr int kBusyWaitMilliseconds = 120'000;
// A list being read takes milliseconds; a reader holding its transaction longer is not waited
// for, the log is emptied later instead.
constexpr int kReaderWaitMilliseconds = 200;

SqlValue ColumnValue(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// Leaves the statement ready for its next use, whatever happened in this one.
struct StatementReset {
  sqlite3_stmt* statement;
  ~StatementReset() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
};

// Waits for other connections only briefly while it lives, then as long as before.
struct BriefBusyWait {
  explicit BriefBusyWait(sqlite3* connection) : db(connection) {
    sqlite3_busy_timeout(db, kReaderWaitMilliseconds);
  }
  ~BriefBusyWait() { sqlite3_busy_timeout(db, kBusyWaitMilliseconds); }
  BriefBusyWait(const BriefBusyWait&) = delete;
  BriefBusyWait& operator=(const BriefBusyWait&) = delete;
  sqlite3* db;
};

// The system's own words where a system call failed (a file too large, a folder missing).
std::string SystemReason(sqlite3* db, int code) {
  const int error = db ? sqlite3_system_errno(db) : 0;
  if (error != 0) return std::strerror(error);
  return db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

}  // namespace

// SQLite numbers "$2" by where it first appears, PostgreSQL by its digits: the value is bound
// to the parameter of its name, so that "$2" is the second value on both engines.
int SqliteConnection::ParameterIndex(sqlite3_stmt* statement, std::size_t number) const {
  const std::string parameter = "$" + std::to_string(number);
  const int index = sqlite3_bind_parameter_index(statement, parameter.c_str());
  if (index == 0) {
    throw RegisterError("Kartoteka " + name_ + ": dotaz nema parameter " + parameter + "!");
  }
  return index;
}

std::string SqliteFailureText(const std::string& name, sqlite3* db, int code) {
  const std::string prefix = "Kartoteka " + name;
  switch (code & 0xff) {
    case SQLITE_FULL:
      return prefix + ": na disku nie je miesto, nic nebolo zapisane!";
    case SQLITE_READONLY:
      return prefix + " je iba na citanie, nic nebolo zapisane!";
    case SQLITE_NOTADB:
      return prefix + " nie je kartoteka tohto programu!";
    case SQLITE_CORRUPT:
      return prefix + " je poskodena!";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return prefix + " je prilis dlho zamknuta inym programom!";
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
      return prefix + " sa neda citat ani zapisat: " + SystemReason(db, code) + "!";
    default:
      return prefix + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code)) + "!";
  }
}

SqliteConnection::SqliteConnection(const std::filesystem::path& path, std::string name)
    : name_(std::move(name)) {
  const int code =
      sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (code != SQLITE_OK) {
    const std::string text = SqliteFailureText(name_, db_, code);
    sqlite3_close(db_);
    throw RegisterError(text);
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyWaitMilliseconds);
}

SqliteConnection::~SqliteConnection() {
  statements_.clear();
  sqlite3_close(db_);
}

bool SqliteConnection::ReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

void SqliteConnection::Rollback() noexcept {
  if (InTransaction()) sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
}

bool SqliteConnection::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

// The checkpoint's first column says whether a reader kept it from emptying the log.
bool SqliteConnection::EmptyLog() {
  const BriefBusyWait brief(db_);
  return Value("PRAGMA wal_checkpoint(TRUNCATE)") == "0";
}

void SqliteConnection::Fail(int code) const {
  throw RegisterError(SqliteFailureText(name_, db_, code));
}

sqlite3_stmt* SqliteConnection::Prepared(std::string_view sql) {
  if (const auto found = statements_.find(sql); found != statements_.end()) {
    return found->second.get();
  }
  sqlite3_stmt* statement = nullptr;
  const int code = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  if (code != SQLITE_OK) Fail(code);
  return statements_.emplace(std::string(sql), Statement(statement)).first->second.get();
}

std::vector<SqlRow> SqliteConnection::Query(std::string_view sql,
                                            const std::vector<SqlValue>& parameters) {
  sqlite3_stmt* statement = Prepared(sql);
  const StatementReset reset{statement};
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const int index = ParameterIndex(statement, i + 1);
    const int code =
        parameters[i] ? sqlite3_bind_text(statement, index, parameters[i]->data(),
                                          static_cast<int>(parameters[i]->size()), SQLITE_TRANSIENT)
                      : sqlite3_bind_null(statement, index);
    if (code != SQLITE_OK) Fail(code);
  }
  std::vector<SqlRow> rows;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    SqlRow& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.push_back(ColumnValue(statement, column));
    }
  }
  if (code != SQLITE_DONE) Fail(code);
  return rows;
}

SqlValue SqliteConnection::Value(std::string_view sql) {
  const std::vector<SqlRow> rows = Query(sql);
  if (rows.empty() || rows.front().empty()) return std::nullopt;
  return rows.front().front();
}

void SqliteConnection::Execute(const std::string& statements) {
  const int code = sqlite3_exec(db_, statements.c_str(), nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) Fail(code);
}

}  // namespace numchart
