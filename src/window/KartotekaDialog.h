#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "register/PersonRegister.h"
#include "window/PersonTableModel.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace numchart {

// What the dialog is opened for: to open one person (or to compare two chosen with Ctrl or
// Shift), or to choose the person a chart on screen is compared with.
enum class KartotekaUse { kOpen, kChooseSecond };

// "Kartoteka": the persons of the register, filtered as the search text is typed (the first
// kPersonsListed of them). "Otvor" (Enter, a double click) chooses the one person chosen,
// "Porovnaj" the two persons chosen, "Zmaz" (Delete) removes the one chosen after asking,
// "Zavri" (Escape) closes. Choosing the second person, "Porovnaj" takes the place of "Otvor".
class KartotekaDialog : public QDialog {
  Q_OBJECT

 public:
  // Answers a yes-or-no question; true for "Ano".
  using Asker = std::function<bool(const QString& question)>;
  using ErrorSink = std::function<void(const QString& message)>;

  KartotekaDialog(PersonRegister& persons, Asker ask, ErrorSink showError, QWidget* parent,
                  KartotekaUse use = KartotekaUse::kOpen);

  // The person chosen with "Otvor", or with "Porovnaj" as the second person.
  const std::optional<Person>& Chosen() const { return chosen_; }
  // The two persons chosen with "Porovnaj", in the list's order.
  const std::optional<std::array<Person, 2>>& Compared() const { return compared_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Search();
  void OpenChosen();
  void CompareChosen();
  void RemoveChosen();
  void EnableButtons();
  std::vector<int> ChosenRows() const;
  std::optional<int> CurrentRow() const;

  PersonRegister& persons_;
  KartotekaUse use_;
  Asker ask_;
  ErrorSink showError_;
  PersonTableModel model_;
  QLineEdit* Hladaj = nullptr;
  QTableView* Osoby = nullptr;
  QLabel* Dalsie = nullptr;  // says that more persons match than the list shows
  QPushButton* Otvor = nullptr;
  QPushButton* Porovnaj = nullptr;
  QPushButton* Zmaz = nullptr;
  QPushButton* Zavri = nullptr;
  std::optional<Person> chosen_;
  std::optional<std::array<Person, 2>> compared_;
};

}  // namespace numchart
