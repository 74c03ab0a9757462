#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "register/PersonRegister.h"
#include "register/RegisterError.h"
#include "support/FileTestSupport.h"

namespace numchart::testing {
namespace {

namespace fs = std::filesystem;

PersonEntry EntryNamed(std::string name, std::string note = "") {
  PersonEntry entry;
  entry.texts.day = "7";
  entry.texts.month = "3";
  entry.texts.year = "1968";
  entry.texts.name = std::move(name);
  entry.note = std::move(note);
  return entry;
}

// Runs SQL on a file of the test's own making, outside the register.
void MakeSqliteFile(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

int UserVersion(const fs::path& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
  const int version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return version;
}

class SqliteRegisterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = FreshTestDirectory();
    path_ = folder_ / "kartoteka.sqlite";
  }

  // What the register's message says when it refuses to open.
  std::string Refusal() const {
    try {
      OpenRegister(path_.string());
    } catch (const RegisterError& error) {
      return error.what();
    }
    return "opened";
  }

  fs::path folder_;
  fs::path path_;
};

TEST_F(SqliteRegisterTest, TheFirstPersonMakesAPrivateFileInAPrivateFolder) {
  const ScopedUmask open(0);
  path_ = folder_ / "data" / "numchart" / "kartoteka.sqlite";
  OpenRegister(path_.string()).Store(EntryNamed("jan novak"));
  EXPECT_EQ(fs::status(path_.parent_path()).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(path_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Snapshot(path_.parent_path()).size(), 1u) << "no temporary file is left";
}

struct NotARegister {
  const char* what;
  std::function<void(const fs::path&)> make;
  const char* message;
};

TEST_F(SqliteRegisterTest, RefusesWhatIsNoRegisterAndLeavesItUntouched) {
  const std::vector<NotARegister> cases{
      {"an empty file", [](const fs::path& p) { WriteTestFile(p, ""); }, "nie je kartoteka"},
      {"random bytes", [](const fs::path& p) { WriteTestFile(p, std::string(5000, '\x5a')); },
       "nie je kartoteka"},
      {"a JPEG",
       [](const fs::path& p) { WriteTestFile(p, std::string("\xff\xd8\xff\xe0\0\x10JFIF", 10)); },
       "nie je kartoteka"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "nie je subor"},
      {"another program's SQLite file",
       [](const fs::path& p) {
         MakeSqliteFile(p, "CREATE TABLE notes(x); PRAGMA user_version = 2;");
       },
       "nie je kartoteka"},
      {"a register of a newer version",
       [](const fs::path& p) {
         OpenRegister(p.string()).Store(EntryNamed("jan novak"));
         MakeSqliteFile(p, "PRAGMA user_version = 4;");
       },
       "je novsej verzie (4)"},
      {"a register with its header's start overwritten",
       [](const fs::path& p) {
         OpenRegister(p.string()).Store(EntryNamed("jan novak"));
         std::string bytes = ReadWholeFile(p);
         bytes.replace(0, 6, "SQLITE");
         WriteTestFile(p, bytes);
       },
       "nie je kartoteka"},
  };
  for (const NotARegister& c : cases) {
    SetUp();
    c.make(path_);
    const auto before = Snapshot(folder_);
    const std::string message = Refusal();
    EXPECT_NE(message.find("Kartoteka " + path_.string()), std::string::npos)
        << c.what << ": " << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    EXPECT_EQ(Snapshot(folder_), before) << c.what;
  }
}

TEST_F(SqliteRegisterTest, RefusesADamagedRegister) {
  {
    PersonRegister persons = OpenRegister(path_.string());
    for (int i = 0; i < 200; ++i) {
      persons.Store(EntryNamed("osoba c" + std::to_string(i), std::string(300, 'x')));
    }
  }
  // The persons' pages are most of the file; scramble one in the middle.
  std::string bytes = ReadWholeFile(path_);
  ASSERT_GT(bytes.size(), 16u * 4096);
  bytes.replace(bytes.size() / 2 / 4096 * 4096 + 100, 2000, std::string(2000, '\x07'));
  WriteTestFile(path_, bytes);
  EXPECT_NE(Refusal().find("je poskodena"), std::string::npos) << Refusal();
}

TEST_F(SqliteRegisterTest, OpensAFirstVersionFileAndMakesItCurrent) {
  MakeSqliteFile(
      path_,
      "PRAGMA application_id = 1316307816; PRAGMA user_version = 1;"
      "CREATE TABLE numchart_persons (id INTEGER PRIMARY KEY AUTOINCREMENT,"
      " day TEXT, month TEXT, year TEXT, name TEXT NOT NULL,"
      " birth_surname TEXT NOT NULL, hour TEXT NOT NULL, place TEXT NOT NULL,"
      " note TEXT NOT NULL, chart_key TEXT NOT NULL UNIQUE,"
      " stored_at TEXT NOT NULL, changed_at TEXT NOT NULL);"
      "INSERT INTO numchart_persons VALUES (4, '7', '3', '1968', 'Ján Novák', 'Kráľ', '',"
      " 'Nitra', 'stará', '1:71:34:196811:JáN NOVáK6:KRáľ0:5:NITRA',"
      " '2020-01-01T00:00:00Z', '2020-01-01T00:00:00Z');");
  PersonRegister persons = OpenRegister(path_.string());
  const std::vector<Person> found = persons.Find("novak kral stara");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front().id, 4);
  EXPECT_EQ(found.front().entry.texts.name, "Ján Novák");
  EXPECT_EQ(persons.Store(found.front().entry), 4) << "the chart key of version 1 still holds";
  persons.StoreOwnText({"personal_number", "7", "", "Text."});
  EXPECT_EQ(UserVersion(path_), 3);
}

// The removed person's texts found in the folder's files, as "text in file" lines.
std::string TracesOfTheRemoved(const fs::path& folder) {
  std::string traces;
  for (const auto& [file, bytes] : Snapshot(folder)) {
    for (const char* trace : {"Tajomn", "TAJOMN", "tajomna", "heslo-tajomstva-42"}) {
      if (bytes.find(trace) != std::string::npos) traces += trace + (" in " + file) + "\n";
    }
  }
  return traces;
}

// Every row a pragma answers on the file, its values joined by "|".
std::vector<std::string> PragmaRows(const fs::path& path, const char* pragma) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr);
  std::vector<std::string> rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    std::string row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
      const unsigned char* text = sqlite3_column_text(statement, i);
      row += (text ? reinterpret_cast<const char*>(text) : "NULL") + std::string("|");
    }
    rows.push_back(row);
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

