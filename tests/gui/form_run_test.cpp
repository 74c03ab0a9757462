/*
 * Tests the run behind Spust: the switch between the input and chart screens, upper-casing of
 * names, refused input, clicks and closing during a run, and the picture drawn. Screens are
 * compared as visibility arrays over kScreenControls. Reference pictures come from calling
 * PerformRun directly with a ReferenceChart front end, or from the command-line program, and are
 * compared pixel by pixel as RGB32.
 */
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FormFixture.h"
#include "offscreen/LocaleToday.h"
#include "painting/Background.h"
#include "painting/QImageCanvas.h"
#include "records/Windows1250.h"
#include "run/Run.h"
#include "run/Today.h"

namespace numchart {
namespace {

namespace fs = std::filesystem;

using Screen = std::array<bool, 8>;
// The index of each name matches the same index in a Screen array.
constexpr std::array<const char*, 8> kScreenControls{"Group", "Spust", "Image", "Uskalia",
                                                     "Tlac",  "Novy",  "Uloz",  "Basic_image"};
// On the input screen only Group and Spust show; the chart screen shows Image, Uskalia, Tlac, Novy
// and Uloz.
constexpr Screen kInputScreen{true, true, false, false, false, false, false, false};
constexpr Screen kChartScreen{false, false, true, true, true, true, true, false};

// Paints the chart of the fields the way the window's run does, for comparison.
class ReferenceChart : public RunFrontEnd {
 public:
  // Each reference starts on a fresh background. image stays public so PaintReference reads it
  // after PerformRun, and canvas_ keeps the canvas alive while the run draws.
  Canvas& BeginChart() override {
    image = MakeBackground();
    canvas_ = std::make_unique<QImageCanvas>(image);
    return *canvas_;
  }
  // Messages are dropped; a reference needs only the picture.
  void ShowMessage(const std::string&) override {}
  QImage image;

 private:
  std::unique_ptr<QImageCanvas> canvas_;
};

// Each text is converted to windows-1250 and only the converted text is kept; the fields go in
// RunFields order.
RunFields InCodePage(const PersonTexts& person) {
  const auto convert = [](const QString& text) {
    return Utf8ToWindows1250(text.toStdString()).text;
  };
  return {convert(person.day),          convert(person.month),
          convert(person.year),         convert(person.fullName),
          convert(person.birthSurname), convert(person.hour),
          convert(person.place),        ""};
}

// The reference runs in a "reference" subdirectory, so its working files stay apart from the
// window's, and it uses today's year and stamp from the locale.
QImage PaintReference(const PersonTexts& person) {
  const fs::path directory = fs::current_path() / "reference";
  fs::create_directories(directory);
  const Today today = TodayInLocale(QDate::currentDate());
  RunContext context;
  ReferenceChart chart;
  PerformRun(context, InCodePage(person), {directory, today.year, today.stamp, ""}, chart);
  return chart.image.convertToFormat(QImage::Format_RGB32);
}

class FormRunTest : public FormTest {
 protected:
  Screen ShownScreen() const {
    Screen shown{};
    for (std::size_t i = 0; i < kScreenControls.size(); ++i) {
      shown[i] = Find(kScreenControls[i])->isVisible();
    }
    return shown;
  }

  QImage ShownChart() const {
    return Find<QLabel>("Image")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  }

  QImage BackgroundPicture() const {
    return Find<QLabel>("Basic_image")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  }

