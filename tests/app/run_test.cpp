/*
 * Runs PerformRun on a RunContext with recording hooks and checks the record stream, vydata, the
 * returned fields, the values left in the context and the messages shown. Each test gets its own
 * empty directory, and most check that it stays empty. The context lasts the whole test, so runs
 * within one test share its values.
 */
#include "app/Run.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/FieldChecks.h"
#include "chart/RecordingCanvas.h"
#include "records/RecordFiles.h"
#include "records/Windows1250.h"
#include "support/RecordingFrontEnd.h"

namespace numchart {
namespace {

using testing::RecordingFrontEnd;

namespace fs = std::filesystem;

const std::string kWorkedStream =
    "7.3.1968# JAN NOVAK(sl.KRAL) #\r\n!7(34)#\r\n@7#\r\n$1(1)#\r\n*8(7)#\r\n^8#\r\n&7(25)#"
    "\r\n<731968#\r\n>731968734#\r\n?115 56412:2913#\r\n+731968115 56412:2913#"
    "\r\n= 5-stvrtok-Jupiter #\r\n[ 7-Ryby(Zajac)-Neptun voda(-),drevo(-) #"
    "\r\n] 9-Opica,zem(+) kov(+) #\r\n.29#\r\n:29(10)1#\r\n:38(31)4#\r\n:47(5)5#\r\n:56(27)9#";

class RunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The directory is named after the test and emptied first, so leftovers from an earlier run
    // cannot make DirectoryIsEmpty fail.
    dir_ = fs::current_path() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  // The input is lower case; the runs return the names upper-cased.
  static RunFields Person(std::string fullName = "jan novak", std::string birthSurname = "kral") {
    RunFields fields;
    fields.day = "7";
    fields.month = "3";
    fields.year = "1968";
    fields.fullName = std::move(fullName);
    fields.birthSurname = std::move(birthSurname);
    return fields;
  }

  RunResult Run(const RunFields& fields) {
    return PerformRun(context_, fields, {dir_, 2025, "7.3.2025"}, hooks_);
  }

  bool DirectoryIsEmpty() const { return fs::is_empty(dir_); }

