/*
 * Runs the command-line program as a child process on one worked example and checks the JSON it
 * writes. The tests cover the leading fields exactly as typed, the shipped set's interpretation
 * texts in order, the four grids counted by hand, and how the forecast year moves the day of the
 * chart. They also cover dates and messages for faulty input, and check that refused input writes
 * no file. Each test reads the exit status, standard output and standard error of its run, or the
 * file it asked for; relative file names land in the test program's working folder.
 */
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

// Typed with accents and in mixed case, so the echoed input keeps the typing while the title shows
// capitals.
const std::vector<std::string> kAccentedExample{"--day",           "7",    "--month", "3",
                                                "--year",          "1968", "--name",  "Ján Novák",
                                                "--birth-surname", "Kráľ"};

TEST(CliJsonTest, TheWorkedExampleAsTyped) {
  const CliOutcome outcome =
      RunCliProcess(With(kAccentedExample, {"--today", "2025-03-07", "--json", "-"}));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  // The prefix pins the exact layout: two-space indentation, key order, empty strings for an hour
  // and place never given, null for a forecast year never given, and the birth surname in brackets
  // in the title.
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
  // The messages array must be present and empty for valid input, with interpretations following
  // it directly.
  EXPECT_NE(outcome.out.find("  \"messages\": [],\n  \"interpretations\": [\n"), std::string::npos);
}

