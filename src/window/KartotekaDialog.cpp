/*
 * Lists the register's persons who match the search text, so that one can be opened or removed or
 * two compared. Each change of the text runs Search, which refills the model and selects the first
 * row. Each change of the selection runs EnableButtons, which enables the buttons that fit the
 * number of chosen rows and picks the default one. OpenChosen and CompareChosen store their result
 * in chosen_ or compared_ and then accept, and the caller reads it afterwards. The event filter
 * lets the arrow and page keys in the search field move the list, and lets Delete in the list
 * remove the chosen person.
 */
#include "window/KartotekaDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "register/RegisterError.h"
#include "window/NamedControl.h"

namespace numchart {
namespace {

// Keys typed into the search field that move through the list instead.
bool MovesInList(int key) {
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
         key == Qt::Key_PageDown;
}

}  // namespace

KartotekaDialog::KartotekaDialog(PersonRegister& persons, Asker ask, ErrorSink showError,
                                 QWidget* parent, KartotekaUse use)
    : QDialog(parent),
      persons_(persons),
      use_(use),
      ask_(std::move(ask)),
      showError_(std::move(showError)) {
  setObjectName(QStringLiteral("KartotekaDialog"));
  setWindowTitle(use_ == KartotekaUse::kOpen ? QStringLiteral("Kartoteka")
                                             : QStringLiteral("Kartoteka - porovnat s osobou"));
  resize(700, 400);
  auto* label = new QLabel(QStringLiteral("Hladaj:"), this);
  Hladaj = Make<QLineEdit>(this, "Hladaj");
  label->setBuddy(Hladaj);
  Osoby = Make<QTableView>(this, "Osoby");
  // The model is a member, so it lives as long as the table that shows it.
  Osoby->setModel(&model_);
  Osoby->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Two persons are chosen for a comparison with Ctrl or Shift.
  Osoby->setSelectionMode(use_ == KartotekaUse::kOpen ? QAbstractItemView::ExtendedSelection
                                                      : QAbstractItemView::SingleSelection);
  Osoby->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Osoby->verticalHeader()->hide();
  Osoby->setWordWrap(false);
  Osoby->horizontalHeader()->setStretchLastSection(true);
  Dalsie = Make<QLabel>(this, "Dalsie");
  Dalsie->setText(
      QStringLiteral("Zobrazenych je prvych %1 osob; dalsie najdete pisanim.").arg(kPersonsListed));
  Dalsie->hide();
  auto* hint = Make<QLabel>(this, "Napoveda");
  hint->setText(QStringLiteral("Dve osoby na porovnanie vyberte s klavesom Ctrl alebo Shift."));
  hint->setVisible(use_ == KartotekaUse::kOpen);
  Otvor = MakeButton(this, "Otvor");
  Porovnaj = MakeButton(this, "Porovnaj");
  Zmaz = MakeButton(this, "Zmaz");
  Zavri = MakeButton(this, "Zavri");
  Otvor->setVisible(use_ == KartotekaUse::kOpen);

  auto* search = new QHBoxLayout;
  search->addWidget(label);
  search->addWidget(Hladaj);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Otvor);
  buttons->addWidget(Porovnaj);
  buttons->addWidget(Zmaz);
  buttons->addStretch();
  buttons->addWidget(Zavri);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(search);
  layout->addWidget(Osoby);
  layout->addWidget(Dalsie);
  layout->addWidget(hint);
  layout->addLayout(buttons);

  connect(Hladaj, &QLineEdit::textChanged, this, &KartotekaDialog::Search);
  connect(Osoby, &QTableView::doubleClicked, this, &KartotekaDialog::OpenChosen);
  connect(Otvor, &QPushButton::clicked, this, &KartotekaDialog::OpenChosen);
  connect(Porovnaj, &QPushButton::clicked, this, &KartotekaDialog::CompareChosen);
  // Connected after setModel, because setting a model gives the table a new selection model.
  connect(Osoby->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &KartotekaDialog::EnableButtons);
  connect(Zmaz, &QPushButton::clicked, this, &KartotekaDialog::RemoveChosen);
  connect(Zavri, &QPushButton::clicked, this, &QDialog::reject);
  Hladaj->installEventFilter(this);
  Osoby->installEventFilter(this);
  // Fills the list before the columns are sized, so that they fit its first rows.
  Search();
  // Sized once, by the rows a screen shows, never again as the list filters.
  Osoby->resizeColumnsToContents();
  Hladaj->setFocus();
}

