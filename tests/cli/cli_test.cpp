/*
 * Runs the CLI without a register and checks its record stream and name file, whether written to
 * standard output or to a file. It also covers the exit statuses and messages for bad input,
 * Windows-1250 encoding of accented letters, help and version. Two tests check that no short-lived
 * file is left behind and that a write cut short leaves the old output in place.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "CliProcess.h"

namespace numchart {
namespace {

using testing::RunCliProcess;
using testing::With;

// The day is zero-padded; the stream below prints it as 7.
const std::vector<std::string> kZeroPaddedExample = {
    "--day",  "07",        "--month",         "3",   "--year", "1968",
    "--name", "jan novak", "--birth-surname", "kral"};

TEST(CliTest, PrintsTheRecordStreamAndTheNameFile) {
  const auto records = RunCliProcess(With(kZeroPaddedExample, {"--records", "-"}));
  EXPECT_EQ(records.status, 0) << records.err;
  // Stream lines end in CR LF, and the stream has no line break after its last record.
  EXPECT_TRUE(records.out.starts_with("7.3.1968# JAN NOVAK(sl.KRAL) #\r\n!7(34)#\r\n"));
  EXPECT_TRUE(records.out.ends_with("\r\n:56(27)9#"));

  // The option's value can also follow an equals sign.
  const auto vydata = RunCliProcess(With(kZeroPaddedExample, {"--vydata=-"}));
  EXPECT_EQ(vydata.out, "# JAN KRAL #\r\n*2(7)#\r\n^2#\r\n&22(22)#");
}

TEST(CliTest, WritesOutputFiles) {
  const auto outcome = RunCliProcess(With(kZeroPaddedExample, {"--records", "records.bin"}));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(testing::ReadWholeFile("records.bin").substr(0, 8), "7.3.1968");
}

TEST(CliTest, ExitStatusesAndMessages) {
  // Status 1 is a failed file write, 2 a misused option and 3 refused data; the one case with two
  // bad fields, month and hour, expects 4 and both messages. Only the start of standard error is
  // compared. Appended options repeat earlier ones, and the later value is the one the run takes.
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* errStart;
  } cases[] = {
      {With(kZeroPaddedExample, {"--month", "13", "--hour", "25"}), 4,
       "Chybne zadany mesiac!\nChybne zadana hodina!\n"},
      {{"--name", "jan"}, 3, "Zadane vstupne udaje su chybne!\n"},
      {{"--day", "7", "--month", "3"}, 3, "Zadane vstupne udaje su chybne!\n"},
      {With(kZeroPaddedExample, {"--name", "jan 中"}), 3,
       "Znak \"中\" v poli Meno a priezvisko sa neda zapisat v kodovani windows-1250!\n"},
      {With(kZeroPaddedExample, {"--birth-surname", "k#"}), 3,
       "Znak # v poli Rodne priezvisko nie je dovoleny!\n"},
      {With(kZeroPaddedExample, {"--day", "7a"}), 2, "Volba --day berie iba cislice!\n"},
      {{"--frobnicate"}, 2, "Neznama volba --frobnicate!\n"},
      {{"--name"}, 2, "Volbe --name chyba hodnota!\n"},
      {{"--batch", "x.csv", "--out-dir", "out", "--overwrite=no"},
       2,
       "Volba --overwrite neberie hodnotu!\n"},
      {With(kZeroPaddedExample, {"--records", "/nonexistent/dir/records"}), 1, "Subor "},
  };
  for (const auto& c : cases) {
    const auto outcome = RunCliProcess(c.arguments);
    EXPECT_EQ(outcome.status, c.status) << outcome.err;
    EXPECT_TRUE(outcome.err.starts_with(c.errStart)) << outcome.err;
  }
}

// Only a to z are upper-cased: "ý" stays a small letter in the stream.
TEST(CliTest, SlovakNamesReachTheStreamInWindows1250) {
  const auto outcome = RunCliProcess(
      {"--day", "1", "--month", "1", "--year", "2000", "--name", "Ľubo Šťastný", "--records", "-"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_TRUE(
      outcome.out.starts_with("1.1.2000# \xBC"
                              "UBO \x8A\x9D"
                              "ASTN\xFD(sl.) #"))
      << outcome.out;
}

TEST(CliTest, HelpAndVersion) {
  EXPECT_EQ(RunCliProcess({"--help"}).status, 0);
  EXPECT_NE(RunCliProcess({"--help"}).out.find("--records FILE|-"), std::string::npos);
  EXPECT_EQ(RunCliProcess({"--version"}).out, "numchart-cli " NUMCHART_VERSION "\n");
}

TEST(CliTest, LeavesNoShortLivedFileBehind) {
  std::filesystem::create_directories("tmp");
  // The run gets an empty XDG_RUNTIME_DIR and TMPDIR=tmp; afterwards ./tmp may hold no entry whose
  // name starts with numchart-, and the working folder may hold neither of the two named files.
  const auto outcome = RunCliProcess(kZeroPaddedExample, "XDG_RUNTIME_DIR= TMPDIR=tmp");
  EXPECT_EQ(outcome.status, 0);
  for (const auto& entry : std::filesystem::directory_iterator("tmp")) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("numchart-")) << entry.path();
  }
  EXPECT_TRUE(!std::filesystem::exists("os.123") && !std::filesystem::exists("vydata.123"));
}

// Every output file goes through the whole-file writer: a write cut short by the file-size
// limit keeps the old file and leaves no temporary file. The limit lets the run's own
// short-lived files through (the stream is the largest) and cuts every output larger.
TEST(CliTest, ACutOutputKeepsTheOldFileAndLeavesNoTemporary) {
  const std::size_t streamSize =
      RunCliProcess(With(kZeroPaddedExample, {"--records", "-"})).out.size();
  const std::vector<std::vector<std::string>> outputs = {
      {"--buffer", "out/file"},     {"--draw-list", "out/file"},  {"--output", "out/file.png"},
      {"--output", "out/file.jpg"}, {"--report", "out/file.pdf"},
  };
  for (const auto& output : outputs) {
    SCOPED_TRACE(output[0] + " " + output[1]);
    std::filesystem::remove_all("out");
    std::filesystem::create_directory("out");
    testing::WriteTestFile(output[1], "old");
    const auto before = testing::Snapshot("out");
    testing::CliOutcome outcome;
    {
      const testing::ScopedFileSizeLimit limit(streamSize);
      outcome = RunCliProcess(With(kZeroPaddedExample, output));
    }
    EXPECT_EQ(outcome.status, 1) << outcome.err;
    EXPECT_TRUE(outcome.err.starts_with("Subor " + output[1] + " sa neda zapisat")) << outcome.err;
    // An equal snapshot means the file still holds old and no temporary file sits beside it.
    EXPECT_EQ(testing::Snapshot("out"), before);
  }
}

}  // namespace
}  // namespace numchart
