/*
 * Drives the main window's Kartoteka dialog and the comparison window it opens, against a register
 * file that the fixture fills with three persons. The fixture points NUMCHART_REGISTER at its own
 * SQLite file before the window is made. It then stores the persons and hands the window a driver
 * that works the dialog once a button opens it. Expected values come from running numchart-cli on
 * the same texts or stored ids. The window's rows, forecast, grids and pair texts are thus checked
 * against the command-line program's JSON documents rather than against fixed numbers.
 */
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "chart/ValueRows.h"
#include "cli/CliProcess.h"
#include "gui/FormFixture.h"
#include "register/PersonRegister.h"
#include "support/FileTestSupport.h"
#include "support/PdfText.h"
#include "texts/TextKeys.h"
#include "window/ComparisonWindow.h"
#include "window/GridView.h"
#include "window/KartotekaDialog.h"

namespace numchart {
namespace {

using testing::FreshTestDirectory;

// Builds FieldTexts from plain strings; the trailing texts default to empty, so a call with four
// arguments gives a person without birth surname, hour or place.
FieldTexts Texts(const char* day, const char* month, const char* year, const char* name,
                 const char* birthSurname = "", const char* hour = "", const char* place = "") {
  FieldTexts texts;
  texts.day = day;
  texts.month = month;
  texts.year = year;
  texts.name = name;
  texts.birthSurname = birthSurname;
  texts.hour = hour;
  texts.place = place;
  return texts;
}

// Listed by name: Eva first, then Ivan, then Ján.
const FieldTexts kNovakTyped = Texts("7", "3", "1968", "Ján Novák", "Kráľ", "14:30", "Nitra");
const FieldTexts kEva = Texts("1", "1", "1990", "Eva Šťastná", "", "", "Žilina");
const FieldTexts kIvan = Texts("12", "9", "1975", "Ivan Horváth");

// The one chart's document of the texts as numchart-cli writes it.
nlohmann::json CliDocument(const FieldTexts& texts, const std::string& yearOfChart = "") {
  // `--json -` makes the program write its document to standard output, which is parsed once the
  // exit status has been checked.
  std::vector<std::string> arguments{"--day",           *texts.day,         "--month", *texts.month,
                                     "--year",          *texts.year,        "--name",  texts.name,
                                     "--birth-surname", texts.birthSurname, "--hour",  texts.hour,
                                     "--place",         texts.place,        "--json",  "-"};
  // The forecast year is passed only when one is asked for, as the PorovnajS test does with the
  // 2030 typed into I_Rok.
  if (!yearOfChart.empty()) {
    arguments.insert(arguments.end(), {"--forecast-year", yearOfChart});
  }
  const testing::CliOutcome cli = testing::RunCliProcess(arguments);
  // A failing status is reported together with the program's error output; parsing still follows,
  // so broken output then throws out of the test.
  EXPECT_EQ(cli.status, 0) << cli.err;
  return nlohmann::json::parse(cli.out);
}

// What a chart's document shows under a key of the value columns: a row's text ("" for a row
// the chart does not draw, as the birth surname's without one), the challenges, a life cycle
// ("" past the cycles drawn), a point of the triangle or a pinnacle. Any other key throws, so a row
// cannot pass by its absence.
std::string DocumentValue(const nlohmann::json& values, const std::string& key) {
  // A key listed among the value rows may be absent from the document, and then counts as an empty
  // cell.
  if (FindValueRow(key) != nullptr) {
    return values.contains(key) ? values.at(key).get<std::string>() : std::string();
  }
  // Other keys are looked up first at the document's top level, then inside the triangle object.
  if (values.contains(key)) return values.at(key).get<std::string>();
  const nlohmann::json& triangle = values.at(std::string(kTriangleName.key));
  if (triangle.contains(key)) return triangle.at(key).get<std::string>();
  // Any remaining key names a list entry as list name, underscore and a one-based index. For
  // example, "name_3" gives list "name" and index 2. rfind keeps underscores inside the list name,
  // and a key without a numeric tail makes stoul throw.
  const std::size_t separator = key.rfind('_');
  const std::string list = key.substr(0, separator);
  const std::size_t index = std::stoul(key.substr(separator + 1)) - 1;
  // Life cycles past the list's length read as empty. Any other list is an array in the triangle,
  // where at() throws when the index is out of range.
  if (list == kLifeCyclesName.key) {
    const nlohmann::json& cycles = values.at(list);
    return index < cycles.size() ? cycles.at(index).get<std::string>() : std::string();
  }
  return triangle.at(list).at(index).get<std::string>();
}

// A cell with no item reads as empty, which matches a null sum or difference in the program's
// rows.
QString Cell(const QTableWidget& table, int row, int column) {
  const QTableWidgetItem* item = table.item(row, column);
  return item ? item->text() : QString();
}

// A window whose register is a file of the test's own, holding three persons; the comparison
// windows it opens are found among its children.
class FormComparisonTest : public FormTest {
 protected:
  // The register path is set in the environment before FormTest::SetUp builds the window, so the
  // window made there sees it. The three persons are stored afterwards, and ids_ keeps their ids
  // in storage order.
  void SetUp() override {
    folder_ = FreshTestDirectory();
    qputenv("NUMCHART_REGISTER",
            QByteArray::fromStdString((folder_ / "kartoteka.sqlite").string()));
    FormTest::SetUp();
    ids_ =
        OpenRegister((folder_ / "kartoteka.sqlite").string())
            .Store({PersonEntry{kNovakTyped, ""}, PersonEntry{kEva, ""}, PersonEntry{kIvan, ""}});
  }

