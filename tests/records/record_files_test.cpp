/*
 * Tests for the record file routines: SaveFile and LoadFile round trips through a WorkBuffer, byte
 * 26 ending a text file, ReadFileNumber parsing, and TextFileReader::ReadTo. Further tests cover
 * WriteFreshFile refusing to write through links, FileError messages naming the path, and
 * DeleteFile accepting a missing file. SetUp gives every test a fresh directory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "records/RecordFiles.h"
#include "records/RunContext.h"
#include "support/FileTestSupport.h"

namespace numchart {
namespace {

namespace fs = std::filesystem;

class RecordFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testing::FreshTestDirectory(); }
  static std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The whole file is read in binary, with no line-ending translation.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir_;
};

TEST_F(RecordFilesTest, SaveAndLoadGiveBackTheSameBytes) {
  std::string all;
  // All 256 byte values except 26; the other 255 must come back unchanged.
  for (int b = 0; b < 256; ++b) {
    if (b != 26) all.push_back(static_cast<char>(b));
  }
  WorkBuffer buffer;
  buffer.AppendText(all);
  SaveFile(buffer, dir_ / "os.123");
  WorkBuffer loaded;
  // The buffer starts with old text and a moved cursor, so LoadFile must replace the contents and
  // reset the cursor to 0.
  loaded.AppendText("old");
  loaded.ReadByte();
  LoadFile(loaded, dir_ / "os.123");
  EXPECT_EQ(loaded.Bytes(), all);
  EXPECT_EQ(loaded.Cursor(), 0);
}

TEST_F(RecordFilesTest, ByteTwentySixEndsATextFile) {
  // The length 5 is given so the string keeps its bytes after byte 26; reading stops before it.
  WriteFreshFile(dir_ / "f", std::string("ab\x1a"
                                         "cd",
                                         5));
  EXPECT_EQ(ReadTextFile(dir_ / "f"), "ab");
}

TEST_F(RecordFilesTest, ReadFileNumber) {
  // Each file is read twice. 99 stands for no number left: "7\r\n" gives 7 then 99. A number with
  // no line ending, or one cut by byte 26, gives 99 at once. A colon or a dot splits two numbers.
  // "7 : 30" gives 7 then 0, and "abc" gives 0 twice.
  const struct {
    std::string content;
    std::int32_t first, second;
  } cases[] = {
      {"14:30\r\n", 14, 30},
      {"7\r\n", 7, 99},
      {"", 99, 99},
      {"7:\r\n", 7, 0},
      {"7 : 30\r\n", 7, 0},
      {"abc\r\n", 0, 0},
      {"1430\r\n", 1430, 99},
      {"07.30\r\n", 7, 30},
      {"7", 99, 99},
      {"7\x1a"
       "30",
       99, 99},
  };
  for (const auto& c : cases) {
    WriteFreshFile(dir_ / "hodina.dat", c.content);
    TextFileReader file(dir_ / "hodina.dat");
    EXPECT_EQ(ReadFileNumber(file), c.first) << c.content;
    EXPECT_EQ(ReadFileNumber(file), c.second) << c.content;
  }
}

TEST_F(RecordFilesTest, ReadToStopsAtTheEndOfTheFile) {
  // The reader is built from a string. ReadTo('*') finds the mark, and the numbers inside and
  // before the parentheses are read in turn. A search for a missing character returns false, and
  // the next read gives 99.
  TextFileReader file(std::string("# JAN\r\n*2(7)#"));
  EXPECT_TRUE(file.ReadTo('*'));
  EXPECT_EQ(ReadFileNumber(file), 2);
  EXPECT_EQ(ReadFileNumber(file), 7);
  EXPECT_FALSE(file.ReadTo('&'));
  EXPECT_EQ(ReadFileNumber(file), 99);
}

TEST_F(RecordFilesTest, AFreshFileNeverFollowsAPlantedLink) {
  const fs::path victim = dir_ / "victim";
  std::ofstream(victim) << "keep me";
  // Both a symbolic and a hard link point at the victim. The writes must make new files readable
  // and writable by the owner only, and leave the victim untouched.
  fs::create_symlink(victim, dir_ / "os.123");
  fs::create_hard_link(victim, dir_ / "vydata.123");

  WriteFreshFile(dir_ / "os.123", "stream");
  WriteFreshFile(dir_ / "vydata.123", "names");

  EXPECT_EQ(Contents(victim), "keep me");
  EXPECT_FALSE(fs::is_symlink(dir_ / "os.123"));
  EXPECT_EQ(Contents(dir_ / "os.123"), "stream");
  EXPECT_EQ(Contents(dir_ / "vydata.123"), "names");
  EXPECT_EQ(fs::status(dir_ / "os.123").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(RecordFilesTest, FailuresRaiseAFileErrorNamingTheFile) {
  fs::create_directory(dir_ / "os.123");
  const fs::path missingDir = dir_ / "missing" / "os.123";
  const fs::path fileAsDir = dir_ / "plain";
  std::ofstream(fileAsDir) << "x";
  // An existing directory, a missing parent and a plain file used as a parent all fail.
  // ADD_FAILURE fires if no FileError is thrown.
  for (const fs::path& path : {dir_ / "os.123", missingDir, fileAsDir / "os.123"}) {
    try {
      WriteFreshFile(path, "x");
      ADD_FAILURE() << path;
    } catch (const FileError& error) {
      EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
  }
  WorkBuffer buffer;
  // Loading a file that does not exist raises FileError as well.
  EXPECT_THROW(LoadFile(buffer, dir_ / "nothing"), FileError);
}

TEST_F(RecordFilesTest, DeletingAMissingFileIsNoError) {
  EXPECT_NO_THROW(DeleteFile(dir_ / "nothing"));
  WriteFreshFile(dir_ / "f", "x");
  DeleteFile(dir_ / "f");
  EXPECT_FALSE(fs::exists(dir_ / "f"));
}

}  // namespace
}  // namespace numchart
