/*
 * Tests how two persons' charts are compared. CompareRow turns one key's two values into a row
 * with sameness, sum and difference, and PairValue into an ordered pair of numbers. CombinedGrid
 * merges both full grids with fresh sums, and Compare builds rows, forecast and combined grid
 * together. PairTexts looks up texts for the pairs, own before shipped. ChartOf and Partner feed
 * real runs of the worked example and a partner into these.
 */
#include "comparison/Comparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "chart/ChartValues.h"
#include "document/ComparisonJson.h"
#include "run/Run.h"
#include "support/RecordingFrontEnd.h"
#include "texts/TextKeys.h"

namespace numchart {
namespace {

using Cells = std::array<std::vector<std::string>, 9>;
using Text = std::optional<std::string>;

// One row's inputs and expectations; sum and difference are nullopt where a row carries no single
// number.
struct RowCase {
  const char* key;
  const char* first;
  const char* second;
  bool same;
  Text sum;
  Text difference;
};

// Sums and differences are shown as a grid shows a sum: the masters are reduced too.
TEST(ComparedRows, SumAndDifferenceOfTheTwoNumbers) {
  // The leading number counts: "7(34)" against "7" adds 7+7=14, shown "5(14)", with difference 0,
  // yet the row is not the same because the texts differ. A result above 9 is shown as its digit
  // sum with the number in parentheses: 11+22=33 gives "6(33)" and 22-11=11 gives "2(11)". For
  // life cycles the number after the colon is used: 1+9=10 gives "1(10)", difference 8.
  const std::vector<RowCase> cases{
      {"personal_number", "4-Poriadok", "7-Skusenost", false, "2(11)", "3"},
      {"personal_number", "7-Skusenost", "7-Skusenost", true, "5(14)", "0"},
      {"karmic_sum", "7(34)", "7", false, "5(14)", "0"},
      {"soul_tarot", "11", "22", false, "6(33)", "2(11)"},
      {"soul_tarot", "22", "22", true, "8(44)", "0"},
      {"soul_tarot", "0", "9", false, "9", "9"},
      {"soul_tarot", "9", "9", true, "9(18)", "0"},
      {"life_cycles_1", "1. od r.1968 - 0r.: 1(10)", "1. od r.1990 - 0r.: 9", false, "1(10)", "8"},
      {"self_realisation_birth_surname", "", "", true, std::nullopt, std::nullopt},
      {"self_realisation_birth_surname", "", "5", false, std::nullopt, std::nullopt},
      {"challenges", "4,1,3,3", "4,1,3,3", true, std::nullopt, std::nullopt},
      {"zodiac", "Ryby", "Baran", false, std::nullopt, std::nullopt},
  };
  for (const RowCase& c : cases) {
    const ComparedRow row = CompareRow(*FindTextKey(c.key), c.first, c.second);
    EXPECT_EQ(row.key, c.key);
    EXPECT_EQ(row.values, (std::array<std::string, 2>{c.first, c.second}));
    EXPECT_EQ(row.same, c.same) << c.first << " " << c.second;
    EXPECT_EQ(row.sum, c.sum) << c.first << " " << c.second;
    EXPECT_EQ(row.difference, c.difference) << c.first << " " << c.second;
  }
}

// The pair orders the leading numbers by value, not as text, so 22 and 11 give "11-22"; an empty
// value on either side gives no pair.
TEST(ComparedRows, PairValueSmallerFirst) {
  const TextKey& key = *FindTextKey("personal_number");
  EXPECT_EQ(PairValue(CompareRow(key, "7-Skusenost", "4")), "4-7");
  EXPECT_EQ(PairValue(CompareRow(key, "4", "7-Skusenost")), "4-7");
  EXPECT_EQ(PairValue(CompareRow(key, "22", "11")), "11-22");
  EXPECT_EQ(PairValue(CompareRow(key, "0", "0")), "0-0");
  EXPECT_EQ(PairValue(CompareRow(key, "", "7")), std::nullopt);
}

GridValues Grid(std::string title, Cells cells) {
  GridValues grid;
  grid.title = std::move(title);
  grid.cells = std::move(cells);
  return grid;
}

ChartValues WithGrids(std::vector<GridValues> grids) {
  ChartValues values;
  values.grids = std::move(grids);
  return values;
}

struct GridCase {
  const char* what;
  ChartValues first;
  ChartValues second;
  Cells cells;
  GridSums sums;
};

// Worked out by hand from the digits' counts: columns 1-2-3, 4-5-6, 7-8-9, rows 3-6-9,
// 2-5-8, 1-4-7, diagonals 1-5-9, 3-5-7.
TEST(CombinedGrid, BothFullGridsMarksWithTheChartsSums) {
  // Index 0 holds the 1s and index 3 the 4s; the red mark on the 4s must not survive into the
  // combined grid.
  GridValues withRed =
      Grid("2. mriezka", {{{"1", "1", "0"}, {"2"}, {}, {"4", "4"}, {}, {}, {}, {}, {"9"}}});
  withRed.red[3] = 1;
  // In the last case the second chart has only a "1. mriezka", so the cells are the first chart's
  // alone. Its row 1-4-7 weighs 2 for the 1s plus 44 for the 4s, 46, whose digits add to 10 and
  // then to 1, shown "1(46)".
  const std::vector<GridCase> cases{
      {"a 2 each weigh 22, one person's two 4s 44; zero marks after the copies",
       WithGrids({Grid("1. mriezka", {{{"1"}, {"1"}, {"1"}}}), withRed}),
       WithGrids({Grid("2. mriezka", {{{"1", "0"}, {"2"}, {}, {}, {"5"}}})}),
       {{{"1", "1", "1", "0", "0"}, {"2", "2"}, {}, {"4", "4"}, {"5"}, {}, {}, {}, {"9"}}},
       {{"7(25)", "4(49)", "9"}, {"9", "9(27)", "2(47)"}, {"8(17)", "5"}}},
      {"two 2s each are four and weigh 8",
       WithGrids({Grid("2. mriezka", {{{}, {"2", "2"}}})}),
       WithGrids({Grid("2. mriezka", {{{}, {"2", "2"}}})}),
       {{{}, {"2", "2", "2", "2"}}},
       {{"8", "0", "0"}, {"0", "8", "0"}, {"0", "0"}}},
      {"a chart without the full grid adds nothing",
       WithGrids({Grid("2. mriezka", {{{"1", "1"}, {}, {}, {"4", "4"}}})}),
       WithGrids({Grid("1. mriezka", {{{"9"}}})}),
       {{{"1", "1"}, {}, {}, {"4", "4"}}},
       {{"2", "8(44)", "0"}, {"0", "0", "1(46)"}, {"2", "0"}}},
  };
  // Whatever the inputs, the combined grid carries the fixed title, no red marks and sums.
  for (const GridCase& c : cases) {
    const GridValues grid = CombinedGrid(c.first, c.second);
    EXPECT_EQ(grid.title, kCombinedGridTitle.caption);
    EXPECT_EQ(grid.cells, c.cells) << c.what;
    EXPECT_EQ(grid.red, (std::array<int, 9>{})) << c.what;
    EXPECT_TRUE(grid.hasSums);
    EXPECT_EQ(grid.sums, c.sums) << c.what;
  }
}

struct RunOfChart {
  ChartValues values;
  std::vector<ForecastYear> forecast;
};

// Uses a fresh context and recording front end on each call, with the year 2025 and the date
// "7.3.2025" passed in. The chart's values are read back from the recorded canvas calls under the
// run's label.
RunOfChart ChartOf(const RunFields& fields) {
  testing::RecordingFrontEnd frontEnd;
  RunContext context;
  const RunResult result = PerformRun(
      context, fields, {std::filesystem::current_path(), 2025, "7.3.2025", ""}, frontEnd);
  return {ValuesOfChart(frontEnd.canvas.Calls(), result.label), result.forecast};
}

// Born 12.3.1990, "JAN NOVAK", without a birth surname.
RunFields Partner() {
  RunFields fields = testing::WorkedExampleFields();
  fields.day = "12";
  fields.year = "1990";
  fields.birthSurname = "";
  return fields;
}

// The chart draws a full grid's sums by the same rule: alone, a person's combined grid is
// that grid without its red marks.
TEST(CombinedGrid, OnePersonAloneIsTheFullGridAsTheChartDrawsIt) {
  // Combined with an empty chart, the worked example's full grid must keep its cells and its sums.
  const RunOfChart run = ChartOf(testing::WorkedExampleFields());
  ASSERT_GE(run.values.grids.size(), 2u);
  const GridValues& full = run.values.grids[1];
  ASSERT_EQ(full.title, "2. mriezka");
  const GridValues combined = CombinedGrid(run.values, ChartValues());
  EXPECT_EQ(combined.cells, full.cells);
  EXPECT_EQ(combined.sums, full.sums);
}

TEST(Comparison, TwoPersonsWithTheSameFieldsCompareCleanly) {
  const RunOfChart first = ChartOf(testing::WorkedExampleFields());
  const RunOfChart second = ChartOf(testing::WorkedExampleFields());
  // Two runs of the same fields: every row is the same, each difference is "0", and a sum appears
  // exactly where a difference does.
  const Comparison comparison =
      Compare({first.values, first.forecast}, {second.values, second.forecast}, TextLibrary());
  std::size_t withNumbers = 0;
  for (const ComparedRow& row : comparison.rows) {
    EXPECT_TRUE(row.same) << row.key;
    if (row.difference) {
      ++withNumbers;
      EXPECT_EQ(*row.difference, "0") << row.key;
    }
    EXPECT_EQ(row.sum.has_value(), row.difference.has_value()) << row.key;
  }
  // More than 20 rows carry numbers, so the loop above does check differences.
  EXPECT_GT(withNumbers, 20u);
  ASSERT_EQ(comparison.forecast.size(), static_cast<std::size_t>(kForecastYears));
  for (const ComparedYear& year : comparison.forecast) {
    EXPECT_EQ(year.ages[0], year.ages[1]);
    EXPECT_EQ(year.yearlyVibrations[0], year.yearlyVibrations[1]);
    EXPECT_EQ(year.growthTarots[0], year.growthTarots[1]);
  }
  EXPECT_EQ(comparison.forecast.front().year, 2025);
  // 57 is 2025 less the worked example's birth year, 1968.
  EXPECT_EQ(comparison.forecast.front().ages[0], 57);
  // Each digit's cell of the combined grid holds both persons' copies, twice the first person's
  // count.
  for (std::size_t digit = 0; digit < 9; ++digit) {
    EXPECT_EQ(comparison.combinedGrid.cells[digit].size(),
              2 * first.values.grids[1].cells[digit].size());
  }
  // A default-constructed library yields no pair texts here.
  EXPECT_TRUE(comparison.interpretations.empty());
}

// A table with a column for each person's number: the forecast's own captions, first person first.
TEST(ComparedForecast, CaptionsAndNumbersOfBothPersonsSideBySide) {
  EXPECT_EQ(ComparedForecastCaptions(),
            (std::vector<std::string>{"Rok", "Vek 1.", "Vek 2.", "Rocna vibracia 1.",
                                      "Rocna vibracia 2.", "Tarot rastu 1.", "Tarot rastu 2."}));
  // The numbers follow the captions' order: year, both ages, both yearly vibrations, both growth
  // tarots.
  EXPECT_EQ(ComparedForecastNumbers({2025, {57, 41}, {3, 9}, {12, 18}}),
            (std::vector<std::int32_t>{2025, 57, 41, 3, 9, 12, 18}));
}

// Every key of the chart but the grid cells, in the order of the keys; "" where a chart
// does not show the row.
TEST(Comparison, RowsInTheKeysOrder) {
  const RunOfChart first = ChartOf(testing::WorkedExampleFields());
  const RunOfChart second = ChartOf(Partner());
  const std::vector<ComparedRow> rows = CompareRows(first.values, second.values);
  // 40 rows, with life_cycles_1 at index 28, pin the order of the keys.
  ASSERT_EQ(rows.size(), 40u);
  EXPECT_EQ(rows.front().key, "personal_number");
  EXPECT_EQ(rows[28].key, "life_cycles_1");
  EXPECT_EQ(rows.back().key, "challenges");
  const auto birthSurname = std::find_if(rows.begin(), rows.end(), [](const ComparedRow& row) {
    return row.key == "self_realisation_birth_surname";
  });
  ASSERT_NE(birthSurname, rows.end());
  // The partner has no birth surname, so this row has only the first value and no sum.
  EXPECT_NE(birthSurname->values[0], "");
  EXPECT_EQ(birthSurname->values[1], "");
  EXPECT_EQ(birthSurname->sum, std::nullopt);
}

// The third field stays empty; the fourth is the text looked up.
TextEntry EntryWithText(std::string key, std::string value, std::string text) {
  return {std::move(key), std::move(value), "", std::move(text)};
}

// Own texts first, then the shipped ones, each only for the pair exactly.
TEST(PairTexts, OwnThenShippedForThePairExactly) {
  const TextKey& personal = *FindTextKey("personal_number");
  const TextKey& soul = *FindTextKey("soul_tarot");
  const TextKey& cycle = *FindTextKey("life_cycles_2");
  // 11 and 3 give the pair "3-11" and the cycles 4(31) and 4 give "4-4". The zodiac row has no
  // number and so no pair, which is why the "" entry never matches.
  const std::vector<ComparedRow> rows{
      CompareRow(personal, "7-Skusenost", "4"),
      CompareRow(soul, "11", "3"),
      CompareRow(cycle, "2. od r.2006 - 38r.: 4(31)", "2. od r.1990 - 22r.: 4"),
      CompareRow(*FindTextKey("zodiac"), "Ryby", "Ryby"),
  };
  TextLibrary library;
  // The own "4" entry does not match the pair "4-7", so the shipped text is used; the own "3-11"
  // wins over the shipped one for the same pair.
  library.own = TextSet({EntryWithText("pair_soul_tarot", "3-11", "own soul"),
                         EntryWithText("pair_personal_number", "4", "own four")});
  library.shipped = TextSet({EntryWithText("pair_personal_number", "4-7", "shipped personal"),
                             EntryWithText("pair_soul_tarot", "3-11", "shipped soul"),
                             EntryWithText("pair_life_cycles_2", "4-4", "shipped cycle"),
                             EntryWithText("pair_zodiac", "", "never")});
  std::vector<std::tuple<std::string, std::string, std::string, std::string>> found;
  for (const Interpretation& text : PairTexts(rows, library)) {
    found.emplace_back(text.key, text.value, text.text, std::string(TextSourceName(text.source)));
  }
  const std::vector<std::tuple<std::string, std::string, std::string, std::string>> expected{
      {"pair_personal_number", "4-7", "shipped personal", "default"},
      {"pair_soul_tarot", "3-11", "own soul", "own"},
      {"pair_life_cycles_2", "4-4", "shipped cycle", "default"},
  };
  // Found in the rows' order, each with its source's name.
  EXPECT_EQ(found, expected);
}

// The object as written, against the schema in docs/ (checked by python3-jsonschema).
// The document as a whole is checked against its schema with numchart-cli --compare.
TEST(ComparisonJson, CarriesOwnPairTextsBothAgesAndNoSumWithoutANumber) {
  const RunOfChart first = ChartOf(testing::WorkedExampleFields());
  const RunOfChart second = ChartOf(Partner());
  TextLibrary library;
  const Comparison probe =
      Compare({first.values, first.forecast}, {second.values, second.forecast}, library);
  // A first comparison without texts yields the first row's pair value, so the own text matches
  // exactly that pair and must be the single interpretation.
  library.own = TextSet({EntryWithText("pair_personal_number", *PairValue(probe.rows[0]), "own")});
  const nlohmann::ordered_json json = ComparisonJson(
      Compare({first.values, first.forecast}, {second.values, second.forecast}, library));

  ASSERT_EQ(json.at("interpretations").size(), 1u);
  EXPECT_EQ(json.at("interpretations").at(0).at("source"), "own");
  EXPECT_EQ(json.at("rows").at(0).at("key"), "personal_number");
  // Ages 57 and 35: 2025 less 1968 and less 1990.
  EXPECT_EQ(json.at("forecast").at(0).at("ages"), nlohmann::ordered_json::array({57, 35}));
  const nlohmann::ordered_json& rows = json.at("rows");
  const auto birthSurname = std::find_if(rows.begin(), rows.end(), [](const auto& row) {
    return row.at("key") == "self_realisation_birth_surname";
  });
  ASSERT_NE(birthSurname, rows.end());
  EXPECT_TRUE(birthSurname->at("sum").is_null());
  EXPECT_FALSE(birthSurname->at("values").at(0).get<std::string>().empty());
}

}  // namespace
}  // namespace numchart
