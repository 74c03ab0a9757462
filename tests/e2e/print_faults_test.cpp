#include <cups/cups.h>

#include <QLabel>
#include <QTest>

#include "FormFixture.h"
#include "PrivateCups.h"
#include "register/PersonRegister.h"
#include "support/FileTestSupport.h"
#include "window/ComparisonWindow.h"
#include "window/KartotekaDialog.h"

namespace numchart {
namespace {

// Far above what a scheduler on this machine needs to print into /dev/null.
constexpr int kSchedulerLimitMs = 30'000;

// "Tlac" on the chart screen against a CUPS scheduler of the test's own, in the states a
// person may meet: each fault gives one clear message, sends no job and leaves the chart
// screen as it was.
class PrintFaultsTest : public FormTest {
 protected:
  void SetUp() override {
    if (!cups_.Started()) {
      GTEST_SKIP() << "cupsd cannot start here:\n" << cups_.ScriptLog().toStdString();
    }
    // Both the window and Qt's print support ask the scheduler libcups is pointed at.
    cupsSetServer(cups_.Socket().toUtf8().constData());
    FormTest::SetUp();
    Fill({});
    form_->SpustClick();
    ASSERT_EQ(Runs(), 1);
    chartBefore_ = ShownChart();
  }

  void TearDown() override { cupsSetServer(nullptr); }

  QImage ShownChart() const { return Find<QLabel>("Image")->pixmap().toImage(); }

  bool AddDefaultPdfQueue() const {
    return cups_.AddPdfQueue() && cups_.Run("lpadmin", {"-d", "PDF"});
  }

  // The jobs of every user the scheduler knows, finished ones too.
  static int Jobs() {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(count, jobs);
    return count;
  }

  void ExpectChartScreenAsBefore() const {
    EXPECT_EQ(ShownChart(), chartBefore_);
    EXPECT_TRUE(Button("Tlac")->isVisible());
    EXPECT_TRUE(Button("Uloz")->isVisible());
    EXPECT_FALSE(Find("Group")->isVisible());
  }

  void PressTlacExpecting(const QString& message) {
    Button("Tlac")->click();
    EXPECT_EQ(messages_, QStringList{message});
    ExpectChartScreenAsBefore();
  }

  PrivateCups cups_;
  QImage chartBefore_;
};

TEST_F(PrintFaultsTest, AQueueThatTakesTheJobGivesNoMessage) {
  ASSERT_TRUE(AddDefaultPdfQueue());
  // Held jobs stay in the queue: nothing lands in anyone's PDF folder.
  ASSERT_TRUE(cups_.Run("lpadmin", {"-p", "PDF", "-o", "job-hold-until-default=indefinite"}));
  Button("Tlac")->click();
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_EQ(Jobs(), 1);
  Button("Tlac")->click();
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_EQ(Jobs(), 2);
  ExpectChartScreenAsBefore();
}

// "Tlac spravy" goes the same way, with the same checks of the queue.
TEST_F(PrintFaultsTest, TheReportIsPrintedAsOneJobAndARejectingQueueIsReported) {
  qputenv("NUMCHART_REGISTER",
          QByteArray::fromStdString((testing::FreshTestDirectory() / "k.sqlite").string()));
  ASSERT_TRUE(AddDefaultPdfQueue());
  ASSERT_TRUE(cups_.Run("lpadmin", {"-p", "PDF", "-o", "job-hold-until-default=indefinite"}));
  Button("TlacSpravy")->click();
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'\n').toStdString();
  EXPECT_EQ(Jobs(), 1);
  ASSERT_TRUE(cups_.Run("cupsreject", {"PDF"}));
  Button("TlacSpravy")->click();
  EXPECT_EQ(messages_, QStringList{"Tlaciaren PDF neprijima ulohy!"});
  EXPECT_EQ(Jobs(), 1);
  ExpectChartScreenAsBefore();
}

// So does "Tlac" of two persons' comparison, from its own window.
TEST_F(PrintFaultsTest, TheComparisonIsPrintedAsOneJobAndARejectingQueueIsReported) {
  const std::string location = (testing::FreshTestDirectory() / "k.sqlite").string();
  qputenv("NUMCHART_REGISTER", QByteArray::fromStdString(location));
  PersonEntry eva;
  eva.texts.day = "1";
  eva.texts.month = "1";
  eva.texts.year = "1990";
  eva.texts.name = "Eva Mala";
  OpenRegister(location).Store(eva);
  form_->SetKartotekaDriver(
      [](KartotekaDialog& dialog) { dialog.findChild<QPushButton*>("Porovnaj")->click(); });
  Button("PorovnajS")->click();
  auto* comparison = form_->findChild<ComparisonWindow*>();
  ASSERT_NE(comparison, nullptr) << messages_.join(u'\n').toStdString();
  auto* tlac = comparison->findChild<QPushButton*>("Tlac");
  ASSERT_TRUE(AddDefaultPdfQueue());
  ASSERT_TRUE(cups_.Run("lpadmin", {"-p", "PDF", "-o", "job-hold-until-default=indefinite"}));
  tlac->click();
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'\n').toStdString();
  EXPECT_EQ(Jobs(), 1);
  ASSERT_TRUE(cups_.Run("cupsreject", {"PDF"}));
  tlac->click();
  EXPECT_EQ(messages_, QStringList{"Tlaciaren PDF neprijima ulohy!"});
  EXPECT_EQ(Jobs(), 1);
}

