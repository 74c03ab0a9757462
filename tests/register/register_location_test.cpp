#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>

#include "register/RegisterLocation.h"

namespace numchart {
namespace {

TEST(RegisterDisplayName, NamesAUriWithoutItsPassword) {
  const std::pair<const char*, const char*> cases[] = {
      {"/home/eva/.local/share/numchart/kartoteka.sqlite",
       "/home/eva/.local/share/numchart/kartoteka.sqlite"},
      {"postgresql:///kartoteka?host=/run/pg&user=eva",
       "postgresql:///kartoteka?host=/run/pg&user=eva"},
      {"postgresql://eva:tajne@db.ordinacia.sk:5433/kartoteka",
       "postgresql://eva@db.ordinacia.sk:5433/kartoteka"},
      {"postgres://eva:t@jne@db/k", "postgres://eva@db/k"},
      {"postgresql://eva:tajne@db", "postgresql://eva@db"},
      {"postgresql:///k?host=/run/pg&password=tajne&user=eva",
       "postgresql:///k?host=/run/pg&user=eva"},
      {"postgresql:///k?pass%77ord=tajne&sslmode=require", "postgresql:///k?sslmode=require"},
      {"postgresql://:tajne@/k?password=tajne", "postgresql://@/k"},
      {"postgresql://db?password=tajne", "postgresql://db"},
  };
  for (const auto& [location, shown] : cases)
    EXPECT_EQ(RegisterDisplayName(location), shown) << location;
}

TEST(RegisterLocation, TheOptionThenTheEnvironmentThenTheDataFolder) {
  struct Case {
    std::optional<std::string> option;
    const char* environment;  // nullptr: not set
    const char* dataHome;
    std::string expected;
  };
  const Case cases[] = {
      {"/r/option.sqlite", "/r/env.sqlite", "/data", "/r/option.sqlite"},
      {std::nullopt, "/r/env.sqlite", "/data", "/r/env.sqlite"},
      {std::nullopt, "", "/data", "/data/numchart/kartoteka.sqlite"},
      {std::nullopt, nullptr, "/data", "/data/numchart/kartoteka.sqlite"},
      {std::nullopt, nullptr, "", "/home/eva/.local/share/numchart/kartoteka.sqlite"},
      {std::nullopt, nullptr, "relative", "/home/eva/.local/share/numchart/kartoteka.sqlite"},
  };
  ::setenv("HOME", "/home/eva", 1);
  for (const Case& c : cases) {
    if (c.environment) {
      ::setenv("NUMCHART_REGISTER", c.environment, 1);
    } else {
      ::unsetenv("NUMCHART_REGISTER");
    }
    ::setenv("XDG_DATA_HOME", c.dataHome, 1);
    EXPECT_EQ(RegisterLocation(c.option), c.expected);
  }
}

}  // namespace
}  // namespace numchart
