// The application object as the program makes it, under a Slovak locale (LC_ALL, set by
// CMake) and with a command line full of Qt's own options, which must change nothing.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <memory>

#include "FormFixture.h"  // readable texts in failures
#include "window/Form1.h"
#include "window/WindowApplication.h"

namespace numchart {
namespace {

// Builds the one WindowApplication for the whole test binary from a fixed argv of Qt options
// (-qwindowtitle, -qwindowgeometry, -reverse, -style) plus a file name. The tests then check that
// none of these take effect and that only the program name is left in arguments().
class WindowApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    application_ = std::make_unique<WindowApplication>(argc_, argv_);
    // Keeps the application running when a test's form is destroyed between tests.
    QApplication::setQuitOnLastWindowClosed(false);
  }
  void TearDown() override { application_.reset(); }

 private:
  // Each array is sized to its text plus the terminator, because argv entries must be writable
  // char buffers. argv_ ends with nullptr, and argc_ counts the nine entries before it.
  char program_[9] = "numchart";
  char title_[14] = "-qwindowtitle";
  char titleValue_[4] = "Zly";
  char geometry_[17] = "-qwindowgeometry";
  char geometryValue_[16] = "200x100+600+450";
  char reverse_[9] = "-reverse";
  char style_[7] = "-style";
  char styleValue_[8] = "Windows";
  char file_[10] = "chart.jpg";
  char* argv_[10] = {program_, title_, titleValue_, geometry_, geometryValue_,
                     reverse_, style_, styleValue_, file_,     nullptr};
  int argc_ = 9;
  std::unique_ptr<WindowApplication> application_;
};

// Registering at static initialisation makes gtest call SetUp before the first test and TearDown
// after the last, so every Form1 is made under this one application.
[[maybe_unused]] const ::testing::Environment* const kApplication =
    ::testing::AddGlobalTestEnvironment(new WindowApplicationEnvironment);

class WindowApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<Form1>();
    form_->show();
    // The window must be exposed before its frameGeometry is compared with a fixed screen
    // position.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }

  // Looks up a child of the form by object name and type; it yields nullptr when none matches.
  template <typename Control>
  Control* Find(const char* name) const {
    return form_->findChild<Control*>(QString::fromLatin1(name));
  }

  std::unique_ptr<Form1> form_;
};

TEST_F(WindowApplicationTest, QtsOwnOptionsChangeNothing) {
  EXPECT_EQ(QCoreApplication::arguments(), QStringList{"numchart"});
  EXPECT_EQ(form_->windowTitle(), "Numerologicky horoskop");
  // Run on a 1280 x 1024 screen (tests/gui/screens): room for the window's own place.
  EXPECT_EQ(form_->frameGeometry(), QRect(238, 109, 683, 579));
  EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(QApplication::style()->name(), "fusion");
}

TEST_F(WindowApplicationTest, QtsDialogsSpeakSlovakAndTheWindowKeepsItsTexts) {
  // The file dialog's own button and label texts follow the system locale, while the window's
  // texts are compared exactly as the program writes them.
  ASSERT_EQ(QLocale::system().language(), QLocale::Slovak) << "LC_ALL=sk_SK.UTF-8 expected";
  const auto* dialog = Find<QFileDialog>("SavePictureDialog1");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->labelText(QFileDialog::LookIn), QString::fromUtf8("Hľadať v:"));
  EXPECT_EQ(dialog->labelText(QFileDialog::FileName), QString::fromUtf8("&Názov súboru:"));
  EXPECT_EQ(dialog->labelText(QFileDialog::Accept), QString::fromUtf8("&Uložiť"));
  const auto* buttons = dialog->findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  ASSERT_NE(buttons->button(QDialogButtonBox::Cancel), nullptr);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8("Zrušiť"));

  EXPECT_EQ(form_->windowTitle(), "Numerologicky horoskop");
  EXPECT_EQ(dialog->windowTitle(), "Ulozit obrazok");
  EXPECT_EQ(Find<QLabel>("Label1")->text(), "Datum narodenia:");
  EXPECT_EQ(Find<QPushButton>("Spust")->text(), "Prepocitaj");
}

}  // namespace
}  // namespace numchart