// The table of a new file is the one every register of the current version has.
TEST_F(SqliteRegisterTest, MakesTheTableEveryCurrentRegisterHas) {
  const fs::path written = folder_ / "written.sqlite";
  MakeSqliteFile(written,
                 "CREATE TABLE numchart_persons (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                 " day TEXT, month TEXT, year TEXT, name TEXT NOT NULL,"
                 " birth_surname TEXT NOT NULL, hour TEXT NOT NULL, place TEXT NOT NULL,"
                 " note TEXT NOT NULL, chart_key TEXT NOT NULL UNIQUE, search_text TEXT NOT NULL,"
                 " stored_at TEXT NOT NULL, changed_at TEXT NOT NULL);"
                 "CREATE INDEX numchart_persons_by_search ON numchart_persons (search_text);");
  OpenRegister(path_.string()).Store(EntryNamed("jan novak"));
  for (const char* pragma :
       {"PRAGMA table_info(numchart_persons)", "PRAGMA index_list(numchart_persons)",
        "PRAGMA index_info(numchart_persons_by_search)"}) {
    SCOPED_TRACE(pragma);
    const std::vector<std::string> rows = PragmaRows(path_, pragma);
    EXPECT_FALSE(rows.empty());
    EXPECT_EQ(rows, PragmaRows(written, pragma));
  }
}

// A register as the program made it before the own texts, holding Ján Novák.
constexpr char kSecondVersionRegister[] =
    "PRAGMA application_id = 1316307816; PRAGMA user_version = 2;"
    "CREATE TABLE numchart_persons (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " day TEXT, month TEXT, year TEXT, name TEXT NOT NULL,"
    " birth_surname TEXT NOT NULL, hour TEXT NOT NULL, place TEXT NOT NULL,"
    " note TEXT NOT NULL, chart_key TEXT NOT NULL UNIQUE, search_text TEXT NOT NULL,"
    " stored_at TEXT NOT NULL, changed_at TEXT NOT NULL);"
    "CREATE INDEX numchart_persons_by_search ON numchart_persons (search_text);"
    "INSERT INTO numchart_persons VALUES (9, '7', '3', '1968', 'Ján Novák', '', '',"
    " '', '', 'kluc', 'jan novak', '2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z');";

