/*
 * Tests the person register through the window. The fixture points NUMCHART_REGISTER at a file in
 * a fresh directory before the window starts, and replaces the note, question and Kartoteka
 * dialogs with callbacks, so no user input is needed. RunAndStore fills the fields, runs and
 * presses DoKartoteky; WorkKartoteka opens the register dialog and hands it to the given steps.
 * Results are checked both in the window and by opening the register file directly.
 */
#include <QLabel>
#include <QTableView>
#include <filesystem>

#include "cli/CliProcess.h"
#include "gui/FormFixture.h"
#include "register/PersonRegister.h"
#include "support/FileTestSupport.h"
#include "window/KartotekaDialog.h"

namespace numchart {
namespace {

using testing::FreshTestDirectory;

// A window whose register is a file of the test's own, and whose register dialogs are
// answered by the test: notes from a list, questions by a flag.
class FormRegisterTest : public FormTest {
 protected:
  // The variable is set before FormTest::SetUp so the window created there opens this test's
  // register.
  void SetUp() override {
    folder_ = FreshTestDirectory();
    location_ = (folder_ / "kartoteka.sqlite").string();
    qputenv("NUMCHART_REGISTER", QByteArray::fromStdString(location_));
    FormTest::SetUp();
    // Each note question records its prefill and answers with the same note.
    form_->SetNoteAsker([this](const QString& prefill) {
      prefills_ << prefill;
      return std::optional<QString>(QStringLiteral("stály klient"));
    });
    // Each question is recorded and answered with yes_, which a test may flip between questions.
    form_->SetQuestionAnswerer([this](const QString& question) {
      questions_ << question;
      return yes_;
    });
  }

  // The run count must grow by one before DoKartoteky is pressed, so a refused run is never
  // stored.
  void RunAndStore(const PersonTexts& person) {
    Fill(person);
    const int before = Runs();
    Button("Spust")->click();
    ASSERT_EQ(Runs(), before + 1);
    Button("DoKartoteky")->click();
  }

  // Opens "Kartoteka" and works it with the steps given.
  void WorkKartoteka(const std::function<void(KartotekaDialog&)>& steps) {
    form_->SetKartotekaDriver(steps);
    Button("Kartoteka")->click();
  }

  // The names in column 0 of every model row of the Osoby table, in the order shown.
  static QStringList ListedNames(KartotekaDialog& dialog) {
    const QAbstractItemModel* model = dialog.findChild<QTableView*>("Osoby")->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
      names << model->index(row, 0).data().toString();
    return names;
  }

  QImage ShownChart() const {
    return Find<QLabel>("Image")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  }

  std::filesystem::path folder_;
  std::string location_;
  QStringList prefills_;
  QStringList questions_;
  bool yes_ = true;
};

// Mixed case and diacritics show that stored texts keep their typed form.
const PersonTexts kNovak{"07", "3", "1968", "Ján Novák", "Kráľ", "14:30", "Nitra"};

// The register keeps the texts as typed before the run, so day stays "07" and the names keep their
// diacritics. Storing the same person again offers the stored note as prefill and keeps one entry.
TEST_F(FormRegisterTest, StoresTheTextsAsTypedBeforeTheRunUpperCasedThem) {
  RunAndStore(kNovak);
  EXPECT_EQ(messages_, QStringList{"Osoba je ulozena v kartoteke."});
  EXPECT_EQ(FocusName(), "Novy") << "the focus after a run stays";
  const std::vector<Person> stored = OpenRegister(location_).Find("");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].entry.texts.name, "Ján Novák");
  EXPECT_EQ(stored[0].entry.texts.birthSurname, "Kráľ");
  EXPECT_EQ(stored[0].entry.texts.day, "07") << "as the field held it when the run began";
  EXPECT_EQ(stored[0].entry.note, "stály klient");

  Button("DoKartoteky")->click();
  EXPECT_EQ(prefills_, (QStringList{"", "stály klient"})) << "the note of the person there";
  EXPECT_EQ(OpenRegister(location_).Find("").size(), 1u);
}

