#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

class QWidget;

namespace numchart {

// Qt's own file dialog, the same on every desktop, titled and filtered as given; a save
// dialog replaces a file without asking. Under a Slovak locale its cancel button says so too.
QFileDialog* MakeFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title,
                            const QStringList& filters);

// The file a shown dialog was accepted with; empty when it was cancelled.
QString ChosenFile(QFileDialog& dialog);

}  // namespace numchart
