/*
 * Checks WriteWholeFile against files, existing targets, size limits, other file kinds and
 * sockets, and checks WriteAllTo against a pipe with no reader. In replace mode the old file is
 * swapped for the new contents and nothing else is left in the directory. In keep mode an existing
 * name, even a dangling symlink, raises TargetExistsError without touching anything. A write cut
 * short by a file size limit must raise FileError with the reason and leave the directory as it
 * was.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>

#include "output/StreamWriting.h"
#include "output/WholeFileWriter.h"
#include "support/FileTestSupport.h"
#include "support/WriteTargets.h"

namespace numchart {
namespace {

namespace fs = std::filesystem;
using testing::ExpectWrittenInto;
using testing::FreshTestDirectory;
using testing::NodeAt;
using testing::ReadWholeFile;
using testing::ScopedFileSizeLimit;
using testing::Snapshot;
using testing::WriteTargetCases;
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

TEST_F(WholeFileWriterTest, NeverReplaceLeavesAnExistingFileAndWritesANewOne) {
  const fs::path target = directory_ / "0001-jan-novak.jpg";
  WriteTestFile(target, "old");
  // Keep mode with no directory sync: the target name must be new.
  const WholeFileOptions keep{.replaceExisting = false, .syncDirectory = false};
  EXPECT_THROW(WriteWholeFile(target, "new", keep), TargetExistsError);
  EXPECT_EQ(Snapshot(directory_),
            (std::map<std::string, std::string>{{"0001-jan-novak.jpg", "old"}}));

  // A dangling symlink counts as an existing name, and the test checks that the writer does not
  // follow it to create its target.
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
    // Set after the old file and the snapshot exist, so only the 4096-byte write meets the
    // 1024-byte limit.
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

// More than a pipe holds, so that a reader that goes away is met by the write.
const std::string kManyBytes(1 << 20, 'x');

TEST_F(WholeFileWriterTest, WritesIntoWhatStandsAtTheNamedPath) {
  for (const auto& target : WriteTargetCases("out")) {
    // Each case's lambda gives an empty string when the write succeeds and the error message when
    // it does not, for ExpectWrittenInto to judge.
    ExpectWrittenInto(target, directory_ / target.name, kManyBytes, [](const fs::path& path) {
      try {
        WriteWholeFile(path, kManyBytes);
        return std::string();
      } catch (const FileError& error) {
        return std::string(error.what());
      }
    });
  }
}

// A socket cannot be opened as a file: the writer connects to it and writes the stream.
TEST_F(WholeFileWriterTest, WritesIntoASocketThroughAConnection) {
  const fs::path path = directory_ / "chart.sock";
  const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 1), 0);
  // The reader accepts a single connection and reads until end of stream, so get() returns only
  // after the writer has closed its end.
  auto received = std::async(std::launch::async, [listener] {
    const int peer = ::accept(listener, nullptr, nullptr);
    std::string bytes;
    char chunk[4096];
    for (ssize_t n; (n = ::read(peer, chunk, sizeof chunk)) > 0;) bytes.append(chunk, n);
    ::close(peer);
    return bytes;
  });
  WriteWholeFile(path, "Uskalia: 4,1,3,3\n");
  EXPECT_EQ(received.get(), "Uskalia: 4,1,3,3\n");
  // The path is still a socket after writing, so the writer connected to it rather than putting a
  // file in its place.
  EXPECT_EQ(NodeAt(path), "socket");
  ::close(listener);
}

// Standard output as a pipe whose reader has gone: an error to report, not a signal.
TEST_F(WholeFileWriterTest, AClosedPipeIsAnErrorAndNoSignal) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  // The write must come back as the error number EPIPE, not raise an exception.
  EXPECT_EQ(WriteAllTo(ends[1], "chart"), EPIPE);
  ::close(ends[1]);
  // A SIGPIPE raised while blocked would still be pending here, and with the default action
  // unblocked it would have ended the test process.
  sigset_t pending;
  sigpending(&pending);
  EXPECT_FALSE(sigismember(&pending, SIGPIPE));
}

}  // namespace
}  // namespace numchart
