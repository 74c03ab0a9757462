/*
 * Tests how chart values are matched to interpretation texts. Interpret takes ChartTextValue items
 * plus an own and a shipped TextSet, and returns Interpretations. The cases show the order it
 * follows: the value as shown, then the number read from it, with own texts before shipped ones.
 * TextsInForce merges the two sets for listing. ChartTextValues flattens a ChartValues and a
 * forecast into key and value pairs. The last test draws a full run through a RecordingFrontEnd,
 * reads the chart back from the canvas calls with ValuesOfChart, and interprets it end to end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "run/Run.h"
#include "support/RecordingFrontEnd.h"
#include "texts/ChartTextValues.h"
#include "texts/TextMatching.h"

namespace numchart {
namespace {

using Entries = std::vector<TextEntry>;

// The title and text are built from the key and value, so a result shows which entry it came from:
// Entry("karma", "34") gives the title "nadpis 34" and the text "karma=34".
TextEntry Entry(std::string key, std::string value) {
  return {key, value, "nadpis " + value, key + "=" + value};
}

// One value shown under one key, the entries offered to it, and the entry value expected to match,
// or nullopt when no text should apply; source stays kDefault unless an own entry is expected to
// win.
struct MatchCase {
  const char* what;
  const char* key;
  const char* shown;
  Entries own;
  Entries shipped;
  std::optional<std::string> matched;  // nothing: no text applies
  TextSource source = TextSource::kDefault;
};

// Wraps the shown string as a single ChartTextValue with no forecast year and interprets it alone.
// An unknown key is recorded as a failure rather than stopping the test.
std::optional<Interpretation> Match(const MatchCase& c) {
  const TextKey* key = FindTextKey(c.key);
  if (key == nullptr) ADD_FAILURE() << c.key;
  const ChartTextValue value{key, c.shown, std::nullopt};
  const std::vector<Interpretation> found =
      Interpret({&value, 1}, TextSet(c.own), TextSet(c.shipped));
  if (found.empty()) return std::nullopt;
  // Every case here expects at most one result per value; the Saturn's cross test below is where
  // one value yields several.
  EXPECT_EQ(found.size(), 1u) << c.what;
  return found.front();
}

// Worked orders from the cases: "7-Skusenost" matches the shipped "7-Skusenost" before "7". "34"
// does not match "3", because a number is all of its digits. In "1. od r.1997 - 29r.: 1(10)" the
// ordinal 1 never counts, only "1(10)" and then "1". In the grid cell "110" the zero marks drop,
// so it matches "11" but not "1". An own "7" wins over a shipped "7-Skusenost".
TEST(TextMatching, TheValueFirstThenItsNumberOwnTextsBeforeShippedOnes) {
  const MatchCase cases[] = {
      {"the value itself", "karmic_sum", "7(34)", {}, {Entry("karmic_sum", "7(34)")}, "7(34)"},
      {"the value before its number",
       "personal_number",
       "7-Skusenost",
       {},
       {Entry("personal_number", "7"), Entry("personal_number", "7-Skusenost")},
       "7-Skusenost"},
      {"number before (", "karmic_sum", "7(34)", {}, {Entry("karmic_sum", "7")}, "7"},
      {"number before -",
       "personal_number",
       "7-Skusenost",
       {},
       {Entry("personal_number", "7")},
       "7"},
      {"number before a blank", "outer_tarot", "7 - r.1978", {}, {Entry("outer_tarot", "7")}, "7"},
      {"two digits",
       "compensating_number_birth_surname",
       "22(22)",
       {},
       {Entry("compensating_number_birth_surname", "2"),
        Entry("compensating_number_birth_surname", "22")},
       "22"},
      {"the year of change's number is the age",
       "year_of_change",
       "r.1997, 29r.",
       {},
       {Entry("year_of_change", "1997"), Entry("year_of_change", "29")},
       "29"},
      {"the year is no number of the change",
       "year_of_change",
       "r.1997, 29r.",
       {},
       {Entry("year_of_change", "1997"), Entry("year_of_change", "2")},
       std::nullopt},
      {"digits before a letter are no number",
       "tree",
       "7a",
       {},
       {Entry("tree", "7")},
       std::nullopt},
      {"a number is all its digits", "karma", "34", {}, {Entry("karma", "3")}, std::nullopt},
      {"a word", "tree", "Lipa", {}, {Entry("tree", "Lipa")}, "Lipa"},
      {"another key's text", "personal_number", "7", {}, {Entry("soul_tarot", "7")}, std::nullopt},
      {"an empty value's text on a value",
       "personal_number",
       "7",
       {},
       {Entry("personal_number", "")},
       std::nullopt},
      {"a life cycle as shown",
       "life_cycles_1",
       "1. od r.1997 - 29r.: 1(10)",
       {},
       {Entry("life_cycles_1", "1. od r.1997 - 29r.: 1(10)"), Entry("life_cycles_1", "1(10)")},
       "1. od r.1997 - 29r.: 1(10)"},
      {"a life cycle's number after the colon",
       "life_cycles_1",
       "1. od r.1997 - 29r.: 1(10)",
       {},
       {Entry("life_cycles_1", "1"), Entry("life_cycles_1", "1(10)")},
       "1(10)"},
      {"then that number's digits",
       "life_cycles_1",
       "1. od r.1997 - 29r.: 1(10)",
       {},
       {Entry("life_cycles_1", "1")},
       "1"},
      {"a life cycle's ordinal is not its number",
       "life_cycles_3",
       "3. od r.2015 - 47r.: 5",
       {},
       {Entry("life_cycles_3", "3")},
       std::nullopt},
      {"a grid cell's marks", "grid2_1", "111", {}, {Entry("grid2_1", "111")}, "111"},
      {"a grid cell without its zero marks", "grid1_1", "110", {}, {Entry("grid1_1", "11")}, "11"},
      {"zero marks are no digit", "grid1_1", "110", {}, {Entry("grid1_1", "1")}, std::nullopt},
      {"a cell of zero marks as shown", "grid1_2", "0", {}, {Entry("grid1_2", "0")}, "0"},
      {"a cell of zero marks is not empty",
       "grid1_2",
       "0",
       {},
       {Entry("grid1_2", "")},
       std::nullopt},
      {"an empty cell", "grid2_5", "", {}, {Entry("grid2_5", ""), Entry("grid2_5", "5")}, ""},
      {"a forecast's pinnacle",
       "forecast_pinnacle",
       "9(27)",
       {},
       {Entry("forecast_pinnacle", "9")},
       "9"},
      {"an own value",
       "personal_number",
       "7-Skusenost",
       {Entry("personal_number", "7-Skusenost")},
       {Entry("personal_number", "7-Skusenost")},
       "7-Skusenost",
       TextSource::kOwn},
      {"an own number before a shipped value",
       "personal_number",
       "7-Skusenost",
       {Entry("personal_number", "7")},
       {Entry("personal_number", "7-Skusenost")},
       "7",
       TextSource::kOwn},
      {"shipped where the own texts have none",
       "personal_number",
       "7-Skusenost",
       {Entry("personal_number", "8"), Entry("soul_tarot", "7")},
       {Entry("personal_number", "7")},
       "7"},
      {"an own life cycle's number before a shipped one as shown",
       "life_cycles_4",
       "4. od r.2024 - 56r.: 9(27)",
       {Entry("life_cycles_4", "9")},
       {Entry("life_cycles_4", "4. od r.2024 - 56r.: 9(27)")},
       "9",
       TextSource::kOwn},
  };
  for (const MatchCase& c : cases) {
    const std::optional<Interpretation> found = Match(c);
    // ASSERT stops at the first case whose presence of a match is wrong, so the dereferences of
    // found and c.matched below are reached only when both hold a value.
    ASSERT_EQ(found.has_value(), c.matched.has_value()) << c.what;
    if (!found) continue;
    EXPECT_EQ(found->matched, *c.matched) << c.what;
    EXPECT_EQ(found->source, c.source) << c.what;
    EXPECT_EQ(found->key, c.key) << c.what;
    EXPECT_EQ(found->value, c.shown) << c.what;
    // Title and text are checked against the matched value rather than the shown one, which proves
    // the returned entry is the one whose value matched.
    EXPECT_EQ(found->title, "nadpis " + *c.matched) << c.what;
    EXPECT_EQ(found->text, std::string(c.key) + "=" + *c.matched) << c.what;
  }
}

// Saturn's cross is read number by number where no text is written for the whole of it.
TEST(TextMatching, SaturnsCrossHasATextForEachOfItsNumbers) {
  // Saturn's cross is looked up by name; the loop below uses it for every case.
  const TextKey* cross = FindTextKey("saturns_cross");
  ASSERT_NE(cross, nullptr);
  // The shipped texts cover the numbers 2, 8, 11, 5 and 0 only, so 6 and 3 in the cases never get
  // a text.
  const TextSet shipped({Entry("saturns_cross", "2"), Entry("saturns_cross", "8"),
                         Entry("saturns_cross", "11"), Entry("saturns_cross", "5"),
                         Entry("saturns_cross", "0")});
  // Each case is the cross as shown, the own entries, and the entry values expected in the order
  // results come out. An empty list means no result at all.
  const struct {
    const char* shown;
    Entries own;
    std::vector<std::string> matched;
  } cases[] = {
      {"20,8,6", {}, {"2", "8"}},                                  // 20 reduced, 6 has none
      {"29,2,20", {}, {"11", "2"}},                                // the master kept; 2 once
      {"5", {}, {"5"}},                                            // one sum alone
      {"5,0,3", {}, {"5", "0"}},                                   // an empty arm
      {"20,8,6", {Entry("saturns_cross", "20")}, {"20", "8"}},     // the number as shown first
      {"20,8,6", {Entry("saturns_cross", "20,8,6")}, {"20,8,6"}},  // a text of the whole
      {"20,x,6", {}, {}},                                          // no list of numbers
      {"99999999999,8", {}, {}},
  };
  for (const auto& c : cases) {
    const ChartTextValue value{cross, c.shown, std::nullopt};
    std::vector<std::string> matched;
    // Each number of the list yields its own Interpretation, but each one still carries the whole
    // shown value, as the next check requires.
    for (const Interpretation& found : Interpret({&value, 1}, TextSet(c.own), shipped)) {
      EXPECT_EQ(found.value, c.shown);
      matched.push_back(found.matched);
    }
    // Worked example: "29,2,20" gives "11" and then "2". 29 becomes 11, the master number that is
    // kept. 2 matches, and 20, which also reduces to 2, does not add a second "2". An over-long
    // number such as 99999999999 leaves the whole list unread, so even 8 gets no text.
    EXPECT_EQ(matched, c.matched) << c.shown;
  }
}

// What --list-texts and an export of all texts show: the own texts and the shipped ones they
// do not hide, in the keys' order, each key's values as numbers.
TEST(TextMatching, TheTextsInForce) {
  // The own "7-Skusenost" and "7" entries match shipped ones by key and value, so they hide them
  // and are listed as own.
  const TextSet own({Entry("soul_tarot", "7"), Entry("personal_number", "10"),
                     Entry("personal_number", "7-Skusenost")});
  const TextSet shipped({Entry("personal_number", "7-Skusenost"), Entry("personal_number", "2"),
                         Entry("forecast_pinnacle", "9"), Entry("soul_tarot", "7"),
                         Entry("personal_number", "7")});
  std::vector<std::tuple<std::string, std::string, TextSource>> listed;
  for (const TextInForce& text : TextsInForce(own, shipped)) {
    listed.emplace_back(text.entry->key, text.entry->value, text.source);
  }
  // Keys follow the text keys' order, not the input order. Values go by number: 2, 7, 7-Skusenost,
  // 10. A textual sort would put "10" before "2", and here "10" comes last.
  const std::vector<std::tuple<std::string, std::string, TextSource>> expected{
      {"personal_number", "2", TextSource::kDefault},
      {"personal_number", "7", TextSource::kDefault},
      {"personal_number", "7-Skusenost", TextSource::kOwn},
      {"personal_number", "10", TextSource::kOwn},
      {"soul_tarot", "7", TextSource::kOwn},
      {"forecast_pinnacle", "9", TextSource::kDefault},
  };
  EXPECT_EQ(listed, expected);
}

// A chart with a few rows, one life cycle, grids 1 and 3 (2 and 4 blanked), a forecast of
// two years, the second before the first period.
ChartValues SmallChart() {
  // The title and date stamp rows appear in no expected pair below, so they give no text values.
  // Empty triangle points are skipped as well.
  ChartValues values;
  values.rows = {{"title", "7.3.1968 - JAN NOVAK"},
                 {"date_stamp", "7.3.2025"},
                 {"personal_number", "7-Skusenost"},
                 {"tree", "Lipa"}};
  values.lifeCycles = {"1. od r.1997 - 29r.: 1(10)"};
  // Only the month base "3" and the first pinnacle "1" are filled, and they appear as month_base
  // and pinnacles_1.
  values.triangle = {"3", "", "", {"1", "", "", ""}};
  values.challenges = "4,1,3,3";
  GridValues first;
  first.title = "1. mriezka";
  // A cell's marks are joined into one value: {"1", "1", "0"} reads as "110" for grid1_1.
  first.cells[0] = {"1", "1", "0"};
  first.cells[2] = {"3"};
  GridValues third;
  third.title = "3. mriezka";
  // Only two grids are drawn; in the expected list the second shows up under grid3 keys and no
  // grid2 key appears.
  values.grids = {first, third};
  return values;
}

std::vector<ForecastYear> SmallForecast() {
  // The second year has no pinnacle. The fourth and fifth fields never show up among the text
  // values below.
  return {{2025, 1, 10, 57, 4, "9(27)"}, {2026, 2, 11, 58, std::nullopt, std::nullopt}};
}

std::vector<std::pair<std::string, std::string>> KeysAndValues(
    const std::vector<ChartTextValue>& values) {
  std::vector<std::pair<std::string, std::string>> pairs;
  // Reduces each value to its key's name and shown string, so one vector comparison checks both
  // order and content.
  for (const ChartTextValue& value : values) pairs.emplace_back(value.key->name, value.value);
  return pairs;
}

TEST(ChartTextValues, WhatTheChartShowsInTheKeysOrderThenTheForecastYearByYear) {
  const std::vector<ChartTextValue> values = ChartTextValues(SmallChart(), SmallForecast());
  std::vector<std::pair<std::string, std::string>> expected{
      {"personal_number", "7-Skusenost"},
      {"tree", "Lipa"},
      {"life_cycles_1", "1. od r.1997 - 29r.: 1(10)"},
      {"month_base", "3"},
      {"pinnacles_1", "1"},
      {"challenges", "4,1,3,3"},
      {"grid1_1", "110"},
      {"grid1_2", ""},
      {"grid1_3", "3"}};
  // Cells 4 to 9 of a drawn grid appear with empty values rather than being left out, so an empty
  // cell's text can still reach them.
  for (const char* digit : {"4", "5", "6", "7", "8", "9"}) {
    expected.emplace_back(std::string("grid1_") + digit, "");
  }
  for (const char* digit : {"1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
    expected.emplace_back(std::string("grid3_") + digit, "");
  }
  // The forecast follows the chart, year by year: vibration, growth tarot, then the pinnacle where
  // a year has one.
  expected.insert(expected.end(), {{"forecast_yearly_vibration", "1"},
                                   {"forecast_growth_tarot", "10"},
                                   {"forecast_pinnacle", "9(27)"},
                                   {"forecast_yearly_vibration", "2"},
                                   {"forecast_growth_tarot", "11"}});
  EXPECT_EQ(KeysAndValues(values), expected);
  EXPECT_EQ(values[0].year, std::nullopt);
  // The third value from the end is 2025's pinnacle. Only forecast values carry a year; chart
  // values carry none.
  EXPECT_EQ(values[values.size() - 3].year, 2025);
  EXPECT_EQ(values.back().year, 2026);
}

// A blanked grid's cells have no value, so an empty cell's text does not reach them.
TEST(ChartTextValues, ABlankedGridGetsNoText) {
  // The entry for grid2_5 finds no value, since grid 2 is not drawn. grid3_5 is drawn and empty,
  // so its "" text applies. grid1_1's "110" takes the "11" text.
  const TextSet shipped({Entry("grid2_5", ""), Entry("grid3_5", ""), Entry("grid1_1", "11")});
  const std::vector<ChartTextValue> values = ChartTextValues(SmallChart(), {});
  const std::vector<Interpretation> found = Interpret(values, TextSet(), shipped);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].key, "grid1_1");
  EXPECT_EQ(found[0].value, "110");
  EXPECT_EQ(found[0].matched, "11");
  EXPECT_EQ(found[1].key, "grid3_5");
  EXPECT_EQ(found[1].value, "");
}

// The worked example as a run draws it, read with a few texts of each kind.
TEST(TextMatching, TheWorkedExample) {
  testing::RecordingFrontEnd frontEnd;
  RunContext context;
  const RunResult result =
      PerformRun(context, testing::WorkedExampleFields(),
                 {std::filesystem::current_path(), 2025, "7.3.2025", ""}, frontEnd);
  // The chart is read back from what the front end drew, using the run's label, rather than being
  // built by hand.
  const ChartValues chart = ValuesOfChart(frontEnd.canvas.Calls(), result.label);
  const TextSet own({Entry("soul_tarot", "7"), Entry("forecast_pinnacle", "9")});
  const TextSet shipped({Entry("personal_number", "7"), Entry("soul_tarot", "7"),
                         Entry("life_cycles_2", "4"), Entry("grid2_1", "111"), Entry("grid2_2", ""),
                         Entry("forecast_yearly_vibration", "1"),
                         Entry("forecast_yearly_vibration", "3")});
  std::vector<std::tuple<std::string, std::string, std::string, std::string>> found;
  for (const Interpretation& text :
       Interpret(ChartTextValues(chart, result.forecast), own, shipped)) {
    found.emplace_back(text.key, text.value, text.matched,
                       std::string(TextSourceName(text.source)));
  }
  // The results keep the order of the chart's values. The own "9" pinnacle text applies again for
  // every forecast year whose pinnacle shows "9(27)".
  std::vector<std::tuple<std::string, std::string, std::string, std::string>> expected{
      {"personal_number", "7-Skusenost", "7", "default"},
      {"soul_tarot", "7", "7", "own"},
      {"life_cycles_2", "2. od r.2006 - 38r.: 4(31)", "4", "default"},
      {"grid2_1", "111", "111", "default"},
      {"grid2_2", "", "", "default"},
      {"forecast_yearly_vibration", "1", "1", "default"},
      {"forecast_pinnacle", "9(27)", "9", "own"},
      {"forecast_pinnacle", "9(27)", "9", "own"},
      {"forecast_yearly_vibration", "3", "3", "default"},
      {"forecast_pinnacle", "9(27)", "9", "own"},
  };
  // 2028 to 2033: the fourth period's pinnacle alone.
  expected.insert(expected.end(), 6, {"forecast_pinnacle", "9(27)", "9", "own"});
  EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace numchart