// The shipped set's texts for the worked example: every value it shows but the Saturn's cross
// and the year of change, which no text matches, in the chart's order (the cells of every grid,
// empty ones too), then the forecast year by year; each text the set's entry for the value
// itself or its number.
TEST(CliJsonTest, TheWorkedExamplesTextsOfTheShippedSet) {
  const CliOutcome outcome =
      RunCliProcess(With(kAccentedExample, {"--today", "2025-03-07", "--json", "-"}));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const nlohmann::json document = nlohmann::json::parse(outcome.out);
  std::vector<std::string> found;
  for (const auto& text : document.at("interpretations")) {
    EXPECT_FALSE(text.at("text").get<std::string>().empty());
    // Each text becomes "key [value] [matched] source", so one vector comparison checks the order,
    // the value that matched and where each text came from.
    found.push_back(text.at("key").get<std::string>() + " [" + text.at("value").get<std::string>() +
                    "] [" + text.at("matched").get<std::string>() + "] " +
                    text.at("source").get<std::string>());
  }
  // A value with a raw number in brackets is matched by its reduced number, so "7(34)" matches
  // "7". A list value can give one text per member, as the three numbers of saturns_cross do.
  // Empty grid cells still get an entry with an empty value, and the forecast adds three texts per
  // year for nine years.
  const std::vector<std::string> expected{
      "personal_number [7-Skusenost] [7] default",
      "complementary_profile [1(0)] [1] default",
      "karmic_sum [7(34)] [7] default",
      "karma [34] [34] default",
      "outer_tarot [7 - r.1978] [7] default",
      "soul_tarot [7] [7] default",
      "saturns_cross [20,8,6] [2] default",
      "saturns_cross [20,8,6] [8] default",
      "saturns_cross [20,8,6] [6] default",
      "self_realisation [8(5)] [8] default",
      "intimate_number [6] [6] default",
      "compensating_number [5(23)] [5] default",
      "self_realisation_birth_surname [8(5)] [8] default",
      "intimate_number_birth_surname [0] [0] default",
      "compensating_number_birth_surname [8(17)] [8] default",
      "weekday [5-stvrtok-Jupiter] [5-stvrtok-Jupiter] default",
      "zodiac [7-Ryby(Zajac)-Neptun] [7-Ryby(Zajac)-Neptun] default",
      "zodiac_element [voda(-),drevo(-)] [voda(-),drevo(-)] default",
      "chinese_year [9-Opica,zem(+)] [9-Opica,zem(+)] default",
      "chinese_year_element [kov(+)] [kov(+)] default",
      "hour [nezadana] [nezadana] default",
      "hour_element [nezadany] [nezadany] default",
      "tree [Lipa] [Lipa] default",
      "plant [Skorocel] [Skorocel] default",
      "childhood [3] [3] default",
      "youth [7] [7] default",
      "maturity [6(24)] [6] default",
      "year_of_change [r.1997, 29r.] [29] default",
      "yearly_vibration [9,1] [9,1] default",
      "growth_tarot [9,10] [9,10] default",
      "life_cycles_1 [1. od r.1997 - 29r.: 1(10)] [1] default",
      "life_cycles_2 [2. od r.2006 - 38r.: 4(31)] [4] default",
      "life_cycles_3 [3. od r.2015 - 47r.: 5] [5] default",
      "life_cycles_4 [4. od r.2024 - 56r.: 9(27)] [9] default",
      "month_base [3] [3] default",
      "day_base [7] [7] default",
      "year_base [6(24)] [6] default",
      "pinnacles_1 [1] [1] default",
      "pinnacles_2 [4] [4] default",
      "pinnacles_3 [5] [5] default",
      "pinnacles_4 [9] [9] default",
      "challenges [4,1,3,3] [4,1,3,3] default",
      "grid1_1 [1] [1] default",
      "grid1_2 [] [] default",
      "grid1_3 [3] [3] default",
      "grid1_4 [] [] default",
      "grid1_5 [] [] default",
      "grid1_6 [6] [6] default",
      "grid1_7 [7] [7] default",
      "grid1_8 [8] [8] default",
      "grid1_9 [9] [9] default",
      "grid2_1 [11] [11] default",
      "grid2_2 [] [] default",
      "grid2_3 [33] [33] default",
      "grid2_4 [4] [4] default",
      "grid2_5 [] [] default",
      "grid2_6 [66] [66] default",
      "grid2_7 [77] [77] default",
      "grid2_8 [8] [8] default",
      "grid2_9 [9] [9] default",
      "grid3_1 [1] [1] default",
      "grid3_2 [2] [2] default",
      "grid3_3 [] [] default",
      "grid3_4 [4] [4] default",
      "grid3_5 [55] [55] default",
      "grid3_6 [6] [6] default",
      "grid3_7 [] [] default",
      "grid3_8 [] [] default",
      "grid3_9 [] [] default",
      "grid4_1 [1] [1] default",
      "grid4_2 [2] [2] default",
      "grid4_3 [] [] default",
      "grid4_4 [] [] default",
      "grid4_5 [5] [5] default",
      "grid4_6 [] [] default",
      "grid4_7 [] [] default",
      "grid4_8 [] [] default",
      "grid4_9 [9] [9] default",
      "forecast_yearly_vibration [1] [1] default",
      "forecast_growth_tarot [10] [10] default",
      "forecast_pinnacle [9(27)] [9] default",
      "forecast_yearly_vibration [2] [2] default",
      "forecast_growth_tarot [11] [11] default",
      "forecast_pinnacle [9(27)] [9] default",
      "forecast_yearly_vibration [3] [3] default",
      "forecast_growth_tarot [12] [12] default",
      "forecast_pinnacle [9(27)] [9] default",
      "forecast_yearly_vibration [4] [4] default",
      "forecast_growth_tarot [13] [13] default",
      "forecast_pinnacle [9(27)] [9] default",
      "forecast_yearly_vibration [5] [5] default",
      "forecast_growth_tarot [14] [14] default",
      "forecast_pinnacle [9(27)] [9] default",
      "forecast_yearly_vibration [6] [6] default",
      "forecast_growth_tarot [6] [6] default",
      "forecast_pinnacle [9(27)] [9] default",
      "forecast_yearly_vibration [7] [7] default",
      "forecast_growth_tarot [7] [7] default",
      "forecast_pinnacle [9(27)] [9] default",
      "forecast_yearly_vibration [8] [8] default",
      "forecast_growth_tarot [8] [8] default",
      "forecast_pinnacle [9(27)] [9] default",
      "forecast_yearly_vibration [9] [9] default",
      "forecast_growth_tarot [9] [9] default",
      "forecast_pinnacle [9(27)] [9] default"};
  EXPECT_EQ(found, expected);
}

