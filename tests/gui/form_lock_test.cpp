#include <QDir>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "FormFixture.h"
#include "window/DirectoryLock.h"

namespace numchart {
namespace {

namespace fs = std::filesystem;

// Another window's run, as far as this window can tell: the lock on the working directory.
class FormLockTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    Fill({});
    otherRun_ = std::make_unique<DirectoryLock>(fs::current_path());
    ASSERT_EQ(otherRun_->state(), DirectoryLock::State::kHeld);
  }

  bool InputScreenShown() const {
    return Find("Group")->isVisible() && !Find("Image")->isVisible();
  }

  std::unique_ptr<DirectoryLock> otherRun_;
};

TEST_F(FormLockTest, ARunWaitsForTheOtherAndGoesOnOnceItEnds) {
  // Both fire only while the window handles events during its wait.
  QTimer::singleShot(100, form_.get(), [this] { Button("Spust")->click(); });
  QTimer::singleShot(300, form_.get(), [this] { otherRun_.reset(); });
  form_->SpustClick();
  EXPECT_EQ(otherRun_, nullptr);
  EXPECT_EQ(Runs(), 1);
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
  EXPECT_EQ(QDir::current().entryList(QDir::Files), QStringList());
}

TEST_F(FormLockTest, ARunThatWaitsInVainSaysSoAndChangesNothing) {
  form_->SpustClick();
  EXPECT_EQ(Runs(), 0);
  EXPECT_EQ(messages_, QStringList{"Iny vypocet prave prebieha v tomto priecinku!"});
  EXPECT_TRUE(InputScreenShown());
  EXPECT_EQ(Field("I_Meno")->text(), "jan novak");
  EXPECT_EQ(QDir::current().entryList(QDir::Files), QStringList());

  // Once the other run is over, the same press works.
  otherRun_.reset();
  messages_.clear();
  form_->SpustClick();
  EXPECT_EQ(Runs(), 1);
  EXPECT_TRUE(messages_.isEmpty());
}

}  // namespace
}  // namespace numchart
