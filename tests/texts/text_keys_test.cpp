/*
 * Checks the list of text keys against what else names them: the columns of the values
 * spreadsheet, the texts schema's key enum, captions and document headings. It also checks that
 * the shipped texts are found in the build tree. Order matters throughout: keys are compared as
 * whole ordered lists, not as sets.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "cli/ValuesSpreadsheet.h"
#include "texts/ShippedTexts.h"
#include "texts/TextKeys.h"

namespace numchart {
namespace {

// The spreadsheet's header, without its byte-order mark and line end.
std::vector<std::string> SpreadsheetColumns() {
  std::string header = ValuesSpreadsheet({});
  // Drops three bytes at the front for the byte-order mark and two at the end for the line end, so
  // the header must end in exactly two such bytes.
  header = header.substr(3, header.size() - 5);
  std::vector<std::string> columns;
  std::size_t start = 0;
  // Splits at every comma, so a column name is taken to hold none; the text after the last comma
  // is added below.
  for (std::size_t comma; (comma = header.find(',', start)) != std::string::npos;
       start = comma + 1) {
    columns.push_back(header.substr(start, comma - start));
  }
  columns.push_back(header.substr(start));
  return columns;
}

TEST(TextKeys, TheSpreadsheetsColumnsWithoutThoseNoTextExplainsThenTheForecasts) {
  // Columns no text explains: row, file, title, date_stamp, each grid's title, red, sums, and
  // every numbered forecast column; "grid4_7" stays while "grid4_title" goes.
  const std::regex withoutTexts(
      "row|file|title|date_stamp|grid\\d_(title|red_\\d|column_sums_\\d|row_sums_\\d|"
      "diagonal_sums_\\d)|forecast_\\d+_.*");
  std::vector<std::string> expected;
  std::vector<std::string> pairs;
  for (const std::string& column : SpreadsheetColumns()) {
    if (std::regex_match(column, withoutTexts)) continue;
    expected.push_back(column);
    // Grid cells get no pair key, so "grid2_1" yields no "pair_grid2_1", as checked below.
    if (!std::regex_match(column, std::regex("grid\\d_\\d"))) pairs.push_back("pair_" + column);
  }
  expected.insert(expected.end(),
                  {"forecast_yearly_vibration", "forecast_growth_tarot", "forecast_pinnacle"});
  // The expected order is the kept columns, then the three forecast keys, then the pair keys in
  // column order.
  expected.insert(expected.end(), pairs.begin(), pairs.end());
  std::vector<std::string> keys;
  for (const TextKey& key : TextKeys()) keys.push_back(key.name);
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(FindTextKey("grid4_9")->rule, NumberRule::kMarksWithoutZeros);
  EXPECT_EQ(FindTextKey("life_cycles_4")->rule, NumberRule::kAfterColon);
  // The same column can differ from its pair key: life_cycles_4 takes the number after a colon,
  // while its pair key takes the whole value.
  EXPECT_EQ(FindTextKey("pair_life_cycles_4")->rule, NumberRule::kWholeValue);
  EXPECT_EQ(FindTextKey("grid4_title"), nullptr);
  EXPECT_EQ(FindTextKey("pair_grid2_1"), nullptr);
  EXPECT_EQ(FindTextKey("pair_forecast_pinnacle"), nullptr);
  EXPECT_EQ(TextKeyPosition("personal_number"), 0u);
  // An unknown key sits one past the last, at TextKeys().size().
  EXPECT_EQ(TextKeyPosition("xyz"), TextKeys().size());
}

// The schema of the texts files names the same keys in the same order.
TEST(TextKeys, AsTheSchemaNamesThem) {
  std::ifstream file(NUMCHART_TEST_DATA_DIR "/../../docs/texts.schema.json");
  const nlohmann::json schema = nlohmann::json::parse(file);
  std::vector<std::string> keys;
  for (const TextKey& key : TextKeys()) keys.push_back(key.name);
  // The enum must match the keys one for one, in the same order.
  EXPECT_EQ(schema["$defs"]["entry"]["properties"]["key"]["enum"].get<std::vector<std::string>>(),
            keys);
}

// Every key has a caption of its own words, in the program's Slovak without diacritics.
TEST(TextKeys, Captions) {
  for (const TextKey& key : TextKeys()) {
    const std::string caption = TextKeyCaption(key.name);
    // Only ASCII letters, digits, spaces, ".", "," and "-": the caption starts with a capital or
    // digit and ends with a lowercase letter, digit or period, as "Intimne cislo sl." does.
    EXPECT_TRUE(std::regex_match(caption, std::regex("[A-Z0-9][A-Za-z0-9 .,-]*[a-z0-9.]")))
        << key.name << ": " << caption;
  }
  EXPECT_EQ(TextKeyCaption("personal_number"), "Osobnostne cislo");
  EXPECT_EQ(TextKeyCaption("intimate_number_birth_surname"), "Intimne cislo sl.");
  EXPECT_EQ(TextKeyCaption("life_cycles_2"), "2. zivotny cyklus");
  EXPECT_EQ(TextKeyCaption("grid4_7"), "3. za slobodna, cislo 7");
  EXPECT_EQ(TextKeyCaption("pair_personal_number"), "Partneri - Osobnostne cislo");
  EXPECT_EQ(TextKeyCaption("pair_life_cycles_2"), "Partneri - 2. zivotny cyklus");
}

// In a client's document every key is headed in written Slovak, each by a heading of its own:
// the chart's three "Nemenny zivel" are told apart there.
TEST(TextKeys, HeadingsInDocuments) {
  std::map<std::string, std::string> keyOfHeading;
  for (const TextKey& key : TextKeys()) {
    const std::string heading = TextKeyCaption(key.name, Wording::kDocument);
    EXPECT_FALSE(heading.empty()) << key.name;
    // emplace fails on a repeated heading, and `other` then names the key that took it first.
    const auto [other, added] = keyOfHeading.emplace(heading, key.name);
    EXPECT_TRUE(added) << key.name << " and " << other->second << ": " << heading;
  }
  const struct {
    const char* key;
    const char* heading;
  } cases[] = {
      {"personal_number", "Osobnostné číslo"},
      {"intimate_number_birth_surname", "Intímne číslo za slobodna"},
      {"chinese_year_element", "Nemenný živel čínskeho roka"},
      {"life_cycles_2", "2. životný cyklus"},
      {"grid4_7", "3. mriežka za slobodna, číslo 7"},
      {"challenges", "Úskalia"},
      {"forecast_yearly_vibration", "Prognóza – ročná vibrácia"},
      {"pair_personal_number", "Partneri – Osobnostné číslo"},
      {"pair_life_cycles_2", "Partneri – 2. životný cyklus"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextKeyCaption(c.key, Wording::kDocument), c.heading);
}

// The build tree keeps the shipped set where the installed program finds it.
TEST(ShippedTexts, TheBuildTreesSetReadsWithoutFault) {
  ASSERT_TRUE(ShippedTextsPath().has_value());
  EXPECT_EQ(ShippedTextsPath()->parent_path().filename(), "texts");
  const ShippedTexts shipped = LoadShippedTexts();
  EXPECT_EQ(shipped.problems, std::vector<std::string>{});
  EXPECT_FALSE(shipped.texts.Empty());
  EXPECT_NE(shipped.texts.Find("personal_number", "7"), nullptr);
  // "xx" has no shipped set: there is no path, and loading reports one message instead.
  EXPECT_FALSE(ShippedTextsPath("xx").has_value());
  EXPECT_EQ(LoadShippedTexts("xx").problems,
            std::vector<std::string>{"Predvolene texty vykladu sa nenasli!"});
}

}  // namespace
}  // namespace numchart
