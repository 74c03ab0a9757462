/*
 * Runs whole charts through PerformRun onto a recording front end and reads the drawn texts back
 * with ValuesOfChart, checking named rows, life cycles, triangle, challenges and the digit grids.
 * The worked example is checked in full; variants drop the birth surname, give an hour, feed
 * windows-1250 bytes or put zeros in the date, and boundary dates cover every tree and plant. A
 * last test checks the kValueRows table itself: a colon-ended caption, a unique key and a unique
 * text position per row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chart/ChartValues.h"
#include "chart/ValueRows.h"
#include "run/Run.h"
#include "support/RecordingFrontEnd.h"

namespace numchart {
namespace {

using testing::RecordingFrontEnd;
using testing::WorkedExampleFields;
using Cells = std::array<std::vector<std::string>, 9>;

class ChartValuesTest : public ::testing::Test {
 protected:
  // Each run gets a fresh RunContext, the working directory, the year 2025 and the stamp 7.3.2025,
  // which is why date_stamp reads 7.3.2025; values come from the recorded calls plus the run's
  // label.
  ChartValues ValuesOf(const RunFields& fields) {
    RunContext context;
    const RunResult result = PerformRun(
        context, fields, {std::filesystem::current_path(), 2025, "7.3.2025", ""}, frontEnd_);
    return ValuesOfChart(frontEnd_.canvas.Calls(), result.label);
  }
  // The year is pinned to 1990 so only day and month vary between boundary cases.
  ChartValues ValuesOfDate(const char* day, const char* month) {
    RunFields fields = WorkedExampleFields();
    fields.day = day;
    fields.month = month;
    fields.year = "1990";
    return ValuesOf(fields);
  }

  // One recording front end serves every run of a test.
  RecordingFrontEnd frontEnd_;
};

// Born 7.3.1968, "JAN NOVAK", birth surname "KRAL", neither hour nor place, in 2025.
TEST_F(ChartValuesTest, TheWorkedExample) {
  const ChartValues values = ValuesOf(WorkedExampleFields());
  // Karmic sum 7(34): the date digits 7,3,1,9,6,8 add to 34, and 3+4 gives 7.
  const std::vector<RowValue> rows{
      {"title", "7.3.1968 - JAN NOVAK (KRAL)"},
      {"date_stamp", "7.3.2025"},
      {"personal_number", "7-Skusenost"},
      {"complementary_profile", "1(1)"},
      {"karmic_sum", "7(34)"},
      {"karma", "34"},
      {"outer_tarot", "7 - r.1978"},
      {"soul_tarot", "7"},
      {"saturns_cross", "20,8,6"},
      {"self_realisation", "8(7)"},
      {"intimate_number", "8"},
      {"compensating_number", "7(25)"},
      {"self_realisation_birth_surname", "2(7)"},
      {"intimate_number_birth_surname", "2"},
      {"compensating_number_birth_surname", "22(22)"},
      {"weekday", "5-stvrtok-Jupiter"},
      {"zodiac", "7-Ryby(Zajac)-Neptun"},
      {"zodiac_element", "voda(-),drevo(-)"},
      {"chinese_year", "9-Opica,zem(+)"},
      {"chinese_year_element", "kov(+)"},
      {"hour", "nezadana"},
      {"hour_element", "nezadany"},
      {"tree", "Lipa"},
      {"plant", "Skorocel"},
      {"childhood", "3"},
      {"youth", "7"},
      {"maturity", "6(24)"},
      {"year_of_change", "r.1997, 29r."},
      {"yearly_vibration", "9,1"},
      {"growth_tarot", "9,10"},
  };
  EXPECT_EQ(values.rows, rows);
  // Cycles start every nine years from 1997, and each age is the year minus 1968: 1997 gives 29,
  // 2024 gives 56.
  EXPECT_EQ(values.lifeCycles,
            (std::vector<std::string>{"1. od r.1997 - 29r.: 1(10)", "2. od r.2006 - 38r.: 4(31)",
                                      "3. od r.2015 - 47r.: 5", "4. od r.2024 - 56r.: 9(27)"}));
  // The triangle repeats childhood 3, youth 7 and maturity 6(24) from the rows and the four cycle
  // values 1, 4, 5, 9.
  EXPECT_EQ(values.triangle, (TriangleValues{"3", "7", "6(24)", {"1", "4", "5", "9"}}));
  EXPECT_EQ(values.challenges, "4,1,3,3");
}

// Grid 1 counts the digits 731968 once each; grid 2 counts them again with the date sums
// 7 and 34 and the digits 116 of the profile, the copies beyond grid 1's in red.
TEST_F(ChartValuesTest, TheWorkedExamplesGrids) {
  const ChartValues values = ValuesOf(WorkedExampleFields());
  ASSERT_EQ(values.grids.size(), 4u);
  // Cells are indexed by digit minus one: 7,3,1,9,6,8 fill cells for 1, 3, 6, 7, 8 and 9 once
  // each, and grid 1 has no red counts.
  GridValues first{"1. mriezka",
                   Cells{{{"1"}, {}, {"3"}, {}, {}, {"6"}, {"7"}, {"8"}, {"9"}}},
                   {},
                   true,
                   GridSums{{"4", "6", "6(24)"}, {"9(18)", "8", "8"}, {"1(10)", "1(10)"}}};
  EXPECT_EQ(values.grids[0], first);
  // Red counts are copies beyond grid 1: three 1s against one gives 2, the 4 of 34 has none in
  // grid 1 so gives 1, and 3, 6 and 7 each have one extra.
  GridValues second{
      "2. mriezka",
      Cells{{{"1", "1", "1"}, {}, {"3", "3"}, {"4"}, {}, {"6", "6"}, {"7", "7"}, {"8"}, {"9"}}},
      {2, 0, 1, 1, 0, 1, 1, 0, 0},
      true,
      GridSums{{"9", "7(16)", "4(31)"}, {"9(27)", "8", "3(21)"}, {"3(12)", "2(20)"}}};
  EXPECT_EQ(values.grids[1], second);
  // The letters of JAN NOVAK and of JAN KRAL.
  GridValues third{
      "3. mriezka", Cells{{{"1", "1", "1"}, {"2"}, {}, {"4"}, {"5", "5"}, {"6"}}}, {}, false, {}};
  EXPECT_EQ(values.grids[2], third);
  // The fourth grid, like the third, is drawn without sums.
  GridValues fourth{"3. za slobodna",
                    Cells{{{"1", "1", "1"}, {"2"}, {"3"}, {}, {"5"}, {}, {}, {}, {"9"}}},
                    {},
                    false,
                    {}};
  EXPECT_EQ(values.grids[3], fourth);
}

// Each row once, each with a caption, and no two rows read at one place of the chart.
TEST(ValueRowsTest, EveryRowOnceWithItsCaptionAndPlace) {
  // Each pair of rows is compared once, so a repeated key or text position fails with both keys
  // named.
  for (std::size_t i = 0; i < kValueRows.size(); ++i) {
    const ValueRow& row = kValueRows[i];
    EXPECT_TRUE(row.name.caption.ends_with(':')) << row.name.key;
    EXPECT_EQ(FindValueRow(row.name.key), &row);
    for (std::size_t j = i + 1; j < kValueRows.size(); ++j) {
      const ValueRow& other = kValueRows[j];
      EXPECT_NE(row.name.key, other.name.key);
      EXPECT_FALSE(row.textAt.x == other.textAt.x && row.textAt.y == other.textAt.y)
          << row.name.key << " " << other.name.key;
    }
  }
  // Life cycles are no row; ChartValues keeps them apart in lifeCycles.
  EXPECT_EQ(FindValueRow("life_cycles"), nullptr);
  EXPECT_EQ(CaptionOf(*FindValueRow("self_realisation")), "Cislo sebarealizacie:");
  EXPECT_EQ(CaptionOf(*FindValueRow("compensating_number_birth_surname")),
            "Kompenzujuce cislo sl.:");
}

// What the blanking erases is no value; without an hour its element stands at the hour's x.
TEST_F(ChartValuesTest, WithoutBirthSurnameHourAndPlace) {
  RunFields fields = WorkedExampleFields();
  fields.birthSurname = "";
  // Blanking removes the three birth-surname rows, drops (KRAL) from the title and leaves three
  // grids, while the full name's rows keep their values.
  const ChartValues values = ValuesOf(fields);
  for (const char* erased : {"self_realisation_birth_surname", "intimate_number_birth_surname",
                             "compensating_number_birth_surname"}) {
    EXPECT_EQ(values.Row(erased), nullptr) << erased;
  }
  ASSERT_NE(values.Row("title"), nullptr);
  EXPECT_EQ(*values.Row("title"), "7.3.1968 - JAN NOVAK");
  EXPECT_EQ(*values.Row("self_realisation"), "8(7)");
  EXPECT_EQ(*values.Row("hour"), "nezadana");
  EXPECT_EQ(*values.Row("hour_element"), "nezadany");
  ASSERT_EQ(values.grids.size(), 3u);
  EXPECT_EQ(values.grids[2].title, "3. mriezka");
}

TEST_F(ChartValuesTest, AnHoursElementAndAccentsInUtf8) {
  RunFields fields = WorkedExampleFields();
  // 23:59 falls in Potkan; name and place arrive as windows-1250 bytes and must come back as
  // UTF-8, the place upper-cased after M.n.: in the title.
  fields.hour = "23:59";
  fields.fullName = "J\xC1N NOV\xC1K";  // windows-1250
  fields.place = "\x9Eilina";           // "žilina"
  const ChartValues values = ValuesOf(fields);
  EXPECT_EQ(*values.Row("hour"), "1-Potkan (23:59 hod.)");
  EXPECT_EQ(*values.Row("hour_element"), "voda(+)");
  EXPECT_EQ(*values.Row("title"), "7.3.1968 - JÁN NOVÁK (KRAL)  M.n.: ŽILINA");
}

// A "0" after a digit is a zero mark in that digit's cell, drawn after its copies.
TEST_F(ChartValuesTest, ZeroMarksStandInTheirDigitsCell) {
  RunFields fields = WorkedExampleFields();
  fields.day = "1";
  fields.month = "10";
  fields.year = "2000";
  // Digits 1,1,0,2,0,0,0: the 0 after the second 1 and the 0 after the 2 are marks, and zeros
  // after zeros add nothing.
  const ChartValues values = ValuesOf(fields);
  EXPECT_EQ(values.grids[0].cells[0], (std::vector<std::string>{"1", "1", "0"}));
  EXPECT_EQ(values.grids[0].cells[1], (std::vector<std::string>{"2", "0"}));
}

// The first and the last day of every run of days of every tree; every month has 31 days.
TEST_F(ChartValuesTest, TreesAtTheirBoundaries) {
  const struct {
    const char *day, *month, *tree;
  } cases[] = {
      {"22", "12", "Buk"},      {"31", "12", "Buk"},     {"1", "1", "Buk"},
      {"4", "1", "Buk"},        {"5", "1", "Jedla"},     {"18", "1", "Jedla"},
      {"19", "1", "Javor"},     {"31", "1", "Javor"},    {"1", "2", "Javor"},
      {"2", "2", "Ceder"},      {"15", "2", "Ceder"},    {"16", "2", "Borovica"},
      {"31", "2", "Borovica"},  {"1", "3", "Borovica"},  {"2", "3", "Lipa"},
      {"15", "3", "Lipa"},      {"16", "3", "Dub"},      {"30", "3", "Dub"},
      {"31", "3", "Agat"},      {"1", "4", "Agat"},      {"13", "4", "Agat"},
      {"14", "4", "Morusa"},    {"27", "4", "Morusa"},   {"28", "4", "Brest"},
      {"31", "4", "Brest"},     {"1", "5", "Brest"},     {"11", "5", "Brest"},
      {"12", "5", "Jinan"},     {"25", "5", "Jinan"},    {"26", "5", "Figa"},
      {"31", "5", "Figa"},      {"1", "6", "Figa"},      {"8", "6", "Figa"},
      {"9", "6", "Sakura"},     {"22", "6", "Sakura"},   {"23", "6", "Breza"},
      {"31", "6", "Breza"},     {"1", "7", "Breza"},     {"6", "7", "Breza"},
      {"7", "7", "Jablon"},     {"20", "7", "Jablon"},   {"21", "7", "Topol"},
      {"31", "7", "Topol"},     {"1", "8", "Topol"},     {"3", "8", "Topol"},
      {"4", "8", "Cyprus"},     {"17", "8", "Cyprus"},   {"18", "8", "Lieska"},
      {"31", "8", "Lieska"},    {"1", "9", "Vrba"},      {"14", "9", "Vrba"},
      {"15", "9", "Oliva"},     {"28", "9", "Oliva"},    {"29", "9", "Tis"},
      {"31", "9", "Tis"},       {"1", "10", "Tis"},      {"12", "10", "Tis"},
      {"13", "10", "Orech"},    {"26", "10", "Orech"},   {"27", "10", "Platan"},
      {"31", "10", "Platan"},   {"1", "11", "Platan"},   {"9", "11", "Platan"},
      {"10", "11", "Gastan"},   {"23", "11", "Gastan"},  {"24", "11", "Jarabina"},
      {"31", "11", "Jarabina"}, {"1", "12", "Jarabina"}, {"7", "12", "Jarabina"},
      {"8", "12", "Jasen"},     {"21", "12", "Jasen"},
  };
  // The row is asserted present first, so a missing tree stops at the failing date instead of
  // dereferencing null.
  for (const auto& c : cases) {
    const ChartValues values = ValuesOfDate(c.day, c.month);
    ASSERT_NE(values.Row("tree"), nullptr) << c.day << "." << c.month;
    EXPECT_EQ(*values.Row("tree"), c.tree) << c.day << "." << c.month;
  }
}

// The first and the last day of every zodiac sign's plant.
TEST_F(ChartValuesTest, PlantsAtTheirBoundaries) {
  const struct {
    const char *day, *month, *plant;
  } cases[] = {
      {"21", "3", "Pupava"},     {"20", "4", "Pupava"},    {"21", "4", "Nechtik"},
      {"21", "5", "Nechtik"},    {"22", "5", "Podbel"},    {"21", "6", "Podbel"},
      {"22", "6", "Rumancek"},   {"22", "7", "Rumancek"},  {"23", "7", "Lubovnik"},
      {"23", "8", "Lubovnik"},   {"24", "8", "Cakanka"},   {"23", "9", "Cakanka"},
      {"24", "9", "Rebricek"},   {"23", "10", "Rebricek"}, {"24", "10", "Puskvorec"},
      {"22", "11", "Puskvorec"}, {"23", "11", "Prhlava"},  {"21", "12", "Prhlava"},
      {"22", "12", "Kostihoj"},  {"20", "1", "Kostihoj"},  {"21", "1", "Medovka"},
      {"19", "2", "Medovka"},    {"20", "2", "Skorocel"},  {"20", "3", "Skorocel"},
  };
  for (const auto& c : cases) {
    const ChartValues values = ValuesOfDate(c.day, c.month);
    ASSERT_NE(values.Row("plant"), nullptr) << c.day << "." << c.month;
    EXPECT_EQ(*values.Row("plant"), c.plant) << c.day << "." << c.month;
  }
}

}  // namespace
}  // namespace numchart
