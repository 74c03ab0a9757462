#include "register/SqliteDatabase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "register/RegisterError.h"
#include "register/SqliteSchema.h"

namespace numchart {
namespace {

constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};

// What stands at the path: nothing, a file, or something else.
enum class Found { kNothing, kFile, kOther };

Found WhatIsAt(const std::filesystem::path& path, const std::string& name) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0)
    return S_ISREG(status.st_mode) ? Found::kFile : Found::kOther;
  if (errno == ENOENT) return Found::kNothing;
  throw RegisterError("Kartoteka " + name + " sa neda otvorit: " + std::strerror(errno) + "!");
}

// Read before SQLite sees the file, so that no other kind of file is ever opened as a database.
bool StartsLikeSqlite(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::array<char, kSqliteMagic.size()> start{};
  const ssize_t got = ::read(fd, start.data(), start.size());
  ::close(fd);
  return got == static_cast<ssize_t>(start.size()) &&
         std::string_view(start.data(), start.size()) == kSqliteMagic;
}

// The folder and any missing parent, each made private to the user.
void MakeFolders(const std::filesystem::path& folder, const std::string& name) {
  std::filesystem::path made;
  for (const std::filesystem::path& part : folder) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
      throw RegisterError("Kartoteka " + name + " sa neda zalozit: priecinok " + made.string() +
                          ": " + std::strerror(errno) + "!");
    }
  }
}

// The temporary name is removed on leaving; a name linked to the same file keeps it.
struct TemporaryFile {
  std::filesystem::path path;
  ~TemporaryFile() { ::unlink(path.c_str()); }
};

}  // namespace

SqliteDatabase::SqliteDatabase(std::filesystem::path path)
    : path_(std::move(path)), name_(path_.string()) {
  Exists();
}

bool SqliteDatabase::Exists() {
  if (connection_) return true;
  switch (WhatIsAt(path_, name_)) {
    case Found::kNothing:
      return false;
    case Found::kOther:
      throw RegisterError("Kartoteka " + name_ + " nie je subor!");
    case Found::kFile:
      break;
  }
  OpenExisting();
  return true;
}

void SqliteDatabase::OpenExisting() {
  if (!StartsLikeSqlite(path_)) {
    throw RegisterError("Kartoteka " + name_ + " nie je kartoteka tohto programu!");
  }
  auto connection = std::make_unique<SqliteConnection>(path_, name_);
  const int version = CheckSqliteSchema(*connection, name_);
  connection->Execute("PRAGMA secure_delete = ON;");
  if (version < kSqliteSchemaVersion) {
    if (connection->ReadOnly()) {
      throw RegisterError("Kartoteka " + name_ +
                          " je starsej verzie a iba na citanie, neda sa previest!");
    }
    MigrateSqliteSchema(*connection);
  }
  connection_ = std::move(connection);
}

// The file is made complete under a temporary name and only then linked to its own, so no
// other program ever finds it half made; when another one linked its file first, that one is
// the register.
void SqliteDatabase::MakeFile() {
  MakeFolders(path_.parent_path(), name_);
  std::string pattern =
      (path_.parent_path() / ("." + path_.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    throw RegisterError("Kartoteka " + name_ + " sa neda zalozit: " + std::strerror(errno) + "!");
  }
  ::close(fd);
  const TemporaryFile made{pattern};
  {
    SqliteConnection connection(made.path, name_);
    MakeSqliteSchema(connection);
  }
  if (::link(made.path.c_str(), path_.c_str()) != 0 && errno != EEXIST) {
    throw RegisterError("Kartoteka " + name_ + " sa neda zalozit: " + std::strerror(errno) + "!");
  }
}

void SqliteDatabase::BeginWriting() {
  if (!Exists()) {
    MakeFile();
    OpenExisting();
  }
  if (connection_->ReadOnly()) {
    throw RegisterError("Kartoteka " + name_ + " je iba na citanie, nic nebolo zapisane!");
  }
  connection_->Execute("BEGIN IMMEDIATE;");
}

void SqliteDatabase::Commit() { connection_->Execute("COMMIT;"); }

void SqliteDatabase::Rollback() noexcept {
  if (connection_) connection_->Rollback();
}

std::vector<SqlRow> SqliteDatabase::Query(std::string_view sql,
                                          const std::vector<SqlValue>& parameters) {
  if (logHoldsRemoved_ && !connection_->InTransaction()) ForgetRemoved();
  return connection_->Query(sql, parameters);
}

// secure_delete zeroes the removed texts in the file's pages; the log of recent changes still
// holds the pages as they were until it is checkpointed and emptied. Another program reading
// meanwhile (a window on the same register) keeps them there: they are emptied at the next read
// after it let go, or at the close.
void SqliteDatabase::ForgetRemoved() { logHoldsRemoved_ = !connection_->EmptyLog(); }

SqliteDatabase::~SqliteDatabase() {
  if (!logHoldsRemoved_) return;
  try {
    connection_->EmptyLog();
  } catch (const RegisterError&) {
    // Closing the last connection to the file empties the log all the same.
  }
}

}  // namespace numchart