// A register of the version before: it opens, keeps its persons and gains the tables a new
// register has.
TEST_F(SqliteRegisterTest, ASecondVersionFileGainsTheOwnTextsTables) {
  const fs::path fresh = folder_ / "fresh.sqlite";
  OpenRegister(fresh.string()).Store(EntryNamed("eva"));
  MakeSqliteFile(path_, kSecondVersionRegister);
  {
    PersonRegister persons = OpenRegister(path_.string());
    EXPECT_TRUE(persons.OwnTexts().empty());
    persons.StoreOwnText({"personal_number", "7", "", "Text."});
    persons.SetPractitionerHeader({"Eva"});
    ASSERT_EQ(persons.Find("novak").size(), 1u);
    EXPECT_EQ(persons.Find("novak").front().id, 9);
  }
  EXPECT_EQ(UserVersion(path_), 3);
  const char* schema = "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY name";
  EXPECT_EQ(PragmaRows(path_, schema), PragmaRows(fresh, schema));
  EXPECT_EQ(OpenRegister(path_.string()).OwnTexts().size(), 1u);
}

// The default VFS with its sleep watched: SQLite's busy handler sleeps through it, so a thread
// that sleeps waits for a lock another connection holds.
class SleepWatchingVfs {
 public:
  SleepWatchingVfs() : original_(sqlite3_vfs_find(nullptr)), vfs_(*original_) {
    vfs_.zName = "numchart-sleep-watching";
    vfs_.xSleep = &SleepWatchingVfs::Sleep;
    watching_ = this;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~SleepWatchingVfs() {
    sqlite3_vfs_register(original_, 1);
    sqlite3_vfs_unregister(&vfs_);
    watching_ = nullptr;
  }
  SleepWatchingVfs(const SleepWatchingVfs&) = delete;
  SleepWatchingVfs& operator=(const SleepWatchingVfs&) = delete;

  // A thread that ended without ever waiting counts too, so that nobody waits for it.
  void Ended() {
    const std::lock_guard lock(mutex_);
    ++ended_;
    changed_.notify_all();
  }

  // Whether that many threads waited (or ended) within a minute, a bound for a stuck test.
  bool WaitForWaiters(std::size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::minutes(1),
                             [&] { return sleepers_.size() + ended_ >= count; });
  }

 private:
  static int Sleep(sqlite3_vfs*, int microseconds) {
    {
      const std::lock_guard lock(watching_->mutex_);
      watching_->sleepers_.insert(std::this_thread::get_id());
      watching_->changed_.notify_all();
    }
    return watching_->original_->xSleep(watching_->original_, microseconds);
  }

  static inline SleepWatchingVfs* watching_ = nullptr;
  sqlite3_vfs* original_;
  sqlite3_vfs vfs_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::set<std::thread::id> sleepers_;
  std::size_t ended_ = 0;
};

// Two programs open a register of the version before at once while a third holds the write
// lock: both read the old version, both wait, and the second to write finds the file brought
// up to date by the first instead of making its tables again.
TEST_F(SqliteRegisterTest, TwoOpenersOfAnOldRegisterBringItUpToDateOnce) {
  MakeSqliteFile(path_, kSecondVersionRegister);
  SleepWatchingVfs vfs;
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &writer), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
  std::array<std::string, 2> found;
  std::vector<std::thread> openers;
  for (std::string& persons : found) {
    openers.emplace_back([&] {
      try {
        persons = std::to_string(OpenRegister(path_.string()).Find("novak").size());
      } catch (const RegisterError& error) {
        persons = error.what();
      }
      vfs.Ended();
    });
  }
  const bool openersWaitedOrEnded = vfs.WaitForWaiters(found.size());
  sqlite3_exec(writer, "ROLLBACK;", nullptr, nullptr, nullptr);
  sqlite3_close(writer);
  for (std::thread& opener : openers) opener.join();
  EXPECT_TRUE(openersWaitedOrEnded);
  EXPECT_EQ(found, (std::array<std::string, 2>{"1", "1"}));
  EXPECT_EQ(UserVersion(path_), 3);
}

TEST_F(SqliteRegisterTest, ARemovedPersonLeavesNoTraceInTheFiles) {
  PersonRegister persons = OpenRegister(path_.string());
  persons.Store(EntryNamed("Anna Ostáva", "zostava"));
  const std::int64_t id = persons.Store(EntryNamed("Zuzana Tajomná", "heslo-tajomstva-42"));
  persons.Store(EntryNamed("Peter Tiez", "zostava"));
  ASSERT_TRUE(persons.Remove(id));
  EXPECT_EQ(TracesOfTheRemoved(folder_), "");
  EXPECT_NE(ReadWholeFile(path_).find("Ostáva"), std::string::npos) << "the others stay";
}

