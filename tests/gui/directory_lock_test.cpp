/*
 * Checks DirectoryLock's three states. A lock on a fresh directory is held, and a second lock on
 * the same directory reports it taken until the first is destroyed; then its TryAgain takes it
 * over. A path that cannot be opened gives an unsupported state, and TryAgain leaves it there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "window/DirectoryLock.h"

namespace numchart {
namespace {

namespace fs = std::filesystem;
using State = DirectoryLock::State;

// Empties and recreates the directory under the working directory, so each test starts from an
// empty directory of the given name.
fs::path FreshDirectory(const char* name) {
  const fs::path directory = fs::current_path() / name;
  fs::remove_all(directory);
  fs::create_directories(directory);
  return directory;
}

// Each lock opens the directory anew, as a second window would, so they exclude each other
// inside one process too.
TEST(DirectoryLockTest, OneRunAtATimeHoldsADirectory) {
  const fs::path directory = FreshDirectory("shared");
  auto first = std::make_unique<DirectoryLock>(directory);
  EXPECT_EQ(first->state(), State::kHeld);

  DirectoryLock second(directory);
  EXPECT_EQ(second.state(), State::kTaken);
  EXPECT_EQ(second.TryAgain(), State::kTaken);
  DirectoryLock other(FreshDirectory("other"));
  EXPECT_EQ(other.state(), State::kHeld);

  first.reset();
  EXPECT_EQ(second.TryAgain(), State::kHeld);
  // A lock made after second has taken over finds the directory taken, so TryAgain really holds it
  // and does not just report success.
  EXPECT_EQ(DirectoryLock(directory).state(), State::kTaken);
}

TEST(DirectoryLockTest, ADirectoryThatCannotBeOpenedIsRunWithoutALock) {
  const fs::path directory = FreshDirectory("gone") / "missing";
  DirectoryLock lock(directory);
  EXPECT_EQ(lock.state(), State::kUnsupported);
  EXPECT_EQ(lock.TryAgain(), State::kUnsupported);
}

}  // namespace
}  // namespace numchart
