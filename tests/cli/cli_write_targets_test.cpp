#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliProcess.h"
#include "support/WriteTargets.h"

namespace numchart {
namespace {

namespace fs = std::filesystem;
using testing::ExpectWrittenInto;
using testing::ReadWholeFile;
using testing::RunCliProcess;
using testing::With;
using testing::WriteTargetCases;

const std::vector<std::string> kPinnedExample = {
    "--day",  "7",         "--month",         "3",    "--year",  "1968",
    "--name", "jan novak", "--birth-surname", "kral", "--today", "2025-03-07"};

const std::string kHeader = "day,month,year,name,birth_surname,hour,place\n";
const std::string kJanRow = "7,3,1968,jan novak,kral,,\n";

// Runs numchart-cli with its standard output a pipe that nobody reads any more, and with
// SIGPIPE as a shell leaves it; the wait status.
int RunCliIntoClosedPipe(const std::vector<std::string>& arguments) {
  int ends[2];
  if (::pipe(ends) != 0) return -1;
  ::close(ends[0]);
  std::vector<char*> argv{const_cast<char*>("numchart-cli")};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGPIPE, SIG_DFL);
    ::dup2(ends[1], STDOUT_FILENO);
    if (!::freopen("cli.err", "w", stderr)) ::_exit(126);
    ::execv(NUMCHART_CLI_PATH, argv.data());
    ::_exit(127);
  }
  ::close(ends[1]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

// Each option that names a file, into every kind of target: what a regular file would hold
// reaches a pipe or device, a link stays a link, a folder or a missing one is refused.
TEST(CliWriteTargetsTest, EveryOutputOptionWritesWhereTheUserPoints) {
  const struct {
    const char* option;
    const char* file;
  } options[] = {{"--json", "chart.json"}, {"--output", "chart.svg"}, {"--output", "chart.jpg"}};
  for (const auto& [option, file] : options) {
    SCOPED_TRACE(option);
    const auto reference = RunCliProcess(With(kPinnedExample, {option, file}));
    ASSERT_EQ(reference.status, 0) << reference.err;
    const std::string bytes = ReadWholeFile(file);
    for (const auto& target : WriteTargetCases(file)) {
      ExpectWrittenInto(
          target, fs::current_path() / "targets" / target.name, bytes,
          [&, option = option](const fs::path& named) {
            const auto outcome = RunCliProcess(With(kPinnedExample, {option, named.string()}));
            EXPECT_EQ(outcome.status, outcome.err.empty() ? 0 : 1) << outcome.err;
            return outcome.err;
          });
    }
  }
}

TEST(CliWriteTargetsTest, BatchValuesWriteWhereTheUserPoints) {
  // Rows enough for values of more than a pipe of the reader that goes holds.
  std::string rows;
  for (int row = 0; row < 10; ++row) rows += kJanRow;
  testing::WriteTestFile("persons.csv", kHeader + rows);
  const std::vector<std::string> batch = {"--batch",   "persons.csv", "--today",    "2025-03-07",
                                          "--out-dir", "charts",      "--overwrite"};
  const auto reference = RunCliProcess(With(batch, {"--values", "values.csv"}));
  ASSERT_EQ(reference.status, 0) << reference.err;
  const std::string bytes = ReadWholeFile("values.csv");
  for (const auto& target : WriteTargetCases("values.csv")) {
    ExpectWrittenInto(target, fs::current_path() / "batch-targets" / target.name, bytes,
                      [&](const fs::path& named) {
                        auto outcome = RunCliProcess(With(batch, {"--values", named.string()}));
                        // The summary comes before the values are written.
                        const std::string summary = "Zapisane grafy: 10 z 10 riadkov\n";
                        EXPECT_TRUE(outcome.err.starts_with(summary)) << outcome.err;
                        outcome.err.erase(0, summary.size());
                        EXPECT_EQ(outcome.status, outcome.err.empty() ? 0 : 1) << outcome.err;
                        return outcome.err;
                      });
  }
}

// A FIFO where the batch puts a chart: streamed into with --overwrite, left alone without.
TEST(CliWriteTargetsTest, ABatchChartIntoAFifoOnlyWithOverwrite) {
  testing::WriteTestFile("persons.csv", kHeader + kJanRow);
  const std::vector<std::string> batch = {"--batch",   "persons.csv", "--today",  "2025-03-07",
                                          "--out-dir", "fifo-charts", "--format", "svg"};
  fs::remove_all("fifo-charts");
  fs::create_directory("fifo-charts");
  const fs::path chart = "fifo-charts/0001-jan-novak.svg";
  testing::MakeFifo(chart);

  const auto refused = RunCliProcess(batch);
  EXPECT_EQ(refused.status, 3) << refused.err;
  EXPECT_NE(refused.err.find("uz existuje, prepise ho iba --overwrite!"), std::string::npos);
  EXPECT_EQ(testing::NodeAt(chart), "fifo");

  testing::FifoReader reader(chart);
  const auto streamed = RunCliProcess(With(batch, {"--overwrite"}));
  EXPECT_EQ(streamed.status, 0) << streamed.err;
  EXPECT_TRUE(reader.Received().starts_with("<?xml"));
  EXPECT_EQ(testing::NodeAt(chart), "fifo");
}

// "-" is standard output; a reader that has gone is a message and exit status 1, not a death
// by SIGPIPE and not a success.
TEST(CliWriteTargetsTest, StandardOutputWhoseReaderHasGoneIsAnError) {
  for (const char* option : {"--records", "--json", "--draw-list"}) {
    SCOPED_TRACE(option);
    const int status = RunCliIntoClosedPipe(With(kPinnedExample, {option, "-"}));
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(ReadWholeFile("cli.err"), "Standardny vystup sa neda zapisat: Broken pipe!\n");
  }
}

}  // namespace
}  // namespace numchart