  // Opens "Kartoteka" and works it with the steps given.
  void WorkKartoteka(const std::function<void(KartotekaDialog&)>& steps, const char* button) {
    // The steps are handed to the window before the click; the window runs them on the dialog the
    // button opens, and the test checks the outcome once click returns.
    form_->SetKartotekaDriver(steps);
    Button(button)->click();
  }

  // Clicks the centre of the row's first cell on the viewport, where a view takes its mouse
  // events. Ctrl adds or removes one row, and Shift chooses a range from the last row clicked.
  static void ClickRow(KartotekaDialog& dialog, int row, Qt::KeyboardModifiers modifiers) {
    auto* table = dialog.findChild<QTableView*>("Osoby");
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, cell.center());
  }

  static QPushButton* DialogButton(QWidget& dialog, const char* name) {
    auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
  }

  // Chooses Eva and Ján (the first and third rows) and compares them.
  void CompareEvaAndNovak() {
    WorkKartoteka(
        [](KartotekaDialog& dialog) {
          ClickRow(dialog, 0, Qt::NoModifier);
          ClickRow(dialog, 2, Qt::ControlModifier);
          // Return in the search field sets off the dialog's default button, which with two rows
          // chosen is Porovnaj.
          QTest::keyClick(dialog.findChild<QLineEdit*>("Hladaj"), Qt::Key_Return);
        },
        "Kartoteka");
  }

  // Returns null while no comparison window exists, which the tests use to show that nothing was
  // compared.
  ComparisonWindow* Comparison() const { return form_->findChild<ComparisonWindow*>(); }

