#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "register/PersonRegister.h"
#include "window/PersonTableModel.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace numchart {

// "Kartoteka": the persons of the register, filtered as the search text is typed (the first
// kPersonsListed of them). "Otvor"
// (Enter, a double click) chooses the person, "Zmaz" (Delete) removes it after asking,
// "Zavri" (Escape) closes.
class KartotekaDialog : public QDialog {
  Q_OBJECT

 public:
  // Answers a yes-or-no question; true for "Ano".
  using Asker = std::function<bool(const QString& question)>;
  using ErrorSink = std::function<void(const QString& message)>;

  KartotekaDialog(PersonRegister& persons, Asker ask, ErrorSink showError, QWidget* parent);

  // The person chosen with "Otvor".
  const std::optional<Person>& Chosen() const { return chosen_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Search();
  void OpenChosen();
  void RemoveChosen();
  std::optional<int> CurrentRow() const;

  PersonRegister& persons_;
  Asker ask_;
  ErrorSink showError_;
  PersonTableModel model_;
  QLineEdit* Hladaj = nullptr;
  QTableView* Osoby = nullptr;
  QLabel* Dalsie = nullptr;  // says that more persons match than the list shows
  QPushButton* Otvor = nullptr;
  QPushButton* Zmaz = nullptr;
  QPushButton* Zavri = nullptr;
  std::optional<Person> chosen_;
};

}  // namespace numchart
