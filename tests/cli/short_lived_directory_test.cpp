/*
 * Checks where ShortLivedDirectory makes its folder from XDG_RUNTIME_DIR and TMPDIR: a usable
 * absolute runtime directory wins, otherwise TMPDIR is used, and with neither FileError is thrown.
 * Each case gets a scratch folder holding runtime/, tmp/ and a plain file, and ScopedVariable sets
 * both variables for the test's span. The directory must be named numchart-..., be closed to group
 * and others, and vanish with its contents at the end of its scope.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "records/RecordFiles.h"
#include "records/ShortLivedDirectory.h"

namespace numchart {
namespace {

namespace fs = std::filesystem;

// Sets or unsets an environment variable for one test, and restores it after.
class ScopedVariable {
 public:
  // The old value is read before anything changes; a null from getenv means the variable was
  // unset, so the destructor unsets it again rather than setting it to empty.
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // Not copyable, so each variable is restored exactly once.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

enum class Place { kRuntime, kTemporary, kNone };

struct PlaceCase {
  const char* name;
  std::optional<std::string> runtime;    // XDG_RUNTIME_DIR; "@" stands for a usable directory
  std::optional<std::string> temporary;  // TMPDIR, likewise
  Place expected;
};

// Lets gtest show a failing case by its name.
void PrintTo(const PlaceCase& place, std::ostream* out) { *out << place.name; }

class ShortLivedDirectoryTest : public ::testing::TestWithParam<PlaceCase> {
 protected:
  void SetUp() override {
    base_ = fs::current_path() / GetParam().name;
    // Removed first so that leftovers of an earlier run cannot change the case.
    fs::remove_all(base_);
    fs::create_directories(base_ / "runtime");
    fs::create_directories(base_ / "tmp");
    // A plain file, for the case where XDG_RUNTIME_DIR names something that exists but is not a
    // directory.
    std::ofstream(base_ / "a-file") << "not a directory";
  }
  void TearDown() override { fs::remove_all(base_); }

  // "@" becomes base_/usable and "@/x" becomes base_/x, so "@/a-file" gives base_/a-file; other
  // values, "" and nullopt included, pass through as they are.
  std::optional<std::string> Resolve(const std::optional<std::string>& value,
                                     const char* usable) const {
    if (value && *value == "@") return (base_ / usable).string();
    if (value && value->starts_with("@/")) return (base_ / value->substr(2)).string();
    return value;
  }

  fs::path base_;
};

TEST_P(ShortLivedDirectoryTest, IsMadeInTheRightPlaceAndRemovedAfter) {
  const ScopedVariable runtime("XDG_RUNTIME_DIR", Resolve(GetParam().runtime, "runtime"));
  const ScopedVariable temporary("TMPDIR", Resolve(GetParam().temporary, "tmp"));
  if (GetParam().expected == Place::kNone) {
    EXPECT_THROW(ShortLivedDirectory(), FileError);
    return;
  }
  fs::path made;
  {
    // Scoped to this block, so after it the directory and the file written into it must both be
    // gone.
    const ShortLivedDirectory directory;
    made = directory.path();
    EXPECT_TRUE(fs::is_directory(made));
    EXPECT_TRUE(made.filename().string().starts_with("numchart-")) << made;
    const fs::perms others = fs::perms::group_all | fs::perms::others_all;
    EXPECT_EQ(fs::status(made).permissions() & others, fs::perms::none);
    std::ofstream(made / "os.123") << "short-lived";
  }
  const char* expected = GetParam().expected == Place::kRuntime ? "runtime" : "tmp";
  EXPECT_EQ(made.parent_path(), base_ / expected);
  EXPECT_FALSE(fs::exists(made));
}

INSTANTIATE_TEST_SUITE_P(
    Places, ShortLivedDirectoryTest,
    ::testing::Values(
        PlaceCase{"RuntimeDirectoryFirst", "@", "@", Place::kRuntime},
        PlaceCase{"RuntimeDirectoryEvenWithBadTmpdir", "@", "/nonexistent/tmp", Place::kRuntime},
        PlaceCase{"NoRuntimeDirectory", std::nullopt, "@", Place::kTemporary},
        PlaceCase{"EmptyRuntimeDirectory", "", "@", Place::kTemporary},
        PlaceCase{"RelativeRuntimeDirectory", "runtime", "@", Place::kTemporary},
        PlaceCase{"MissingRuntimeDirectory", "/nonexistent/run", "@", Place::kTemporary},
        PlaceCase{"RuntimeDirectoryIsAFile", "@/a-file", "@", Place::kTemporary},
        PlaceCase{"NeitherUsable", "/nonexistent/run", "/nonexistent/tmp", Place::kNone}),
    [](const ::testing::TestParamInfo<PlaceCase>& place) { return std::string(place.param.name); });

}  // namespace
}  // namespace numchart
