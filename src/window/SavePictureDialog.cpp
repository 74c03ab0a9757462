#include "window/SavePictureDialog.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QStringList>

#include "window/FileDialog.h"
#include "window/PicturePreview.h"

namespace numchart {
namespace {

QStringList SaveFilters() {
  QStringList filters;
  for (const SaveFilter& filter : kSaveFilters) filters << QString::fromLatin1(filter.text);
  return filters;
}

// Beside the file list: the list sits in row 1 of the dialog's grid, over its first three
// columns. The preview follows the current entry of the list and the name in the name field,
// which a click in the list fills too. Both are Qt's inner parts; were they ever to change,
// the dialog would still save, only without the preview.
void AddPreview(QFileDialog& dialog) {
  auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (grid == nullptr || name == nullptr) return;
  auto* preview = new PicturePreview(&dialog);
  grid->addWidget(preview, 1, grid->columnCount(), Qt::AlignTop);
  QObject::connect(&dialog, &QFileDialog::currentChanged, preview, &PicturePreview::ShowFile);
  const auto showNamed = [&dialog, name, preview] {
    const QString text = name->text();
    preview->ShowFile(text.isEmpty() ? text : dialog.directory().absoluteFilePath(text));
  };
  QObject::connect(name, &QLineEdit::textChanged, preview, showNamed);
  QObject::connect(&dialog, &QFileDialog::directoryEntered, preview, showNamed);
}

}  // namespace

ChartFormat SaveFormatOfFilter(const QString& filter) {
  for (const SaveFilter& offered : kSaveFilters) {
    if (filter == QLatin1String(offered.text)) return offered.format;
  }
  return kSaveFilters.front().format;
}

QString SaveFilterOf(ChartFormat format) {
  for (const SaveFilter& offered : kSaveFilters) {
    if (offered.format == format) return QString::fromLatin1(offered.text);
  }
  return QString::fromLatin1(kSaveFilters.front().text);
}

QFileDialog* MakeSavePictureDialog(QWidget* parent) {
  QFileDialog* dialog = MakeFileDialog(parent, QFileDialog::AcceptSave,
                                       QStringLiteral("Ulozit obrazok"), SaveFilters());
  AddPreview(*dialog);
  return dialog;
}

QFileDialog* MakeSaveReportDialog(QWidget* parent) {
  return MakeFileDialog(parent, QFileDialog::AcceptSave, QStringLiteral("Ulozit spravu"),
                        {SaveFilterOf(ChartFormat::kPdf)});
}

}  // namespace numchart
