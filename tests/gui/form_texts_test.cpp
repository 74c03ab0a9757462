/*
 * Tests the "Vyklad" dialog opened from the form: own texts kept beside the shipped ones, the
 * IbaVlastne filter, import and export of texts files, the report header kept in the register, and
 * a report saved after a run. The fixture points NUMCHART_REGISTER at a file in a fresh folder and
 * answers the form's questions from the flag yes_, recording each one. WorkVyklad installs a
 * driver that hands the dialog a file chooser returning chosenFile_, waits until the dialog is
 * active, then runs the test's steps inside it. OwnTexts and OpenRegister reopen the register
 * file, so checks read what was stored rather than what the dialog shows.
 */
#include <QCheckBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTreeWidget>
#include <filesystem>

#include "document/DocumentOfRun.h"
#include "gui/FormFixture.h"
#include "register/PersonRegister.h"
#include "support/FileTestSupport.h"
#include "support/PdfText.h"
#include "support/RecordingFrontEnd.h"
#include "texts/ShippedTexts.h"
#include "texts/TextKeys.h"
#include "texts/TextLibrary.h"
#include "texts/TextsFile.h"
#include "window/VykladDialog.h"

namespace numchart {
namespace {

using testing::FreshTestDirectory;
using testing::ReadWholeFile;
using testing::WriteTestFile;

// Turns the caption TextKeyCaption gives a key into a QString, so list items can be matched
// against it exactly.
QString Caption(std::string_view key) { return QString::fromStdString(TextKeyCaption(key)); }

// A window whose register is a file of the test's own; the questions are answered by a
// flag, the texts files named by the test.
class FormTextsTest : public FormTest {
 protected:
  void SetUp() override {
    // Each test gets a new folder, so its register starts with no own texts and no header.
    folder_ = FreshTestDirectory();
    location_ = (folder_ / "kartoteka.sqlite").string();
    // The variable is set before FormTest::SetUp runs, so it is already in place when the base
    // fixture builds the window.
    qputenv("NUMCHART_REGISTER", QByteArray::fromStdString(location_));
    FormTest::SetUp();
    // Each question is recorded, then answered with yes_ as it stands at that moment, so a test
    // can flip yes_ between two clicks.
    form_->SetQuestionAnswerer([this](const QString& question) {
      questions_ << question;
      return yes_;
    });
  }

  // Opens "Vyklad" and works it with the steps given; the texts files are the test's.
  void WorkVyklad(const std::function<void(VykladDialog&)>& steps) {
    // The steps run inside the driver while the dialog is open; a failed ASSERT there leaves only
    // the lambda, not the test.
    form_->SetVykladDriver([this, steps](VykladDialog& dialog) {
      // Every file choice returns chosenFile_, whatever the use, so a test sets it before clicking
      // Import or Export.
      dialog.SetFileChooser([this](TextsFileUse) { return chosenFile_; });
      ASSERT_TRUE(Activated(dialog));
      steps(dialog);
    });
    // The click comes last, after the driver is installed.
    Button("Vyklad")->click();
  }

  // A dialog counts as active while its parent is: this waits for the window itself.
  static bool Activated(QWidget& window) {
    window.activateWindow();
    // Polls at most 100 times with 10 ms waits, about one second, before giving up.
    for (int wait = 0; wait < 100 && QApplication::activeWindow() != &window; ++wait) {
      QTest::qWait(10);
    }
    return QApplication::activeWindow() == &window;
  }

  template <typename Control>
  static Control* In(VykladDialog& dialog, const char* name) {
    auto* control = dialog.findChild<Control*>(QString::fromLatin1(name));
    // A missing control fails with its name, and nullptr is returned to the caller.
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  static QStringList Listed(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) texts << list.item(row)->text();
    return texts;
  }

  // Reads only top-level items, in row order, from the given column.
  static QStringList Listed(const QTreeWidget& tree, int column) {
    QStringList texts;
    for (int row = 0; row < tree.topLevelItemCount(); ++row) {
      texts << tree.topLevelItem(row)->text(column);
    }
    return texts;
  }