TEST_F(SqliteRegisterTest, ARemovedOwnTextOrHeaderLeavesNoTraceInTheFiles) {
  PersonRegister texts = OpenRegister(path_.string());
  texts.StoreOwnText({"personal_number", "1", "", "Ostáva."});
  texts.StoreOwnText({"personal_number", "7", "Tajomná", "heslo-tajomstva-42"});
  texts.SetPractitionerHeader({"Zuzana Tajomná"});
  texts.StoreOwnText({"personal_number", "9", "", "Tiež ostáva."});
  ASSERT_TRUE(texts.RemoveOwnText("personal_number", "7"));
  texts.SetPractitionerHeader({});
  EXPECT_EQ(TracesOfTheRemoved(folder_), "");
  EXPECT_NE(ReadWholeFile(path_).find("Ostáva."), std::string::npos) << "the others stay";
}

// Another program's connection in the middle of a read transaction, as a window listing the
// register while a command line run removes someone.
class OtherReader {
 public:
  explicit OtherReader(const fs::path& path) {
    sqlite3_open(path.c_str(), &db_);
    Run("BEGIN; SELECT count(*) FROM numchart_persons;");
  }
  ~OtherReader() { sqlite3_close(db_); }
  OtherReader(const OtherReader&) = delete;
  OtherReader& operator=(const OtherReader&) = delete;

  // Ends the transaction; the connection stays open.
  void LetGo() { Run("COMMIT;"); }

 private:
  void Run(const char* sql) {
    ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
  }

  sqlite3* db_ = nullptr;
};

TEST_F(SqliteRegisterTest, ARemovedPersonLeavesNoTraceOnceAnotherReaderLetsGo) {
  const std::vector<std::pair<const char*, std::function<void(std::optional<PersonRegister>&)>>>
      afterwards{
          {"the register's next read", [](auto& persons) { persons->Find("ostava"); }},
          {"the register's close", [](auto& persons) { persons.reset(); }},
      };
  for (const auto& [what, after] : afterwards) {
    SetUp();
    std::optional<PersonRegister> persons = OpenRegister(path_.string());
    persons->Store(EntryNamed("Anna Ostáva", "zostava"));
    const std::int64_t id = persons->Store(EntryNamed("Zuzana Tajomná", "heslo-tajomstva-42"));
    OtherReader reader(path_);
    ASSERT_TRUE(persons->Remove(id));
    ASSERT_NE(TracesOfTheRemoved(folder_), "") << "the reader keeps the old pages meanwhile";
    reader.LetGo();
    after(persons);
    EXPECT_EQ(TracesOfTheRemoved(folder_), "") << "after " << what;
  }
}

// Root writes to any file: the reading side then runs as nobody, on a register in a folder
// it can reach and write its log beside.
TEST_F(SqliteRegisterTest, AReadOnlyFileListsButRefusesToStore) {
  const ScopedSharedFolder shared(fs::perms::all);
  path_ = shared.path() / "kartoteka.sqlite";
  OpenRegister(path_.string()).Store(EntryNamed("jan novak"));
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const auto before = ReadWholeFile(path_);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
    try {
      PersonRegister persons = OpenRegister(path_.string());
      if (persons.Find("novak").size() != 1) ::_exit(11);
      persons.Store(EntryNamed("eva mala"));
      ::_exit(12);
    } catch (const RegisterError& error) {
      const bool says = std::string(error.what()).find("je iba na citanie") != std::string::npos;
      ::_exit(says ? 0 : 13);
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10 no user, 11 no listing, 12 stored, 13 other message";
  EXPECT_EQ(ReadWholeFile(path_), before);
}

// A disk that fills up: a small tmpfs where one can be mounted, else a file-size limit.
TEST_F(SqliteRegisterTest, AFullDiskSaysSoAndKeepsEarlierPersons) {
  const fs::path mountPoint = folder_ / "small";
  fs::create_directory(mountPoint);
  const ScopedTmpfs tmpfs(mountPoint, "size=256k");
  path_ = mountPoint / "kartoteka.sqlite";
  PersonRegister persons = OpenRegister(path_.string());
  for (const char* name : {"jan novak", "eva mala", "ida velka"}) persons.Store(EntryNamed(name));
  std::string message;
  {
    std::optional<ScopedFileSizeLimit> limit;
    if (tmpfs.error() != 0) limit.emplace(fs::file_size(path_) + 16 * 1024);
    try {
      persons.Store(EntryNamed("oto plny", std::string(1024 * 1024, 'p')));
    } catch (const RegisterError& error) {
      message = error.what();
    }
  }
  EXPECT_NE(message.find("Kartoteka " + path_.string()), std::string::npos) << message;
  EXPECT_TRUE(message.find("na disku nie je miesto") != std::string::npos ||
              message.find("File too large") != std::string::npos)
      << message;
  EXPECT_EQ(OpenRegister(path_.string()).Find("").size(), 3u);
  EXPECT_EQ(persons.Find("").size(), 3u);
}

}  // namespace
}  // namespace numchart::testing
