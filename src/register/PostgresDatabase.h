#pragma once

#include <libpq-fe.h>

#include <memory>
#include <string>

#include "register/RegisterDatabase.h"

namespace numchart {

// The register in a practice's PostgreSQL database, reached by a libpq connection URI. Its
// tables are made by the first person stored; the schema's version lives in a table of its own,
// and a register of an earlier version is brought up to date when opened.
class PostgresDatabase : public RegisterDatabase {
 public:
  // Connects at once and brings an earlier register up to date; throws RegisterError when the
  // server is down or refuses the login, or when the register there is of a newer version.
  explicit PostgresDatabase(const std::string& uri);

  const std::string& Name() const override { return name_; }
  bool Exists() override;
  void BeginWriting() override;
  void Commit() override;
  void Rollback() noexcept override;
  std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlValue>& parameters) override;
  void ForgetRemoved() override;

 private:
  struct ConnectionDeleter {
    void operator()(PGconn* connection) const { PQfinish(connection); }
  };

  void Execute(const char* statements);
  // Runs the statements in one transaction, once every other desk changing them is done.
  void ChangeTables(const std::string& ddl);
  [[noreturn]] void Fail(const char* reason) const;

  std::string name_;
  std::unique_ptr<PGconn, ConnectionDeleter> connection_;
  bool exists_ = false;
};

}  // namespace numchart
