// The one main of every test program. It runs the tests in a private temporary folder, so a
// test started from anywhere (the source tree included) writes only there, and makes the Qt
// application object the program's tests need (NUMCHART_TEST_APPLICATION: 0 none, 1
// QGuiApplication, 2 QApplication) for the whole program, on the offscreen platform unless
// the caller chose one. A run that skipped a test ends with NUMCHART_TEST_SKIPPED_STATUS.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#if NUMCHART_TEST_APPLICATION == 2
#include <QApplication>
using TestApplication = QApplication;
#elif NUMCHART_TEST_APPLICATION == 1
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

namespace {

// A folder of its own for this process, removed at the end unless NUMCHART_KEEP_TEST_FOLDER
// is set (to look at what a failed test left).
class PrivateWorkingFolder {
 public:
  PrivateWorkingFolder() {
    const char* parent = std::getenv("TMPDIR");
    std::string pattern = std::string(parent != nullptr && *parent != '\0' ? parent : "/tmp") +
                          "/numchart-test.XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("numchart tests: no temporary folder");
      std::exit(1);
    }
    path_ = pattern;
    std::filesystem::current_path(path_);
  }
  ~PrivateWorkingFolder() {
    if (std::getenv("NUMCHART_KEEP_TEST_FOLDER") != nullptr) {
      std::fprintf(stderr, "numchart tests: kept %s\n", path_.c_str());
      return;
    }
    std::error_code ignored;
    std::filesystem::current_path("/", ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  PrivateWorkingFolder(const PrivateWorkingFolder&) = delete;
  PrivateWorkingFolder& operator=(const PrivateWorkingFolder&) = delete;

 private:
  std::filesystem::path path_;
};

// Qt reads the platform's arguments as Latin-1, so a screen's configuration file in a folder
// with accented letters ("/tmp/nový priečinok") is not found: the test reads a copy of it in its
// own folder instead.
void CopyScreenConfigurationHere() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr) return;
  const std::string spec(platform);
  const std::string key = "configfile=";
  const std::size_t start = spec.find(key);
  if (start == std::string::npos) return;
  const std::size_t pathStart = start + key.size();
  const std::size_t pathEnd = spec.find(':', pathStart);
  const std::filesystem::path original = spec.substr(pathStart, pathEnd - pathStart);
  const std::filesystem::path copy = std::filesystem::current_path() / "screen.json";
  std::filesystem::copy_file(original, copy, std::filesystem::copy_options::overwrite_existing);
  const std::string rest = pathEnd == std::string::npos ? "" : spec.substr(pathEnd);
  ::setenv("QT_QPA_PLATFORM", (spec.substr(0, pathStart) + copy.string() + rest).c_str(), 1);
}

// Passed, or passed with skips: ctest takes the second as a skip only for the tests allowed
// to skip (cmake/NumchartTest.cmake) and as a failure for every other.
int StatusWithSkips() {
  const int skipped = ::testing::UnitTest::GetInstance()->skipped_test_count();
  if (skipped == 0) return 0;
  std::fprintf(stderr, "numchart tests: %d skipped, exit status %d\n", skipped,
               NUMCHART_TEST_SKIPPED_STATUS);
  return NUMCHART_TEST_SKIPPED_STATUS;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  PrivateWorkingFolder folder;
  CopyScreenConfigurationHere();
#if NUMCHART_TEST_APPLICATION != 0
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  auto application = std::make_unique<TestApplication>(argc, argv);
  // A test closes windows on purpose; the application must outlive them.
  TestApplication::setQuitOnLastWindowClosed(false);
#endif
  const int status = RUN_ALL_TESTS();
#if NUMCHART_TEST_APPLICATION != 0
  application.reset();
#endif
  return status == 0 ? StatusWithSkips() : status;
}
