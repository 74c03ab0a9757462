#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "register/PersonRegister.h"
#include "register/RegisterEngines.h"
#include "register/RegisterError.h"

namespace numchart::testing {
namespace {

namespace fs = std::filesystem;

using OwnTextsTest = RegisterTest;

// The register's message when it refuses, or "stored".
template <typename Work>
std::string Refusal(Work work) {
  try {
    work();
  } catch (const RegisterError& error) {
    return error.what();
  }
  return "stored";
}

TEST_P(OwnTextsTest, StoresReplacesAndRemovesTextsInTheirOrder) {
  PersonRegister texts = Open();
  texts.StoreOwnText({"grid2_5", "", "", "Prázdne pole."});
  texts.StoreOwnText({"personal_number", "10", "Desiatka", "Prvý odsek.\r\n\r\nDruhý\todsek."});
  texts.StoreOwnText({"personal_number", "7", "", "<b>\"&\"</b> 🙂 \u200f"});
  texts.StoreOwnText({"personal_number", "7", "Sedmička", "Iný text."});
  const std::vector<TextEntry> expected{
      {"personal_number", "7", "Sedmička", "Iný text."},
      {"personal_number", "10", "Desiatka", "Prvý odsek.\n\nDruhý\todsek."},
      {"grid2_5", "", "", "Prázdne pole."},
  };
  EXPECT_EQ(Open().OwnTexts(), expected);

  EXPECT_TRUE(texts.RemoveOwnText("personal_number", "7"));
  EXPECT_FALSE(texts.RemoveOwnText("personal_number", "7"));
  EXPECT_FALSE(texts.RemoveOwnText("grid2_5", "5"));
  EXPECT_EQ(Open().OwnTexts(), std::vector(expected.begin() + 1, expected.end()));
}

TEST_P(OwnTextsTest, ReadingARegisterNotThereYetMakesNothing) {
  PersonRegister texts = Open();
  EXPECT_TRUE(texts.OwnTexts().empty());
  EXPECT_TRUE(texts.PractitionerHeader().empty());
  EXPECT_FALSE(texts.RemoveOwnText("personal_number", "7"));
  texts.ImportOwnTexts({});
  texts.SetPractitionerHeader({"", ""});
  if (GetParam() == Engine::kSqlite) {
    EXPECT_FALSE(fs::exists(location_));
  } else {
    EXPECT_TRUE(SharedPostgres().Execute("CREATE TABLE numchart_schema (x int)"))
        << "reading made the tables";
  }
}

TEST_P(OwnTextsTest, AnImportWithARefusedEntryStoresNone) {
  PersonRegister texts = Open();
  texts.StoreOwnText({"soul_tarot", "3", "", "Stará trojka."});
  const struct {
    const char* what;
    TextEntry entry;
    const char* message;
  } cases[] = {
      {"an unknown key", {"no_such_key", "1", "", "x"}, "polozka 2: Neznamy kluc vykladu"},
      {"a long value", {"tree", std::string(101, '1'), "", "x"}, "polozka 2: Hodnota je dlhsia"},
      {"a long text", {"tree", "1", "", std::string(4001, 'x')}, "polozka 2: Text je dlhsi"},
      {"a control character", {"tree", "1", "a\x1b", "x"}, "polozka 2: Nadpis obsahuje riadiaci"},
      {"bytes of no UTF-8", {"tree", "1", "", "\xc3("}, "polozka 2: Text nie je v kodovani"},
  };
  for (const auto& c : cases) {
    const std::string message = Refusal([&] {
      texts.ImportOwnTexts({{"soul_tarot", "3", "", "Nová trojka."}, c.entry});
    });
    EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    EXPECT_EQ(Open().OwnTexts(), (std::vector<TextEntry>{{"soul_tarot", "3", "", "Stará trojka."}}))
        << c.what;
  }
}

TEST_P(OwnTextsTest, AnImportStoresEveryEntryTheLaterOfTwoSameKept) {
  PersonRegister texts = Open();
  texts.StoreOwnText({"tree", "4", "", "Zostáva."});
  std::vector<TextEntry> entries;
  for (int value = 1; value <= 200; ++value) {
    entries.push_back({"forecast_yearly_vibration", std::to_string(value), "", "Rok."});
  }
  entries.push_back({"forecast_yearly_vibration", "1", "Znova", "Neskorší."});
  texts.ImportOwnTexts(entries);
  const std::vector<TextEntry> stored = Open().OwnTexts();
  ASSERT_EQ(stored.size(), 201u);
  EXPECT_EQ(stored.front(), (TextEntry{"tree", "4", "", "Zostáva."}));
  EXPECT_EQ(stored[1], (TextEntry{"forecast_yearly_vibration", "1", "Znova", "Neskorší."}));
  EXPECT_EQ(stored.back().value, "200");
}

// Makes the database itself refuse the insert of an own text of that value, as a full disk or
// a lost connection might half way through an import.
void RefuseInsertsOfValue(Engine engine, const std::string& location, const std::string& value) {
  if (engine == Engine::kPostgres) {
    ASSERT_TRUE(SharedPostgres().Execute(
        "CREATE OR REPLACE FUNCTION numchart_refused() RETURNS trigger LANGUAGE plpgsql AS"
        " $$ BEGIN RAISE EXCEPTION 'refused'; END $$"));
    ASSERT_TRUE(SharedPostgres().Execute(
        "CREATE TRIGGER numchart_refused BEFORE INSERT ON numchart_texts FOR EACH ROW"
        " WHEN (NEW.value = '" +
        value + "') EXECUTE FUNCTION numchart_refused()"));
    return;
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(location.c_str(), &db), SQLITE_OK);
  const std::string sql =
      "CREATE TRIGGER numchart_refused BEFORE INSERT ON numchart_texts"
      " WHEN NEW.value = '" +
      value + "' BEGIN SELECT RAISE(ABORT, 'refused'); END;";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// An import is one transaction: an entry the database refuses half way leaves the texts as
// they were, none of the entries before it stored.
TEST_P(OwnTextsTest, AnImportTheDatabaseRefusesHalfWayStoresNone) {
  PersonRegister texts = Open();
  texts.StoreOwnText({"tree", "4", "", "Zostáva."});
  RefuseInsertsOfValue(GetParam(), location_, "150");
  std::vector<TextEntry> entries;
  for (int value = 1; value <= 200; ++value) {
    entries.push_back({"forecast_yearly_vibration", std::to_string(value), "", "Rok."});
  }
  EXPECT_NE(Refusal([&] { texts.ImportOwnTexts(entries); }), "stored");
  EXPECT_EQ(Open().OwnTexts(), (std::vector<TextEntry>{{"tree", "4", "", "Zostáva."}}));
}

TEST_P(OwnTextsTest, KeepsThePractitionersHeaderOfAtMostThreeLines) {
  PersonRegister texts = Open();
  texts.SetPractitionerHeader({"Mgr. Eva Šťastná", "", "eva@example.sk, 0900 123 456", ""});
  const std::vector<std::string> header{"Mgr. Eva Šťastná", "", "eva@example.sk, 0900 123 456"};
  EXPECT_EQ(Open().PractitionerHeader(), header);

  const struct {
    std::vector<std::string> lines;
    const char* message;
  } refused[] = {
      {{"1", "2", "3", "4"}, "najviac 3 riadky"},
      {{"Eva\tŠťastná"}, "Riadok hlavicky obsahuje riadiaci znak"},
      {{std::string(101, 'e')}, "Riadok hlavicky je dlhsi ako 100 znakov"},
  };
  for (const auto& c : refused) {
    const std::string message = Refusal([&] { texts.SetPractitionerHeader(c.lines); });
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_EQ(Open().PractitionerHeader(), header) << message;
  }
  texts.SetPractitionerHeader({"Eva"});
  EXPECT_EQ(Open().PractitionerHeader(), std::vector<std::string>{"Eva"});
  texts.SetPractitionerHeader({});
  EXPECT_TRUE(Open().PractitionerHeader().empty());
}

TEST_P(OwnTextsTest, TextsAndPersonsLiveSideBySide) {
  PersonEntry person;
  person.texts.name = "jan novak";
  PersonRegister both = Open();
  both.Store(person);
  both.StoreOwnText({"personal_number", "7", "", "Text."});
  both.SetPractitionerHeader({"Eva"});
  ASSERT_TRUE(both.Remove(both.Find("").front().id));
  EXPECT_EQ(Open().OwnTexts().size(), 1u);
  EXPECT_EQ(Open().PractitionerHeader().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Engines, OwnTextsTest,
                         ::testing::Values(Engine::kSqlite, Engine::kPostgres), EngineName);

}  // namespace
}  // namespace numchart::testing