  // Like FormTest::Find, but searches the given window, such as the dialog or the comparison
  // window.
  template <typename Control>
  static Control* In(QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  std::filesystem::path folder_;
  std::vector<std::int64_t> ids_;  // Ján's, Eva's, Ivan's
};

// One step of the selection walk. Its clicks act on the selection that earlier cases left; open
// gives the expected state of Otvor and Zmaz, and compare that of Porovnaj.
struct ChoiceCase {
  const char* what;
  std::vector<std::pair<int, Qt::KeyboardModifiers>> clicks;
  bool open;
  bool compare;
};

TEST_F(FormComparisonTest, PorovnajWorksOnExactlyTwoPersonsAndOtvorOnOne) {
  // The cases run in order on one dialog. "one" leaves row 1 alone; a plain click on 0 and Ctrl on
  // 2 gives two; Shift from 0 to 2 gives three, too many; Ctrl twice on row 1 adds then drops it,
  // leaving row 0 alone.
  const std::vector<ChoiceCase> cases{
      {"one", {{1, Qt::NoModifier}}, true, false},
      {"two by Ctrl", {{0, Qt::NoModifier}, {2, Qt::ControlModifier}}, false, true},
      {"three by Shift", {{0, Qt::NoModifier}, {2, Qt::ShiftModifier}}, false, false},
      {"two, one taken back",
       {{0, Qt::NoModifier}, {1, Qt::ControlModifier}, {1, Qt::ControlModifier}},
       true,
       false},
  };
  WorkKartoteka(
      [&](KartotekaDialog& dialog) {
        EXPECT_TRUE(DialogButton(dialog, "Otvor")->isEnabled()) << "the first row is chosen";
        EXPECT_FALSE(DialogButton(dialog, "Porovnaj")->isEnabled());
        for (const ChoiceCase& choice : cases) {
          SCOPED_TRACE(choice.what);
          for (const auto& [row, modifiers] : choice.clicks) ClickRow(dialog, row, modifiers);
          EXPECT_EQ(DialogButton(dialog, "Otvor")->isEnabled(), choice.open);
          EXPECT_EQ(DialogButton(dialog, "Zmaz")->isEnabled(), choice.open);
          EXPECT_EQ(DialogButton(dialog, "Porovnaj")->isEnabled(), choice.compare);
        }
        // Typing narrows the list to Ivan's single row; rejecting then closes the dialog without
        // opening or comparing anyone.
        Type(dialog.findChild<QLineEdit*>("Hladaj"), "ivan");
        EXPECT_FALSE(DialogButton(dialog, "Porovnaj")->isEnabled()) << "a new list, one row";
        dialog.reject();
      },
      "Kartoteka");
  // No window was opened and no message box came up during the whole walk.
  EXPECT_EQ(Comparison(), nullptr);
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
}

// Shift with an arrow in the search field chooses the next person too; Enter compares.
TEST_F(FormComparisonTest, TheKeyboardAloneChoosesTwoNeighboursAndComparesThem) {
  WorkKartoteka(
      [](KartotekaDialog& dialog) {
        auto* search = dialog.findChild<QLineEdit*>("Hladaj");
        // The first row starts chosen, so Down moves to Ivan and Shift+Down adds Ján. The labels
        // below confirm that pair in list order.
        QTest::keyClick(search, Qt::Key_Down);
        QTest::keyClick(search, Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_TRUE(DialogButton(dialog, "Porovnaj")->isDefault());
        QTest::keyClick(search, Qt::Key_Return);
      },
      "Kartoteka");
  ComparisonWindow* window = Comparison();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(In<QLabel>(*window, "Osoba1")->text().contains("IVAN"));
  EXPECT_TRUE(In<QLabel>(*window, "Osoba2")->text().contains(QString::fromUtf8("NOVÁK")));
}

// The rows hold the same values as each person's own chart, the document numchart-cli writes.
TEST_F(FormComparisonTest, TwoPersonsChosenInTheKartotekaAreShownSideBySideAsTheirChartsShowThem) {
  CompareEvaAndNovak();
  ComparisonWindow* window = Comparison();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
  // Both single-chart documents come from numchart-cli on the texts that were stored, with Eva
  // first to match her place as first person.
  const std::array<nlohmann::json, 2> documents{CliDocument(kEva), CliDocument(kNovakTyped)};
  EXPECT_EQ(In<QLabel>(*window, "Osoba1")->text(),
            "1. osoba: " + QString::fromStdString(documents[0].at("values").at("title")));
  EXPECT_EQ(In<QLabel>(*window, "Osoba2")->text(),
            "2. osoba: " + QString::fromStdString(documents[1].at("values").at("title")));

  // Only keys whose names start with kPairKeyOpening make rows; the rest of such a name is the
  // value key looked up in each document.
  const auto* values = In<QTableWidget>(*window, "Hodnoty");
  // A row for every key that has texts on two persons' numbers.
  const auto pairKeys = std::count_if(TextKeys().begin(), TextKeys().end(), [](const TextKey& key) {
    return key.name.starts_with(kPairKeyOpening);
  });
  ASSERT_EQ(values->rowCount(), static_cast<int>(pairKeys));
  // The rows stand in the order of the keys, each checked against both documents.
  int row = 0;
  for (const TextKey& pairKey : TextKeys()) {
    if (!pairKey.name.starts_with(kPairKeyOpening)) continue;
    const std::string key = pairKey.name.substr(kPairKeyOpening.size());
    SCOPED_TRACE(key);
    // Column 0 holds the key's caption, and columns 1 and 2 hold the first and second person's
    // values.
    EXPECT_EQ(Cell(*values, row, 0).toStdString(), TextKeyCaption(key));
    for (int person = 0; person < 2; ++person) {
      EXPECT_EQ(Cell(*values, row, person + 1).toStdString(),
                DocumentValue(documents[static_cast<std::size_t>(person)].at("values"), key));
    }
    ++row;
  }

  // The sums, differences, forecast and pair texts are those of numchart-cli --compare.
  const testing::CliOutcome cli = testing::RunCliProcess(
      {"--compare", std::to_string(ids_[1]), std::to_string(ids_[0]), "--json", "-"});
  ASSERT_EQ(cli.status, 0) << cli.err;
  const nlohmann::json compared = nlohmann::json::parse(cli.out).at("comparison");
  // Rows are matched by position, so the window and the program must keep one row order.
  ASSERT_EQ(values->rowCount(), static_cast<int>(compared.at("rows").size()));
  for (int i = 0; i < values->rowCount(); ++i) {
    const nlohmann::json& expected = compared.at("rows").at(static_cast<std::size_t>(i));
    SCOPED_TRACE(expected.at("key").get<std::string>());
    // Columns 3 and 4 hold the sum and the difference.
    for (const auto& [column, name] : {std::pair{3, "sum"}, std::pair{4, "difference"}}) {
      EXPECT_EQ(Cell(*values, i, column).toStdString(),
                expected[name].is_null() ? "" : expected[name].get<std::string>());
    }
  }
  const auto* forecast = In<QTableWidget>(*window, "Prognoza");
  ASSERT_EQ(forecast->rowCount(), static_cast<int>(compared.at("forecast").size()));
  QStringList captions;
  for (int column = 0; column < forecast->columnCount(); ++column) {
    captions << forecast->horizontalHeaderItem(column)->text();
  }
  // The captions are fixed texts. Each row then holds the year, both ages, both yearly vibrations
  // and both growth tarots in that column order, compared as integers.
  EXPECT_EQ(captions.join(u'|'),
            "Rok|Vek 1.|Vek 2.|Rocna vibracia 1.|Rocna vibracia 2.|"
            "Tarot rastu 1.|Tarot rastu 2.");
  for (int i = 0; i < forecast->rowCount(); ++i) {
    const nlohmann::json& year = compared.at("forecast").at(static_cast<std::size_t>(i));
    const std::array<int, 7> expected{year.at("year"),
                                      year.at("ages").at(0),
                                      year.at("ages").at(1),
                                      year.at("yearly_vibrations").at(0),
                                      year.at("yearly_vibrations").at(1),
                                      year.at("growth_tarots").at(0),
                                      year.at("growth_tarots").at(1)};
    for (int column = 0; column < 7; ++column) {
      EXPECT_EQ(Cell(*forecast, i, column).toInt(), expected[static_cast<std::size_t>(column)]);
    }
  }
  // The full grids of both and the grid of both.
  for (const auto& [name, person] : {std::pair{"Mriezka1", 0}, std::pair{"Mriezka2", 1}}) {
    const GridValues& shown = In<GridView>(*window, name)->Grid();
    const nlohmann::json& full =
        documents[static_cast<std::size_t>(person)].at("values").at("grids").at(1);
    EXPECT_EQ(shown.title, full.at("title")) << name;
    EXPECT_EQ(shown.cells[0], full.at("cells").at("1")) << name;
  }
  const GridValues& both = In<GridView>(*window, "SpolocnaMriezka")->Grid();
  // Digits 1 to 9 sit in cells 0 to 8, while the document keys its cells by the digit as text.
  for (std::size_t digit = 1; digit <= 9; ++digit) {
    EXPECT_EQ(both.cells[digit - 1],
              compared.at("combined_grid").at("cells").at(std::to_string(digit)));
  }
  EXPECT_EQ(both.sums.columns, compared.at("combined_grid").at("column_sums"));
  const QString pairTexts = In<QLabel>(*window, "Vyklad")->text();
  ASSERT_FALSE(compared.at("interpretations").empty());
  // Each pair text must appear as a heading line of caption and value ending in a newline, with
  // its body text anywhere in the label.
  for (const nlohmann::json& text : compared.at("interpretations")) {
    // Each text under the heading the report and the result page give it.
    const QString heading =
        QString::fromStdString(TextKeyCaption(text.at("key").get<std::string>()) + ": " +
                               text.at("value").get<std::string>());
    EXPECT_TRUE(pairTexts.contains(heading + "\n")) << heading.toStdString();
    EXPECT_TRUE(pairTexts.contains(QString::fromStdString(text.at("text").get<std::string>())))
        << text.at("key");
  }
}

TEST_F(FormComparisonTest, UlozWritesTheComparisonPdfWithBothTitles) {
  CompareEvaAndNovak();
  ComparisonWindow* window = Comparison();
  ASSERT_NE(window, nullptr);
  // The chooser returns a path without an extension, and the file is then expected at
  // porovnanie.pdf.
  const std::filesystem::path chosen = folder_ / "porovnanie";
  window->SetFileChooser([&] { return std::optional<QString>(QString::fromStdString(chosen)); });
  In<QPushButton>(*window, "Uloz")->click();
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
  const std::filesystem::path pdf = folder_ / "porovnanie.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf)) << "the extension added";
  EXPECT_EQ(testing::ReadWholeFile(pdf).substr(0, 5), "%PDF-");
  std::string text;
  // The page texts are joined, and both the text and each title go through Flattened before the
  // search.
  for (const std::string& page : testing::PdfPages(pdf)) text += page + "\n";
  for (const FieldTexts& person : {kEva, kNovakTyped}) {
    const std::string title = CliDocument(person).at("values").at("title");
    EXPECT_NE(testing::Flattened(text).find(testing::Flattened(title)), std::string::npos) << title;
  }
}

TEST_F(FormComparisonTest, AFileThatCannotBeWrittenIsSaidInAnErrorBox) {
  CompareEvaAndNovak();
  ComparisonWindow* window = Comparison();
  ASSERT_NE(window, nullptr);
  // The folder niet is never created, so writing fails; the single message must name the full
  // path.
  const std::filesystem::path missing = folder_ / "niet" / "porovnanie.pdf";
  window->SetFileChooser([&] { return std::optional<QString>(QString::fromStdString(missing)); });
  In<QPushButton>(*window, "Uloz")->click();
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].contains(QString::fromStdString(missing.string())))
      << messages_[0].toStdString();
}

// The chart on screen need not be stored; both are made for the year of the chart typed.
TEST_F(FormComparisonTest, PorovnajSComparesTheChartOnScreenWithThePersonChosen) {
  // The chart on screen is for a person who is not in the register, run with 2030 typed as the
  // year of the chart.
  Fill({"5", "5", "1985", "petra mala", "", "", ""});
  Field("I_Rok")->setText("2030");
  Button("Spust")->click();
  ASSERT_EQ(Runs(), 1);
  EXPECT_TRUE(Button("PorovnajS")->isVisible());
  WorkKartoteka(
      [](KartotekaDialog& dialog) {
        EXPECT_FALSE(DialogButton(dialog, "Otvor")->isVisible());
        EXPECT_TRUE(DialogButton(dialog, "Porovnaj")->isEnabled()) << "one person is enough";
        auto* search = dialog.findChild<QLineEdit*>("Hladaj");
        Type(search, "novak");
        QTest::keyClick(search, Qt::Key_Return);
      },
      "PorovnajS");
  ComparisonWindow* window = Comparison();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
  EXPECT_TRUE(In<QLabel>(*window, "Osoba1")->text().contains("PETRA MALA"));
  EXPECT_TRUE(In<QLabel>(*window, "Osoba2")->text().contains(QString::fromUtf8("NOVÁK")));
  const auto* forecast = In<QTableWidget>(*window, "Prognoza");
  // Ján's document is made for 2030 as well. Column 1 must be the year minus Petra's birth year
  // 1985, so 2030 gives 45, and column 2 must equal Ján's age in the document.
  const nlohmann::json novak = CliDocument(kNovakTyped, "2030");
  ASSERT_EQ(forecast->rowCount(), static_cast<int>(novak.at("forecast").size()));
  for (int row = 0; row < forecast->rowCount(); ++row) {
    const nlohmann::json& year = novak.at("forecast").at(static_cast<std::size_t>(row));
    EXPECT_EQ(Cell(*forecast, row, 0).toInt(), year.at("year").get<int>());
    EXPECT_EQ(Cell(*forecast, row, 1).toInt(), year.at("year").get<int>() - 1985);
    EXPECT_EQ(Cell(*forecast, row, 2).toInt(), year.at("age").get<int>()) << "the same years";
  }
}

TEST_F(FormComparisonTest, PorovnajSWithoutAChartOnScreenSaysSo) {
  // Called directly without any run, so there is no chart on screen.
  form_->PorovnajSClick();
  EXPECT_EQ(messages_, QStringList{"Na obrazovke nie je horoskop, ktory by sa dal porovnat!"});
  EXPECT_EQ(Comparison(), nullptr);
}

struct FaultCase {
  const char* what;
  FieldTexts second;
  QStringList messages;
  bool compared;
};

// The second person's message is the one its chart alone gives, after "Partner: "; a refused
// person stops the comparison.
TEST_F(FormComparisonTest, AChartMessageIsShownAndARefusedPersonComparesNothing) {
  // Each case stores a fourth person named Oto, who sorts after Eva, Ivan and Ján into row 3. An
  // hour of 25 gives a message but still compares; a one-word name is refused, and nothing opens.
  const std::vector<FaultCase> cases{
      {"a bad hour",
       Texts("1", "2", "1980", "Oto Bad", "", "25"),
       {"Partner: Chybne zadana hodina!"},
       true},
      {"a name without a blank",
       Texts("1", "2", "1980", "Oto"),
       {"Partner: Zadane vstupne udaje su chybne!"},
       false},
  };
  for (const FaultCase& fault : cases) {
    SCOPED_TRACE(fault.what);
    OpenRegister((folder_ / "kartoteka.sqlite").string()).Store(PersonEntry{fault.second, ""});
    messages_.clear();
    WorkKartoteka(
        [](KartotekaDialog& dialog) {
          ClickRow(dialog, 0, Qt::NoModifier);
          ClickRow(dialog, 3, Qt::ControlModifier);
          DialogButton(dialog, "Porovnaj")->click();
        },
        "Kartoteka");
    EXPECT_EQ(messages_, fault.messages);
    ComparisonWindow* window = Comparison();
    EXPECT_EQ(window != nullptr, fault.compared);
    // The window is deleted so that the next case finds only its own; with no window this deletes
    // null, which does nothing.
    delete window;
    // The Oto entry is found by searching "oto" and removed, so the next case again has its person
    // alone in row 3.
    OpenRegister((folder_ / "kartoteka.sqlite").string())
        .Remove(OpenRegister((folder_ / "kartoteka.sqlite").string()).Find("oto").front().id);
  }
}

// On a netbook's screen the window fits and scrolls; the keyboard moves through it and
// Escape closes it.
TEST_F(FormComparisonTest, TheWindowFitsANetbookScrollsByKeyAndEscapeClosesIt) {
  CompareEvaAndNovak();
  QPointer<ComparisonWindow> window = Comparison();
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  // Waits up to about a second in steps of 10 ms, since keys go to the focus of the active window.
  for (int wait = 0; wait < 100 && QApplication::activeWindow() != window; ++wait) {
    QTest::qWait(10);
  }
  ASSERT_EQ(QApplication::activeWindow(), window.data());
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The free area of the screen must hold the whole frame, borders included.
  EXPECT_TRUE(screen.contains(window->frameGeometry())) << "1024 x 600";
  auto* area = In<QScrollArea>(*window, "Obsah");
  EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "nothing cut at the right";
  EXPECT_GT(area->verticalScrollBar()->maximum(), 0);

  // The scroll area holds the focus first, so PageDown scrolls it. Four Tabs then visit the three
  // buttons and come back to the area.
  EXPECT_EQ(FocusName(), "Obsah");
  PressOnFocus(Qt::Key_PageDown);
  EXPECT_GT(area->verticalScrollBar()->value(), 0);
  QStringList order;
  for (int i = 0; i < 4; ++i) {
    PressOnFocus(Qt::Key_Tab);
    order << FocusName();
  }
  EXPECT_EQ(order, (QStringList{"Uloz", "Tlac", "Zavri", "Obsah"}));

  PressOnFocus(Qt::Key_Escape);
  // Escape may delete the window, which QPointer shows as null, or only hide it.
  EXPECT_TRUE(window.isNull() || !window->isVisible());
}

}  // namespace
}  // namespace numchart
