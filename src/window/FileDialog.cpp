/*
 * Builds Qt's own file dialogs for opening or saving, and shows one to get a single chosen file.
 * MakeFileDialog only sets up a dialog owned by its parent. ChosenFile shows it modally each time
 * it is called, so one dialog can be reused.
 */
#include "window/FileDialog.h"

#include <QLocale>

namespace numchart {

QFileDialog* MakeFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title,
                            const QStringList& filters) {
  auto* dialog = new QFileDialog(parent);
  // The same non-native dialog appears on every desktop.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setWindowTitle(title);
  dialog->setAcceptMode(mode);
  // A save dialog accepts a new name; an open dialog needs an existing file.
  dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                      : QFileDialog::ExistingFile);
  dialog->setNameFilters(filters);
  if (mode == QFileDialog::AcceptSave) dialog->setOption(QFileDialog::DontConfirmOverwrite);
  // Qt's Slovak translation leaves this button in English; setAcceptMode resets it.
  if (QLocale().language() == QLocale::Slovak) {
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Zrušiť"));
  }
  return dialog;
}

QString ChosenFile(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  // The first selected file is returned, or an empty text when none was selected.
  return files.isEmpty() ? QString() : files.first();
}

}  // namespace numchart
