#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "output/WholeFileWriter.h"
#include "support/FileTestSupport.h"

namespace numchart {
namespace {

namespace fs = std::filesystem;
using testing::FreshTestDirectory;
using testing::ReadWholeFile;
using testing::ScopedFileSizeLimit;
using testing::Snapshot;
using testing::WriteTestFile;

class WholeFileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override { directory_ = FreshTestDirectory(); }
  fs::path directory_;
};

TEST_F(WholeFileWriterTest, ReplacesTheFileAndLeavesNothingBeside) {
  const fs::path target = directory_ / "records.txt";
  WriteTestFile(target, "old");
  WriteWholeFile(target, "new records");
  EXPECT_EQ(Snapshot(directory_),
            (std::map<std::string, std::string>{{"records.txt", "new records"}}));
}

// A link planted at the target is replaced, never followed.
TEST_F(WholeFileWriterTest, ALinkAtTheTargetIsReplacedNotFollowed) {
  WriteTestFile(directory_ / "elsewhere", "keep me");
  fs::create_symlink(directory_ / "elsewhere", directory_ / "chart.png");
  WriteWholeFile(directory_ / "chart.png", "chart");
  EXPECT_FALSE(fs::is_symlink(directory_ / "chart.png"));
  EXPECT_EQ(ReadWholeFile(directory_ / "chart.png"), "chart");
  EXPECT_EQ(ReadWholeFile(directory_ / "elsewhere"), "keep me");
}

TEST_F(WholeFileWriterTest, NeverReplaceLeavesAnExistingFileAndWritesANewOne) {
  const fs::path target = directory_ / "0001-jan-novak.jpg";
  WriteTestFile(target, "old");
  const WholeFileOptions keep{.replaceExisting = false, .syncDirectory = false};
  EXPECT_THROW(WriteWholeFile(target, "new", keep), TargetExistsError);
  EXPECT_EQ(Snapshot(directory_),
            (std::map<std::string, std::string>{{"0001-jan-novak.jpg", "old"}}));

  fs::create_symlink(directory_ / "missing", directory_ / "dangling.jpg");
  EXPECT_THROW(WriteWholeFile(directory_ / "dangling.jpg", "new", keep), TargetExistsError);
  EXPECT_FALSE(fs::exists(directory_ / "missing"));

  WriteWholeFile(directory_ / "0002-eva.jpg", "new", keep);
  EXPECT_EQ(ReadWholeFile(directory_ / "0002-eva.jpg"), "new");
}

// Runs out of room half way through like a full disk does, for both modes.
TEST_F(WholeFileWriterTest, ACutWriteKeepsTheOldFileAndLeavesNoTemporary) {
  for (const bool replace : {true, false}) {
    SCOPED_TRACE(replace);
    const fs::path target = directory_ / "buffer.bin";
    WriteTestFile(target, "old");
    const auto before = Snapshot(directory_);
    const ScopedFileSizeLimit limit(1024);
    try {
      WriteWholeFile(target, std::string(4096, 'x'), {.replaceExisting = replace});
      ADD_FAILURE() << "no FileError";
    } catch (const FileError& error) {
      EXPECT_EQ(error.what(),
                "Subor " + target.string() + " sa neda zapisat: " + std::strerror(EFBIG) + "!");
    }
    EXPECT_EQ(Snapshot(directory_), before);
  }
}

TEST_F(WholeFileWriterTest, AMissingDirectoryIsAFileErrorNamingTheTarget) {
  const fs::path target = directory_ / "missing" / "label.txt";
  try {
    WriteWholeFile(target, "Uskalia: 4,1,3,3\n");
    ADD_FAILURE() << "no FileError";
  } catch (const FileError& error) {
    EXPECT_TRUE(std::string(error.what()).starts_with("Subor " + target.string() + " sa neda "));
  }
}

}  // namespace
}  // namespace numchart
