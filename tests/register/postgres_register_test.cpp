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

}  // namespace
}  // namespace numchart::testing
