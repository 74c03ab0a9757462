/*
 * Tests saving and printing the chart. Pure helpers for the save name and a date field's exit are
 * checked by tables, and the print page is rendered into a PDF and searched for markers. The
 * FormOutputTest fixture runs one chart per test, then drives Uloz and Tlac. Saves go either
 * through a replaced name chooser (SaveAs) or through the real QFileDialog, answered by a queued
 * call inside its modal loop. Each test writes into a fresh directory named after itself, so
 * emptiness checks see only its own files.
 */
#include <cups/cups.h>

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <array>
#include <filesystem>
#include <functional>
#include <vector>

#include "FormFixture.h"
#include "output/PrintedPage.h"
#include "support/WriteTargets.h"
#include "window/DateField.h"
#include "window/SaveName.h"

namespace numchart {
namespace {

namespace fs = std::filesystem;

// An unreadable or missing file gives an empty array, so later checks fail instead of the helper
// throwing.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only the first three bytes are compared with a fixed prefix; tests that need more also decode
// the image.
bool IsJpeg(const QByteArray& bytes) { return bytes.startsWith("\xff\xd8\xff"); }

// A name ending in a dot and any three characters is kept as it is: "chart.JPG" and "chart.txt"
// under JPEG, and "chart.jpg" under PDF. Four letters after the dot ("chart.jpeg", "chart.svgz")
// or a bare trailing dot get the format's extension appended. The empty name becomes ".jpg".
TEST(SaveNameTest, ANameWithoutAThreeLetterExtensionGetsTheFormats) {
  struct Case {
    const char* chosen;
    ChartFormat format;
    const char* saved;
  };
  constexpr std::array<Case, 12> kCases{{
      {"chart", ChartFormat::kJpeg, "chart.jpg"},
      {"chart.JPG", ChartFormat::kJpeg, "chart.JPG"},
      {"chart.txt", ChartFormat::kJpeg, "chart.txt"},
      {"chart.jpeg", ChartFormat::kJpeg, "chart.jpeg.jpg"},
      {"ab", ChartFormat::kJpeg, "ab.jpg"},
      {"", ChartFormat::kJpeg, ".jpg"},
      {"/home/eva/chart.jpg", ChartFormat::kJpeg, "/home/eva/chart.jpg"},
      {"/home/eva/chart.", ChartFormat::kJpeg, "/home/eva/chart..jpg"},
      {"chart", ChartFormat::kPdf, "chart.pdf"},
      {"chart", ChartFormat::kSvg, "chart.svg"},
      {"chart.jpg", ChartFormat::kPdf, "chart.jpg"},
      {"chart.svgz", ChartFormat::kSvg, "chart.svgz.svg"},
  }};
  for (const Case& save : kCases) {
    EXPECT_EQ(SaveNameWithExtension(save.chosen, save.format), save.saved) << save.chosen;
  }
}

// Empty or all-digit text becomes its decimal number: "" gives "0", "07" gives "7", "0000" gives
// "0". Any other character keeps the text and reports no conversion, as "1a" and "1." show.
TEST(ConvertOnExitTest, TheTextOfALeftDateFieldBecomesItsNumber) {
  struct Case {
    const char* text;
    const char* shown;
    bool converted;
  };
  constexpr std::array<Case, 6> kCases{{
      {"", "0", true},
      {"07", "7", true},
      {"0000", "0", true},
      {"1968", "1968", true},
      {"1a", "1a", false},
      {"1.", "1.", false},
  }};
  for (const Case& exit : kCases) {
    const DateExit outcome = ConvertOnExit(exit.text);
    EXPECT_EQ(outcome.text, exit.shown) << exit.text;
    EXPECT_EQ(outcome.converted, exit.converted) << exit.text;
  }
}

// A title, a value under the triangle and the blanking of grid 4, as a run draws them.
const std::vector<RecordingCanvas::Call> kSomeCalls{
    {true, 30, 1, 0, 0, kBlack, "7.3.1968 - JAN NOVAK (KRAL)"},
    {true, 524, 141, 0, 0, kBlack, "7"},
    {false, 500, 335, 640, 460, kWhite, {}},
};

// The page as it goes to the printer: one page, the texts in an embedded font and no
// picture (an image would be an XObject of the subtype looked for).
TEST(PaintChartPageTest, TheChartIsTextAndVectors) {
  // With PdfFormat and a file name, the printer writes the page to chart.pdf in the working
  // directory instead of printing it, so its bytes can be searched.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString path = QDir::current().filePath("chart.pdf");
  printer.setOutputFileName(path);
  QPainter painter;
  ASSERT_TRUE(painter.begin(&printer));
  PaintChartPage(painter, printer, kSomeCalls);
  ASSERT_TRUE(painter.end());
  const QByteArray pdf = FileBytes(path);
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  // "/Count 1" in the page tree means a single page, and "/FontFile2" is an embedded TrueType font
  // program.
  EXPECT_TRUE(pdf.contains("/Count 1"));
  EXPECT_TRUE(pdf.contains("/FontFile2"));
  EXPECT_FALSE(pdf.contains("/Subtype /Image"));
}

class FormOutputTest : public FormTest {
 protected:
  // The base setup runs first. Then the test's own directory is emptied and created, the default
  // texts are filled and one run is made, so a chart is on screen before any save.
  void SetUp() override {
    FormTest::SetUp();
    // Each test saves into a directory of its own.
    directory_.setPath(QDir::current().filePath(
        QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())));
    // Clears what an earlier execution of the same test left, so the isEmpty() checks hold.
    directory_.removeRecursively();
    ASSERT_TRUE(directory_.mkpath("."));
    Fill({});
    form_->SpustClick();
    ASSERT_EQ(Runs(), 1);
  }

