/*
 * Starts two copies of the window_runs helper in one shared working directory, person 0 and person
 * 1, each doing kRunsEach runs. Each helper creates ready-N in the meeting directory and waits for
 * a go file there, which the test writes once both are ready so the runs overlap. The test passes
 * when both exit normally with code 0 and the shared directory is left empty.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <array>
#include <memory>

namespace {

constexpr int kRunsEach = 50;

// Two windows started in one working directory, each doing its runs while the other does
// its own: every chart of both is the chart of its own person.
TEST(TwoWindowsTest, WindowsSharingADirectoryNeverMixTheirFiles) {
  QDir shared(QDir::current().filePath("shared"));
  QDir meeting(QDir::current().filePath("meeting"));
  // Both directories are wiped first: an old go file would release the helpers early, and old
  // files would fail the final emptiness check.
  for (QDir* directory : {&shared, &meeting}) {
    directory->removeRecursively();
    ASSERT_TRUE(directory->mkpath("."));
  }
  std::array<std::unique_ptr<QProcess>, 2> windows;
  for (std::size_t person = 0; person < windows.size(); ++person) {
    windows[person] = std::make_unique<QProcess>();
    windows[person]->setProcessChannelMode(QProcess::ForwardedChannels);
    windows[person]->start(NUMCHART_WINDOW_RUNS,
                           {shared.absolutePath(), meeting.absolutePath(), QString::number(person),
                            QString::number(kRunsEach)});
  }
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return meeting.exists("ready-0") && meeting.exists("ready-1"); }, 60000));
  QFile go(meeting.filePath("go"));
  ASSERT_TRUE(go.open(QIODevice::WriteOnly));
  go.close();

  for (std::size_t person = 0; person < windows.size(); ++person) {
    SCOPED_TRACE(person);
    ASSERT_TRUE(windows[person]->waitForFinished(120000));
    EXPECT_EQ(windows[person]->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(windows[person]->exitCode(), 0);
  }
  EXPECT_EQ(shared.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

}  // namespace
