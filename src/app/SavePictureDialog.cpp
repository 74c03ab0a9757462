#include "app/SavePictureDialog.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QLocale>
#include <QStringList>

#include "app/PicturePreview.h"

namespace numchart {
namespace {

QStringList SaveFilters() {
  QStringList filters;
  for (const char* filter : kSaveFilters) filters << QString::fromLatin1(filter);
  return filters;
}

// The file the typed name stands for, resolved as the dialog resolves it.
void ShowTypedFile(QFileDialog& dialog, PicturePreview& preview) {
  preview.ShowFile(dialog.selectedFiles().value(0));
}

// Beside the file list: the list sits in row 1 of the dialog's grid, over its first three
// columns. The preview follows the current entry of the list and the name typed.
void AddPreview(QFileDialog& dialog) {
  auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
  if (grid == nullptr) qFatal("QFileDialog has no grid layout to put the preview in");
  auto* preview = new PicturePreview(&dialog);
  grid->addWidget(preview, 1, grid->columnCount(), Qt::AlignTop);
  QObject::connect(&dialog, &QFileDialog::currentChanged, preview, &PicturePreview::ShowFile);
  const auto showTyped = [&dialog, preview] { ShowTypedFile(dialog, *preview); };
  QObject::connect(&dialog, &QFileDialog::directoryEntered, preview, showTyped);
  if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    QObject::connect(name, &QLineEdit::textChanged, preview, showTyped);
  }
}

}  // namespace

QFileDialog* MakeSavePictureDialog(QWidget* parent) {
  auto* dialog = new QFileDialog(parent);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setWindowTitle(QStringLiteral("Ulozit obrazok"));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setNameFilters(SaveFilters());
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  // Qt's Slovak translation leaves this button in English; setAcceptMode resets it.
  if (QLocale().language() == QLocale::Slovak) {
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Zrušiť"));
  }
  AddPreview(*dialog);
  return dialog;
}

}  // namespace numchart
