// The JSON document's texts: the ones of the library that apply, the practitioner's own before
// the shipped ones, each as exactly six members in the chart's order.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "document/ChartJson.h"
#include "document/DocumentOfRun.h"
#include "run/FieldTexts.h"
#include "run/Run.h"
#include "support/RecordingFrontEnd.h"

namespace numchart {
namespace {

// Runs the worked example's fields through PerformRun, with the current directory, year 2025 and
// the stamps of 7.3.2025. It then builds the document from the typed field texts, the run result
// and the canvas calls that the recording front end captured.
ChartDocument WorkedExampleDocument(const TextLibrary& texts) {
  testing::RecordingFrontEnd frontEnd;
  RunContext context;
  const RunResult result =
      PerformRun(context, testing::WorkedExampleFields(),
                 {std::filesystem::current_path(), 2025, "7.3.2025", "2025-03-07"}, frontEnd);
  FieldTexts typed;
  typed.day = "7";
  typed.month = "3";
  typed.year = "1968";
  typed.name = "jan novak";
  typed.birthSurname = "kral";
  return DocumentOfRun(typed, result, frontEnd.canvas.Calls(), {}, texts);
}

TEST(ChartJsonTest, OwnTextsBeforeShippedOnesInTheChartsOrder) {
  // The first TextSet is the practitioner's own and the second the shipped one. The chart's
  // personal number value is 7-Skusenost, yet the own entry keyed "7" wins over the shipped exact
  // match. The own forecast_yearly_vibration text also displaces the shipped one.
  const TextLibrary texts{
      TextSet({{"personal_number", "7", "Moja sedmicka", "Vlastny text."},
               {"forecast_yearly_vibration", "1", "", "Rok zaciatkov."}}),
      TextSet({{"personal_number", "7-Skusenost", "Skusenost", "Predvoleny text."},
               {"soul_tarot", "7", "Voz", "Tarot duse."},
               {"grid2_1", "111", "", "Tri jednotky."},
               {"forecast_yearly_vibration", "1", "", "Predvoleny rok."}})};
  const nlohmann::ordered_json json =
      nlohmann::ordered_json::parse(ChartJson(WorkedExampleDocument(texts)));
  const nlohmann::ordered_json& found = json.at("interpretations");
  // ordered_json keeps members in written order, so this checks that interpretations comes last.
  ASSERT_EQ(json.back(), found) << "not the last member";
  using Row =
      std::tuple<std::string, std::string, std::string, std::string, std::string, std::string>;
  std::vector<Row> rows;
  for (const auto& text : found) {
    std::vector<std::string> members;
    for (const auto& [name, value] : text.items()) members.push_back(name);
    // Every text must carry exactly these six members, in this order.
    EXPECT_EQ(members,
              (std::vector<std::string>{"key", "value", "matched", "title", "text", "source"}));
    rows.emplace_back(text.at("key"), text.at("value"), text.at("matched"), text.at("title"),
                      text.at("text"), text.at("source"));
  }
  const std::vector<Row> expected{
      {"personal_number", "7-Skusenost", "7", "Moja sedmicka", "Vlastny text.", "own"},
      {"soul_tarot", "7", "7", "Voz", "Tarot duse.", "default"},
      {"grid2_1", "111", "111", "", "Tri jednotky.", "default"},
      {"forecast_yearly_vibration", "1", "1", "", "Rok zaciatkov.", "own"},
  };
  EXPECT_EQ(rows, expected);
}

TEST(ChartJsonTest, NoTextsGiveAnEmptyArray) {
  const std::string json = ChartJson(WorkedExampleDocument({}));
  // With no texts the array is still written, empty and last, after an empty messages array.
  EXPECT_TRUE(json.ends_with("  \"messages\": [],\n  \"interpretations\": []\n}\n")) << json;
}

}  // namespace
}  // namespace numchart
