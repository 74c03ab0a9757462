// Faults of the directory that holds the short-lived files, made with real files, links and
// mounts: each one ends the run with a FileError that names the file, nothing outside the
// directory is touched, and the next run works once the fault is gone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../cli/CliProcess.h"
#include "chart/RecordingCanvas.h"
#include "records/RecordFiles.h"
#include "records/Records.h"
#include "run/Run.h"
#include "support/FileTestSupport.h"
#include "support/RecordingFrontEnd.h"

namespace numchart {
namespace {

using testing::FreshTestDirectory;
using testing::ReadWholeFile;
using testing::RecordingFrontEnd;
using testing::ScopedFileSizeLimit;
using testing::ScopedTmpfs;
using testing::WorkedExampleFields;
using testing::WriteTestFile;

namespace fs = std::filesystem;

// The files a run writes into its directory; after a drawn run none may remain, not even as a
// link.
constexpr const char* kShortLivedFiles[] = {kVydataFile, kStreamFile, kHourFile};
// The contents of files placed around the directory, read back to show that no run changed them.
const std::string kPrecious = "bytes that no run may change";

// With an hour, so that every short-lived file is written.
RunFields WorkedExample() {
  RunFields fields = WorkedExampleFields();
  fields.hour = "14:30";
  return fields;
}

class RunFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A tmpfs left mounted by a run that was killed would keep the directory from going.
    const char* test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    ::umount2((fs::current_path() / test / "work").c_str(), MNT_DETACH);
    // Each test works in work_; outside holds the targets of planted links, which must never
    // change.
    dir_ = FreshTestDirectory();
    work_ = dir_ / "work";
    fs::create_directories(work_);
    fs::create_directories(dir_ / "outside");
  }

  RunResult RunIn(const fs::path& directory) {
    return PerformRun(context_, WorkedExample(), {directory, 2025, "7.3.2025", ""}, frontEnd_);
  }

  // The run works, draws, and takes its files away again.
  void ExpectChartIn(const fs::path& directory) {
    const RunResult result = RunIn(directory);
    EXPECT_FALSE(result.refused);
    // The stream begins with the header and the first record and ends with the last ":" record of
    // the worked example.
    EXPECT_TRUE(result.recordStream.starts_with("7.3.1968# JAN NOVAK(sl.KRAL) #\r\n!7(34)#"));
    EXPECT_TRUE(result.recordStream.ends_with("\r\n:56(27)9#"));
    EXPECT_FALSE(frontEnd_.canvas.Calls().empty());
    for (const char* name : kShortLivedFiles) {
      // symlink_status also sees a link left at the name, even one that points nowhere.
      EXPECT_FALSE(fs::exists(fs::symlink_status(directory / name))) << name;
    }
  }

  // The run ends with a FileError whose text names a short-lived file in the directory.
  void ExpectFileErrorIn(const fs::path& directory) {
    try {
      RunIn(directory);
      ADD_FAILURE() << "no FileError in " << directory;
    } catch (const FileError& error) {
      const std::string text = error.what();
      // The text must name a file inside the given directory, in the form "Subor <directory>/...",
      // and end with "!".
      EXPECT_TRUE(text.starts_with("Subor " + directory.string() + "/")) << text;
      EXPECT_TRUE(text.ends_with("!")) << text;
    }
  }

  fs::path dir_;
  fs::path work_;
  RunContext context_;
  RecordingFrontEnd frontEnd_;
};

