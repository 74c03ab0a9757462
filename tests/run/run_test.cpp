/*
 * Runs PerformRun on the date 7.3.1968 and checks what each run leaves. The checks cover the
 * worked example's whole record stream and vydata, and refusals that change neither the buffer nor
 * the directory. They also cover the name forms of the name file, the hour read back through its
 * file, input messages in their order, and typed names upper-cased with their windows-1250 bytes
 * counted as typed. Each test gets a fresh directory, a RecordingFrontEnd collects the messages
 * and canvas calls, and context_ is kept from run to run within a test.
 */
#include "run/Run.h"

#include <gtest/gtest.h>

#include <fstream>

#include "chart/RecordingCanvas.h"
#include "records/RecordFiles.h"
#include "records/Windows1250.h"
#include "run/FieldChecks.h"
#include "support/FileTestSupport.h"
#include "support/RecordingFrontEnd.h"

namespace numchart {
namespace {

using testing::RecordingFrontEnd;

namespace fs = std::filesystem;

// A header line with the date and the names, then one record per CRLF whose first byte is its tag.
const std::string kWorkedStream =
    "7.3.1968# JAN NOVAK(sl.KRAL) #\r\n!7(34)#\r\n@7#\r\n$1(1)#\r\n*8(7)#\r\n^8#\r\n&7(25)#"
    "\r\n<731968#\r\n>731968734#\r\n?115 56412:2913#\r\n+731968115 56412:2913#"
    "\r\n= 5-stvrtok-Jupiter #\r\n[ 7-Ryby(Zajac)-Neptun voda(-),drevo(-) #"
    "\r\n] 9-Opica,zem(+) kov(+) #\r\n.29#\r\n:29(10)1#\r\n:38(31)4#\r\n:47(5)5#\r\n:56(27)9#";

class RunTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testing::FreshTestDirectory(); }

  // Lower-case names, to show that the run upper-cases them.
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
    return PerformRun(context_, fields, {dir_, 2025, "7.3.2025", ""}, hooks_);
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
  // The vydata header holds the first name and the birth surname, "JAN KRAL".
  EXPECT_EQ(result.vydata, "# JAN KRAL #\r\n*2(7)#\r\n^2#\r\n&22(22)#");
  EXPECT_EQ(result.fields.fullName, "JAN NOVAK");
  EXPECT_EQ(result.fields.birthSurname, "KRAL");
  EXPECT_EQ(result.fields.place, "TRNAVA");
  // Without an hour, both values read as not given.
  EXPECT_EQ(context_.values.hour, kNotGiven);
  EXPECT_EQ(context_.values.minute, kNotGiven);
  EXPECT_TRUE(DirectoryIsEmpty());
}

TEST_F(RunTest, ANameWithoutABlankIsRefusedAndNothingChanges) {
  context_.buffer.AppendText("earlier");
  const RunResult result = Run(Person("jan"));
  EXPECT_TRUE(result.refused);
  EXPECT_EQ(hooks_.messages, std::vector<std::string>{kNameWithoutBlankMessage});
  // Refused before upper-casing: the name comes back as typed, and the earlier buffer is
  // untouched.
  EXPECT_EQ(result.fields.fullName, "jan");
  EXPECT_EQ(context_.buffer.Bytes(), "earlier");
  EXPECT_TRUE(DirectoryIsEmpty());
}

