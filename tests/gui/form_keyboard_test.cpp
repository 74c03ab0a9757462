#include <QInputMethodEvent>
#include <QKeyEvent>
#include <array>

#include "FormFixture.h"
#include "window/DateField.h"

namespace numchart {
namespace {

using FormKeyboardTest = FormTest;

struct TypingCase {
  const char* field;
  const char* keys;
  const char* text;
};

TEST_F(FormKeyboardTest, DateFieldsLetOnlyDigitsThrough) {
  constexpr std::array<TypingCase, 5> kCases{{
      {"Input1", "1a", "1"},
      {"Input2", "x1.2", "12"},
      {"Input3", " 19-6,8", "1968"},
      {"Input3", "+-:/eE", ""},
      {"Input1",
       "\xc3\xa1"
       "7",
       "7"},  // a letter with an accent
  }};
  for (const TypingCase& typing : kCases) {
    SCOPED_TRACE(typing.keys);
    QLineEdit* field = Field(typing.field);
    field->clear();
    Type(field, QString::fromUtf8(typing.keys));
    EXPECT_EQ(field->text(), typing.text);
  }
}

// Dead keys and input methods deliver text past the key filter, as an input method event.
TEST_F(FormKeyboardTest, DateFieldsKeepOnlyDigitsOfInputMethodText) {
  struct Case {
    const char* preedit;
    const char* commit;
    const char* text;
  };
  constexpr std::array<Case, 4> kCases{{
      {"", "\xc3\xa1", "1"},  // dead acute, then a
      {"\xcb\x87", "", "1"},  // a dead caron waiting for its letter
      {"",
       "2\xc3\xa9"
       "3",
       "123"},
      {"", "\xef\xbc\x94", "1"},  // a full-width four
  }};
  QLineEdit* year = Field("Input3");
  ASSERT_FALSE(year->inputMethodQuery(Qt::ImEnabled).toBool());
  for (const Case& input : kCases) {
    SCOPED_TRACE(input.commit);
    year->setText("1");
    QInputMethodEvent event(QString::fromUtf8(input.preedit), {});
    event.setCommitString(QString::fromUtf8(input.commit));
    QApplication::sendEvent(year, &event);
    EXPECT_EQ(year->text(), input.text);
    EXPECT_EQ(year->displayText(), input.text);
  }
  // The name fields still take what dead keys compose.
  QLineEdit* name = Field("I_Meno");
  EXPECT_TRUE(name->inputMethodQuery(Qt::ImEnabled).toBool());
  QInputMethodEvent composed(QString(), {});
  composed.setCommitString(QString::fromUtf8("\xc3\xa1"));
  QApplication::sendEvent(name, &composed);
  EXPECT_EQ(name->text(), QString::fromUtf8("\xc3\xa1"));
}

TEST_F(FormKeyboardTest, BackspaceAndDeleteStillEditADateField) {
  QLineEdit* year = Field("Input3");
  QTest::keyClicks(year, "1968");
  QTest::keyClick(year, Qt::Key_Backspace);
  EXPECT_EQ(year->text(), "196");
  QTest::keyClick(year, Qt::Key_Home);
  // As the X server sends it: Delete carries the character 127.
  QTest::sendKeyEvent(QTest::Click, year, Qt::Key_Delete, QString(QChar(0x7f)), Qt::NoModifier);
  EXPECT_EQ(year->text(), "96");
}

TEST_F(FormKeyboardTest, TextFieldsTakeEveryCharacter) {
  QLineEdit* name = Field("I_Meno");
  Type(name, QString::fromUtf8("jan nov\xc3\xa1k-2, 7:30"));
  EXPECT_EQ(name->text(), QString::fromUtf8("jan nov\xc3\xa1k-2, 7:30"));
}

// Filled from the keyboard alone: Enter leaves every field for the next without touching
// its text, and Enter on "Prepocitaj" runs the calculation.
TEST_F(FormKeyboardTest, EnterWalksThroughTheFieldsToSpustWhichItPresses) {
  const std::array<std::pair<const char*, const char*>, 7> kTyping{{
      {"Input1", "07"},
      {"Input2", "3"},
      {"Input3", "1968"},
      {"I_Meno", "jan novak"},
      {"I_Rodne", "kral"},
      {"I_Hodina", "7:30"},
      {"I_Mesto", "trnava"},
  }};
  const QStringList chain{"Input2", "Input3", "I_Meno", "I_Rodne", "I_Hodina", "I_Mesto", "Spust"};
  for (std::size_t i = 0; i < kTyping.size(); ++i) {
    ASSERT_EQ(FocusName(), kTyping[i].first);
    QTest::keyClicks(QApplication::focusWidget(), kTyping[i].second);
    PressOnFocus(Qt::Key_Return);
    EXPECT_EQ(FocusName(), chain[static_cast<qsizetype>(i)]);
  }
  EXPECT_EQ(Field("Input1")->text(), "7");
  EXPECT_EQ(Field("I_Meno")->text(), "jan novak");
  EXPECT_EQ(Runs(), 0);

  PressOnFocus(Qt::Key_Return);
  EXPECT_EQ(Runs(), 1);
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
  EXPECT_EQ(FocusName(), "Novy");
}

struct ExitCase {
  const char* field;
  const char* typed;
  const char* afterLeaving;
};

TEST_F(FormKeyboardTest, LeavingADateFieldWritesItsNumberBackPlainly) {
  constexpr std::array<ExitCase, 5> kCases{{
      {"Input1", "07", "7"},
      {"Input2", "00", "0"},
      {"Input3", "0000", "0"},
      {"Input3", "0190", "190"},
      {"Input1", "", "0"},
  }};
  for (const ExitCase& exit : kCases) {
    SCOPED_TRACE(exit.typed);
    QLineEdit* field = Field(exit.field);
    field->setFocus(Qt::TabFocusReason);
    field->clear();
    QTest::keyClicks(field, exit.typed);
    EXPECT_EQ(field->text(), exit.typed);
    PressOnFocus(Qt::Key_Tab);
    EXPECT_EQ(field->text(), exit.afterLeaving);
  }
  EXPECT_TRUE(messages_.isEmpty());
}

// A date field that was never entered stays empty; one entered and left untouched gets "0".
TEST_F(FormKeyboardTest, OnlyADateFieldThatWasEnteredBecomesZero) {
  ASSERT_EQ(FocusName(), "Input1");
  Field("I_Meno")->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(Field("Input1")->text(), "0");
  EXPECT_EQ(Field("Input2")->text(), "");
  EXPECT_EQ(Field("Input3")->text(), "");
}

TEST_F(FormKeyboardTest, AnotherWindowTakingTheFocusDoesNotCountAsLeaving) {
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(Field("Input1")->text(), "");

  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  EXPECT_EQ(FocusName(), "Input1");
  EXPECT_EQ(Field("Input1")->text(), "");
}

// Only pasting gets anything but digits into a date field.
TEST_F(FormKeyboardTest, APastedTextThatIsNoNumberIsReportedAndKept) {
  Field("Input1")->setText("1a");
  PressOnFocus(Qt::Key_Tab);
  EXPECT_EQ(FocusName(), "Input2");
  QCoreApplication::processEvents();
  EXPECT_EQ(messages_, QStringList{"'1a' nie je platne cele cislo!"});
  EXPECT_EQ(Field("Input1")->text(), "1a");
}

}  // namespace
}  // namespace numchart
