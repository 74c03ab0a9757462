#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/CliProcess.h"
#include "support/FileTestSupport.h"

namespace numchart {
namespace {

using testing::CliOutcome;
using testing::ReadWholeFile;
using testing::RunCliProcess;
using testing::With;

const std::vector<std::string> kAccentedExample{"--day",           "7",    "--month", "3",
                                                "--year",          "1968", "--name",  "Ján Novák",
                                                "--birth-surname", "Kráľ"};

TEST(CliJsonTest, TheWorkedExampleAsTyped) {
  const CliOutcome outcome =
      RunCliProcess(With(kAccentedExample, {"--today", "2025-03-07", "--json", "-"}));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_TRUE(outcome.out.starts_with(R"json({
  "input": {
    "day": "7",
    "month": "3",
    "year": "1968",
    "name": "Ján Novák",
    "birth_surname": "Kráľ",
    "hour": "",
    "place": "",
    "forecast_year": null
  },
  "today": "2025-03-07",
  "values": {
    "title": "7.3.1968 - JÁN NOVÁK (KRÁĽ)",
)json"))
      << outcome.out;
  EXPECT_NE(outcome.out.find(R"("challenges": "4,1,3,3")"), std::string::npos);
  EXPECT_NE(outcome.out.find("  \"messages\": [],\n  \"interpretations\": [\n"), std::string::npos);
}

// The shipped set's texts for the worked example: its personal number and soul tarot, the
// nine cells of the full grid (empty ones too) and the forecast's yearly vibrations, in that
// order; each text the set's entry for the value itself or its number.
TEST(CliJsonTest, TheWorkedExamplesTextsOfTheShippedSet) {
  const CliOutcome outcome =
      RunCliProcess(With(kAccentedExample, {"--today", "2025-03-07", "--json", "-"}));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const nlohmann::json document = nlohmann::json::parse(outcome.out);
  std::vector<std::string> found;
  for (const auto& text : document.at("interpretations")) {
    EXPECT_FALSE(text.at("text").get<std::string>().empty());
    found.push_back(text.at("key").get<std::string>() + " [" + text.at("value").get<std::string>() +
                    "] [" + text.at("matched").get<std::string>() + "] " +
                    text.at("source").get<std::string>());
  }
  std::vector<std::string> expected{"personal_number [7-Skusenost] [7] default",
                                    "soul_tarot [7] [7] default",
                                    "grid2_1 [11] [11] default",
                                    "grid2_2 [] [] default",
                                    "grid2_3 [33] [33] default",
                                    "grid2_4 [4] [4] default",
                                    "grid2_5 [] [] default",
                                    "grid2_6 [66] [66] default",
                                    "grid2_7 [77] [77] default",
                                    "grid2_8 [8] [8] default",
                                    "grid2_9 [9] [9] default"};
  for (int vibration = 1; vibration <= 9; ++vibration) {
    const std::string digit = std::to_string(vibration);
    expected.push_back("forecast_yearly_vibration [" + digit + "] [" + digit + "] default");
  }
  EXPECT_EQ(found, expected);
}

// A grid as the chart's rules count it: the marks of each cell from 1 to 9 run together, and
// how many of them are red.
struct ExpectedGrid {
  const char* title;
  std::array<const char*, 9> cells;
  std::array<int, 9> red;
};

// Born 7.3.1968, JAN NOVAK, birth surname KRAL. Grid 1: the date's digits 731968. Grid 2: the
// same with the date sum 7 and its raw 34, and the profile's digits 116 (vowels of JAN 1, its
// first letter 1, the year 1968 to 24 to 6); the copies beyond grid 1's are red. Grid 3: the
// letters of JAN NOVAK, 115 56412. Grid 4: those of JAN and of KRAL, 115 2913.
TEST(CliJsonTest, TheWorkedExamplesGridsCountedByHand) {
  const std::vector<ExpectedGrid> expected{
      {"1. mriezka", {"1", "", "3", "", "", "6", "7", "8", "9"}, {}},
      {"2. mriezka", {"111", "", "33", "4", "", "66", "77", "8", "9"}, {2, 0, 1, 1, 0, 1, 1, 0, 0}},
      {"3. mriezka", {"111", "2", "", "4", "55", "6", "", "", ""}, {}},
      {"3. za slobodna", {"111", "2", "3", "", "5", "", "", "", "9"}, {}},
  };
  const CliOutcome outcome =
      RunCliProcess({"--day", "7", "--month", "3", "--year", "1968", "--name", "jan novak",
                     "--birth-surname", "kral", "--today", "2025-03-07", "--json", "-"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const nlohmann::json grids = nlohmann::json::parse(outcome.out).at("values").at("grids");
  ASSERT_EQ(grids.size(), expected.size());
  for (std::size_t g = 0; g < expected.size(); ++g) {
    EXPECT_EQ(grids[g].at("title"), expected[g].title);
    for (std::size_t d = 0; d < 9; ++d) {
      const std::string digit = std::to_string(d + 1);
      std::string marks;
      for (const auto& mark : grids[g].at("cells").at(digit)) marks += mark.get<std::string>();
      EXPECT_EQ(marks, expected[g].cells[d]) << expected[g].title << ", cell " << digit;
      EXPECT_EQ(grids[g].at("red").at(digit), expected[g].red[d])
          << expected[g].title << ", cell " << digit;
    }
  }
}

// The year of the chart moves the day the chart is made as of, and the forecast with it.
TEST(CliJsonTest, TheYearOfTheChart) {
  const CliOutcome outcome = RunCliProcess(
      With(kAccentedExample, {"--today", "2025-03-07", "--forecast-year", "2031", "--json", "-"}));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_NE(outcome.out.find(R"("forecast_year": "2031")"), std::string::npos);
  EXPECT_NE(outcome.out.find(R"("today": "2031-03-07")"), std::string::npos);
  EXPECT_NE(outcome.out.find("\"forecast\": [\n    {\n      \"year\": 2031,"), std::string::npos);
}

// A date is given normalised, one left out is null; the run's messages come along.
TEST(CliJsonTest, MessagesAndDatesNeverGiven) {
  const CliOutcome outcome = RunCliProcess(
      {"--month", "013", "--year", "1968", "--name", "jan novak", "--json", "values.json"});
  ASSERT_EQ(outcome.status, 4) << outcome.err;
  const std::string json = ReadWholeFile("values.json");
  EXPECT_TRUE(json.starts_with("{\n  \"input\": {\n    \"day\": null,\n    \"month\": \"13\",\n"))
      << json;
  EXPECT_NE(json.find("\"Chybne zadany mesiac!\""), std::string::npos) << json;
}

// Refused input writes nothing.
TEST(CliJsonTest, NothingForRefusedInput) {
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"--name", "jan"}, "Zadane vstupne udaje su chybne!"},
      {With(kAccentedExample, {"--forecast-year", "1899"}), "Chybne zadany rok prognozy!"},
      {With(kAccentedExample, {"--forecast-year", "20x1"}), "Chybne zadany rok prognozy!"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("refused.json");
    const CliOutcome outcome = RunCliProcess(With(c.arguments, {"--json", "refused.json"}));
    EXPECT_EQ(outcome.status, 3) << c.message;
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    EXPECT_FALSE(std::filesystem::exists("refused.json")) << c.message;
  }
}

// The chart of a year is the chart made on that day of that year; 29 February of a year
// without one is 28 February.
TEST(CliJsonTest, TheYearOfTheChartGivesThatDaysPicture) {
  const struct {
    const char *today, *year, *sameAs;
  } cases[] = {
      {"2024-02-29", "2031", "2031-02-28"},
      {"2025-03-07", "2031", "2031-03-07"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(RunCliProcess(With(kAccentedExample, {"--today", c.today, "--forecast-year", c.year,
                                                    "--output", "year.png"}))
                  .status,
              0);
    ASSERT_EQ(
        RunCliProcess(With(kAccentedExample, {"--today", c.sameAs, "--output", "day.png"})).status,
        0);
    EXPECT_EQ(ReadWholeFile("year.png"), ReadWholeFile("day.png")) << c.today;
    ASSERT_EQ(
        RunCliProcess(With(kAccentedExample, {"--today", "2030-03-07", "--output", "other.png"}))
            .status,
        0);
    EXPECT_NE(ReadWholeFile("year.png"), ReadWholeFile("other.png"));
  }
}

}  // namespace
}  // namespace numchart