TEST_F(RunTest, FieldsOverTheirLimitsAreRefusedBeforeAnyFileIsWritten) {
  // A "#" in the name is refused by the field checks, with one message and no file written.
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
  // The text before the first blank is the first name. With no birth surname the header shows
  // "(sl.)" and the vydata keeps two blanks. " jan" has an empty first name, so the vydata shows
  // only "KRAL". Of three words, only the first joins the birth surname.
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
  // As the cases show, digits before the first other character give the hour, and digits right
  // after one separator give the minute. "7:" gives minute 0, and so does "7 : 30", since a blank
  // follows the separator. "1430" is taken whole as the hour, and an empty text leaves both at 99.
  for (const auto& c : cases) {
    RunFields fields = Person();
    fields.hour = c.text;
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
  // Messages come month first, then day, then hour, whatever the order of the fields. One quit
  // request reaches the front end, and the run still writes its ":" records.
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
  // Empty date fields give the month and day messages but none for the year.
  Run(fields);
  EXPECT_EQ(hooks_.messages,
            (std::vector<std::string>{"Chybne zadany mesiac!", "Chybne zadany den!"}));
}

// Names as people type them: only a to z are upper-cased, so an accented letter counts
// with its own byte ("á" 8, "Á" 3) in the first-name total and as a first letter; the title
// alone shows every letter in capitals.
struct TypedNameCase {
  const char* fullName;
  const char* birthSurname;
  const char* place;
  const char* header;
  const char* firstNameRecord;  // "$"
  const char* nameRecord;       // "*" of the stream
  const char* vydataRecord;     // "*" of "vydata.123"
  const char* title;
};

constexpr TypedNameCase kTypedNames[] = {
    {"Ján Novák", "Kral", "", "7.3.1968# JáN NOVáK(sl.KRAL) #", "$0(1)#", "*8(5)#", "*2(5)#",
     "7.3.1968 - JÁN NOVÁK (KRAL)"},
    {"Mária Nováková", "Horváthová", "", "7.3.1968# MáRIA NOVáKOVá(sl.HORVáTHOVá) #", "$1(4)#",
     "*1(4)#", "*3(4)#", "7.3.1968 - MÁRIA NOVÁKOVÁ (HORVÁTHOVÁ)"},
    {"štefan kováč", "", "", "7.3.1968# šTEFAN KOVáč(sl.) #", "$6(9)#", "*1(1)#", "*4(1)#",
     "7.3.1968 - ŠTEFAN KOVÁČ"},
    {"ľubica horváth", "čierna", "banská bystrica", "7.3.1968# ľUBICA HORVáTH(sl.čIERNA) #",
     "$4(9)#", "*9(9)#", "*1(9)#", "7.3.1968 - ĽUBICA HORVÁTH (ČIERNA)  M.n.: BANSKÁ BYSTRICA"},
    {"ŠTEFAN KRÁĽ", "ŠŤASTNÁ", "Dolný Kubín", "7.3.1968# ŠTEFAN KRÁĽ(sl.ŠŤASTNÁ) #", "$6(2)#",
     "*6(3)#", "*3(3)#", "7.3.1968 - ŠTEFAN KRÁĽ (ŠŤASTNÁ)  M.n.: DOLNÝ KUBÍN"},
    {"Jan Müller-Groß", "", "", "7.3.1968# JAN MüLLER-GROß(sl.) #", "$1(1)#", "*5(7)#", "*6(7)#",
     "7.3.1968 - JAN MÜLLER-GROß"},
};

// The test texts are written in UTF-8; the run sees their windows-1250 bytes.
std::string Windows1250(const char* utf8) { return Utf8ToWindows1250(utf8).text; }

bool HasRecord(const std::string& stream, const char* record) {
  // A record must start a line, so a match inside another record does not count.
  return stream.find("\r\n" + Windows1250(record)) != std::string::npos;
}

TEST_F(RunTest, NamesTypedNaturallyCountAsTypedAndTheTitleShowsThemInCapitals) {
  for (const TypedNameCase& name : kTypedNames) {
    SCOPED_TRACE(name.fullName);
    RunFields fields = Person(Windows1250(name.fullName), Windows1250(name.birthSurname));
    fields.place = Windows1250(name.place);
    const RunResult result = Run(fields);
    ASSERT_FALSE(result.refused);
    EXPECT_TRUE(result.recordStream.starts_with(Windows1250(name.header))) << result.recordStream;
    EXPECT_TRUE(HasRecord(result.recordStream, name.firstNameRecord)) << result.recordStream;
    EXPECT_TRUE(HasRecord(result.recordStream, name.nameRecord)) << result.recordStream;
    EXPECT_TRUE(HasRecord(result.vydata, name.vydataRecord)) << result.vydata;
    // The title is looked for as one text line of the draw list, in capitals.
    const std::string titleLine = std::string("text\t30\t1\t#000000\t") + name.title + "\n";
    EXPECT_NE(hooks_.canvas.DrawList().find(titleLine), std::string::npos);

    // A second run over the fields as the window then shows them ("Novy vypocet") writes the
    // same records.
    const RunResult again = Run(result.fields);
    EXPECT_EQ(again.recordStream, result.recordStream);
    EXPECT_EQ(again.vydata, result.vydata);
  }
}

// The front end shows the upper-cased fields before the run writes anything, so a run that
// then fails on a file still leaves the fields as the run used them.
TEST_F(RunTest, TheFieldsAreUpperCasedBeforeAnyFileIsWritten) {
  // Notes the fields the front end is shown, and whether the directory was still empty at that
  // moment.
  struct WatchingFrontEnd : RecordingFrontEnd {
    void ShowUpperCasedFields(const RunFields& fields) override {
      shown = fields;
      directoryEmptyWhenShown = fs::is_empty(directory);
    }
    fs::path directory;
    RunFields shown;
    bool directoryEmptyWhenShown = false;
  } frontEnd;
  frontEnd.directory = dir_;
  RunFields fields = Person(Windows1250("ján novák"), "kral");
  fields.place = "trnava";
  PerformRun(context_, fields, {dir_, 2025, "", ""}, frontEnd);
  EXPECT_TRUE(frontEnd.directoryEmptyWhenShown);
  // "ján novák" is shown as "JáN NOVáK": the accented letters keep their lower-case bytes.
  EXPECT_EQ(frontEnd.shown.fullName, Windows1250("JáN NOVáK"));
  EXPECT_EQ(frontEnd.shown.birthSurname, "KRAL");
  EXPECT_EQ(frontEnd.shown.place, "TRNAVA");
}

TEST_F(RunTest, ThePlantCarriesOverWhenNoSignMatches) {
  Run(Person());
  RunFields badMonth = Person();
  badMonth.month = "13";
  // Month 13 matches no sign, so no "[" record is written, and the plant name the context held
  // from the first run stays.
  const RunResult result = Run(badMonth);
  EXPECT_EQ(result.recordStream.find("\r\n["), std::string::npos);
  EXPECT_EQ(context_.values.plantName, "Skorocel");
}

TEST_F(RunTest, ADirectoryThatCannotBeWrittenGivesAFileError) {
  // Root may write anywhere: a directory that does not exist holds for root too.
  EXPECT_THROW(PerformRun(context_, Person(), {dir_ / "missing", 2025, "", ""}, hooks_), FileError);
  // A directory named os.123 where the run must write a file makes the run throw; once it is
  // removed, the next run works.
  fs::create_directory(dir_ / "os.123");
  EXPECT_THROW(Run(Person()), FileError);
  fs::remove(dir_ / "os.123");
  EXPECT_NO_THROW(Run(Person()));
}

}  // namespace
}  // namespace numchart
