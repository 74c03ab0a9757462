// How much of what charts show the shipped set explains: a few hundred persons made up
// deterministically (born 1900 to 2050, names from one letter to thirty, with and without a
// birth surname and an hour), each run as the program runs it; for every key texts are written
// for, the share of shown values that find a shipped text, by the value or by its number.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "chart/ChartValues.h"
#include "comparison/ComparedRows.h"
#include "records/RunContext.h"
#include "run/Run.h"
#include "support/FileTestSupport.h"
#include "support/RecordingFrontEnd.h"
#include "texts/ChartTextValues.h"
#include "texts/TextMatching.h"
#include "texts/TextsFile.h"

namespace numchart {
namespace {

constexpr std::size_t kPersons = 300;
constexpr double kGoal = 0.95;

// The rows people compare first: every pair of their numbers has a text.
constexpr std::array<std::string_view, 4> kComparedFirst{"personal_number", "soul_tarot", "zodiac",
                                                         "chinese_year"};

// Syllables of Slovak names, windows-1250 ("\x8A" is "S" with a caron, "\x8E" "Z" with one).
constexpr std::array<std::string_view, 16> kSyllables{"JA",
                                                      "NO",
                                                      "VAK",
                                                      "MA",
                                                      "RI",
                                                      "\x8A"
                                                      "TE",
                                                      "FAN",
                                                      "KO",
                                                      "VA",
                                                      "LU",
                                                      "BO",
                                                      "MIR",
                                                      "\x8E"
                                                      "U",
                                                      "ZA",
                                                      "Q",
                                                      "XY"};

class PersonMaker {
 public:
  RunFields Next() {
    RunFields fields;
    const int year = Between(1900, 2050);
    const int month = Between(1, 12);
    fields.day = std::to_string(Between(1, DaysIn(month, year)));
    fields.month = std::to_string(month);
    fields.year = std::to_string(year);
    fields.fullName = Name(Between(1, 10)) + " " + Name(Between(1, 10));
    if (Between(0, 9) < 4) fields.birthSurname = Name(Between(1, 10));
    if (Between(0, 9) < 6) {
      fields.hour = std::to_string(Between(0, 23)) + ":" + std::to_string(Between(10, 59));
    }
    if (Between(0, 1) == 0) fields.forecastYear = std::to_string(Between(1950, 2100));
    return fields;
  }

 private:
  // The raw numbers of minstd_rand are the same on every library; its distributions are not.
  int Between(int low, int high) {
    return low + static_cast<int>(random_() % static_cast<std::uint32_t>(high - low + 1));
  }

  static int DaysIn(int month, int year) {
    constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kDays[static_cast<std::size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
  }

  // A name of that many syllables: from one letter ("Q") to thirty.
  std::string Name(int syllables) {
    std::string name;
    for (int i = 0; i < syllables; ++i) {
      name +=
          kSyllables[static_cast<std::size_t>(Between(0, static_cast<int>(kSyllables.size()) - 1))];
    }
    return name;
  }

  std::minstd_rand random_{20251};
};

struct Tally {
  std::size_t shown = 0;
  std::size_t explained = 0;
  std::set<std::string> unexplained;
};

class ShippedTextsCoverage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const TextsFileReading reading = ReadTextsFile(testing::ReadWholeFile(
        std::filesystem::path(NUMCHART_SOURCE_DIR) / "data" / "texts" / "sk.json"));
    ASSERT_TRUE(reading.problems.empty()) << reading.problems.front();
    shipped_ = new TextSet(reading.file.entries);
    charts_ = new std::vector<ChartOfPerson>(RunPersons());
  }
  static void TearDownTestSuite() {
    delete shipped_;
    delete charts_;
  }

  struct ChartOfPerson {
    ChartValues values;
    std::vector<ForecastYear> forecast;
  };