// Searching "novak" finds the entry stored with diacritics, and Return in the search field loads
// it into the fields with the day shown as "7", putting focus on Spust. Enter there runs, and the
// picture must equal the one the command line draws for the same texts.
TEST_F(FormRegisterTest, FindsOpensAndRunsTheChartTheCommandLineDraws) {
  RunAndStore(kNovak);
  Button("Novy")->click();
  Fill(PersonTexts{"1", "1", "2000", "ina osoba", "", "", ""});
  WorkKartoteka([](KartotekaDialog& dialog) {
    auto* search = dialog.findChild<QLineEdit*>("Hladaj");
    Type(search, "novak");
    EXPECT_EQ(ListedNames(dialog), QStringList{"Ján Novák"}) << "shown as typed";
    QTest::keyClick(search, Qt::Key_Return);
  });
  EXPECT_EQ(Field("I_Meno")->text(), "Ján Novák");
  EXPECT_EQ(Field("Input1")->text(), "7");
  EXPECT_EQ(Field("I_Hodina")->text(), "14:30");
  EXPECT_EQ(FocusName(), "Spust");

  PressOnFocus(Qt::Key_Return);
  ASSERT_EQ(Runs(), 2);
  const testing::CliOutcome cli = testing::RunCliProcess(
      {"--day", "7", "--month", "3", "--year", "1968", "--name", "Ján Novák", "--birth-surname",
       "Kráľ", "--hour", "14:30", "--place", "Nitra", "--output", "cli.png"});
  ASSERT_EQ(cli.status, 0) << cli.err;
  EXPECT_EQ(ShownChart(), QImage("cli.png").convertToFormat(QImage::Format_RGB32));
}

// Searching "zilina" matches the place stored as "Žilina". A Delete answered no keeps both rows,
// and one answered yes removes the second row. Escape closes the dialog without loading anyone, so
// the fields keep the last run's texts, upper-cased only from A to Z.
TEST_F(FormRegisterTest, FiltersAsTypedAndDeletesOnlyAfterAsking) {
  RunAndStore(kNovak);
  Button("Novy")->click();
  RunAndStore(PersonTexts{"1", "1", "1990", "Eva Šťastná", "", "", "Žilina"});
  WorkKartoteka([this](KartotekaDialog& dialog) {
    auto* search = dialog.findChild<QLineEdit*>("Hladaj");
    auto* table = dialog.findChild<QTableView*>("Osoby");
    EXPECT_EQ(ListedNames(dialog), (QStringList{"Eva Šťastná", "Ján Novák"}));
    Type(search, "zilina");
    EXPECT_EQ(ListedNames(dialog), QStringList{"Eva Šťastná"});
    search->clear();
    // Down in the search field moves the current row into the table; the check after the yes
    // answer shows the second row is the one deleted.
    QTest::keyClick(search, Qt::Key_Down);
    table->setFocus();
    yes_ = false;
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(ListedNames(dialog).size(), 2);
    yes_ = true;
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(ListedNames(dialog), QStringList{"Eva Šťastná"}) << "the second row went";
    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_EQ(questions_, (QStringList{"Zmazat osobu z kartoteky?", "Zmazat osobu z kartoteky?"}));
  EXPECT_EQ(OpenRegister(location_).Find("").size(), 1u);
  EXPECT_EQ(Field("I_Meno")->text(), "EVA ŠťASTNá") << "closing fills nothing";
}

// One person more than the list holds is stored; names count up from 1000 so the first listed is
// "Osoba 1000". The "Dalsie" label shows while the list is cut and hides once typing narrows the
// matches.
TEST_F(FormRegisterTest, ALargeRegisterListsItsFirstPersonsAndSaysThereAreMore) {
  std::vector<PersonEntry> many;
  for (std::size_t i = 0; i <= kPersonsListed; ++i) {
    PersonEntry entry;
    entry.texts.day = "1";
    entry.texts.name = "Osoba " + std::to_string(1000 + i);
    many.push_back(entry);
  }
  OpenRegister(location_).Store(many);
  WorkKartoteka([](KartotekaDialog& dialog) {
    const auto* more = dialog.findChild<QLabel*>("Dalsie");
    EXPECT_EQ(ListedNames(dialog).size(), static_cast<int>(kPersonsListed));
    EXPECT_EQ(ListedNames(dialog).front(), "Osoba 1000");
    EXPECT_TRUE(more->isVisibleTo(&dialog));
    Type(dialog.findChild<QLineEdit*>("Hladaj"), "1200");
    EXPECT_EQ(ListedNames(dialog), QStringList{"Osoba 1200"}) << "the rest is found by typing";
    EXPECT_FALSE(more->isVisibleTo(&dialog));
    dialog.reject();
  });
}

// A directory at the register's path makes opening fail, so the driver never runs and a single
// error names the path.
TEST_F(FormRegisterTest, ARegisterThatCannotBeOpenedSaysWhyInAnErrorBox) {
  std::filesystem::create_directory(location_);
  bool opened = false;
  WorkKartoteka([&](KartotekaDialog&) { opened = true; });
  EXPECT_FALSE(opened);
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_EQ(messages_[0], QString::fromStdString("Kartoteka " + location_ + " nie je subor!"));
}

}  // namespace
}  // namespace numchart
