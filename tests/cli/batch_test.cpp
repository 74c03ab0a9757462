/*
 * Runs the built numchart-cli end to end in batch mode. A generated 1000-row batch runs once per
 * suite with two jobs and is checked for its summary, its exact set of charts and byte equality
 * with single runs. Smaller batches check the exit status, that usage and file errors stop a run
 * before any chart, how existing charts are replaced, the png, pdf and svg outputs, and that a
 * progress bar appears only on a terminal.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "BatchProcess.h"

namespace numchart {
namespace {

namespace fs = std::filesystem;
using testing::BatchDirectory;
using testing::CliOutcome;
using testing::FilesIn;
using testing::kJan;
using testing::kToday;
using testing::Person;
using testing::ReadWholeFile;
using testing::RunBatch;
using testing::RunCliProcess;
using testing::SingleRunArguments;
using testing::WriteFile;

// The day and month carry leading zeros and the place holds a comma, so the CSV line needs
// quoting; its name part is lubo-stastny.
const Person kLubo{"07",
                   "03",
                   "1968",
                   "\xC4\xBD"
                   "ubo \xC5\xA0\xC5\xA5"
                   "astn\xC3\xBD",
                   "",
                   "10:30",
                   "Bratislava, SK"};  // Ľubo Šťastný
// Month 13 gives a message but still a chart, so a batch with this row and no worse one exits 4.
const Person kEvaBadMonth{"1", "13", "2000", "eva mala", "", "", ""};
// A one-word name is refused and gets no chart, which makes the batch exit 3.
const Person kJanWithoutSurname{"1", "1", "2000", "jan", "", "", ""};

// The rows of the large batch, each kind at its own row numbers.
enum class Kind { kValid, kBadMonth, kNoBlank, kDateNotDigits, kUnwritable };

// Rows ending in 55 or 99 end in 5 or 9, so they never clash with the last-digit kinds. Over 1000
// rows this gives 10 rows of each of those two kinds, 100 bad months, 100 one-word names and 780
// valid rows.
Kind KindOf(int row) {
  if (row % 100 == 55) return Kind::kDateNotDigits;
  if (row % 100 == 99) return Kind::kUnwritable;
  if (row % 10 == 3) return Kind::kBadMonth;
  if (row % 10 == 7) return Kind::kNoBlank;
  return Kind::kValid;
}

struct NameSample {
  const char* name;
  const char* namePart;
};

// Chosen by row % 4, each with the name part it should give; the last entry checks that a
// traversal prefix leaves only its letters.
const NameSample kNames[] = {
    {"jan novak", "jan-novak"},
    {"\xC5\xBD"
     "ofia Kr\xC3\xA1\xC4\xBE"
     "ov\xC3\xA1",
     "zofia-kralova"},                                         // Žofia Kráľová
    {"anna maria dvo\xC5\x99\xC3\xA1k", "anna-maria-dvorak"},  // anna maria dvořák
    {"../../etc \xC4\x8C"
     "ech",
     "etc-cech"},  // ../../etc Čech
};

Person GeneratedPerson(int row) {
  // A day of 1 + row % 28 and a month from 1 to 12 always form a real date, so only the kind
  // overrides make a row fail. Row 13, for example, gives 14.2.1913 with kNames[1] and birth
  // surname kral, and no hour or place. It then gets month 13 as a bad-month row. Every fifth row
  // has a place with a comma and quotes.
  Person p{std::to_string(1 + row % 28),
           std::to_string(1 + row % 12),
           std::to_string(1900 + row % 120),
           kNames[row % 4].name,
           row % 3 ? "kral" : "",
           row % 4 ? "" : "10:30",
           row % 5 ? "" : "Ko\xC5\xA1ice, \"stred\""};
  if (KindOf(row) == Kind::kBadMonth) p.month = "13";
  if (KindOf(row) == Kind::kNoBlank) p.name = "jan";
  if (KindOf(row) == Kind::kDateNotDigits) p.day = "3x";
  if (KindOf(row) == Kind::kUnwritable) p.name = "J\xC3\xA1n \xE4\xB8\xAD";  // Ján 中
  return p;
}

std::string FileOf(int row) {
  char number[8];
  // %04d pads to four digits, and row 1000 fills all four: 1000 % 4 is 0, which gives
  // 1000-jan-novak.jpg.
  std::snprintf(number, sizeof number, "%04d", row);
  return std::string(number) + "-" + kNames[row % 4].namePart + ".jpg";
}

class LargeBatchTest : public ::testing::Test {
 protected:
  static constexpr int kRows = 1000;

  static void SetUpTestSuite() {
    std::vector<Person> people;
    for (int row = 1; row <= kRows; ++row) people.push_back(GeneratedPerson(row));
    fs::remove_all("tmp-large");
    // tmp-large starts empty, so any numchart- entry found in it later was left by this run. With
    // XDG_RUNTIME_DIR empty, the same missing TMPDIR makes a run fail before any chart, as the
    // error test expects, so charts here show that the runtime directory was used.
    fs::create_directories("tmp-large");
    // The short-lived files go to the runtime directory when there is one.
    outcome_ =
        RunBatch(BatchDirectory("large", people), {"--jobs", "2"},
                 "XDG_RUNTIME_DIR=" + testing::ShellQuoted(fs::absolute("tmp-large").string()) +
                     " TMPDIR=/nonexistent/tmp");
  }

  static bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }

  static inline CliOutcome outcome_;
};

TEST_F(LargeBatchTest, SummaryCountsAndNamesEveryRow) {
  int written = 0, messages = 0, refused = 0;
  for (int row = 1; row <= kRows; ++row) {
    // Listed entries continue after the number with a space and a bracket, or with a colon. So
    // prefix plus a space cannot match row 10 when looking for row 1.
    const std::string prefix = "  riadok " + std::to_string(row);
    switch (KindOf(row)) {
      case Kind::kValid:
        ++written;
        EXPECT_FALSE(Contains(outcome_.err, prefix + " ")) << row;
        break;
      case Kind::kBadMonth:
        ++written, ++messages;
        EXPECT_TRUE(
            Contains(outcome_.err, prefix + " (" + FileOf(row) + "): Chybne zadany mesiac!\n"))
            << row;
        break;
      case Kind::kNoBlank:
        ++refused;
        EXPECT_TRUE(Contains(outcome_.err, prefix + ": Zadane vstupne udaje su chybne!\n")) << row;
        break;
      case Kind::kDateNotDigits:
        ++refused;
        EXPECT_TRUE(Contains(outcome_.err, prefix + ": Stlpec day berie iba cislice!\n")) << row;
        break;
      case Kind::kUnwritable:
        ++refused;
        EXPECT_TRUE(Contains(outcome_.err, prefix + ": Znak \"\xE4\xB8\xAD\" v poli Meno a "
                                                    "priezvisko sa neda zapisat"))
            << row;
        break;
    }
  }
  // Refused rows and no input/output failure give 3; the refused rank beats the 100 rows with
  // messages.
  EXPECT_EQ(outcome_.status, 3);
  // With 780 valid rows and 100 bad-month rows, the first line reads 880 z 1000.
  EXPECT_TRUE(
      outcome_.err.starts_with("Zapisane grafy: " + std::to_string(written) + " z 1000 riadkov\n"))
      << outcome_.err.substr(0, 200);
  EXPECT_TRUE(Contains(outcome_.err,
                       "\nRiadky so spravami (graf zapisany): " + std::to_string(messages) + "\n"));
  EXPECT_TRUE(Contains(outcome_.err, "\nOdmietnute riadky: " + std::to_string(refused) + "\n"));
  // Stderr is a file here, so a carriage return would mean the progress bar was drawn anyway.
  EXPECT_FALSE(Contains(outcome_.err, "\r")) << "a progress bar on a file";
}

TEST_F(LargeBatchTest, WritesAChartForEachRowThatGaveOneAndNothingElse) {
  std::set<std::string> expected;
  for (int row = 1; row <= kRows; ++row) {
    // Only valid and bad-month rows get charts, 880 files in all, each named as FileOf gives.
    if (KindOf(row) == Kind::kValid || KindOf(row) == Kind::kBadMonth) expected.insert(FileOf(row));
  }
  EXPECT_EQ(FilesIn("large/out"), expected);
  EXPECT_EQ(FilesIn("large"), (std::set<std::string>{"out", "people.csv"}));
  for (const std::string& name : FilesIn("tmp-large")) {
    EXPECT_FALSE(name.starts_with("numchart-")) << "short-lived files left behind: " << name;
  }
}

// Rows drawn side by side in threads, each from a fresh context, give the very bytes of a
// single run; a context shared between rows would carry a plant into the bad-month rows.
TEST_F(LargeBatchTest, ChartsAreByteIdenticalToSingleRuns) {
  // Rows 3, 13 and 503 are bad-month rows. Rows 4, 20, 500 and 1000 have an hour, and rows 10, 20,
  // 500 and 1000 have a place.
  for (const int row : {1, 3, 4, 10, 13, 20, 500, 503, 998, 1000}) {
    const fs::path single = "single-" + std::to_string(row) + ".jpg";
    // The single run uses the same kToday and must exit 4 for a bad month, matching the messages
    // that row gets in the batch.
    const CliOutcome run = RunCliProcess(SingleRunArguments(GeneratedPerson(row), single));
    EXPECT_EQ(run.status, KindOf(row) == Kind::kBadMonth ? 4 : 0) << row << run.err;
    const std::string batchChart = ReadWholeFile("large/out/" + FileOf(row));
    EXPECT_FALSE(batchChart.empty()) << row;
    // EXPECT_TRUE reports only the row on a mismatch, without printing both files.
    EXPECT_TRUE(batchChart == ReadWholeFile(single)) << "row " << row;
  }
}

// Each case recreates the statuses directory, so the chart count belongs to that case alone. A
// header-only file gives 0 z 0 and status 0.
TEST(BatchTest, StatusFollowsTheWorstRow) {
  const struct {
    const char* what;
    std::vector<Person> people;
    int status;
    std::size_t charts;
  } cases[] = {
      {"every row clean", {kJan, kLubo}, 0, 2},
      {"only a header", {}, 0, 0},
      {"a row with messages", {kJan, kEvaBadMonth}, 4, 2},
      {"a row refused", {kJan, kJanWithoutSurname}, 3, 1},
      {"refused and messages", {kEvaBadMonth, kJanWithoutSurname, kJan}, 3, 2},
  };
  for (const auto& c : cases) {
    const fs::path directory = BatchDirectory("statuses", c.people);
    const CliOutcome outcome = RunBatch(directory);
    EXPECT_EQ(outcome.status, c.status) << c.what << "\n" << outcome.err;
    EXPECT_EQ(FilesIn(directory / "out").size(), c.charts) << c.what;
    EXPECT_TRUE(outcome.err.starts_with("Zapisane grafy: " + std::to_string(c.charts) + " z " +
                                        std::to_string(c.people.size()) + " riadkov\n"))
        << outcome.err;
  }
}

// All cases share one out path that none may create or fill, so a chart written by any case fails
// that case and every later one.
TEST(BatchTest, UsageAndInputOutputErrorsComeBeforeAnyChart) {
  const fs::path directory = BatchDirectory("errors", {kJan});
  WriteFile(directory / "no-hour.csv", "day,month,year,name,birth_surname,place\n7,3,1968,a b,,\n");
  // The quote opened in the name field of the second line is never closed, and the error names
  // that line.
  WriteFile(directory / "open-quote.csv",
            "day,month,year,name,birth_surname,hour,place\n7,3,1968,\"a b,,,\n");
  // An empty file is used as the parent of the out path, so that directory cannot be created.
  WriteFile(directory / "a-file", "");
  const std::string csv = (directory / "people.csv").string();
  const std::string out = (directory / "out").string();
  // Status 2 marks usage errors from the arguments or the header. Status 1 marks a file that
  // cannot be read, parsed or written, or a temporary directory that cannot be made.
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string errStart;
    std::string environment = "";
  } cases[] = {
      {{"--batch", (directory / "no-hour.csv").string(), "--out-dir", out},
       2,
       "V hlavicke suboru chyba stlpec hour!\n"},
      {{"--batch", csv}, 2, "Volba --batch chce aj --out-dir!\n"},
      {{"--batch", csv, "--out-dir", out, "--format", "gif"}, 2, "Volba --format berie jpg"},
      {{"--batch", csv, "--out-dir", out, "--jobs", "0"}, 2, "Volba --jobs berie cele cislo"},
      {{"--batch", csv, "--out-dir", out, "--jobs", "2x"}, 2, "Volba --jobs berie cele cislo"},
      {{"--batch", csv, "--out-dir", out, "--name", "jan novak"},
       2,
       "Volba --name sa s --batch neda pouzit!\n"},
      {{"--batch", csv, "--out-dir", out, "--output", "a.jpg"},
       2,
       "Volba --output sa s --batch neda pouzit!\n"},
      {{"--jobs", "2", "--name", "jan novak"}, 2, "Volba --jobs patri iba k --batch!\n"},
      {{"--batch", csv, "--out-dir", out, "--today", "2025-02-30"}, 2, "Volba --today berie"},
      {{"--batch", (directory / "missing.csv").string(), "--out-dir", out},
       1,
       "Subor " + (directory / "missing.csv").string() + " sa neda citat"},
      {{"--batch", directory.string(), "--out-dir", out}, 1, "Subor " + directory.string()},
      {{"--batch", (directory / "open-quote.csv").string(), "--out-dir", out},
       1,
       "Subor " + (directory / "open-quote.csv").string() +
           ": Uvodzovky otvorene na riadku 2 sa nikde nezatvaraju!\n"},
      {{"--batch", csv, "--out-dir", (directory / "a-file" / "out").string()}, 1, "Priecinok "},
      {{"--batch", csv, "--out-dir", out},
       1,
       "Docasny priecinok sa neda vytvorit v /nonexistent/tmp: ",
       "XDG_RUNTIME_DIR= TMPDIR=/nonexistent/tmp"},
  };
  for (const auto& c : cases) {
    const CliOutcome outcome = RunCliProcess(c.arguments, c.environment);
    EXPECT_EQ(outcome.status, c.status) << c.arguments.back() << "\n" << outcome.err;
    EXPECT_TRUE(outcome.err.starts_with(c.errStart)) << outcome.err;
    EXPECT_TRUE(FilesIn(out).empty()) << c.arguments.back();
  }
}

TEST(BatchTest, AnExistingChartIsReplacedOnlyWithOverwrite) {
  const fs::path directory = BatchDirectory("overwrite", {kJan, kLubo});
  // A chart already sits at row 1's name. Without --overwrite that row is refused and the file
  // keeps its old bytes, while row 2 is still written.
  fs::create_directories(directory / "out");
  WriteFile(directory / "out" / "0001-jan-novak.jpg", "old");

  const CliOutcome kept = RunBatch(directory);
  EXPECT_EQ(kept.status, 3);
  EXPECT_NE(kept.err.find("  riadok 1: Subor 0001-jan-novak.jpg uz existuje, prepise ho iba "
                          "--overwrite!\n"),
            std::string::npos)
      << kept.err;
  EXPECT_EQ(ReadWholeFile((directory / "out" / "0001-jan-novak.jpg").string()), "old");
  EXPECT_TRUE(fs::exists(directory / "out" / "0002-lubo-stastny.jpg"));

  // Both charts exist now and both are replaced, so the status is 0; row 1's new file must equal a
  // single run's.
  const CliOutcome replaced = RunBatch(directory, {"--overwrite"});
  EXPECT_EQ(replaced.status, 0) << replaced.err;
  ASSERT_EQ(RunCliProcess(SingleRunArguments(kJan, "jan.jpg")).status, 0);
  EXPECT_TRUE(ReadWholeFile((directory / "out" / "0001-jan-novak.jpg").string()) ==
              ReadWholeFile("jan.jpg"));
}

TEST(BatchTest, PngChartsAreTheSingleRunPictures) {
  const fs::path directory = BatchDirectory("png", {kLubo});
  // A one-row png batch must give the same bytes as a single run writing lubo.png.
  EXPECT_EQ(RunBatch(directory, {"--format", "png"}).status, 0);
  ASSERT_EQ(RunCliProcess(SingleRunArguments(kLubo, "lubo.png")).status, 0);
  EXPECT_TRUE(ReadWholeFile((directory / "out" / "0001-lubo-stastny.png").string()) ==
              ReadWholeFile("lubo.png"));
}

// Where ink lies on a rendered page, in its pixels.
struct Ink {
  QRect chart;           // above the bottom of the chart's rectangle
  QRect below;           // under it
  bool outside = false;  // anywhere else
};

// Pixels with a gray value above 200 count as paper. Each darker pixel either widens the box of
// the area it lies in, where a null QRect becomes that pixel's box, or sets outside.
Ink InkOf(const QImage& page, const QRect& chartArea, const QRect& labelArea) {
  Ink ink;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (qGray(page.pixel(x, y)) > 200) continue;
      if (chartArea.contains(x, y)) {
        ink.chart |= QRect(x, y, 1, 1);
      } else if (labelArea.contains(x, y)) {
        ink.below |= QRect(x, y, 1, 1);
      } else {
        ink.outside = true;
      }
    }
  }
  return ink;
}

// An A4 page at 60 dpi is 496 x 702 pixels: the chart fills (15, 15) to (481, 336), the
// tenth of the 600-dpi rectangle inside margins of 150 device pixels, and the challenges
// stand on the line under it with the table of the forecast after them.
TEST(BatchTest, PdfHasOnePageForEachChartAsItIsPrinted) {
  // The refused middle row leaves no file, and the others are not renumbered: 0001 and 0003.
  const fs::path directory = BatchDirectory("pdf", {kJan, kJanWithoutSurname, kLubo});
  EXPECT_EQ(RunBatch(directory, {"--format", "pdf"}).status, 3);
  const std::set<std::string> expected = {"0001-jan-novak.pdf", "0003-lubo-stastny.pdf"};
  ASSERT_EQ(FilesIn(directory / "out"), expected);
  for (const std::string& name : expected) {
    const std::string pdf = (directory / "out" / name).string();
    // tr -s squeezes pdfinfo's padding to single spaces, so the Pages line can be matched as plain
    // text.
    const std::string command =
        "pdfinfo " + testing::ShellQuoted(pdf) + " | tr -s ' ' >pdfinfo.txt";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string info = ReadWholeFile("pdfinfo.txt");
    EXPECT_NE(info.find("\nPages: 1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
  }
  const std::string pdf = (directory / "out" / "0001-jan-novak.pdf").string();
  // -singlefile writes page.png with no page-number suffix; 60 dpi matches the sizes checked
  // below.
  ASSERT_EQ(std::system(
                ("pdftoppm -r 60 -png -singlefile " + testing::ShellQuoted(pdf) + " page").c_str()),
            0);
  const QImage page("page.png");
  ASSERT_EQ(page.size(), QSize(496, 702));
  // A QRect built from two points includes both corners. So the chart area is 467 by 322 pixels,
  // and the label area runs from row 337 to row 480, directly under it.
  const Ink ink = InkOf(page, QRect(QPoint(15, 15), QPoint(481, 336)),
                        QRect(QPoint(15, 337), QPoint(481, 480)));
  EXPECT_FALSE(ink.outside);
  EXPECT_LE(ink.chart.left(), 16);
  EXPECT_LE(ink.chart.top(), 16);
  EXPECT_GE(ink.chart.right(), 479);
  EXPECT_TRUE(ink.below.isValid()) << "no challenges under the chart";
  EXPECT_EQ(ink.below.left(), 15);
}

// A batch SVG is the drawing a single run writes for the same texts, titled with its chart.
TEST(BatchTest, SvgIsTheDrawingOfASingleRun) {
  const fs::path directory = BatchDirectory("svg", {kJan, kLubo});
  EXPECT_EQ(RunBatch(directory, {"--format", "svg"}).status, 0);
  ASSERT_EQ(FilesIn(directory / "out"),
            (std::set<std::string>{"0001-jan-novak.svg", "0002-lubo-stastny.svg"}));
  const CliOutcome single = RunCliProcess(SingleRunArguments(kLubo, "single.svg"));
  ASSERT_EQ(single.status, 0) << single.err;
  const std::string svg = ReadWholeFile((directory / "out" / "0002-lubo-stastny.svg").string());
  // The batch SVG must equal the single run's bytes. Its title shows the date without leading
  // zeros and the texts in capitals.
  EXPECT_TRUE(svg == ReadWholeFile("single.svg"));
  EXPECT_NE(svg.find("<title>7.3.1968 - \xC4\xBDUBO \xC5\xA0\xC5\xA4"
                     "ASTN\xC3\x9D  M.n.: BRATISLAVA, SK</title>"),
            std::string::npos);
}

TEST(BatchTest, AProgressBarOnlyOnATerminal) {
  const fs::path directory = BatchDirectory("progress", {kJan, kEvaBadMonth, kLubo});
  // The command is built by hand because RunCliProcess redirects both streams to files, which
  // would leave the program no terminal.
  std::string command = testing::ShellQuoted(NUMCHART_CLI_PATH);
  for (const std::string& argument : {std::string("--batch"), (directory / "people.csv").string(),
                                      std::string("--out-dir"), (directory / "out").string()}) {
    command += " " + testing::ShellQuoted(argument);
  }
  // script(1) gives the program a terminal of its own.
  const std::string script =
      "script -qec " + testing::ShellQuoted(command) + " /dev/null >terminal.txt";
  // The bad-month row makes the batch exit 4; script -e passes the child's status through.
  EXPECT_EQ(WEXITSTATUS(std::system(script.c_str())), 4);
  const std::string screen = ReadWholeFile("terminal.txt");
  EXPECT_NE(screen.find("] 3/3"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Zapisane grafy: 3 z 3 riadkov"), std::string::npos) << screen;
}

}  // namespace
}  // namespace numchart
