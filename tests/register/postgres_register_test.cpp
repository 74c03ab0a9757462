#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "register/PersonRegister.h"
#include "register/RegisterEngines.h"
#include "register/RegisterError.h"

namespace numchart::testing {
namespace {

std::string OpeningRefusal(const std::string& location) {
  try {
    OpenRegister(location).Find("");
  } catch (const RegisterError& error) {
    return error.what();
  }
  return "opened";
}

class PostgresRegisterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!SharedPostgres().Started()) GTEST_SKIP() << "No PostgreSQL: " << SharedPostgres().Log();
    ASSERT_TRUE(SharedPostgres().Execute(
        "DROP TABLE IF EXISTS numchart_persons, numchart_schema, numchart_texts,"
        " numchart_settings"));
    folder_ = SharedPostgres().SocketFolder().string();
  }
  std::string folder_;
};

TEST_F(PostgresRegisterTest, AFailedLoginNamesTheRegisterWithoutItsPassword) {
  const struct {
    std::string uri;
    std::string shown;
  } cases[] = {
      {"postgresql://ghost:hunter2@/postgres?host=" + folder_,
       "postgresql://ghost@/postgres?host=" + folder_},
      {"postgresql:///postgres?host=" + folder_ + "&user=ghost&password=hunter2",
       "postgresql:///postgres?host=" + folder_ + "&user=ghost"},
      {"postgresql:///postgres?host=" + folder_ + "/nowhere&user=numchart&password=hunter2",
       "postgresql:///postgres?host=" + folder_ + "/nowhere&user=numchart"},
  };
  for (const auto& c : cases) {
    const std::string message = OpeningRefusal(c.uri);
    EXPECT_NE(message.find("Kartoteka " + c.shown + " sa neda otvorit: "), std::string::npos)
        << message;
    EXPECT_EQ(message.find("hunter2"), std::string::npos) << message;
  }
}

TEST_F(PostgresRegisterTest, RefusesARegisterOfANewerVersion) {
  PersonEntry entry;
  entry.texts.name = "jan novak";
  OpenRegister(SharedPostgres().Uri()).Store(entry);
  ASSERT_TRUE(SharedPostgres().Execute("UPDATE numchart_schema SET version = 9"));
  EXPECT_NE(OpeningRefusal(SharedPostgres().Uri()).find("je novsej verzie (9)"), std::string::npos);
}

TEST_F(PostgresRegisterTest, TheFirstPersonMakesTheTablesAndNothingBefore) {
  EXPECT_TRUE(OpenRegister(SharedPostgres().Uri()).Find("").empty());
  EXPECT_TRUE(SharedPostgres().Execute("CREATE TABLE numchart_schema (x int)"))
      << "listing made no table";
}

// A register as the program made it before the own texts: it opens, keeps its persons and
// gains the tables, once however many programs open it at once.
TEST_F(PostgresRegisterTest, AFirstVersionRegisterGainsTheOwnTextsTables) {
  ASSERT_TRUE(SharedPostgres().Execute(
      "CREATE TABLE numchart_schema (version integer NOT NULL);"
      "CREATE TABLE numchart_persons (id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
      " day text, month text, year text, name text NOT NULL, birth_surname text NOT NULL,"
      " hour text NOT NULL, place text NOT NULL, note text NOT NULL,"
      " chart_key text NOT NULL UNIQUE, search_text text COLLATE \"C\" NOT NULL,"
      " stored_at text NOT NULL, changed_at text NOT NULL);"
      "CREATE INDEX numchart_persons_by_search ON numchart_persons (search_text);"
      "INSERT INTO numchart_schema (version) VALUES (1);"
      "INSERT INTO numchart_persons (day, month, year, name, birth_surname, hour, place, note,"
      " chart_key, search_text, stored_at, changed_at) VALUES ('7', '3', '1968', 'Ján Novák',"
      " '', '', '', '', 'kluc', 'jan novak', '2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z')"));
  std::vector<std::thread> openers;
  for (int i = 0; i < 4; ++i) {
    openers.emplace_back([] { OpenRegister(SharedPostgres().Uri()).OwnTexts(); });
  }
  for (std::thread& opener : openers) opener.join();
  PersonRegister persons = OpenRegister(SharedPostgres().Uri());
  persons.StoreOwnText({"personal_number", "7", "", "Text."});
  persons.SetPractitionerHeader({"Eva"});
  EXPECT_EQ(persons.Find("novak").size(), 1u);
  EXPECT_EQ(OpenRegister(SharedPostgres().Uri()).OwnTexts().size(), 1u);
  EXPECT_TRUE(SharedPostgres().Execute(
      "DO $$ BEGIN IF (SELECT string_agg(version::text, ',') FROM numchart_schema) <> '2'"
      " THEN RAISE EXCEPTION 'version'; END IF; END $$"));
}

// The columns as the register has always made them: their order, types, the dates alone
// nullable, the folded texts sorted byte by byte; and the index the list is read by.
TEST_F(PostgresRegisterTest, MakesTheTablesEveryRegisterHas) {
  PersonEntry entry;
  entry.texts.name = "jan novak";
  OpenRegister(SharedPostgres().Uri()).Store(entry);
  const std::string columns =
      "id bigint NO, day text YES, month text YES, year text YES, name text NO,"
      " birth_surname text NO, hour text NO, place text NO, note text NO, chart_key text NO,"
      " search_text text NO C, stored_at text NO, changed_at text NO";
  EXPECT_TRUE(SharedPostgres().Execute(
      "DO $$ BEGIN IF (SELECT string_agg(column_name || ' ' || data_type || ' ' || is_nullable"
      " || coalesce(' ' || collation_name, ''), ', ' ORDER BY ordinal_position)"
      " FROM information_schema.columns WHERE table_name = 'numchart_persons') <> '" +
      columns +
      "' OR NOT EXISTS (SELECT FROM pg_indexes WHERE indexname = 'numchart_persons_by_search'"
      " AND indexdef LIKE '%(search_text)')"
      " OR NOT EXISTS (SELECT FROM pg_indexes WHERE tablename = 'numchart_persons'"
      " AND indexdef LIKE 'CREATE UNIQUE INDEX%(chart_key)')"
      " THEN RAISE EXCEPTION 'another table'; END IF; END $$"))
      << columns;
}

}  // namespace
}  // namespace numchart::testing
