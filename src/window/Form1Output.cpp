#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <exception>
#include <filesystem>

#include "output/ChartFileWriter.h"
#include "window/ChartPrinting.h"
#include "window/Form1.h"
#include "window/SaveName.h"
#include "window/SavePictureDialog.h"

namespace numchart {

void Form1::TlacClick() {
  // Asking a busy or frozen scheduler can take until its time limit.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const std::optional<QString> failure = PrintChart(chartCalls_);
  QGuiApplication::restoreOverrideCursor();
  if (failure) ShowError(*failure);
}

void Form1::UlozClick() {
  const std::optional<SaveChoice> chosen = saveNameChooser_ ? saveNameChooser_() : AskSaveName();
  if (!chosen) return;
  // The dialog offers this kind of file and this name the next time. In that order: choosing
  // a filter puts its extension into the name field.
  SavePictureDialog1->selectNameFilter(SaveFilterOf(chosen->format));
  SavePictureDialog1->selectFile(chosen->file);
  const QString name = SaveNameWithExtension(chosen->file, chosen->format);
  const ChartDrawing drawing{chart_, chartCalls_, Uskalia->text().toStdString(), forecast_};
  try {
    WriteChartFile(drawing, std::filesystem::path(QFile::encodeName(name).toStdString()),
                   chosen->format);
  } catch (const std::exception& error) {
    ShowError(QString::fromStdString(error.what()));
  }
}

std::optional<SaveChoice> Form1::AskSaveName() {
  if (SavePictureDialog1->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = SavePictureDialog1->selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return SaveChoice{files.first(), SaveFormatOfFilter(SavePictureDialog1->selectedNameFilter())};
}

}  // namespace numchart