  static bool WorkingFileExists(const char* name) { return fs::exists(fs::current_path() / name); }
};

// Default texts give "Uskalia: 4,1,3,3" and focus on Novy. After Novy the fields keep what the run
// made of them: day "7" and the names upper-cased.
TEST_F(FormRunTest, ARunSwitchesToTheChartScreenAndNovyBack) {
  EXPECT_EQ(ShownScreen(), kInputScreen);
  Fill({});
  form_->SpustClick();
  EXPECT_EQ(Runs(), 1);
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_EQ(ShownScreen(), kChartScreen);
  EXPECT_EQ(FocusName(), "Novy");
  EXPECT_EQ(Find<QLabel>("Uskalia")->text(), "Uskalia: 4,1,3,3");

  Button("Novy")->click();
  EXPECT_EQ(ShownScreen(), kInputScreen);
  EXPECT_EQ(FocusName(), "Input1");
  EXPECT_EQ(Field("Input1")->text(), "7");
  EXPECT_EQ(Field("I_Meno")->text(), "JAN NOVAK");
  EXPECT_EQ(Field("I_Rodne")->text(), "KRAL");
}

struct UpperCaseCase {
  const char* fullName;
  const char* birthSurname;
  const char* place;
  const char* hour;
  const char* shownName;
  const char* shownBirthSurname;
  const char* shownPlace;
};

// Only A to Z are upper-cased, so letters with diacritics stay lower case ("šTEFAN"), and the hour
// is shown as typed. Each case presses Novy first to return to the input screen.
TEST_F(FormRunTest, NamesAndPlaceAreShownWithAToZUpperCasedAndTheHourAsTyped) {
  constexpr std::array<UpperCaseCase, 3> kCases{{
      {"jan novak", "kral", "trnava", "7h30", "JAN NOVAK", "KRAL", "TRNAVA"},
      {"štefan ľuboš", "čierna", "košice", "7h30", "šTEFAN ľUBOš", "čIERNA", "KOšICE"},
      {"Eva Mariá", "", "", "", "EVA MARIá", "", ""},
  }};
  for (const UpperCaseCase& run : kCases) {
    SCOPED_TRACE(run.fullName);
    Button("Novy")->click();
    PersonTexts person;
    person.fullName = QString::fromUtf8(run.fullName);
    person.birthSurname = QString::fromUtf8(run.birthSurname);
    person.place = QString::fromUtf8(run.place);
    person.hour = QString::fromUtf8(run.hour);
    Fill(person);
    form_->SpustClick();
    EXPECT_EQ(Field("I_Meno")->text(), QString::fromUtf8(run.shownName));
    EXPECT_EQ(Field("I_Rodne")->text(), QString::fromUtf8(run.shownBirthSurname));
    EXPECT_EQ(Field("I_Mesto")->text(), QString::fromUtf8(run.shownPlace));
    EXPECT_EQ(Field("I_Hodina")->text(), QString::fromUtf8(run.hour));
  }
  EXPECT_EQ(Runs(), 3);
  EXPECT_TRUE(messages_.isEmpty());
}

// A run leaves none of its working files in the working directory.
TEST_F(FormRunTest, NoShortLivedFileIsLeftAfterARun) {
  PersonTexts person;
  person.hour = "14:30";
  Fill(person);
  form_->SpustClick();
  EXPECT_EQ(Runs(), 1);
  for (const char* name : {"vydata.123", "os.123", "hodina.dat"}) {
    EXPECT_FALSE(WorkingFileExists(name)) << name;
  }
}

// A name without a blank is refused before anything changes: no upper-casing, the input screen,
// and the picture still the bare background.
TEST_F(FormRunTest, ANameWithoutABlankIsRefusedAndNothingChanges) {
  PersonTexts person;
  person.fullName = "jan";
  Fill(person);
  form_->SpustClick();
  EXPECT_EQ(messages_, QStringList{"Zadane vstupne udaje su chybne!"});
  EXPECT_EQ(Runs(), 0);
  EXPECT_EQ(ShownScreen(), kInputScreen);
  EXPECT_EQ(Field("I_Meno")->text(), "jan");
  EXPECT_EQ(Field("I_Rodne")->text(), "kral");
  EXPECT_EQ(ShownChart(), BackgroundPicture());
}

// The message quotes the offending character and names the field, and no working file is written.
TEST_F(FormRunTest, ACharacterOutsideTheCodePageIsRefusedByName) {
  PersonTexts person;
  person.birthSurname = QString::fromUtf8("kr\xc3\xa5l");  // a ring above: not in windows-1250
  Fill(person);
  form_->SpustClick();
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].contains(QString::fromUtf8("\"\xc3\xa5\"")))
      << messages_[0].toStdString();
  EXPECT_TRUE(messages_[0].contains("Rodne priezvisko")) << messages_[0].toStdString();
  EXPECT_EQ(Runs(), 0);
  EXPECT_EQ(ShownScreen(), kInputScreen);
  EXPECT_FALSE(WorkingFileExists("vydata.123"));
}

// Bad input is reported box by box, the chart is still drawn, and the window closes only
// once the click handler is over.
TEST_F(FormRunTest, BadMonthDayAndHourAreReportedInOrderThenTheWindowCloses) {
  PersonTexts person;
  person.day = "0";
  person.month = "13";
  person.hour = "25";
  Fill(person);
  form_->SpustClick();
  EXPECT_EQ(messages_,
            (QStringList{"Chybne zadany mesiac!", "Chybne zadany den!", "Chybne zadana hodina!"}));
  EXPECT_EQ(Runs(), 1);
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(ShownScreen(), kChartScreen);

  QCoreApplication::processEvents();
  EXPECT_FALSE(form_->isVisible());
}

// The queued call runs during the grid step, while RunInProgress() holds and Spust still shows.
// Its click must not start a second run, and the picture shown then must already differ from the
// background.
TEST_F(FormRunTest, AClickOnSpustWhileTheGridsAreDrawnIsIgnored) {
  Fill({});
  bool clickedDuringRun = false;
  QImage shownDuringRun;
  // Posted now, delivered when the grid step lets pending events run.
  QMetaObject::invokeMethod(
      form_.get(),
      [&] {
        clickedDuringRun = form_->RunInProgress() && Button("Spust")->isVisible();
        shownDuringRun = ShownChart();
        Button("Spust")->click();
      },
      Qt::QueuedConnection);
  form_->SpustClick();
  EXPECT_TRUE(clickedDuringRun);
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(ShownScreen(), kChartScreen);
  // The picture on screen already held what was drawn before the grid step.
  EXPECT_NE(shownDuringRun, BackgroundPicture());
}

