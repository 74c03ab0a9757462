#include <gtest/gtest.h>

#include <string>

#include "register/PersonRegister.h"
#include "register/RegisterEngines.h"
#include "register/RegisterError.h"

namespace numchart::testing {
namespace {

std::string Refusal(const std::string& location) {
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
    ASSERT_TRUE(SharedPostgres().Execute("DROP TABLE IF EXISTS numchart_persons, numchart_schema"));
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
    const std::string message = Refusal(c.uri);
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
  EXPECT_NE(Refusal(SharedPostgres().Uri()).find("je novsej verzie (9)"), std::string::npos);
}

TEST_F(PostgresRegisterTest, TheFirstPersonMakesTheTablesAndNothingBefore) {
  EXPECT_TRUE(OpenRegister(SharedPostgres().Uri()).Find("").empty());
  EXPECT_TRUE(SharedPostgres().Execute("CREATE TABLE numchart_schema (x int)"))
      << "listing made no table";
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