void KartotekaDialog::Search() {
  try {
    // One more than the list shows tells whether there are more.
    std::vector<Person> found = persons_.Find(Hladaj->text().toStdString(), kPersonsListed + 1);
    Dalsie->setVisible(found.size() > kPersonsListed);
    // With a limit of 50, finding 51 shows Dalsie and keeps 50, while finding 30 hides it and
    // keeps all 30.
    found.resize(std::min(found.size(), kPersonsListed));
    model_.SetPersons(std::move(found));
  } catch (const RegisterError& error) {
    Dalsie->hide();
    model_.SetPersons({});
    // A failed search leaves an empty list rather than the old rows.
    showError_(QString::fromStdString(error.what()));
  }
  // Selecting the first row lets Enter open it at once.
  if (model_.rowCount() > 0) Osoby->selectRow(0);
  // A new list clears the choice without a word.
  EnableButtons();
}

// A button works on as many persons as it names; Enter presses the one that does.
void KartotekaDialog::EnableButtons() {
  const std::size_t chosen = ChosenRows().size();
  Otvor->setEnabled(chosen == 1);
  Zmaz->setEnabled(chosen == 1);
  // Comparing from the open use needs two chosen rows, while choosing the second person needs one,
  // and then Porovnaj is always the default.
  const std::size_t compared = use_ == KartotekaUse::kOpen ? 2 : 1;
  Porovnaj->setEnabled(chosen == compared);
  const bool comparing = use_ == KartotekaUse::kChooseSecond || chosen == 2;
  Porovnaj->setDefault(comparing);
  Otvor->setDefault(!comparing);
}

std::vector<int> KartotekaDialog::ChosenRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : Osoby->selectionModel()->selectedRows()) {
    rows.push_back(index.row());
  }
  // Sorted so that the first compared person is the upper one in the list, whatever order the rows
  // were clicked in.
  std::sort(rows.begin(), rows.end());
  return rows;
}

std::optional<int> KartotekaDialog::CurrentRow() const {
  const std::vector<int> rows = ChosenRows();
  if (rows.size() != 1) return std::nullopt;
  return rows.front();
}

void KartotekaDialog::OpenChosen() {
  const std::optional<int> row = CurrentRow();
  // Does nothing unless exactly one row is chosen.
  if (!row) return;
  chosen_ = model_.PersonAt(*row);
  accept();
}

void KartotekaDialog::CompareChosen() {
  if (use_ == KartotekaUse::kChooseSecond) {
    OpenChosen();
    return;
  }
  const std::vector<int> rows = ChosenRows();
  if (rows.size() != 2) return;
  compared_ = {model_.PersonAt(rows[0]), model_.PersonAt(rows[1])};
  accept();
}

void KartotekaDialog::RemoveChosen() {
  const std::optional<int> row = CurrentRow();
  // The question comes only when one row is chosen, and a "no" removes nothing.
  if (!row || !ask_(QStringLiteral("Zmazat osobu z kartoteky?"))) return;
  try {
    persons_.Remove(model_.PersonAt(*row).id);
  } catch (const RegisterError& error) {
    showError_(QString::fromStdString(error.what()));
  }
  // Refreshed even after a failed removal, so the list shows what the register now holds.
  Search();
  // Keeps the place in the list: removing row 4 of 5 leaves 4 rows and selects row 3.
  if (model_.rowCount() > 0) Osoby->selectRow(std::min(*row, model_.rowCount() - 1));
}

bool KartotekaDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (watched == Hladaj && MovesInList(key)) {
    QApplication::sendEvent(Osoby, event);
    // The key is consumed here so that the search field does not handle it as well.
    return true;
  }
  if (watched == Osoby && key == Qt::Key_Delete) {
    RemoveChosen();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace numchart