// The real box: its nested event loop delivers the click, which must not start a run.
TEST_F(FormRunTest, AClickOnSpustWhileAMessageBoxIsOpenIsIgnored) {
  // With an empty sink the window shows a real QMessageBox, which the queued call inspects before
  // clicking Spust and accepting the box.
  form_->SetMessageSink({});
  PersonTexts person;
  person.month = "13";
  Fill(person);
  QString title;
  QString text;
  qsizetype buttons = 0;
  QMetaObject::invokeMethod(
      form_.get(),
      [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        buttons = box->buttons().size();
        Button("Spust")->click();
        box->accept();
      },
      Qt::QueuedConnection);
  form_->SpustClick();
  EXPECT_EQ(title, "Chyba");
  EXPECT_EQ(text, "Chybne zadany mesiac!");
  EXPECT_EQ(buttons, 1);
  // The click inside the box started nothing; the one run counted is the original.
  EXPECT_EQ(Runs(), 1);
}

// A close queued during the run is held until the run ends and only then hides the window.
TEST_F(FormRunTest, ClosingTheWindowDuringARunWaitsUntilTheRunIsOver) {
  Fill({});
  QMetaObject::invokeMethod(
      form_.get(), [&] { form_->close(); }, Qt::QueuedConnection);
  form_->SpustClick();
  EXPECT_EQ(Runs(), 1);
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(ShownScreen(), kChartScreen);

  QCoreApplication::processEvents();
  EXPECT_FALSE(form_->isVisible());
}

// The picture with diacritics must match its reference and differ from the plain-letter one, so
// the diacritics reach the drawing.
TEST_F(FormRunTest, TheChartShowsTheNamesWithTheirDiacritics) {
  PersonTexts person;
  person.fullName = QString::fromUtf8(
      "\xc5\xa1tefan nov\xc3\xa1\xc4\x8d"
      "ek");
  person.birthSurname = QString::fromUtf8("kr\xc3\xa1\xc4\xbe");
  person.place = QString::fromUtf8("\xc5\xbdilina");
  Fill(person);
  form_->SpustClick();
  ASSERT_EQ(Runs(), 1);
  EXPECT_EQ(ShownChart(), PaintReference(person));

  PersonTexts plain = person;
  plain.fullName = "stefan novacek";
  plain.birthSurname = "kral";
  plain.place = "Zilina";
  EXPECT_NE(ShownChart(), PaintReference(plain));
}

// The year of the chart typed into its field gives numchart-cli's picture of that year.
TEST_F(FormRunTest, TheYearOfTheChartGivesTheCliPicture) {
  // The CLI gets today's date in ISO form so both sides use the same day, and the texts Fill({})
  // puts in. A different picture from this year's reference shows the year field counts.
  Fill({});
  Field("I_Rok")->setText("2031");
  form_->SpustClick();
  ASSERT_EQ(Runs(), 1);
  ASSERT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
  const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
  // The path is quoted in single quotes so the shell keeps a path with spaces in one word.
  const std::string command = std::string("'") + NUMCHART_CLI_PATH +
                              "' --day 7 --month 3 --year 1968 --name 'jan novak' "
                              "--birth-surname kral --forecast-year 2031 --today " +
                              today + " --output year-of-chart.png";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const QImage cli = QImage("year-of-chart.png").convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(ShownChart(), cli);
  EXPECT_NE(ShownChart(), PaintReference({}));
}

// Enter from the hour field passes the place and the year of the chart and runs this
// year's chart.
TEST_F(FormRunTest, ThreeEntersFromTheHourRunTheUsualChart) {
  Fill({});
  Field("I_Hodina")->setFocus();
  // The first Enter moves from the hour to the place, the second to the year of the chart, and the
  // third runs.
  for (int enter = 0; enter < 3; ++enter) PressOnFocus(Qt::Key_Return);
  ASSERT_EQ(Runs(), 1);
  EXPECT_EQ(ShownChart(), PaintReference({}));
}

// The second picture must equal the second person's reference alone, so nothing of the first run
// remains.
TEST_F(FormRunTest, ASecondRunDrawsOnAFreshBackground) {
  Fill({});
  form_->SpustClick();
  Button("Novy")->click();
  PersonTexts second;
  second.day = "12";
  second.fullName = "eva mala";
  second.birthSurname = "";
  Fill(second);
  form_->SpustClick();
  ASSERT_EQ(Runs(), 2);
  EXPECT_EQ(ShownChart(), PaintReference(second));
}

// A short-lived file that cannot be written stops the run with the system's reason; the
// window goes on and the next run works.
TEST_F(FormRunTest, AFileErrorIsShownAndTheWindowKeepsWorking) {
  // A non-empty directory stands where the working file goes, so the run fails with a message
  // naming it and clears RunInProgress(). Once it is removed, the next run works and adds no
  // message.
  const fs::path blocker = fs::current_path() / "vydata.123";
  fs::create_directories(blocker / "inside");
  Fill({});
  form_->SpustClick();
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].contains("vydata.123")) << messages_[0].toStdString();
  EXPECT_EQ(Runs(), 0);
  EXPECT_FALSE(form_->RunInProgress());
  EXPECT_TRUE(form_->isVisible());

  fs::remove_all(blocker);
  form_->SpustClick();
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(messages_.size(), 1);
}

}  // namespace
}  // namespace numchart
