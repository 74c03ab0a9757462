/*
 * Checks the main window's fixed layout against a table of expected controls, where each row gives
 * a control's parent, position, size, text and whether it shows at start. Every test looks
 * controls up by object name through the FormTest fixture's Find, Field and Button helpers. Beyond
 * the table, the tests cover label widths against font metrics, the window's frame and font, input
 * limits, the tab order, Enter on buttons, non-overlapping buttons per screen and the save
 * dialog's settings.
 */
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <array>

#include "FormFixture.h"

namespace numchart {
namespace {

// One row of the layout table; left and top are in the coordinates of the widget named by parent,
// so rows under Group are measured inside the group box.
struct ExpectedControl {
  const char* name;
  const char* parent;
  int left;
  int top;
  int width;  // 0 with the height: a label sized to its text
  int height;
  const char* text;  // nullptr: not checked
  // The expected isVisible() right after start, when the input screen is shown.
  bool visible;
};

// The group grew by one row for the year of the chart; the buttons of the texts, the report
// and the comparison took free places; nothing else moved.
constexpr std::array<ExpectedControl, 26> kExpectedControls{{
    {"Basic_image", "Form1", 16, 8, 640, 480, nullptr, false},
    {"Image", "Form1", 16, 8, 640, 480, nullptr, false},
    {"Uskalia", "Form1", 528, 488, 129, 16, "Uskalia: ", false},
    {"Spust", "Form1", 288, 504, 91, 22, "Prepocitaj", true},
    {"Tlac", "Form1", 97, 512, 75, 25, "Tlac", false},
    {"Novy", "Form1", 273, 512, 115, 25, "Novy vypocet", false},
    {"Uloz", "Form1", 489, 512, 75, 25, "Uloz", false},
    {"Vyklad", "Form1", 496, 504, 91, 22, "Vyklad", true},
    {"Sprava", "Form1", 393, 512, 91, 25, "Sprava", false},
    {"TlacSpravy", "Form1", 569, 512, 99, 25, "Tlac spravy", false},
    {"PorovnajS", "Form1", 16, 489, 105, 22, "Porovnaj s...", false},
    {"Group", "Form1", 176, 136, 345, 281, nullptr, true},
    {"Label1", "Group", 24, 32, 0, 0, "Datum narodenia:", true},
    {"Label2", "Group", 24, 72, 0, 0, "Meno a priezvisko:", true},
    {"Label3", "Group", 24, 112, 0, 0, "Rodne priezvisko:", true},
    {"Label5", "Group", 24, 152, 0, 0, "Hodina PCH:", true},
    {"Label4", "Group", 24, 192, 0, 0, "Miesto narodenia:", true},
    {"Label6", "Group", 24, 232, 0, 0, "Rok prognozy:", true},
    {"Input1", "Group", 154, 30, 21, 24, "", true},
    {"Input2", "Group", 186, 30, 21, 24, "", true},
    {"Input3", "Group", 218, 30, 39, 24, "", true},
    {"I_Meno", "Group", 154, 68, 167, 24, "", true},
    {"I_Rodne", "Group", 154, 108, 167, 24, "", true},
    {"I_Hodina", "Group", 154, 148, 71, 24, "", true},
    {"I_Mesto", "Group", 154, 188, 167, 24, "", true},
    {"I_Rok", "Group", 154, 228, 39, 24, "", true},
}};

using FormLayoutTest = FormTest;

// Each row must name an existing control with that parent and position; size is compared only when
// width is positive and text only when it is non-null. So Label1 (width 0) skips the size check,
// and Group (text nullptr) skips the text check.
TEST_F(FormLayoutTest, EveryControlSitsAtItsPlaceWithItsTextAndVisibility) {
  for (const ExpectedControl& expected : kExpectedControls) {
    SCOPED_TRACE(expected.name);
    const QWidget* control = Find(expected.name);
    ASSERT_NE(control, nullptr);
    // Comparing the parent's object name pins whether a control lives directly on Form1 or inside
    // Group, which decides what its coordinates are relative to.
    EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(expected.parent));
    EXPECT_EQ(control->pos(), QPoint(expected.left, expected.top));
    // Labels carry width 0 here; the next test checks their size against their text instead.
    if (expected.width > 0) {
      EXPECT_EQ(control->size(), QSize(expected.width, expected.height));
    }
    if (expected.text != nullptr) {
      // The "text" property is read the same way from labels, buttons and line edits; an empty
      // expected text demands an empty field at start.
      EXPECT_EQ(control->property("text").toString(), QString::fromLatin1(expected.text));
    }
    // isVisible() is true only when the widget and all its ancestors are shown, so the rows marked
    // true also require the fixture to have shown the form.
    EXPECT_EQ(control->isVisible(), expected.visible);
  }
}

// The captions are sized to their texts and must end before the edit fields begin.
TEST_F(FormLayoutTest, CaptionsShowTheirWholeTextLeftOfTheFields) {
  // Each caption must be at least as wide as its text in its own font, and its right edge must not
  // pass x of I_Meno (154), the column the fields start at; label and field share Group's
  // coordinates.
  for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}) {
    SCOPED_TRACE(name);
    const auto* label = Find<QLabel>(name);
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    EXPECT_LE(label->geometry().right(), Field("I_Meno")->x());
  }
}