TEST_F(RunFaultsTest, DirectoriesThatCannotHoldFiles) {
  WriteTestFile(dir_ / "plain", kPrecious);
  // A directory two levels deep that does not exist, and a plain file in a directory's place;
  // after each, a run in work_ must still work.
  for (const fs::path& directory : {dir_ / "missing" / "deeper", dir_ / "plain"}) {
    SCOPED_TRACE(directory.string());
    ExpectFileErrorIn(directory);
    ExpectChartIn(work_);
  }
  EXPECT_EQ(ReadWholeFile(dir_ / "plain"), kPrecious);
  // The run does not create the missing directories, and it leaves the plain file as it was.
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(RunFaultsTest, AReadOnlyDirectory) {
  {
    const ScopedTmpfs readOnly(work_, "size=64k", MS_RDONLY);
    // ScopedTmpfs reports a nonzero error when the mount fails, so the test is skipped rather than
    // failed. The read-only mount lasts only for its block.
    if (readOnly.error() != 0) GTEST_SKIP() << "mounting is not allowed here";
    ExpectFileErrorIn(work_);
  }
  ExpectChartIn(work_);
}

TEST_F(RunFaultsTest, TheDirectoryRemovedBetweenRunsAndMadeAgain) {
  ExpectChartIn(work_);
  fs::remove_all(work_);
  ExpectFileErrorIn(work_);
  fs::create_directory(work_);
  ExpectChartIn(work_);
}

TEST_F(RunFaultsTest, AFullDisk) {
  const ScopedTmpfs small(work_, "size=16k");
  if (small.error() != 0) GTEST_SKIP() << "mounting is not allowed here";
  {
    // Blocks of 4096 bytes are written until a write fails, so the 16k mount has no room left for
    // the run.
    std::ofstream filler(work_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
  }
  ExpectFileErrorIn(work_);
  // Removing the filler frees the space, and the same directory works again.
  fs::remove(work_ / "filler");
  ExpectChartIn(work_);
}

TEST_F(RunFaultsTest, AWriteCutShortByTheFileSizeLimit) {
  {
    const ScopedFileSizeLimit limit(64);  // the names and the hour fit, the stream does not
    try {
      RunIn(work_);
      ADD_FAILURE() << "no FileError";
    } catch (const FileError& error) {
      // rfind from position 0 returns 0 only when the message starts with the stream file's name
      // and "sa neda zapisat: ". So the stream file, not one of the smaller files, is the one cut
      // short.
      EXPECT_EQ(std::string(error.what())
                    .rfind("Subor " + (work_ / kStreamFile).string() + " sa neda zapisat: ", 0),
                0u)
          << error.what();
    }
  }
  ExpectChartIn(work_);
}

TEST_F(RunFaultsTest, ADirectoryAtTheNameOfAShortLivedFile) {
  for (const char* name : kShortLivedFiles) {
    SCOPED_TRACE(name);
    // A directory with a file inside takes the name; the run must fail rather than empty or remove
    // it.
    fs::create_directory(work_ / name);
    WriteTestFile(work_ / name / "kept", kPrecious);
    ExpectFileErrorIn(work_);
    EXPECT_EQ(ReadWholeFile(work_ / name / "kept"), kPrecious);
    fs::remove_all(work_ / name);
    ExpectChartIn(work_);
  }
}

// Planted at each short-lived file's name before a run.
enum class Plant { kSymbolicLink, kDanglingSymbolicLink, kLinkToDirectory, kHardLink, kPipe };

struct PlantCase {
  const char* what;
  Plant plant;
};

constexpr PlantCase kPlants[] = {
    {"symbolic link to a file", Plant::kSymbolicLink},
    {"symbolic link to nothing", Plant::kDanglingSymbolicLink},
    {"symbolic link to a directory", Plant::kLinkToDirectory},
    {"hard link", Plant::kHardLink},
    {"named pipe", Plant::kPipe},
};

TEST_F(RunFaultsTest, PlantedLinksAtTheNamesLeaveTheirTargetsAlone) {
  const fs::path precious = dir_ / "outside" / "precious";
  const fs::path nowhere = dir_ / "outside" / "nowhere";
  WriteTestFile(precious, kPrecious);
  for (const PlantCase& c : kPlants) {
    for (const char* name : kShortLivedFiles) {
      SCOPED_TRACE(std::string(c.what) + " at " + name);
      const fs::path at = work_ / name;
      switch (c.plant) {
        case Plant::kSymbolicLink:
          fs::create_symlink(precious, at);
          break;
        case Plant::kDanglingSymbolicLink:
          fs::create_symlink(nowhere, at);
          break;
        case Plant::kLinkToDirectory:
          fs::create_directory_symlink(dir_ / "outside", at);
          break;
        case Plant::kHardLink:
          fs::create_hard_link(precious, at);
          break;
        case Plant::kPipe:
          ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
          break;
      }
      // The run must still draw and clear the name, so a planted link or pipe is replaced, not
      // written through. A run that opened the pipe for writing would wait for a reader and never
      // finish.
      ExpectChartIn(work_);
      EXPECT_EQ(ReadWholeFile(precious), kPrecious);
      // A link count of one shows that the hard link at the name is gone; nowhere must not be
      // created, and outside must hold only precious.
      EXPECT_EQ(fs::hard_link_count(precious), 1u);
      EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
      EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "outside"), {}), 1);
    }
  }
}

TEST(CliFaultsTest, ATemporaryDirectoryThatCannotHoldFilesIsAnInputOutputError) {
  const fs::path plainFile = fs::current_path() / "plain-file";
  WriteTestFile(plainFile, kPrecious);
  for (const std::string& tmpdir : {std::string("/nonexistent/numchart-tmp"), plainFile.string()}) {
    SCOPED_TRACE(tmpdir);
    const auto outcome = testing::RunCliProcess(
        {"--day", "7", "--month", "3", "--year", "1968", "--name", "jan novak", "--records", "-"},
        "XDG_RUNTIME_DIR= TMPDIR=" + testing::ShellQuoted(tmpdir));
    // The process exits with 1, names the directory on its error output and writes nothing to its
    // standard output.
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find(tmpdir), std::string::npos) << outcome.err;
    EXPECT_TRUE(outcome.out.empty());
  }
  EXPECT_EQ(ReadWholeFile(plainFile), kPrecious);
}

}  // namespace
}  // namespace numchart
