#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <exception>
#include <filesystem>

#include "output/JpegWriter.h"
#include "window/ChartPrinting.h"
#include "window/Form1.h"
#include "window/SaveName.h"

namespace numchart {

void Form1::TlacClick() {
  // Asking a busy or frozen scheduler can take until its time limit.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const std::optional<QString> failure = PrintChart(chartCalls_);
  QGuiApplication::restoreOverrideCursor();
  if (failure) ShowError(*failure);
}

void Form1::UlozClick() {
  const std::optional<QString> chosen = saveNameChooser_ ? saveNameChooser_() : AskSaveName();
  if (!chosen) return;
  // The dialog offers this name the next time.
  SavePictureDialog1->selectFile(*chosen);
  const QString name = SaveNameWithExtension(*chosen);
  try {
    SaveJpegFile(chart_, std::filesystem::path(QFile::encodeName(name).toStdString()));
  } catch (const std::exception& error) {
    ShowError(QString::fromStdString(error.what()));
  }
}

std::optional<QString> Form1::AskSaveName() {
  if (SavePictureDialog1->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = SavePictureDialog1->selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return files.first();
}

}  // namespace numchart
