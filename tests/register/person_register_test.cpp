#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "register/Person.h"
#include "register/PersonRegister.h"
#include "register/PostgresDatabase.h"
#include "register/RegisterEngines.h"
#include "register/SqliteDatabase.h"

namespace numchart::testing {
namespace {

PersonEntry Entry(std::string day, std::string month, std::string year, std::string name,
                  std::string birthSurname = "", std::string place = "", std::string note = "") {
  PersonEntry entry;
  entry.texts.day = std::move(day);
  entry.texts.month = std::move(month);
  entry.texts.year = std::move(year);
  entry.texts.name = std::move(name);
  entry.texts.birthSurname = std::move(birthSurname);
  entry.texts.place = std::move(place);
  entry.note = std::move(note);
  return entry;
}

std::vector<std::string> NamesOf(const std::vector<Person>& persons) {
  std::vector<std::string> names;
  for (const Person& person : persons) names.push_back(person.entry.texts.name);
  return names;
}

using PersonRegisterTest = RegisterTest;

TEST_P(PersonRegisterTest, KeepsTheTextsAsTypedAndWhenStored) {
  PersonEntry typed = Entry("07", "3", "1968", "Ján Novák", "Kráľ", "Nové Zámky", "prvá");
  typed.texts.hour = "14:30";
  PersonRegister persons = Open();
  const std::int64_t id = persons.Store(typed);

  const std::optional<Person> stored = Open().Get(id);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->entry.texts.day, "07");
  EXPECT_EQ(stored->entry.texts.name, "Ján Novák");
  EXPECT_EQ(stored->entry.texts.birthSurname, "Kráľ");
  EXPECT_EQ(stored->entry.texts.hour, "14:30");
  EXPECT_EQ(stored->entry.texts.place, "Nové Zámky");
  EXPECT_EQ(stored->entry.note, "prvá");
  EXPECT_EQ(stored->storedAt.size(), std::string("2025-03-07T10:15:00Z").size());
  EXPECT_EQ(stored->changedAt, stored->storedAt);
}

TEST_P(PersonRegisterTest, ADateNeverGivenStaysNeverGiven) {
  PersonEntry entry = Entry("7", "3", "1968", "jan novak");
  entry.texts.day.reset();
  const std::int64_t id = Open().Store(entry);
  EXPECT_FALSE(Open().Get(id)->entry.texts.day.has_value());
  EXPECT_NE(Open().Store(Entry("0", "3", "1968", "jan novak")), id) << "a day of 0 is given";
}

// The same chart is one entry: it keeps its id and takes the texts as now typed.
struct SameChartCase {
  const char* what;
  PersonEntry again;
  bool samePerson;
};

TEST_P(PersonRegisterTest, StoringTheSameChartAgainUpdatesItsEntry) {
  const std::vector<SameChartCase> cases{
      {"the same texts", Entry("7", "3", "1968", "jan novak", "kráľ"), true},
      {"leading zeros", Entry("07", "03", "01968", "jan novak", "kráľ"), true},
      {"a to z upper-cased, accents as typed", Entry("7", "3", "1968", "JAN NOVAK", "KRáľ"), true},
      {"accented letters upper-cased", Entry("7", "3", "1968", "jan novak", "KRÁĽ"), false},
      {"another day", Entry("8", "3", "1968", "jan novak", "kráľ"), false},
      {"another birth surname", Entry("7", "3", "1968", "jan novak", ""), false},
  };
  for (const SameChartCase& c : cases) {
    SetUp();
    PersonRegister persons = Open();
    const std::int64_t first = persons.Store(Entry("7", "3", "1968", "jan novak", "kráľ", "", "a"));
    PersonEntry again = c.again;
    again.note = "b";
    const std::int64_t second = persons.Store(again);
    EXPECT_EQ(second == first, c.samePerson) << c.what;
    EXPECT_EQ(persons.Find("").size(), c.samePerson ? 1u : 2u) << c.what;
    if (c.samePerson) {
      EXPECT_EQ(persons.Get(first)->entry.texts.name, c.again.texts.name) << c.what;
      EXPECT_EQ(persons.Get(first)->entry.note, "b") << c.what;
      EXPECT_EQ(persons.SameChart(c.again.texts)->id, first) << c.what;
    }
  }
}

TEST_P(PersonRegisterTest, FindsEveryWordFoldedForCaseAndDiacritics) {
  PersonRegister persons = Open();
  persons.Store({Entry("7", "3", "1968", "Ján Novák", "Kráľ", "Nitra", "klient od 2019"),
                 Entry("1", "1", "1990", "Eva Šťastná", "Nováková", "Žilina"),
                 Entry("2", "2", "1980", "Peter Kováč", "", "Košice", "50% zľava")});
  struct Search {
    const char* text;
    std::vector<std::string> found;  // sorted by name
  };
  const std::vector<Search> searches{
      {"", {"Eva Šťastná", "Ján Novák", "Peter Kováč"}},
      {"   ", {"Eva Šťastná", "Ján Novák", "Peter Kováč"}},
      {"novak", {"Eva Šťastná", "Ján Novák"}},
      {"NOVÁK", {"Eva Šťastná", "Ján Novák"}},
      {"stastna", {"Eva Šťastná"}},
      {"zilina eva", {"Eva Šťastná"}},
      {"jan kral nitra", {"Ján Novák"}},
      {"klient", {"Ján Novák"}},
      {"kovac kosice", {"Peter Kováč"}},
      {"50%", {"Peter Kováč"}},
      {"5_%", {}},
      {"novak kosice", {}},
      {"ján\nnovák", {"Ján Novák"}},
      {"xyz", {}},
  };
  for (const Search& search : searches) {
    EXPECT_EQ(NamesOf(persons.Find(search.text)), search.found) << '"' << search.text << '"';
  }
}

TEST_P(PersonRegisterTest, ARemovedPersonIsGoneAndItsIdUnknown) {
  PersonRegister persons = Open();
  const std::int64_t kept = persons.Store(Entry("7", "3", "1968", "jan novak"));
  const std::int64_t removed = persons.Store(Entry("1", "1", "1990", "eva mala"));
  EXPECT_TRUE(persons.Remove(removed));
  EXPECT_FALSE(persons.Remove(removed));
  EXPECT_FALSE(persons.Get(removed));
  EXPECT_EQ(NamesOf(persons.Find("")), std::vector<std::string>{"jan novak"});
  EXPECT_NE(persons.Store(Entry("1", "1", "1990", "eva mala")), removed) << "an id is given once";
  EXPECT_TRUE(persons.Get(kept));
}

TEST_P(PersonRegisterTest, ARegisterNotThereYetHoldsNobody) {
  PersonRegister persons = Open();
  EXPECT_TRUE(persons.Find("").empty());
  EXPECT_FALSE(persons.Get(1));
  EXPECT_FALSE(persons.SameChart(Entry("7", "3", "1968", "jan novak").texts));
  EXPECT_FALSE(persons.Remove(1));
  if (GetParam() == Engine::kSqlite) {
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(location_).parent_path()));
  }
}