  // Chooses the key by its caption and the value among the listed ones, as the arrows would.
  static void Choose(VykladDialog& dialog, std::string_view key, const QString& value) {
    auto* keys = In<QListWidget>(dialog, "Kluce");
    // Exactly one key must have this caption; ASSERT returns from Choose only, not from the test.
    const QList<QListWidgetItem*> found = keys->findItems(Caption(key), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << key;
    keys->setCurrentItem(found.first());
    // The key is made current before the values are searched, because Hodnoty lists the values of
    // the current key.
    auto* values = In<QTreeWidget>(dialog, "Hodnoty");
    const QList<QTreeWidgetItem*> listed = values->findItems(value, Qt::MatchExactly, 0);
    ASSERT_EQ(listed.size(), 1) << value.toStdString();
    values->setCurrentItem(listed.first());
  }

  // Reopens the register on each call, so it sees only what the dialog has already stored.
  std::vector<TextEntry> OwnTexts() const { return OpenRegister(location_).OwnTexts(); }

  std::filesystem::path folder_;
  std::string location_;
  QStringList questions_;
  // Questions are answered yes until a test says otherwise.
  bool yes_ = true;
  QString chosenFile_;
};

// Typed: markup, an ampersand, an emoji and a right-to-left word behind its mark.
const QString kOwnText = QStringLiteral("Vlastny <script>alert(\"x\")</script> & ") +
                         QString::fromUtf8("😀 \u200Fשלום\n\nDruhý odsek.");

TEST_F(FormTextsTest, AnOwnTextTypedBesideTheShippedOneIsStoredAndRemovedOnlyAfterAsking) {
  const ShippedTexts shipped = LoadShippedTexts();
  const TextEntry* seven = shipped.texts.Find("personal_number", "7");
  ASSERT_NE(seven, nullptr);
  WorkVyklad([&](VykladDialog& dialog) {
    Choose(dialog, "personal_number", "7");
    auto* own = In<QPlainTextEdit>(dialog, "VlastnyText");
    auto* remove = In<QPushButton>(dialog, "Povodny");
    EXPECT_EQ(In<QPlainTextEdit>(dialog, "PovodnyText")->toPlainText().toStdString(), seven->text);
    EXPECT_TRUE(In<QPlainTextEdit>(dialog, "PovodnyText")->isReadOnly());
    EXPECT_TRUE(own->toPlainText().isEmpty());
    EXPECT_FALSE(remove->isEnabled()) << "nothing of the practitioner's to remove";

    // The Tab chain walked below runs Hodnota, PovodnyText, VlastnyNadpis, VlastnyText, Uloz;
    // Space then presses Uloz.
    In<QLineEdit>(dialog, "Hodnota")->setFocus();
    PressOnFocus(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "PovodnyText") << "read by the keyboard too";
    PressOnFocus(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "VlastnyNadpis");
    Type(In<QLineEdit>(dialog, "VlastnyNadpis"), "Moj nadpis");
    PressOnFocus(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "VlastnyText");
    // The text goes in through insertPlainText, so the Tab that follows is checked as leaving the
    // field.
    own->insertPlainText(kOwnText);
    PressOnFocus(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "Uloz") << "Tab leaves the text";
    PressOnFocus(Qt::Key_Space);

    EXPECT_EQ(own->toPlainText(), kOwnText) << "shown as typed";
    // Column 1 of the chosen value is marked "vlastny" once an own text is stored for it.
    EXPECT_EQ(In<QTreeWidget>(dialog, "Hodnoty")->currentItem()->text(1), "vlastny");
    EXPECT_TRUE(remove->isEnabled());
    const std::vector<TextEntry> stored = OwnTexts();
    ASSERT_EQ(stored.size(), 1u);
    // Stored exactly as typed: markup, ampersand, emoji and the right-to-left mark all unchanged.
    EXPECT_EQ(stored[0], (TextEntry{"personal_number", "7", "Moj nadpis", kOwnText.toStdString()}));

    // With the answer no, the first click asks but removes nothing; the second, answered yes,
    // removes the text.
    yes_ = false;
    remove->click();
    EXPECT_EQ(OwnTexts().size(), 1u);
    yes_ = true;
    remove->click();
    EXPECT_TRUE(OwnTexts().empty());
    EXPECT_TRUE(own->toPlainText().isEmpty());
    EXPECT_EQ(In<QLineEdit>(dialog, "Hodnota")->text(), "7") << "the value stays chosen";
    dialog.reject();
  });
  // Two questions, one for each click on Povodny.
  EXPECT_EQ(questions_.size(), 2);
  EXPECT_EQ(questions_.value(0), "Zmazat vlastny text a vratit povodny?");
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'\n').toStdString();
}

TEST_F(FormTextsTest, ATextForAValueWithoutAShippedOneIsTypedUnderANewValue) {
  WorkVyklad([&](VykladDialog& dialog) {
    // Starts from the "(prazdna)" row, then replaces the value by typing over it.
    Choose(dialog, "grid2_5", "(prazdna)");
    auto* value = In<QLineEdit>(dialog, "Hodnota");
    value->selectAll();
    Type(value, "5555555555555555");
    EXPECT_TRUE(In<QPlainTextEdit>(dialog, "PovodnyText")->toPlainText().isEmpty());
    In<QPlainTextEdit>(dialog, "VlastnyText")->setPlainText("Sestnast patiek.");
    In<QPushButton>(dialog, "Uloz")->click();
    // Saving an empty text is refused with a message, and the text stored before stays.
    In<QPlainTextEdit>(dialog, "VlastnyText")->clear();
    In<QPushButton>(dialog, "Uloz")->click();
    dialog.reject();
  });
  EXPECT_EQ(OwnTexts(),
            (std::vector<TextEntry>{{"grid2_5", "5555555555555555", "", "Sestnast patiek."}}));
  EXPECT_EQ(messages_, QStringList{"Vlastny text je prazdny!"});
}

TEST_F(FormTextsTest, TheFilterListsOnlyTheKeysAndValuesThePractitionerWrote) {
  PersonRegister persons = OpenRegister(location_);
  // An empty value is listed under the key as "(prazdna)".
  persons.StoreOwnText({"grid2_5", "", "", "Prazdna bunka."});
  persons.StoreOwnText({"personal_number", "7", "", "Sedmicka."});
  WorkVyklad([&](VykladDialog& dialog) {
    auto* keys = In<QListWidget>(dialog, "Kluce");
    auto* values = In<QTreeWidget>(dialog, "Hodnoty");
    // Without the filter, every key is listed.
    EXPECT_EQ(keys->count(), static_cast<int>(TextKeys().size()));
    In<QCheckBox>(dialog, "IbaVlastne")->click();
    // Stored with grid2_5 first, but listed in the chart's order.
    EXPECT_EQ(Listed(*keys), (QStringList{Caption("personal_number"), Caption("grid2_5")}))
        << "in the chart's order";
    EXPECT_EQ(Listed(*values, 0), QStringList{"7"});
    keys->setCurrentRow(1);
    EXPECT_EQ(Listed(*values, 0), QStringList{"(prazdna)"});
    EXPECT_EQ(In<QPlainTextEdit>(dialog, "VlastnyText")->toPlainText(), "Prazdna bunka.");
    In<QCheckBox>(dialog, "IbaVlastne")->click();
    EXPECT_EQ(keys->currentItem()->text(), Caption("grid2_5")) << "the key stays chosen";
    // With the filter off, grid2_5 lists its 16 shipped values again.
    EXPECT_EQ(Listed(*values, 0).size(), 16) << "the shipped values again: none to fifteen marks";
    dialog.reject();
  });
}

TEST_F(FormTextsTest, ImportRefusesAFileWithBadEntriesWholeAndExportWritesTheOwnTexts) {
  // Entry 2 names an unknown key and entry 3 repeats entry 1, so two entries are bad.
  const std::string bad = R"({"format": "numchart-texts", "version": 1, "entries": [
    {"key": "personal_number", "value": "7", "text": "Dobra."},
    {"key": "no_such_key", "value": "1", "text": "Zla."},
    {"key": "personal_number", "value": "7", "text": "Znova."}]})";
  WriteTestFile(folder_ / "bad.json", bad);
  const std::vector<TextEntry> good{{"personal_number", "7", "Sedem", "Dobra."},
                                    {"soul_tarot", "3", "", "Tri."}};
  WriteTestFile(folder_ / "good.json", TextsFileJson(good, "sk"));
  WorkVyklad([&](VykladDialog& dialog) {
    chosenFile_ = QString::fromStdString((folder_ / "bad.json").string());
    In<QPushButton>(dialog, "Import")->click();
    ASSERT_EQ(messages_.size(), 1);
    const QStringList lines = messages_[0].split(u'\n');
    // One heading line plus one line for each bad entry gives 3 lines; nothing is imported.
    EXPECT_EQ(lines.size(), 3) << messages_[0].toStdString();
    EXPECT_TRUE(lines.value(1).startsWith("polozka 2: ")) << lines.value(1).toStdString();
    EXPECT_TRUE(lines.value(2).startsWith("polozka 3: ")) << lines.value(2).toStdString();
    EXPECT_TRUE(OwnTexts().empty());

    chosenFile_ = QString::fromStdString((folder_ / "good.json").string());
    In<QPushButton>(dialog, "Import")->click();
    EXPECT_EQ(messages_.value(1), "Nacitane texty: 2.");
    In<QCheckBox>(dialog, "IbaVlastne")->click();
    EXPECT_EQ(In<QListWidget>(dialog, "Kluce")->count(), 2);

    // Named without an extension; the file written is moje.json.
    chosenFile_ = QString::fromStdString((folder_ / "moje").string());
    In<QPushButton>(dialog, "Export")->click();
    EXPECT_EQ(messages_.value(2), "Ulozene texty: 2.");
    dialog.reject();
  });
  // The export holds just the two imported entries, in the same form TextsFileJson gives.
  EXPECT_EQ(ReadWholeFile(folder_ / "moje.json"), TextsFileJson(good, "sk"));
}

