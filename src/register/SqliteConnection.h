#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "register/RegisterDatabase.h"

namespace numchart {

// One connection to an SQLite file, its statements prepared once and kept. Every failure
// throws RegisterError naming the register.
class SqliteConnection {
 public:
  // Opens an existing file for reading and writing (reading only where the system refuses
  // writing), waiting up to the busy time for other connections.
  SqliteConnection(const std::filesystem::path& path, std::string name);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  bool ReadOnly() const;
  std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlValue>& parameters = {});
  // The first value of the first row, or nothing.
  SqlValue Value(std::string_view sql);
  void Execute(const std::string& statements);
  // Ends the open transaction, if any, without its changes.
  void Rollback() noexcept;
  bool InTransaction() const;
  // Copies the log of recent changes into the file and empties it. False when another
  // connection's read transaction still holds pages of the log: they stay in it until then.
  bool EmptyLog();

  // The reason for a failed call, as the register's message.
  [[noreturn]] void Fail(int code) const;

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  sqlite3_stmt* Prepared(std::string_view sql);
  int ParameterIndex(sqlite3_stmt* statement, std::size_t number) const;

  std::string name_;
  sqlite3* db_ = nullptr;
  std::map<std::string, Statement, std::less<>> statements_;
};

// The message for a failed SQLite call on the register of this name.
std::string SqliteFailureText(const std::string& name, sqlite3* db, int code);

}  // namespace numchart