TEST_P(PersonRegisterTest, StoresManyInOneGoMergingOnePersonTwice) {
  std::vector<PersonEntry> entries;
  for (int day = 1; day <= 28; ++day) {
    entries.push_back(Entry(std::to_string(day), "5", "1977", "osoba cislo" + std::to_string(day)));
  }
  entries.push_back(Entry("01", "5", "1977", "OSOBA CISLO1", "", "", "ta ista"));
  const std::vector<std::int64_t> ids = Open().Store(entries);
  ASSERT_EQ(ids.size(), entries.size());
  EXPECT_EQ(ids.back(), ids.front());
  EXPECT_EQ(Open().Find("").size(), 28u);
  EXPECT_EQ(Open().Get(ids.front())->entry.note, "ta ista");
}

TEST_P(PersonRegisterTest, WritersOnOneRegisterEachWaitTheirTurn) {
  Open().Store(Entry("1", "1", "1901", "prva osoba"));
  constexpr int kWriters = 4;
  constexpr int kEach = 25;
  std::vector<std::thread> writers;
  for (int writer = 0; writer < kWriters; ++writer) {
    writers.emplace_back([&, writer] {
      PersonRegister persons = Open();
      for (int i = 0; i < kEach; ++i) {
        persons.Store(Entry(std::to_string(1 + i % 28), std::to_string(1 + writer), "1950",
                            "pisar " + std::to_string(writer) + " " + std::to_string(i)));
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(Open().Find("").size(), 1u + kWriters * kEach);
}

// Each value goes to the parameter of its number, wherever the query first names it.
TEST_P(PersonRegisterTest, BindsEachParameterByItsNumberOnBothEngines) {
  Open().Store(Entry("7", "3", "1968", "jan novak"));
  const std::unique_ptr<RegisterDatabase> database =
      GetParam() == Engine::kSqlite
          ? std::unique_ptr<RegisterDatabase>(std::make_unique<SqliteDatabase>(location_))
          : std::make_unique<PostgresDatabase>(location_);
  const std::vector<SqlRow> rows =
      database->Query("SELECT name, $1 FROM numchart_persons WHERE year = $3 AND name = $2",
                      {"a", "jan novak", "1968"});
  EXPECT_EQ(rows, (std::vector<SqlRow>{{"jan novak", "a"}}));
}

INSTANTIATE_TEST_SUITE_P(Engines, PersonRegisterTest,
                         ::testing::Values(Engine::kSqlite, Engine::kPostgres), EngineName);

}  // namespace
}  // namespace numchart::testing