TEST_F(FormTextsTest, TheReportsHeaderHasAtMostThreeLinesAndIsKeptInTheRegister) {
  WorkVyklad([&](VykladDialog& dialog) {
    auto* header = In<QPlainTextEdit>(dialog, "Hlavicka");
    // Four lines are refused, and nothing reaches the register.
    header->setPlainText("Mgr. Eva Kováčová\nNitra\ntel. 0900 000 000\nwww");
    In<QPushButton>(dialog, "UlozHlavicku")->click();
    EXPECT_TRUE(OpenRegister(location_).PractitionerHeader().empty());
    // The trailing empty lines are dropped, so only two lines are kept.
    header->setPlainText("Mgr. Eva Kováčová\ntel. 0900 000 000\n\n");
    In<QPushButton>(dialog, "UlozHlavicku")->click();
    dialog.reject();
  });
  EXPECT_EQ(messages_,
            (QStringList{"Hlavicka spravy ma najviac 3 riadky!", "Hlavicka spravy je ulozena."}));
  EXPECT_EQ(OpenRegister(location_).PractitionerHeader(),
            (std::vector<std::string>{"Mgr. Eva Kováčová", "tel. 0900 000 000"}));
  // A second opening shows the header read back from the register.
  WorkVyklad([](VykladDialog& dialog) {
    EXPECT_EQ(In<QPlainTextEdit>(dialog, "Hlavicka")->toPlainText(),
              "Mgr. Eva Kováčová\ntel. 0900 000 000");
    dialog.reject();
  });
}