TEST_F(PrintFaultsTest, NoDefaultPrinterIsReported) {
  ASSERT_TRUE(cups_.AddPdfQueue());  // a queue, but not the default one
  PressTlacExpecting("Nie je nastavena ziadna tlaciaren!");
  EXPECT_EQ(Jobs(), 0);
}

TEST_F(PrintFaultsTest, AStoppedSchedulerIsReported) {
  ASSERT_TRUE(AddDefaultPdfQueue());
  cups_.Stop();
  PressTlacExpecting("Tlacovy system CUPS nebezi!");
}

// The connection is taken but never answered: the window gives up after its time limit.
TEST_F(PrintFaultsTest, ASchedulerThatDoesNotAnswerIsReported) {
  ASSERT_TRUE(AddDefaultPdfQueue());
  ASSERT_TRUE(cups_.Freeze());
  PressTlacExpecting("Tlacovy system CUPS neodpoveda!");
}

TEST_F(PrintFaultsTest, AQueueThatRejectsJobsIsReported) {
  ASSERT_TRUE(AddDefaultPdfQueue());
  ASSERT_TRUE(cups_.Run("cupsreject", {"PDF"}));
  PressTlacExpecting("Tlaciaren PDF neprijima ulohy!");
  EXPECT_EQ(Jobs(), 0);
}

// A disabled queue would keep the job until someone enables it again.
TEST_F(PrintFaultsTest, ADisabledQueueIsReported) {
  ASSERT_TRUE(AddDefaultPdfQueue());
  ASSERT_TRUE(cups_.Run("cupsdisable", {"PDF"}));
  PressTlacExpecting("Tlaciaren PDF je zastavena!");
  EXPECT_EQ(Jobs(), 0);
}

// The queue looks ready, but its quota of one kilobyte per hour is used up by the first job:
// only the answer to the second job tells, and Qt does not pass that answer on.
TEST_F(PrintFaultsTest, AJobThatCupsRefusesIsReported) {
  ASSERT_TRUE(AddDefaultPdfQueue());
  ASSERT_TRUE(cups_.Run("lpadmin", {"-p", "PDF", "-o", "job-hold-until-default=indefinite", "-o",
                                    "job-quota-period=3600", "-o", "job-k-limit=1"}));
  Button("Tlac")->click();
  ASSERT_TRUE(messages_.isEmpty());
  ASSERT_EQ(Jobs(), 1);
  PressTlacExpecting("Tlaciaren PDF ulohu odmietla!");
  EXPECT_EQ(Jobs(), 1);
}

// A scheduler that keeps no job history forgets a job as soon as it is printed, so no list
// of jobs can tell whether it took one; its answer to the job itself does.
TEST_F(PrintFaultsTest, APrintedJobIsNoFaultWhereTheSchedulerKeepsNoHistory) {
  ASSERT_TRUE(cups_.Restart({"PreserveJobHistory No"})) << cups_.ScriptLog().toStdString();
  ASSERT_TRUE(cups_.AddNullQueue());
  ASSERT_TRUE(cups_.Run("lpadmin", {"-d", "NULL"}));
  Button("Tlac")->click();
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
  QTRY_VERIFY_WITH_TIMEOUT(cups_.Completed(1), kSchedulerLimitMs);
  EXPECT_EQ(Jobs(), 0) << "the scheduler keeps a history after all";
  ExpectChartScreenAsBefore();
}

}  // namespace
}  // namespace numchart