  // Replaces the form's name chooser so UlozClick gets this name and format without a dialog;
  // nullopt stands for a cancelled choice.
  void SaveAs(std::optional<QString> chosen, ChartFormat format = ChartFormat::kJpeg) {
    form_->SetSaveNameChooser([chosen, format]() -> std::optional<SaveChoice> {
      if (!chosen) return std::nullopt;
      return SaveChoice{*chosen, format};
    });
    form_->UlozClick();
  }

  // Presses "Uloz" and answers the real dialog from inside its own event loop.
  void SaveThroughDialog(const std::function<void(QFileDialog&)>& answer) {
    // Because the call is queued, it runs only once UlozClick has opened the modal dialog and its
    // event loop handles events; activeModalWidget() is the dialog by then. The by-reference
    // capture of answer stays valid because UlozClick returns only after the dialog closes.
    QMetaObject::invokeMethod(
        form_.get(),
        [&] {
          auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
          ASSERT_NE(dialog, nullptr);
          answer(*dialog);
        },
        Qt::QueuedConnection);
    form_->UlozClick();
  }

  // The picture currently in the Image label, for comparing before and after a failed action.
  QImage ShownChart() const { return Find<QLabel>("Image")->pixmap().toImage(); }

  QDir directory_;
};

// The first save appends ".jpg" and writes a 640 x 480 image. The second save under the same name
// must give the same bytes, and the chart screen must stay as it was.
TEST_F(FormOutputTest, UlozSavesTheShownChartAsAJpegFile) {
  const QString chosen = directory_.filePath("chart");
  SaveAs(chosen);
  EXPECT_TRUE(messages_.isEmpty());
  const QByteArray saved = FileBytes(chosen + ".jpg");
  ASSERT_TRUE(IsJpeg(saved));
  EXPECT_EQ(QImage::fromData(saved).size(), QSize(640, 480));

  // Again under the same name: the same file, the screen as it was.
  SaveAs(chosen);
  EXPECT_EQ(FileBytes(chosen + ".jpg"), saved);
  EXPECT_TRUE(Button("Uloz")->isVisible());
  EXPECT_TRUE(Find("Image")->isVisible());
}

TEST_F(FormOutputTest, ANameWithAnExtensionIsUsedUnchangedAndOfferedNextTime) {
  const QString chosen = directory_.filePath("chart.txt");
  SaveAs(chosen);
  EXPECT_TRUE(IsJpeg(FileBytes(chosen)));
  EXPECT_FALSE(QFile::exists(chosen + ".jpg"));
  const auto* dialog = Find<QFileDialog>("SavePictureDialog1");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->selectedFiles().value(0), chosen);
}

// The chart's own drawing as vectors: no picture inside, the title where a reader finds it.
TEST_F(FormOutputTest, UlozSavesPdfAndSvgAsVectorsAndOffersTheFilterNextTime) {
  const QString chosen = directory_.filePath("chart");
  SaveAs(chosen, ChartFormat::kPdf);
  const QByteArray pdf = FileBytes(chosen + ".pdf");
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_TRUE(pdf.contains("/Count 1"));
  EXPECT_FALSE(pdf.contains("/Subtype /Image"));
  const auto* dialog = Find<QFileDialog>("SavePictureDialog1");
  ASSERT_NE(dialog, nullptr);
  // The PDF filter and the chosen path stay selected in the dialog for the next save.
  EXPECT_EQ(dialog->selectedNameFilter(), "PDF (*.pdf)");
  EXPECT_EQ(dialog->selectedFiles().value(0), chosen);

  SaveAs(chosen, ChartFormat::kSvg);
  const QByteArray svg = FileBytes(chosen + ".svg");
  // The SVG carries the chart's title text; it has no embedded raster image and a 640 x 480 view
  // box.
  EXPECT_TRUE(svg.contains("<title>7.3.1968 - JAN NOVAK (KRAL)")) << svg.left(400).data();
  EXPECT_FALSE(svg.contains("<image"));
  EXPECT_TRUE(svg.contains("viewBox=\"0 0 640 480\""));
  EXPECT_EQ(dialog->selectedNameFilter(), "SVG (*.svg)");
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_FALSE(QFile::exists(chosen + ".jpg"));
}