// The value the worked example shows under the key, as its text is matched.
std::string MatchedValue(std::string_view key) {
  testing::RecordingFrontEnd frontEnd;
  RunContext context;
  const RunResult result =
      PerformRun(context, testing::WorkedExampleFields(),
                 {std::filesystem::current_path(), 2025, "7.3.2025", ""}, frontEnd);
  const ChartDocument document = DocumentOfRun({}, result, frontEnd.canvas.Calls(), {},
                                               TextLibrary{{}, LoadShippedTexts().texts});
  for (const Interpretation& text : document.interpretations) {
    if (text.key == key) return text.matched;
  }
  return {};
}

TEST_F(FormTextsTest, TheReportSavedFromTheChartCarriesTheOwnTextEditedAndTheHeader) {
  // The own text is written for exactly the value the run will match, so it must appear in the
  // report.
  const std::string value = MatchedValue("personal_number");
  const ShippedTexts shipped = LoadShippedTexts();
  const TextEntry* hidden = shipped.texts.Find("personal_number", value);
  ASSERT_NE(hidden, nullptr) << value;
  WorkVyklad([&](VykladDialog& dialog) {
    Choose(dialog, "personal_number", QString::fromStdString(value));
    In<QPlainTextEdit>(dialog, "VlastnyText")->setPlainText("Toto je vlastny vyklad praktika.");
    In<QPushButton>(dialog, "Uloz")->click();
    In<QPlainTextEdit>(dialog, "Hlavicka")->setPlainText("Mgr. Eva Kováčová");
    In<QPushButton>(dialog, "UlozHlavicku")->click();
    dialog.reject();
  });
  // Clears the message left by saving the header, so the run and the report must add none.
  messages_.clear();
  Fill(PersonTexts{});
  Button("Spust")->click();
  ASSERT_EQ(Runs(), 1);
  // After a run the report buttons are shown and Vyklad is hidden.
  EXPECT_TRUE(Button("Sprava")->isVisible());
  EXPECT_TRUE(Button("TlacSpravy")->isVisible());
  EXPECT_FALSE(Button("Vyklad")->isVisible());
  form_->SetReportNameChooser(
      [&] { return std::optional(QString::fromStdString(folder_ / "sprava")); });
  Button("Sprava")->click();
  ASSERT_TRUE(messages_.isEmpty()) << messages_.join(u'\n').toStdString();
  const std::vector<std::string> pages = testing::PdfPages(folder_ / "sprava.pdf");
  ASSERT_GE(pages.size(), 2u);
  // The header stands on the first page.
  EXPECT_NE(pages[0].find("Mgr. Eva Kováčová"), std::string::npos) << pages[0];
  std::string all;
  // Each page is flattened and joined with a space, so a text broken across lines or pages is
  // still found.
  for (const std::string& page : pages) all += testing::Flattened(page) + " ";
  EXPECT_NE(all.find("Toto je vlastny vyklad praktika."), std::string::npos) << all;
  EXPECT_EQ(all.find(testing::Flattened(hidden->text)), std::string::npos)
      << "the own text hides the shipped one";
}

TEST_F(FormTextsTest, TheDialogFitsTheScreenWithEveryButtonsTextWhole) {
  WorkVyklad([](VykladDialog& dialog) {
    const QRect screen = dialog.screen()->availableGeometry();
    EXPECT_LE(dialog.frameGeometry().width(), screen.width());
    EXPECT_LE(dialog.frameGeometry().height(), screen.height());
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
      // Only buttons the dialog shows are checked; each must be at least as wide as its text
      // needs.
      if (!button->isVisibleTo(&dialog)) continue;
      EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    }
    // The dialog opens with the focus on Kluce.
    EXPECT_EQ(FocusName(), "Kluce");
    dialog.reject();
  });
  // After the dialog is closed, the window must become active again before its focus is read.
  ASSERT_TRUE(Activated(*form_));
  EXPECT_EQ(FocusName(), "Vyklad") << "back where it was opened";
}

}  // namespace
}  // namespace numchart
