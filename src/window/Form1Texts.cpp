/*
 * Serves the chart's texts: the "Vyklad" dialog over the register and the shipped texts, the
 * client report written as a PDF file, and the report printed. ShippedTextSet loads the shipped
 * texts on first use and caches them in shippedTexts_; both report actions turn them into
 * ReportTexts. The report actions need chartValues_, which only a finished run sets. Hooks replace
 * the dialog's event loop and the report's file dialog.
 */
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <exception>
#include <filesystem>

#include "output/WholeFileWriter.h"
#include "register/PersonRegister.h"
#include "register/RegisterError.h"
#include "register/RegisterLocation.h"
#include "report/ClientReport.h"
#include "texts/ShippedTexts.h"
#include "texts/TextLibrary.h"
#include "window/ChartPrinting.h"
#include "window/FileDialog.h"
#include "window/Form1.h"
#include "window/ReportTexts.h"
#include "window/SaveName.h"
#include "window/VykladDialog.h"

namespace numchart {
namespace {

// The title of the "Vyklad" dialog's question and info boxes.
const QString kVyklad = QStringLiteral("Vyklad");

}  // namespace

void Form1::SetVykladDriver(VykladDriver driver) { vykladDriver_ = std::move(driver); }

void Form1::SetReportNameChooser(ReportNameChooser chooser) {
  reportNameChooser_ = std::move(chooser);
}

void Form1::VykladClick() {
  try {
    PersonRegister persons = OpenRegister(RegisterLocation(std::nullopt));
    VykladDialog dialog(
        persons, ShippedTextSet(),
        [this](const QString& question) { return Ask(kVyklad, question); },
        [this](const QString& message) { ShowError(message); },
        [this](const QString& message) { ShowInfo(kVyklad, message); }, this);
    // As with "Kartoteka": the driver works the dialog shown non-modal, otherwise it runs modal.
    if (vykladDriver_) {
      dialog.show();
      vykladDriver_(dialog);
    } else {
      dialog.exec();
    }
    // Focus returns to the "Vyklad" button once the dialog is done.
    Vyklad->setFocus();
  } catch (const RegisterError& error) {
    ShowError(QString::fromStdString(error.what()));
  }
}

void Form1::SpravaClick() {
  // Without a chart drawn the click does nothing, not even a message.
  if (!chartValues_) return;
  const std::optional<QString> chosen = reportNameChooser_ ? reportNameChooser_() : AskReportName();
  if (!chosen) return;
  // The dialog remembers the name as chosen; only the file written gets the PDF extension added.
  SaveReportDialog1->selectFile(*chosen);
  const QString name = SaveNameWithExtension(*chosen, ChartFormat::kPdf);
  try {
    const ReportTexts texts = TextsOfReport(ShippedTextSet());
    const ChartDrawing drawing{chart_, chartCalls_, Uskalia->text().toStdString(), forecast_};
    const QByteArray pdf = ClientReportPdf(drawing, *chartValues_, texts.library, texts.header);
    // An empty byte array means the report could not be made; nothing is written then.
    if (pdf.isEmpty()) {
      ShowError(QStringLiteral("Spravu sa nepodarilo vytvorit!"));
      return;
    }
    // QFile::encodeName turns the name into the local file system's bytes, so names with non-ASCII
    // letters reach the right file.
    WriteWholeFile(std::filesystem::path(QFile::encodeName(name).toStdString()),
                   std::string_view(pdf.data(), static_cast<std::size_t>(pdf.size())));
  } catch (const std::exception& error) {
    ShowError(QString::fromStdString(error.what()));
  }
}

void Form1::TlacSpravyClick() {
  if (!chartValues_) return;
  std::optional<QString> failure;
  try {
    const ReportTexts texts = TextsOfReport(ShippedTextSet());
    const std::vector<Interpretation> interpretations =
        InterpretChart(*chartValues_, forecast_, texts.library);
    // Asking a busy or frozen scheduler can take until its time limit.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    failure = PrintReport(
        {chartCalls_, Uskalia->text().toStdString(), forecast_, interpretations, texts.header});
    QGuiApplication::restoreOverrideCursor();
  } catch (const RegisterError& error) {
    failure = QString::fromStdString(error.what());
  }
  if (failure) ShowError(*failure);
}

std::optional<QString> Form1::AskReportName() {
  const QString file = ChosenFile(*SaveReportDialog1);
  // An empty name from ChosenFile counts as cancelled.
  if (file.isEmpty()) return std::nullopt;
  return file;
}

// The shipped texts, read once; a set that cannot be read is said once, and the window goes
// on with the practitioner's own texts alone.
const TextSet& Form1::ShippedTextSet() {
  // Loaded on the first call only; later calls return the cache, so its problems are shown just
  // once.
  if (!shippedTexts_) {
    ShippedTexts loaded = LoadShippedTexts();
    if (!loaded.problems.empty()) {
      QStringList problems;
      for (const std::string& problem : loaded.problems)
        problems << QString::fromStdString(problem);
      // All problems in one error box, one per line.
      ShowError(problems.join(u'\n'));
    }
    // The loaded texts are kept even when problems were reported.
    shippedTexts_ = std::move(loaded.texts);
  }
  return *shippedTexts_;
}

}  // namespace numchart
