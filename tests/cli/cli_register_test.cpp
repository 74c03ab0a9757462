/*
 * Runs the command-line program as a child process against a register kept in a fresh test folder.
 * Each test checks exit status, output and error text for adding, listing, searching, exporting,
 * importing, charting by id and removing persons. The fixture's Cli puts --register and its path
 * before each argument list, and Add adds --add-person and a --note, which is empty by default.
 * SetUp does not create the register's subfolder, so tests can see whether a run made it. Two
 * tests stress the register: one kills an import at several delays, the other runs six adders
 * beside one import.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/CliProcess.h"
#include "support/FileTestSupport.h"

namespace numchart::testing {
namespace {

namespace fs = std::filesystem;

// The lines of a listing without their ids: the texts alone.
std::vector<std::string> WithoutIds(const std::string& listing) {
  // Keeps each line from its first tab on, tab included, so 2\t1\t1\t1990... becomes
  // \t1\t1\t1990...; listings of two registers then compare even when their ids differ. A line
  // with no tab makes substr throw std::out_of_range.
  std::vector<std::string> texts;
  for (const std::string& line : Lines(listing)) texts.push_back(line.substr(line.find('\t')));
  return texts;
}

// One chart's options, with the day zero-padded and the month not; the first test re-adds it with
// the padding swapped and other letter case and gets the same id back.
const std::vector<std::string> kNovak{
    "--day",           "07",   "--month", "3",     "--year",  "1968", "--name", "Ján Novák",
    "--birth-surname", "Kráľ", "--hour",  "14:30", "--place", "Nitra"};

std::string TenThousandRows() {
  std::string csv = "day,month,year,name,birth_surname,hour,place,note\n";
  // The day, 1 + i % 28, fits every month, month and year cycle through 1 to 12 and 1900 to 2019,
  // and the name carries i, so each row is its own person; for i = 29 the row starts
  // 2,6,1929,osoba cislo29.
  for (int i = 0; i < 10'000; ++i) {
    csv += std::to_string(1 + i % 28) + "," + std::to_string(1 + i % 12) + "," +
           std::to_string(1900 + i % 120) + ",osoba cislo" + std::to_string(i) + ",rodna,,Nitra,\n";
  }
  return csv;
}

class CliRegisterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = FreshTestDirectory();
    register_ = (folder_ / "k" / "kartoteka.sqlite").string();
  }

  // Taken by value so the --register pair can be inserted in front; a later --register in the list
  // is read as an option, not as search text.
  CliOutcome Cli(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"--register", register_});
    return RunCliProcess(arguments);
  }

  CliOutcome Add(const std::vector<std::string>& fields, const std::string& note = "") const {
    std::vector<std::string> arguments{"--add-person", "--note", note};
    arguments.insert(arguments.end(), fields.begin(), fields.end());
    return Cli(arguments);
  }

  fs::path folder_;
  std::string register_;
};

TEST_F(CliRegisterTest, AddListFindExportImportAndChartById) {
  // The note holds a tab, a backslash, CR and LF; a first add prints the new id.
  const CliOutcome added = Add(kNovak, "riadok 1\triadok\\2\r\n");
  ASSERT_EQ(added.status, 0) << added.err;
  EXPECT_EQ(added.out, "1\n");
  ASSERT_EQ(Add({"--day", "1", "--month", "1", "--year", "1990", "--name", "Eva Šťastná"}).status,
            0);
  // Other zero padding and letter case still match person 1, and the listing below shows this
  // spelling and note replacing the stored ones.
  EXPECT_EQ(Add({"--day", "7", "--month", "03", "--year", "1968", "--name", "JáN NOVáK",
                 "--birth-surname", "KRáľ", "--hour", "14:30", "--place", "NITRA"},
                "nova")
                .out,
            "1\n")
      << "the same chart keeps its id";

  // Fields are id, day, month, year, name, birth surname, hour, place and note, tab-separated,
  // with empty ones left empty; person 2 is listed before person 1.
  EXPECT_EQ(Cli({"--list-persons"}).out,
            "2\t1\t1\t1990\tEva Šťastná\t\t\t\t\n"
            "1\t7\t03\t1968\tJáN NOVáK\tKRáľ\t14:30\tNITRA\tnova\n");
  // A search without accents or capitals finds the accented name.
  EXPECT_EQ(Cli({"--list-persons", "stastna"}).out, "2\t1\t1\t1990\tEva Šťastná\t\t\t\t\n");
  EXPECT_EQ(Cli({"--list-persons", "--register", register_}).out.size(),
            Cli({"--list-persons"}).out.size())
      << "an option after it is no search text";
  ASSERT_EQ(Add(kNovak, "a\tb\\c\nd").status, 0);
  EXPECT_EQ(Lines(Cli({"--list-persons", "novak"}).out).at(0),
            "1\t07\t3\t1968\tJán Novák\tKráľ\t14:30\tNitra\ta\\tb\\\\c\\nd");

  WriteTestFile(folder_ / "export.csv", "an old file");
  ASSERT_EQ(Cli({"--export-persons", (folder_ / "export.csv").string()}).status, 0);
  // The export replaced the old file, and - writes the same bytes to standard output.
  EXPECT_EQ(Cli({"--export-persons", "-"}).out, ReadWholeFile(folder_ / "export.csv"));
  const std::string copy = (folder_ / "copy.sqlite").string();
  // The copy numbers its persons itself, so only the texts are compared.
  const CliOutcome imported =
      RunCliProcess({"--register", copy, "--import-persons", (folder_ / "export.csv").string()});
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(WithoutIds(RunCliProcess({"--register", copy, "--list-persons"}).out),
            WithoutIds(Cli({"--list-persons"}).out));

  // The export also serves as batch input: one chart file per person.
  const CliOutcome batch = RunCliProcess(
      {"--batch", (folder_ / "export.csv").string(), "--out-dir", (folder_ / "charts").string()});
  EXPECT_EQ(batch.status, 0) << batch.err;
  EXPECT_EQ(Snapshot(folder_ / "charts").size(), 2u);

  std::vector<std::string> byFields = kNovak;
  byFields.insert(byFields.end(), {"--today", "2025-03-07", "--output", "fields.png"});
  ASSERT_EQ(RunCliProcess(byFields).status, 0);
  const CliOutcome byId = Cli({"--person", "1", "--today", "2025-03-07", "--output", "person.png"});
  ASSERT_EQ(byId.status, 0) << byId.err;
  // Charted by fields and by id with the same --today, the images must match byte for byte.
  EXPECT_EQ(ReadWholeFile("person.png"), ReadWholeFile("fields.png"));
  EXPECT_EQ(Cli({"--person", "1", "--forecast-year", "2030", "--label", "-"}).status, 0);

  EXPECT_EQ(Cli({"--remove-person", "1"}).status, 0);
  EXPECT_EQ(Cli({"--list-persons", "novak"}).out, "");
}

TEST_F(CliRegisterTest, RefusesWhatTheRunRefusesAndWhatIsNoUseOfTheOptions) {
  ASSERT_EQ(Add(kNovak).status, 0);
  // Each case must fail with its status and a message containing its text, write no x.png and
  // leave the one person added first alone. Misused options give 2, and refused data or a missing
  // person give 3; a 23-digit id counts as a missing person, not a malformed one.
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* says;
  } cases[] = {
      {{"--add-person", "--name", "jan"}, 3, "Zadane vstupne udaje su chybne!"},
      {{"--add-person", "--name", "jan (novak)"}, 3, "Znak ( v poli Meno a priezvisko"},
      {{"--add-person", "--name", "jan novak", "--place", "Tōkyō"}, 3, "windows-1250"},
      {{"--add-person", "--name", "jan novak", "--day", "7a"}, 2, "Volba --day berie iba cislice!"},
      {{"--add-person", "--name", "jan novak", "--output", "x.png"},
       2,
       "--output sa s --add-person"},
      {{"--add-person", "--name", "jan novak", "--forecast-year", "2030"}, 2, "--forecast-year"},
      {{"--person", "1", "--name", "jan novak"}, 2, "--person sa neda pouzit s volbou --name"},
      {{"--person", "1x"}, 2, "Volba --person berie cislo osoby!"},
      {{"--remove-person", ""}, 2, "Volba --remove-person berie cislo osoby!"},
      {{"--person", "99", "--output", "x.png"}, 3, "Osoba 99 v kartoteke nie je!"},
      {{"--person", "99999999999999999999999"}, 3, "v kartoteke nie je!"},
      {{"--remove-person", "99"}, 3, "Osoba 99 v kartoteke nie je!"},
      {{"--note", "x", "--name", "jan novak"}, 2, "patri k volbam kartoteky!"},
      {{"--list-persons", "--remove-person", "1"}, 2, "sa nedaju pouzit spolu"},
      {{"--import-persons", "a.csv", "--batch", "a.csv", "--out-dir", "o"}, 2, "--batch"},
  };
  for (const auto& c : cases) {
    const CliOutcome outcome = Cli(c.arguments);
    EXPECT_EQ(outcome.status, c.status) << c.arguments.at(0) << " " << c.arguments.at(1);
    EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
    EXPECT_FALSE(fs::exists("x.png"));
    EXPECT_EQ(Lines(Cli({"--list-persons"}).out).size(), 1u) << "nothing stored";
  }
}

TEST_F(CliRegisterTest, AnImportWithARowTheChartWouldNotTakeStoresNothing) {
  // The header sets the column order. Data rows count from 1: rows 2 to 5 are reported, and the
  // last row repeats row 1's chart and is not. The refused import stores nothing, not even the
  // register's folder.
  WriteTestFile(folder_ / "rows.csv",
                "name,day,month,year,birth_surname,hour,place,note\n"
                "jan novak,7,3,1968,,,,dobry\n"
                "eva mala,7,13,1968,,,,\n"
                "ida,7,3,1968,,,,\n"
                "oto velky,7,3,1968,,25:00,,\n"
                "pavol kratky,7,3\n"
                "jan novak,07,3,1968,,,,ten isty\n");
  const CliOutcome refused = Cli({"--import-persons", (folder_ / "rows.csv").string()});
  EXPECT_EQ(refused.status, 3);
  EXPECT_EQ(refused.err,
            "riadok 2: Chybne zadany mesiac!\n"
            "riadok 3: Zadane vstupne udaje su chybne!\n"
            "riadok 4: Chybne zadana hodina!\n"
            "riadok 5: Riadok ma 3 poli namiesto 8!\n");
  EXPECT_FALSE(fs::exists(fs::path(register_).parent_path())) << "not even the folder";

  // Two rows of one chart in different padding and case give one person, spelled as the later row;
  // with no note column, the note is empty.
  WriteTestFile(folder_ / "good.csv",
                "day,month,year,name,birth_surname,hour,place\n"
                "7,3,1968,jan novak,,,\n"
                "07,3,1968,JAN NOVAK,,,\n");
  ASSERT_EQ(Cli({"--import-persons", (folder_ / "good.csv").string()}).status, 0);
  EXPECT_EQ(Cli({"--list-persons"}).out, "1\t07\t3\t1968\tJAN NOVAK\t\t\t\t\n");
}

TEST_F(CliRegisterTest, ListingNothingCreatesNothing) {
  // On a register not yet created, listing, searching and exporting succeed with no stored row,
  // and removing fails as a missing person; none of them creates the folder.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--list-persons"},
                                                    {"--list-persons", "novak"},
                                                    {"--export-persons", "-"}}) {
    const CliOutcome outcome = Cli(arguments);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out.find("osoba"), std::string::npos);
  }
  EXPECT_EQ(Cli({"--remove-person", "1"}).status, 3);
  EXPECT_FALSE(fs::exists(fs::path(register_).parent_path()));
  // The path can also come from the NUMCHART_REGISTER environment variable.
  EXPECT_EQ(RunCliProcess({"--list-persons"}, "NUMCHART_REGISTER=" + register_).status, 0);
  EXPECT_FALSE(fs::exists(fs::path(register_).parent_path()));
}

TEST_F(CliRegisterTest, ARegisterThatCannotBeUsedIsAnInputOutputError) {
  fs::create_directories(fs::path(register_).parent_path());
  // A file that is no register ends every run with status 1 and a message naming the path; an add
  // leaves its bytes untouched.
  WriteTestFile(register_, "\xff\xd8\xff\xe0 not a register");
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--list-persons"}, {"--person", "1"}}) {
    const CliOutcome outcome = Cli(arguments);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "Kartoteka " + register_ + " nie je kartoteka tohto programu!\n");
  }
  EXPECT_EQ(Add(kNovak).status, 1);
  EXPECT_EQ(ReadWholeFile(register_), "\xff\xd8\xff\xe0 not a register");

  // A PostgreSQL URL whose host is the test folder cannot be opened, giving status 1. The message
  // shows the URL with the password dropped from its user part, and the password appears nowhere
  // else in it either.
  const CliOutcome down =
      RunCliProcess({"--register", "postgresql://eva:hunter2@/kartoteka?host=" + folder_.string(),
                     "--list-persons"});
  EXPECT_EQ(down.status, 1);
  EXPECT_NE(down.err.find("Kartoteka postgresql://eva@/kartoteka?host=" + folder_.string() +
                          " sa neda otvorit: "),
            std::string::npos)
      << down.err;
  EXPECT_EQ(down.err.find("hunter2"), std::string::npos);
}

// Killed while its transaction is open, an import leaves all of its rows or none.
TEST_F(CliRegisterTest, AnImportKilledAtAnyMomentLeavesAllOrNothing) {
  WriteTestFile(folder_ / "many.csv", TenThousandRows());
  const fs::path wal = register_ + "-wal";
  // Each round rebuilds a register holding one person, then kills the import once the -wal file
  // has grown and the delay has passed. The listing must then hold 1 or all 10,001 persons, and a
  // run not ended by a signal must have stored all of them; the 5000 ms round may let the import
  // finish.
  for (const int afterWalMs : {0, 20, 60, 150, 400, 5000}) {
    fs::remove_all(fs::path(register_).parent_path());
    ASSERT_EQ(Add(kNovak).status, 0);
    const int status = KillCliOnceFileGrows(
        {"--register", register_, "--import-persons", (folder_ / "many.csv").string()}, wal,
        afterWalMs);
    const CliOutcome listed = Cli({"--list-persons"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    const std::size_t persons = Lines(listed.out).size();
    EXPECT_TRUE(persons == 1 || persons == 10'001) << persons << " after " << afterWalMs << " ms";
    EXPECT_TRUE(WIFSIGNALED(status) || persons == 10'001) << "an import that ended stored all";
    std::cout << "killed " << afterWalMs
              << " ms after its log grew: " << (WIFSIGNALED(status) ? "killed" : "finished") << ", "
              << persons - 1 << " rows stored\n";
  }
}

TEST_F(CliRegisterTest, ManyProgramsAtOnceEachWaitTheirTurn) {
  WriteTestFile(folder_ / "many.csv", TenThousandRows());
  std::string script;
  for (int program = 0; program < 6; ++program) {
    // Six background subshells each add ten persons, days 1 to 10 in their own month, so all 60
    // differ. A failed add echoes failed, and both the script's output and its error text end up
    // in errors.
    script += "( for i in 1 2 3 4 5 6 7 8 9 10; do " + ShellQuoted(NUMCHART_CLI_PATH) +
              " --register " + ShellQuoted(register_) + " --add-person --day $i --month " +
              std::to_string(program + 1) + " --year 2000 --name \"pisar " +
              std::to_string(program) + "\" >/dev/null || echo failed; done ) 2>>errors &\n";
  }
  // A foreground import of the 10,000 rows runs beside them, and wait lets the script end only
  // after every subshell has ended.
  script += ShellQuoted(NUMCHART_CLI_PATH) + " --register " + ShellQuoted(register_) +
            " --import-persons " + ShellQuoted((folder_ / "many.csv").string()) +
            " 2>>errors || echo failed >>errors\nwait\n";
  WriteTestFile("together.sh", script);
  ASSERT_EQ(std::system("sh together.sh >>errors"), 0);
  EXPECT_EQ(ReadWholeFile("errors"), "");
  // 10,060 is 10,000 imported plus 60 added, so no program lost its writes.
  EXPECT_EQ(Lines(Cli({"--list-persons"}).out).size(), 10'060u);
  fs::remove("errors");
}

}  // namespace
}  // namespace numchart::testing