  static std::vector<ChartOfPerson> RunPersons() {
    // The run's short-lived files; no test is running yet to name a folder after.
    const std::filesystem::path directory =
        std::filesystem::current_path() / "ShippedTextsCoverage";
    std::filesystem::create_directories(directory);
    PersonMaker maker;
    std::vector<ChartOfPerson> charts;
    for (std::size_t i = 0; i < kPersons; ++i) {
      testing::RecordingFrontEnd frontEnd;
      RunContext context;
      const RunResult result =
          PerformRun(context, maker.Next(), {directory, 2025, "7.3.2025", "2025-03-07"}, frontEnd);
      if (result.refused) continue;
      charts.push_back({ValuesOfChart(frontEnd.canvas.Calls(), result.label), result.forecast});
    }
    return charts;
  }

  // A list of numbers ("20,8,6") is explained when each of its numbers is.
  static bool Explained(const ChartTextValue& value) {
    if (value.key->rule != NumberRule::kEachNumber) {
      return !Interpret(std::span(&value, 1), TextSet(), *shipped_).empty();
    }
    std::istringstream numbers(value.value);
    for (std::string number; std::getline(numbers, number, ',');) {
      const ChartTextValue alone{value.key, number, value.year};
      if (Interpret(std::span(&alone, 1), TextSet(), *shipped_).empty()) return false;
    }
    return true;
  }

  static void Count(std::map<std::string, Tally>& tallies, const ChartTextValue& value) {
    Tally& tally = tallies[value.key->name];
    ++tally.shown;
    if (Explained(value)) {
      ++tally.explained;
    } else {
      tally.unexplained.insert(value.value);
    }
  }

  static void ExpectGoalMet(const std::map<std::string, Tally>& tallies) {
    for (const auto& [key, tally] : tallies) {
      const double share = static_cast<double>(tally.explained) / static_cast<double>(tally.shown);
      std::cout << key << ": " << tally.explained << " of " << tally.shown << " ("
                << static_cast<int>(share * 1000.0) / 10.0 << " %)\n";
      std::string missing;
      for (const std::string& value : tally.unexplained) missing += " \"" + value + "\"";
      EXPECT_GE(share, kGoal) << key << " lacks texts for" << missing;
    }
  }

  static TextSet* shipped_;
  static std::vector<ChartOfPerson>* charts_;
};

TextSet* ShippedTextsCoverage::shipped_ = nullptr;
std::vector<ShippedTextsCoverage::ChartOfPerson>* ShippedTextsCoverage::charts_ = nullptr;

TEST_F(ShippedTextsCoverage, NearlyEveryPersonIsCharted) {
  EXPECT_GE(charts_->size(), kPersons * 9 / 10);
}

TEST_F(ShippedTextsCoverage, EveryKeyExplainsNearlyAllItsShownValues) {
  std::map<std::string, Tally> tallies;
  for (const ChartOfPerson& chart : *charts_) {
    for (const ChartTextValue& value : ChartTextValues(chart.values, chart.forecast)) {
      Count(tallies, value);
    }
  }
  for (const TextKey& key : TextKeys()) {
    if (key.name.starts_with(kPairKeyOpening)) continue;
    EXPECT_TRUE(tallies.contains(key.name)) << key.name << " was never shown";
  }
  ExpectGoalMet(tallies);
}

// Each person beside the next one, as the comparison pairs them.
TEST_F(ShippedTextsCoverage, ThePairsComparedFirstHaveTexts) {
  std::map<std::string, Tally> tallies;
  for (std::size_t i = 0; i + 1 < charts_->size(); ++i) {
    for (const ComparedRow& row : CompareRows((*charts_)[i].values, (*charts_)[i + 1].values)) {
      const std::optional<std::string> pair = PairValue(row);
      if (!pair || std::find(kComparedFirst.begin(), kComparedFirst.end(), row.key) ==
                       kComparedFirst.end()) {
        continue;
      }
      Count(tallies, {FindTextKey(PairKey(row.key)), *pair, std::nullopt});
    }
  }
  EXPECT_EQ(tallies.size(), kComparedFirst.size());
  ExpectGoalMet(tallies);
}

}  // namespace
}  // namespace numchart
