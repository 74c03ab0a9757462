/*
 * Pins the record text ChineseYearRecordText gives for dates inside the New Year table, before it
 * and after it. Further tests check NewYearDate against a fixture of independent dates and check
 * ChineseYearFromTable around each New Year. The last test checks what ChineseYearStep appends to
 * a buffer and where it leaves the cursor.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Cina/ChineseYearStep.h"
#include "Cina/NewYearTable.h"

namespace numchart {
namespace {

struct DateCase {
  std::int32_t day, month, year;
  const char* text;
};

void ExpectTexts(const std::vector<DateCase>& cases) {
  for (const DateCase& c : cases) {
    // On failure, the date is printed as day.month.year.
    EXPECT_EQ(ChineseYearRecordText({c.day, c.month, c.year}), c.text)
        << c.day << "." << c.month << "." << c.year;
  }
}

TEST(ChineseYearTest, TableBoundaries) {
  // Out-of-range days and months (month 13 or 0, day 32) are not refused; each is pinned to a text
  // like any other date.
  ExpectTexts({
      {1, 1, 1900, "3-Kanec,zem(-) voda(-)"},     {30, 1, 1900, "3-Kanec,zem(-) voda(-)"},
      {31, 1, 1900, "1-Potkan,kov(+) voda(+)"},   {18, 2, 1901, "1-Potkan,kov(+) voda(+)"},
      {19, 2, 1901, "2-Byvol,kov(-) voda(-)"},    {27, 1, 1960, "3-Kanec,zem(-) voda(-)"},
      {28, 1, 1960, "1-Potkan,kov(+) voda(+)"},   {20, 1, 1966, "6-Had,drevo(-) ohen(-)"},
      {21, 1, 1966, "7-Kon,ohen(+) ohen(+)"},     {7, 3, 1968, "9-Opica,zem(+) kov(+)"},
      {19, 2, 1985, "1-Potkan,drevo(+) voda(+)"}, {20, 2, 1985, "2-Byvol,drevo(-) voda(-)"},
      {1, 1, 2000, "4-Zajac,zem(-) drevo(-)"},    {6, 2, 2008, "3-Kanec,ohen(-) voda(-)"},
      {7, 2, 2008, "1-Potkan,zem(+) voda(+)"},    {9, 2, 2043, "2-Pes,voda(+) kov(+)"},
      {10, 2, 2043, "3-Kanec,voda(-) voda(-)"},   {10, 2, 2051, "7-Kon,kov(+) ohen(+)"},
      {5, 13, 1900, "1-Potkan,kov(+) voda(+)"},   {5, 0, 1901, "1-Potkan,kov(+) voda(+)"},
      {32, 1, 1919, "7-Kon,zem(+) ohen(+)"},
  });
}

// The three New Year dates that were wrong in the table we started from.
TEST(ChineseYearTest, CorrectedNewYearDates) {
  ExpectTexts({
      {23, 1, 1925, "1-Potkan,drevo(+) voda(+)"},
      {24, 1, 1925, "2-Byvol,drevo(-) voda(-)"},
      {4, 2, 2000, "4-Zajac,zem(-) drevo(-)"},
      {5, 2, 2000, "5-Drak,kov(+) drevo(+)"},
      {23, 1, 2039, "7-Kon,zem(+) ohen(+)"},
      {24, 1, 2039, "8-Ovca,zem(-) ohen(-)"},
      {25, 1, 2039, "8-Ovca,zem(-) ohen(-)"},
  });
}

TEST(ChineseYearTest, ComputedBefore1900) {
  // In these cases a trailing ? marks dates from 22 January to 20 February, and never those from
  // 21 February to 21 January. Year 0 and month 0 still give a text.
  ExpectTexts({
      {15, 7, 1899, "3-Kanec,zem(-) voda(-)"},
      {31, 12, 1899, "3-Kanec,zem(-) voda(-)"},
      {21, 1, 1899, "2-Pes,zem(+) kov(+)"},
      {22, 1, 1899, "3-Kanec,zem(-) voda(-)?"},
      {5, 2, 1899, "3-Kanec,zem(-) voda(-)?"},
      {20, 2, 1850, "2-Pes,kov(+) kov(+)?"},
      {21, 2, 1850, "2-Pes,kov(+) kov(+)"},
      {1, 3, 1880, "5-Drak,kov(+) drevo(+)"},
      {22, 1, 1888, "1-Potkan,zem(+) voda(+)?"},
      {21, 1, 1888, "3-Kanec,ohen(-) voda(-)"},
      {1, 6, 0, "9-Opica,kov(+) kov(+)"},
      {5, 0, 1850, "1-Kohut,zem(-) kov(-)"},
  });
}

// After the table's last day the year still gets one drawable record, counted the same way
// as before 1900.
TEST(ChineseYearTest, ComputedAfterTheTable) {
  // 10.2.2051 is still inside the table (see TableBoundaries); 11.2.2051 is already computed.
  ExpectTexts({
      {11, 2, 2051, "8-Ovca,kov(-) ohen(-)?"},
      {21, 2, 2051, "8-Ovca,kov(-) ohen(-)"},
      {21, 1, 2052, "8-Ovca,kov(-) ohen(-)"},
      {22, 1, 2052, "9-Opica,voda(+) kov(+)?"},
      {1, 1, 9999, "2-Pes,zem(+) kov(+)"},
  });
}

TEST(ChineseYearTest, TableAgreesWithAnIndependentCalendar) {
  std::ifstream fixture(NUMCHART_TEST_DATA_DIR "/new_year_dates.txt");
  ASSERT_TRUE(fixture);
  int rows = 0;
  for (std::string line; std::getline(fixture, line);) {
    if (line.empty() || line[0] == '#') continue;
    int year = 0, y = 0, month = 0, day = 0;
    char dash = 0;
    // Each line holds a year, then a second year, month and day joined by dashes; the second year
    // goes into y and is not compared.
    std::istringstream(line) >> year >> y >> dash >> month >> dash >> day;
    const MonthDay date = NewYearDate(year);
    EXPECT_EQ(date.month, month) << year;
    EXPECT_EQ(date.day, day) << year;
    ++rows;
  }
  // 152 rows: one for each year from 1900 through 2051.
  EXPECT_EQ(rows, 152);
}

TEST(ChineseYearTest, EveryDayOfTheTableBelongsToTheYearThatBeganLast) {
  for (std::int32_t year = 1900; year <= 2051; ++year) {
    const MonthDay newYear = NewYearDate(year);
    // On each New Year's day the table gives that year, except 2051, where it gives none; the day
    // before gives the previous year.
    EXPECT_EQ(ChineseYearFromTable(newYear.day, newYear.month, year),
              year == 2051 ? std::nullopt : std::optional(year));
    EXPECT_EQ(ChineseYearFromTable(newYear.day - 1, newYear.month, year), year - 1);
  }
  EXPECT_EQ(ChineseYearFromTable(31, 12, 1899), std::nullopt);
}

TEST(ChineseYearTest, TheStepAppendsExactlyOneRecordAndStopsAfterTheYear) {
  RunContext context;
  // The buffer holds 26 bytes, so substr(26) is exactly what the step appended.
  context.buffer.AppendText("5.2.1899# JAN NOVAK(sl.) #");
  ChineseYearStep(context);
  // 8 is the length of "5.2.1899", so the cursor ends just past the date. 5 February falls between
  // 22 January and 20 February, hence the ?.
  EXPECT_EQ(context.buffer.Cursor(), 8);
  EXPECT_EQ(context.buffer.Bytes().substr(26), "\r\n] 3-Kanec,zem(-) voda(-)? #");
}

}  // namespace
}  // namespace numchart