  fs::path dir_;
  RunContext context_;
  RecordingFrontEnd hooks_;
};

TEST_F(RunTest, TheWorkedExampleWritesItsWholeStream) {
  RunFields fields = Person();
  fields.place = "trnava";
  const RunResult result = Run(fields);
  EXPECT_FALSE(result.refused);
  EXPECT_FALSE(result.inputMessages);
  EXPECT_TRUE(hooks_.messages.empty());
  EXPECT_EQ(result.recordStream, kWorkedStream);
  EXPECT_EQ(result.vydata, "# JAN KRAL #\r\n*2(7)#\r\n^2#\r\n&22(22)#");
  EXPECT_EQ(result.fields.fullName, "JAN NOVAK");
  EXPECT_EQ(result.fields.birthSurname, "KRAL");
  EXPECT_EQ(result.fields.place, "TRNAVA");
  // No hour was given, so hour and minute stay kNotGiven.
  EXPECT_EQ(context_.values.hour, kNotGiven);
  EXPECT_EQ(context_.values.minute, kNotGiven);
  EXPECT_TRUE(DirectoryIsEmpty());
}

TEST_F(RunTest, ANameWithoutABlankIsRefusedAndNothingChanges) {
  // This content must survive a refused run unchanged.
  context_.buffer.AppendText("earlier");
  const RunResult result = Run(Person("jan"));
  EXPECT_TRUE(result.refused);
  EXPECT_EQ(hooks_.messages, std::vector<std::string>{kNameWithoutBlankMessage});
  EXPECT_EQ(result.fields.fullName, "jan");
  EXPECT_EQ(context_.buffer.Bytes(), "earlier");
  EXPECT_TRUE(DirectoryIsEmpty());
}

TEST_F(RunTest, FieldsOverTheirLimitsAreRefusedBeforeAnyFileIsWritten) {
  const RunResult result = Run(Person("jan nov#ak"));
  EXPECT_TRUE(result.refused);
  EXPECT_EQ(hooks_.messages.size(), 1u);
  EXPECT_TRUE(DirectoryIsEmpty());
}

TEST_F(RunTest, FirstNameAndBirthSurnameFormsOfTheNameFile) {
  const struct {
    const char* fullName;
    const char* birthSurname;
    const char* header;
    const char* vydataStart;
  } cases[] = {
      {"jan novak", "", "7.3.1968# JAN NOVAK(sl.) #", "# JAN  #\r\n"},
      {" jan", "kral", "7.3.1968#  JAN(sl.KRAL) #", "#  KRAL #\r\n"},
      {"jan peter novak", "kral", "7.3.1968# JAN PETER NOVAK(sl.KRAL) #", "# JAN KRAL #\r\n"},
  };
  // Without a birth surname, vydata keeps an empty place between two blanks. A leading blank makes
  // the first name empty, so only KRAL shows. Of three names, the first is paired with the birth
  // surname.
  for (const auto& c : cases) {
    const RunResult result = Run(Person(c.fullName, c.birthSurname));
    EXPECT_TRUE(result.recordStream.starts_with(std::string(c.header) + "\r\n!")) << c.fullName;
    EXPECT_TRUE(result.vydata.starts_with(c.vydataStart)) << c.fullName;
  }
}

TEST_F(RunTest, TheHourComesBackThroughItsFile) {
  const struct {
    const char* text;
    std::int32_t hour, minute;
  } cases[] = {{"", 99, 99},
               {"7", 7, 99},
               {"7:", 7, 0},
               {"7:30", 7, 30},
               {"07.30", 7, 30},
               {"7h30", 7, 30},
               {"7 30", 7, 30},
               {"7 : 30", 7, 0},
               {"1430", 1430, 99},
               {"abc", 0, 0},
               {"7\x1a"
                "30",
                99, 99}};
  // Pinned results: "7 : 30" keeps only the hour, like "7:"; "1430" is taken whole as the hour;
  // "abc" gives 0 and 0; a \x1a byte inside gives the same as an empty field.
  for (const auto& c : cases) {
    RunFields fields = Person();
    fields.hour = c.text;
    // Every case reuses the same context, so each run overwrites the hour and minute of the one
    // before.
    Run(fields);
    EXPECT_EQ(context_.values.hour, c.hour) << c.text;
    EXPECT_EQ(context_.values.minute, c.minute) << c.text;
  }
  EXPECT_TRUE(DirectoryIsEmpty());
}

TEST_F(RunTest, BadInputIsReportedInOrderAndTheRunStillCompletes) {
  RunFields fields = Person();
  fields.day = "0";
  fields.month = "13";
  fields.hour = "25";
  const RunResult result = Run(fields);
  // The month is reported before the day, though the day field comes first. One quit request
  // follows, and the stream still ends with : records.
  EXPECT_EQ(hooks_.messages,
            (std::vector<std::string>{"Chybne zadany mesiac!", "Chybne zadany den!",
                                      "Chybne zadana hodina!"}));
  EXPECT_EQ(hooks_.quitRequests, 1);
  EXPECT_TRUE(result.inputMessages);
  EXPECT_FALSE(result.refused);
  EXPECT_NE(result.recordStream.find("\r\n:"), std::string::npos);
  EXPECT_TRUE(DirectoryIsEmpty());
}

TEST_F(RunTest, DateFieldsNeverFocusedGiveAnEmptyDate) {
  RunFields fields = Person();
  fields.day = fields.month = fields.year = "";
  Run(fields);
  // Empty date fields give the month and day messages; the year gets none.
  EXPECT_EQ(hooks_.messages,
            (std::vector<std::string>{"Chybne zadany mesiac!", "Chybne zadany den!"}));
}

TEST_F(RunTest, SlovakNamesAreUpperCasedWithTheirDiacritics) {
  const RunFields fields =
      Person(Utf8ToWindows1250("štefan novák").text, Utf8ToWindows1250("ľudová").text);
  const RunResult result = Run(fields);
  EXPECT_EQ(Windows1250ToUtf8(result.fields.fullName), "ŠTEFAN NOVÁK");
  EXPECT_EQ(Windows1250ToUtf8(result.fields.birthSurname), "ĽUDOVÁ");
  // Accented letters count nowhere: the name numbers are those of TEFAN NOVK.
  EXPECT_NE(result.recordStream.find("\r\n?25615 5642:3464#"), std::string::npos)
      << result.recordStream;
}

TEST_F(RunTest, ThePlantCarriesOverWhenNoSignMatches) {
  // The first, valid run sets the plant. The second, with month 13, writes no [ record and leaves
  // the plant as it was.
  Run(Person());
  RunFields badMonth = Person();
  badMonth.month = "13";
  const RunResult result = Run(badMonth);
  EXPECT_EQ(result.recordStream.find("\r\n["), std::string::npos);
  EXPECT_EQ(context_.values.plantName, "Skorocel");
}

TEST_F(RunTest, ADirectoryThatCannotBeWrittenGivesAFileError) {
  // Root may write anywhere: a directory that does not exist holds for root too.
  EXPECT_THROW(PerformRun(context_, Person(), {dir_ / "missing", 2025, ""}, hooks_), FileError);
  // A directory at the path os.123 also makes the run throw FileError; once it is removed, the run
  // succeeds.
  fs::create_directory(dir_ / "os.123");
  EXPECT_THROW(Run(Person()), FileError);
  fs::remove(dir_ / "os.123");
  EXPECT_NO_THROW(Run(Person()));
}

}  // namespace
}  // namespace numchart
