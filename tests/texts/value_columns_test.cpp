/*
 * Tests the table of value columns. Each ValueColumn has a key, a caption, an optional text rule,
 * a grid number, a part, and a read function that takes its value from ChartValues.
 * EveryValueShown fills every part of a chart with values that can be told apart, so each column's
 * read can be checked against the value it should return. The text keys must be exactly the
 * columns that have a text rule, in the table's order, followed by the forecast keys.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "chart/ChartLayout.h"
#include "chart/ValueRows.h"
#include "texts/ValueColumns.h"

namespace numchart {
namespace {

// A chart that shows every value, each told apart from the others.
ChartValues EveryValueShown() {
  // Each row's value is "row " plus its key, so reading a row column shows which row it came from.
  ChartValues values;
  for (const ValueRow& row : kValueRows) {
    values.rows.push_back({row.name.key, "row " + std::string(row.name.key)});
  }
  values.lifeCycles = {"1. od r.1997 - 29r.: 1(10)", "c2", "c3", "c4"};
  values.triangle = {"6(24)", "d", "y", {"p1", "p2", "p3", "p4"}};
  values.challenges = "4,1,3,3";
  for (const std::string_view title : kDigitGrids.titles) {
    GridValues& grid = values.grids.emplace_back();
    grid.title = std::string(title);
    // Index 4 is the cell of digit 5, so grid2_5 reads "550". grid2_4 reads "" because its cell is
    // empty.
    grid.cells[4] = {"5", "5", "0"};
    // grid1_red_5 reads "2", and unset red counts such as grid1_red_1 read "0".
    grid.red[4] = 2;
    grid.hasSums = true;
    grid.sums = {{"s1", "s2", "s3"}, {"r1", "r2", "r3"}, {"d1", "d2"}};
  }
  return values;
}

// Captions may repeat: the chart calls three elements "Nemenny zivel".
TEST(ValueColumnsTest, EveryKeyOnceAndFoundAgain) {
  std::set<std::string> keys;
  for (const ValueColumn& column : ValueColumns()) {
    // Keys must be unique, though captions may repeat, and finding a key must return that very
    // column.
    EXPECT_TRUE(keys.insert(column.key).second) << column.key;
    EXPECT_FALSE(column.caption.ends_with(':')) << column.caption;
    EXPECT_EQ(FindValueColumn(column.key), &column);
    // A grid number is set exactly for keys starting with "grid". Every such column except a
    // grid's title lies inside the grid.
    EXPECT_EQ(column.grid != 0, column.key.starts_with("grid")) << column.key;
    EXPECT_EQ(InsideAGrid(column.part), column.grid != 0 && !column.key.ends_with("_title"))
        << column.key;
  }
  EXPECT_EQ(FindValueColumn("grid5_1"), nullptr);
  EXPECT_EQ(FindValueColumn("forecast_pinnacle"), nullptr);
}

// The texts' keys are the columns a text explains, in the table's order, then the forecast's.
TEST(ValueColumnsTest, TheTextKeysAreTheColumnsTextsExplain) {
  std::size_t position = 0;
  for (const ValueColumn& column : ValueColumns()) {
    // A column without a text rule must have no text key, and one with a rule must be the next
    // text key, with the same rule.
    if (!column.textRule) {
      EXPECT_EQ(FindTextKey(column.key), nullptr) << column.key;
      continue;
    }
    ASSERT_EQ(TextKeys()[position].name, column.key);
    EXPECT_EQ(TextKeys()[position].rule, *column.textRule) << column.key;
    ++position;
  }
  for (const ForecastColumn* column : ForecastColumnsWithTexts()) {
    // The forecast's text keys follow the columns', and mapping a key back must give the same
    // forecast column.
    EXPECT_EQ(TextKeys()[position++].name, ForecastTextKey(*column));
    EXPECT_EQ(ForecastColumnOfKey(ForecastTextKey(*column)), column);
  }
  EXPECT_EQ(ForecastColumnOfKey("forecast_age"), nullptr);
  EXPECT_EQ(ForecastColumnOfKey("pinnacle"), nullptr);
}

// Every column reads a value of a chart that shows them all, and nothing of one that shows none.
TEST(ValueColumnsTest, EveryColumnReadsItsValue) {
  const ChartValues shown = EveryValueShown();
  for (const ValueColumn& column : ValueColumns()) {
    // Every column must read something from a full chart and nothing at all from an empty
    // ChartValues.
    EXPECT_TRUE(column.read(shown).has_value()) << column.key;
    EXPECT_FALSE(column.read(ChartValues{}).has_value()) << column.key;
  }
  const struct {
    const char* key;
    const char* value;
  } cases[] = {
      {"title", "row title"},
      {"growth_tarot", "row growth_tarot"},
      {"life_cycles_1", "1. od r.1997 - 29r.: 1(10)"},
      {"life_cycles_4", "c4"},
      {"month_base", "6(24)"},
      {"year_base", "y"},
      {"pinnacles_4", "p4"},
      {"challenges", "4,1,3,3"},
      {"grid4_title", "3. za slobodna"},
      {"grid2_5", "550"},
      {"grid2_4", ""},
      {"grid1_red_5", "2"},
      {"grid1_red_1", "0"},
      {"grid2_column_sums_3", "s3"},
      {"grid1_row_sums_1", "r1"},
      {"grid2_diagonal_sums_2", "d2"},
  };
  for (const auto& c : cases) EXPECT_EQ(FindValueColumn(c.key)->read(shown), c.value) << c.key;
  EXPECT_EQ(FindValueColumn("grid3_column_sums_1"), nullptr) << "grids 3 and 4 have no sums";
}

// A chart drawn in part: a life cycle, a point of the triangle or a grid not drawn reads nothing.
TEST(ValueColumnsTest, WhatTheChartDoesNotShowReadsNothing) {
  ChartValues values = EveryValueShown();
  // Leaves two life cycles, no day base and three grids.
  values.lifeCycles.resize(2);
  values.triangle.dayBase.clear();
  values.grids.erase(values.grids.begin() + 3);
  for (const char* key : {"life_cycles_3", "day_base", "grid4_title", "grid4_5", "grid4_red_5"}) {
    EXPECT_EQ(FindValueColumn(key)->read(values), std::nullopt) << key;
  }
  // grid3_5 still reads its value after the fourth grid is removed.
  EXPECT_EQ(FindValueColumn("grid3_5")->read(values), "550");
}

TEST(ValueColumnsTest, Captions) {
  const struct {
    const char* key;
    const char* caption;
  } cases[] = {
      {"personal_number", "Osobnostne cislo"},
      {"self_realisation_birth_surname", "Cislo sebarealizacie sl."},
      {"life_cycles_2", "2. zivotny cyklus"},
      {"day_base", "Zaklad dna"},
      {"pinnacles_3", "3. vrchol"},
      {"challenges", "Uskalia"},
      {"grid4_7", "3. za slobodna, cislo 7"},
      {"grid1_diagonal_sums_1", "1. mriezka, sucet 1-5-9"},
  };
  // Grid cells and sums are captioned with their grid's title followed by the cell or sum they
  // name.
  for (const auto& c : cases) EXPECT_EQ(FindValueColumn(c.key)->caption, c.caption) << c.key;
}

}  // namespace
}  // namespace numchart
