/*
 * Runs whole charts through PerformRun onto a recording front end and checks drawn texts by exact
 * position. It covers the worked example's full draw list against a stored TSV, the title, the
 * hour, date-dependent rows, bad dates, challenges in the label and the yearly rows for another
 * year. TextAt finds the first text call at a point, and Person fills the run fields with the
 * worked example unless a test changes them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "chart/DrawChart.h"
#include "chart/RecordingCanvas.h"
#include "run/Run.h"
#include "support/RecordingFrontEnd.h"

namespace numchart {
namespace {

using testing::RecordingFrontEnd;

namespace fs = std::filesystem;
using Call = RecordingCanvas::Call;

struct Person {
  std::string day = "7", month = "3", year = "1968";
  std::string fullName = "JAN NOVAK", birthSurname = "KRAL", hour = "", place = "";
};

Person BornOn(const char* day, const char* month, const char* year) {
  Person person;
  person.day = day;
  person.month = month;
  person.year = year;
  return person;
}

class DrawChartTest : public ::testing::Test {
 protected:
  // The current year defaults to 2025 with the stamp 7.3.2025; context and front end are the
  // fixture's own, shared by every Draw in a test.
  RunResult Draw(const Person& p, std::int32_t currentYear = 2025) {
    const RunFields fields{p.day, p.month, p.year, p.fullName, p.birthSurname, p.hour, p.place, ""};
    return PerformRun(context_, fields, {fs::current_path(), currentYear, "7.3.2025", ""},
                      frontEnd_);
  }
  const std::vector<Call>& Calls() const { return frontEnd_.canvas.Calls(); }
  // The text drawn at a position, or "(none)".
  std::string TextAt(int x, int y) const {
    for (const Call& call : Calls()) {
      // Rectangles are skipped, and the first text at the point wins.
      if (call.isText && call.x == x && call.y == y) return call.text;
    }
    return "(none)";
  }

  RunContext context_;
  RecordingFrontEnd frontEnd_;
};

std::string ReadFile(const std::string& path) {
  // Binary mode keeps every byte, line endings included, for the byte-for-byte comparison.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(DrawChartTest, TheWorkedExampleDrawsEveryTextInOrder) {
  const RunResult result = Draw({});
  EXPECT_EQ(frontEnd_.canvas.DrawList(),
            ReadFile(NUMCHART_TEST_DATA_DIR "/worked_example_draw_list.tsv"));
  EXPECT_EQ(result.label, "Uskalia: 4,1,3,3");
  // The final buffer ends with the grid records; 20,8,6 is the triple the worked example shows as
  // saturns_cross.
  EXPECT_TRUE(result.finalBuffer.ends_with("\r\n~116 #\r\n| 20,8,6 \r\n| 32,8,16 "));
}

TEST_F(DrawChartTest, AnEmptyBirthSurnameIsBlankedLast) {
  Person person;
  person.birthSurname = "";
  Draw(person);
  EXPECT_EQ(TextAt(30, 1), "7.3.1968 - JAN NOVAK");
  const std::vector<Call> last(Calls().end() - 2, Calls().end());
  // The last two calls are white rectangles, not texts, laid over the birth-surname values after
  // everything else.
  EXPECT_EQ(last, (std::vector<Call>{{false, 500, 335, 640, 460, kWhite, {}},
                                     {false, 300, 120, 360, 190, kWhite, {}}}));
  EXPECT_EQ(TextAt(303, 175), "7(7)");  // drawn, then erased
}

TEST_F(DrawChartTest, TitleLine) {
  const struct {
    const char* fullName;
    const char* place;
    const char* title;
  } cases[] = {
      {"JAN NOVAK", "TRNAVA", "7.3.1968 - JAN NOVAK (KRAL)  M.n.: TRNAVA"},
      {"JAN PETER NOVAK", "", "7.3.1968 - JAN PETER"},
      {"JAN NOVAK", "", "7.3.1968 - JAN NOVAK (KRAL)"},
  };
  for (const auto& c : cases) {
    Person person;
    person.fullName = c.fullName;
    person.place = c.place;
    Draw(person);
    EXPECT_EQ(TextAt(30, 1), c.title);
  }
}

TEST_F(DrawChartTest, HourOfBirth) {
  const struct {
    const char* hour;
    const char* animal;
    int elementX;
    const char* element;
  } cases[] = {
      {"23:59", "1-Potkan (23:59 hod.)", 228, "voda(+)"},
      {"0:15", "1-Potkan (0:15 hod.)", 228, "voda(+)"},
      {"24", "1-Potkan (0 hod.)", 228, "voda(+)"},
      {"1", "2-Byvol (1 hod.)", 228, "voda(-)"},
      {"2:59", "2-Byvol (2:59 hod.)", 228, "voda(-)"},
      {"3:00", "3-Tiger (3:00 hod.)", 228, "drevo(+)"},
      {"7:5", "5-Drak (7:05 hod.)", 228, "drevo(+)"},
      {"11:05", "7-Kon (11:05 hod.)", 228, "ohen(+)"},
      {"", "nezadana", 215, "nezadany"},
  };
  for (const auto& c : cases) {
    Person person;
    person.hour = c.hour;
    Draw(person);
    EXPECT_EQ(TextAt(215, 271), c.animal) << c.hour;
    EXPECT_EQ(TextAt(c.elementX, 287), c.element) << c.hour;
  }
}

TEST_F(DrawChartTest, RowsThatDependOnTheDate) {
  const struct {
    const char *day, *month, *year;
    int x, y;
    const char* text;
  } cases[] = {
      {"1", "2", "1968", 215, 303, "Javor"},
      {"2", "2", "1968", 215, 303, "Ceder"},
      {"31", "3", "1968", 215, 303, "Agat"},
      {"31", "4", "1968", 215, 303, "Brest"},
      {"31", "12", "1968", 215, 303, "Buk"},
      {"29", "3", "1968", 215, 31, "11-Nevyvazenost"},
      {"10", "3", "1968", 215, 31, "1-Sila charakteru"},
      {"1", "1", "2000", 215, 63, "14"},
      {"5", "2", "1899", 215, 239, "3-Kanec,zem(-)"},
      {"5", "2", "1899", 228, 255, "voda(-)?"},
      {"3", "1", "1000", 215, 127, "5"},
      {"29", "12", "1975", 576, 158, "3(12)"},
      {"29", "12", "1975", 576, 174, "2(29)"},
      {"29", "12", "1975", 576, 190, "4(22)"},
      {"1", "1", "2000", 576, 190, "2"},
  };
  // 29.3 keeps 11 while 10.3 gives 1; 1899, before 1900, gets a question mark on its element row.
  for (const auto& c : cases) {
    Draw(BornOn(c.day, c.month, c.year));
    EXPECT_EQ(TextAt(c.x, c.y), c.text) << c.day << "." << c.month << "." << c.year;
  }
}

TEST_F(DrawChartTest, ABadDateStillDrawsWithoutReadingPastTheStream) {
  const struct {
    const char *day, *month, *year;
  } cases[] = {{"32", "1", "1968"}, {"5", "13", "2001"}, {"0", "0", "0"}, {"", "", ""}};
  for (const auto& c : cases) {
    const RunResult result = Draw(BornOn(c.day, c.month, c.year));
    // Each bad date must still set inputMessages and reach the Chinese year row at (215, 239).
    EXPECT_TRUE(result.inputMessages);
    EXPECT_NE(TextAt(215, 239), "(none)") << c.day << "." << c.month << "." << c.year;
  }
  EXPECT_EQ(TextAt(215, 31), "0");  // a day outside 1 to 31 has no quality
}

TEST_F(DrawChartTest, ChallengesStopAtTheFirstZero) {
  const struct {
    const char *day, *month, *year;
    const char* label;
  } cases[] = {
      {"7", "3", "1968", "Uskalia: 4,1,3,3"},
      {"3", "3", "1968", "Uskalia: 0,3,3,3"},
      {"6", "3", "1968", "Uskalia: 3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Draw(BornOn(c.day, c.month, c.year)).label, c.label);
  }
}

TEST_F(DrawChartTest, TheYearlyRowsFollowTheClock) {
  Draw({}, 2026);
  // A year later both yearly rows step on: 2025's 9,1 becomes 1,2 and 9,10 becomes 10,11.
  EXPECT_EQ(TextAt(580, 303), "1,2");
  EXPECT_EQ(TextAt(580, 319), "10,11");
}

}  // namespace
}  // namespace numchart
