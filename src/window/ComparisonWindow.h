#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "document/ComparisonDocument.h"

class QFileDialog;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;

namespace numchart {

// Two persons side by side, in a window of its own: the charts' titles, the table of their
// values with sums and differences, both full grids and the grid of both, both forecasts and
// the texts on the pairs of numbers, in one area that scrolls (the arrows and the page keys
// move it). "Uloz" saves the comparison as a PDF, "Tlac" prints it, "Zavri" (Escape) closes.
class ComparisonWindow : public QDialog {
  Q_OBJECT

 public:
  using MessageSink = std::function<void(const QString& message)>;
  // Names the PDF file to save; nothing when the person cancels.
  using FileChooser = std::function<std::optional<QString>()>;

  ComparisonWindow(ComparedCharts charts, MessageSink showError, QWidget* parent);

  // Answers instead of the file dialog, for tests; an empty function brings it back.
  void SetFileChooser(FileChooser chooser);

 private:
  void CreateControls();
  void LayOut();
  void FillValues();
  void FillForecast();
  void Save();
  void Print();
  std::optional<QString> AskFileName();

  ComparedCharts charts_;
  MessageSink showError_;
  FileChooser fileChooser_;

  QScrollArea* Obsah = nullptr;
  QLabel* Osoba1 = nullptr;
  QLabel* Osoba2 = nullptr;
  QTableWidget* Hodnoty = nullptr;
  QTableWidget* Prognoza = nullptr;
  QLabel* Vyklad = nullptr;
  QPushButton* Uloz = nullptr;
  QPushButton* Tlac = nullptr;
  QPushButton* Zavri = nullptr;
  QFileDialog* SaveComparisonDialog = nullptr;
};

}  // namespace numchart
