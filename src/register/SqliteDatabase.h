#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "register/RegisterDatabase.h"
#include "register/SqliteConnection.h"

namespace numchart {

// The register in an SQLite file. An existing file is opened at once and must be a register
// (its schema version and table) that passes a quick integrity check; anything else is refused
// and left untouched. A file that is not there is made, with its folder, when the first person
// is stored: modes 0600 and 0700, WAL mode, secure_delete on.
class SqliteDatabase : public RegisterDatabase {
 public:
  explicit SqliteDatabase(std::filesystem::path path);
  ~SqliteDatabase() override;
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  const std::string& Name() const override { return name_; }
  bool Exists() override;
  void BeginWriting() override;
  void Commit() override;
  void Rollback() noexcept override;
  std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlValue>& parameters) override;
  void ForgetRemoved() override;

 private:
  void OpenExisting();
  void MakeFile();

  std::filesystem::path path_;
  std::string name_;
  std::unique_ptr<SqliteConnection> connection_;
  // A removal's old pages still in the log, kept there by another connection's reading.
  bool logHoldsRemoved_ = false;
};

}  // namespace numchart