// A grid as the chart's rules count it: the marks of each cell from 1 to 9 run together, and
// how many of them are red.
struct ExpectedGrid {
  // A grid title as the JSON gives it.
  const char* title;
  // The marks of cells 1 to 9, each cell's marks joined into one string; "" is an empty cell.
  std::array<const char*, 9> cells;
  // Red mark count per cell; an empty initializer leaves all nine counts at zero.
  std::array<int, 9> red;
};

// Born 7.3.1968, JAN NOVAK, birth surname KRAL. Grid 1: the date's digits 731968. Grid 2: the
// same with the date sum 7 and its raw 34, and the profile's digits 116 (vowels of JAN 1, its
// first letter 1, the year 1968 to 24 to 6); the copies beyond grid 1's are red. Grid 3: the
// letters of JAN NOVAK, 115 56412. Grid 4: those of JAN and of KRAL, 115 2913.
TEST(CliJsonTest, TheWorkedExamplesGridsCountedByHand) {
  // In grid 2, cell 1 holds "111" where grid 1 holds "1", so 2 of its copies are red; cell 4 is
  // absent from grid 1, so its single 4 is red.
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
      // Joining the marks lets ["1","1","1"] be compared with "111".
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
  // The forecast year keeps the day and month of --today, takes the year 2031, and starts the
  // forecast list with that year.
  EXPECT_NE(outcome.out.find(R"("forecast_year": "2031")"), std::string::npos);
  EXPECT_NE(outcome.out.find(R"("today": "2031-03-07")"), std::string::npos);
  EXPECT_NE(outcome.out.find("\"forecast\": [\n    {\n      \"year\": 2031,"), std::string::npos);
}

// A date is given normalised, one left out is null; the run's messages come along.
TEST(CliJsonTest, MessagesAndDatesNeverGiven) {
  // The day is left out and the month has a leading zero and is out of range.
  const CliOutcome outcome = RunCliProcess(
      {"--month", "013", "--year", "1968", "--name", "jan novak", "--json", "values.json"});
  // Status 4 means a chart message: the JSON is still written, with the month shown as "13", the
  // day as null and the message in the document.
  ASSERT_EQ(outcome.status, 4) << outcome.err;
  const std::string json = ReadWholeFile("values.json");
  EXPECT_TRUE(json.starts_with("{\n  \"input\": {\n    \"day\": null,\n    \"month\": \"13\",\n"))
      << json;
  EXPECT_NE(json.find("\"Chybne zadany mesiac!\""), std::string::npos) << json;
}

// Refused input writes nothing.
TEST(CliJsonTest, NothingForRefusedInput) {
  // No date at all, a forecast year too early, and a forecast year that is not a number: every
  // case is refused with status 3.
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"--name", "jan"}, "Zadane vstupne udaje su chybne!"},
      {With(kAccentedExample, {"--forecast-year", "1899"}), "Chybne zadany rok prognozy!"},
      {With(kAccentedExample, {"--forecast-year", "20x1"}), "Chybne zadany rok prognozy!"},
  };
  for (const auto& c : cases) {
    // Removed first, so the existence check below reflects only this run.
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
  // Each case pairs a run with a forecast year against a run made directly on the day that year
  // should give.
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
    // Byte-equal PNG files show both runs drew the same picture.
    EXPECT_EQ(ReadWholeFile("year.png"), ReadWholeFile("day.png")) << c.today;
    ASSERT_EQ(
        RunCliProcess(With(kAccentedExample, {"--today", "2030-03-07", "--output", "other.png"}))
            .status,
        0);
    // A different day must change the bytes, so the equality above is not an accident of an
    // unchanging picture.
    EXPECT_NE(ReadWholeFile("year.png"), ReadWholeFile("other.png"));
  }
}

}  // namespace
}  // namespace numchart
