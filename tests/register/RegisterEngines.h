#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "register/PersonRegister.h"
#include "register/RegisterError.h"
#include "support/FileTestSupport.h"
#include "support/PrivatePostgres.h"

namespace numchart::testing {

enum class Engine { kSqlite, kPostgres };

inline std::string EngineName(const ::testing::TestParamInfo<Engine>& info) {
  return info.param == Engine::kSqlite ? "Sqlite" : "Postgres";
}

// One server for every test of the program, started by the first that needs it.
inline PrivatePostgres& SharedPostgres() {
  static PrivatePostgres server;
  return server;
}

// A fresh, empty register of the engine for each test: an SQLite file not made yet in a
// folder of the test's own, or the private server's database without the register's tables.
class RegisterTest : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override {
    if (GetParam() == Engine::kSqlite) {
      location_ = (FreshTestDirectory() / "kartoteka" / "kartoteka.sqlite").string();
      return;
    }
    if (!SharedPostgres().Started()) GTEST_SKIP() << "No PostgreSQL: " << SharedPostgres().Log();
    ASSERT_TRUE(SharedPostgres().Execute(
        "DROP TABLE IF EXISTS numchart_persons, numchart_schema, numchart_texts,"
        " numchart_settings"));
    location_ = SharedPostgres().Uri();
  }

  PersonRegister Open() const { return OpenRegister(location_); }

  std::string location_;
};

}  // namespace numchart::testing