// The first accept writes dialog.jpg. The file is then removed, and the second dialog is cancelled
// after only reading the path it offers. The directory must end empty, so cancelling wrote
// nothing.
TEST_F(FormOutputTest, TheSaveDialogNamesTheFileAndOffersItAgainNextTime) {
  const QString chosen = directory_.filePath("dialog");
  SaveThroughDialog([&](QFileDialog& dialog) {
    dialog.selectFile(chosen);
    // QFileDialog declares accept() protected; calling it through QDialog&, where it is public,
    // still reaches the QFileDialog override virtually.
    static_cast<QDialog&>(dialog).accept();
  });
  EXPECT_TRUE(IsJpeg(FileBytes(chosen + ".jpg")));

  QString offered;
  QFile::remove(chosen + ".jpg");
  SaveThroughDialog([&](QFileDialog& dialog) {
    offered = dialog.selectedFiles().value(0);
    dialog.reject();
  });
  EXPECT_EQ(offered, chosen);
  EXPECT_TRUE(directory_.isEmpty());
  EXPECT_TRUE(messages_.isEmpty());
}

// The filter chosen in the dialog decides both the format and the appended suffix, so only
// picked.svg appears.
TEST_F(FormOutputTest, TheFilterChosenInTheDialogGivesTheKindOfFile) {
  const QString chosen = directory_.filePath("picked");
  SaveThroughDialog([&](QFileDialog& dialog) {
    dialog.selectNameFilter(QStringLiteral("SVG (*.svg)"));
    dialog.selectFile(chosen);
    static_cast<QDialog&>(dialog).accept();
  });
  EXPECT_TRUE(FileBytes(chosen + ".svg").contains("<svg"));
  EXPECT_FALSE(QFile::exists(chosen + ".jpg"));
  EXPECT_TRUE(messages_.isEmpty());
}

// A cancelled choice writes nothing and reports nothing.
TEST_F(FormOutputTest, CancellingTheDialogSavesNothing) {
  SaveAs(std::nullopt);
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_TRUE(directory_.isEmpty());
}

// The subdirectory "missing" does not exist, so the write fails. The single message names the file
// with its appended ".jpg", and the chart and the Uloz button stay.
TEST_F(FormOutputTest, AFileThatCannotBeWrittenIsReportedAndTheChartStays) {
  const QImage before = ShownChart();
  SaveAs(directory_.filePath("missing/chart"));
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].contains("chart.jpg")) << messages_[0].toStdString();
  EXPECT_EQ(ShownChart(), before);
  EXPECT_TRUE(Button("Uloz")->isVisible());
}

// The window's save goes through the one writer: into a pipe or device, through a link, never
// over what stands there; a folder or a missing one is a message.
TEST_F(FormOutputTest, UlozWritesWhereTheUserPoints) {
  // A reference save gives the bytes every target must receive. For each target case, the callback
  // saves under the given path and returns the messages, cleared first so each case sees only its
  // own.
  const QString reference = directory_.filePath("reference.jpg");
  SaveAs(reference);
  const QByteArray bytes = FileBytes(reference);
  ASSERT_TRUE(IsJpeg(bytes));
  for (const auto& target : testing::WriteTargetCases("chart.jpg")) {
    const fs::path folder = fs::path(directory_.filePath("targets").toStdString()) / target.name;
    testing::ExpectWrittenInto(target, folder, bytes.toStdString(), [&](const fs::path& named) {
      messages_.clear();
      SaveAs(QString::fromStdString(named.string()));
      return messages_.join("\n").toStdString();
    });
  }
}

// Without a print system Qt would quietly write a PDF with no name: the window says so. The
// test points libcups at a socket nobody listens on, whatever runs on this machine.
TEST_F(FormOutputTest, TlacWithoutAPrintSystemSaysSoAndChangesNothing) {
  // libcups is pointed at a socket path nothing listens on; passing nullptr afterwards restores
  // the default server for later tests.
  cupsSetServer(QDir::current().filePath("no-scheduler.sock").toUtf8().constData());
  const QImage before = ShownChart();
  // The click goes through the button's signal rather than a direct handler call.
  Button("Tlac")->click();
  cupsSetServer(nullptr);
  EXPECT_EQ(messages_, QStringList{"Tlacovy system CUPS nebezi!"});
  EXPECT_EQ(ShownChart(), before);
  EXPECT_TRUE(Button("Tlac")->isVisible());
}

}  // namespace
}  // namespace numchart