// frameGeometry() includes the window frame, so 683 x 579 is the outer size; equal minimum and
// maximum sizes keep the window from being resized.
TEST_F(FormLayoutTest, TheWindowHasItsPlaceFixedSizeTitleAndFont) {
  EXPECT_EQ(form_->frameGeometry().topLeft(), QPoint(238, 109));
  EXPECT_EQ(form_->frameGeometry().size(), QSize(683, 579));
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
  EXPECT_FALSE(form_->windowTitle().isEmpty());
  // Every table row, hidden controls included, must carry the bold 12-pixel form font.
  for (const ExpectedControl& expected : kExpectedControls) {
    SCOPED_TRACE(expected.name);
    const QWidget* control = Find(expected.name);
    EXPECT_EQ(control->font().family(), "Liberation Mono");
    EXPECT_TRUE(control->font().bold());
    EXPECT_EQ(control->font().pixelSize(), 12);
  }
}

// Typed input beyond maxLength is cut: "196812" keeps "1968". In I_Rok the letters are refused and
// do not count toward the four: 2, 0, 3 and 1 are kept and the final 9 is cut, giving "2031".
TEST_F(FormLayoutTest, DateFieldsAndTheYearOfTheChartHoldTwoTwoFourAndFourCharacters) {
  EXPECT_EQ(Field("Input1")->maxLength(), 2);
  EXPECT_EQ(Field("Input2")->maxLength(), 2);
  EXPECT_EQ(Field("Input3")->maxLength(), 4);
  EXPECT_EQ(Field("I_Rok")->maxLength(), 4);
  QTest::keyClicks(Field("Input3"), "196812");
  EXPECT_EQ(Field("Input3")->text(), "1968");
  QTest::keyClicks(Field("I_Rok"), "2a03x19");
  EXPECT_EQ(Field("I_Rok")->text(), "2031");
}

// The walk starts at Input1, follows nextInFocusChain() until it returns there, and keeps only
// names in the list. Widgets not named, such as labels and the group, are skipped. The kept names
// must appear exactly once and in the listed order.
TEST_F(FormLayoutTest, TabOrderRunsThroughTheFieldsThenTheButtonsAndStartsInInput1) {
  EXPECT_EQ(FocusName(), "Input1");
  const QStringList order{"Input1",   "Input2",     "Input3",      "I_Meno", "I_Rodne",
                          "I_Hodina", "I_Mesto",    "I_Rok",       "Spust",  "Kartoteka",
                          "Vyklad",   "Tlac",       "DoKartoteky", "Novy",   "Sprava",
                          "Uloz",     "TlacSpravy", "PorovnajS"};
  QStringList chain;
  QWidget* widget = Field("Input1");
  // A do-while records Input1 itself before the loop ends when the chain comes back to it.
  do {
    if (order.contains(widget->objectName())) chain << widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != Field("Input1"));
  EXPECT_EQ(chain, order);
}

// A QPushButton with autoDefault set clicks on Return or Enter while it has focus, which lets the
// keyboard run the window.
TEST_F(FormLayoutTest, ButtonsArePressedByEnterWhenFocused) {
  for (const char* name : {"Spust", "Kartoteka", "Vyklad", "Tlac", "DoKartoteky", "Novy", "Sprava",
                           "Uloz", "TlacSpravy", "PorovnajS"}) {
    EXPECT_TRUE(Button(name)->autoDefault()) << name;
  }
}

// Each screen's buttons show their whole text, side by side, inside the window.
TEST_F(FormLayoutTest, TheButtonsOfEachScreenShowTheirTextAndDoNotOverlap) {
  // The input screen has three buttons, padded with nullptr to the chart screen's seven.
  const std::array<std::array<const char*, 7>, 2> kScreens{{
      {"Spust", "Kartoteka", "Vyklad", nullptr, nullptr, nullptr, nullptr},
      {"Tlac", "DoKartoteky", "Novy", "Sprava", "Uloz", "TlacSpravy", "PorovnajS"},
  }};
  for (const auto& screen : kScreens) {
    // Rectangles of buttons already checked on this screen, restarted per screen. Buttons of
    // different screens may share places, as Spust (288..378) and Novy (273..387) do.
    std::vector<QRect> taken;
    for (const char* name : screen) {
      if (name == nullptr) continue;
      SCOPED_TRACE(name);
      const QPushButton* button = Button(name);
      // Each button must be at least 6 pixels wider than its text's advance in its own font.
      EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 6);
      // form_->rect() starts at (0,0) in the form's own coordinates, the same frame as the
      // geometry of Form1's direct children.
      EXPECT_TRUE(form_->rect().contains(button->geometry()));
      for (const QRect& other : taken) EXPECT_FALSE(other.intersects(button->geometry()));
      taken.push_back(button->geometry());
    }
  }
}

// The dialog is created with the form and found by name. It must save, list JPEG first and select
// it, skip the overwrite question, and add no suffix of its own.
TEST_F(FormLayoutTest, TheSaveDialogOffersJpegFilesFirstAndOverwritesWithoutAsking) {
  const auto* dialog = Find<QFileDialog>("SavePictureDialog1");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(dialog->nameFilters().value(0), "JPEG Image File (*.jpg)");
  EXPECT_EQ(dialog->selectedNameFilter(), "JPEG Image File (*.jpg)");
  EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_TRUE(dialog->defaultSuffix().isEmpty());
}

}  // namespace
}  // namespace numchart
