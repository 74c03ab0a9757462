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

QPushButton* MakeButton(QWidget* parent, const char* name) {
  auto* button = Make<QPushButton>(parent, name);
  button->setText(QString::fromLatin1(name));
  return button;
}

// Keys typed into the search field that move through the list instead.
bool MovesInList(int key) {
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
         key == Qt::Key_PageDown;
}

}  // namespace

KartotekaDialog::KartotekaDialog(PersonRegister& persons, Asker ask, ErrorSink showError,
                                 QWidget* parent)
    : QDialog(parent), persons_(persons), ask_(std::move(ask)), showError_(std::move(showError)) {
  setObjectName(QStringLiteral("KartotekaDialog"));
  setWindowTitle(QStringLiteral("Kartoteka"));
  resize(700, 400);
  auto* label = new QLabel(QStringLiteral("Hladaj:"), this);
  Hladaj = Make<QLineEdit>(this, "Hladaj");
  label->setBuddy(Hladaj);
  Osoby = Make<QTableView>(this, "Osoby");
  Osoby->setModel(&model_);
  Osoby->setSelectionBehavior(QAbstractItemView::SelectRows);
  Osoby->setSelectionMode(QAbstractItemView::SingleSelection);
  Osoby->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Osoby->verticalHeader()->hide();
  Osoby->setWordWrap(false);
  Osoby->horizontalHeader()->setStretchLastSection(true);
  Dalsie = Make<QLabel>(this, "Dalsie");
  Dalsie->setText(
      QStringLiteral("Zobrazenych je prvych %1 osob; dalsie najdete pisanim.").arg(kPersonsListed));
  Dalsie->hide();
  Otvor = MakeButton(this, "Otvor");
  Zmaz = MakeButton(this, "Zmaz");
  Zavri = MakeButton(this, "Zavri");
  Otvor->setDefault(true);

  auto* search = new QHBoxLayout;
  search->addWidget(label);
  search->addWidget(Hladaj);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Otvor);
  buttons->addWidget(Zmaz);
  buttons->addStretch();
  buttons->addWidget(Zavri);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(search);
  layout->addWidget(Osoby);
  layout->addWidget(Dalsie);
  layout->addLayout(buttons);

  connect(Hladaj, &QLineEdit::textChanged, this, &KartotekaDialog::Search);
  connect(Osoby, &QTableView::doubleClicked, this, &KartotekaDialog::OpenChosen);
  connect(Otvor, &QPushButton::clicked, this, &KartotekaDialog::OpenChosen);
  connect(Zmaz, &QPushButton::clicked, this, &KartotekaDialog::RemoveChosen);
  connect(Zavri, &QPushButton::clicked, this, &QDialog::reject);
  Hladaj->installEventFilter(this);
  Osoby->installEventFilter(this);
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
    found.resize(std::min(found.size(), kPersonsListed));
    model_.SetPersons(std::move(found));
  } catch (const RegisterError& error) {
    Dalsie->hide();
    model_.SetPersons({});
    showError_(QString::fromStdString(error.what()));
  }
  if (model_.rowCount() > 0) Osoby->selectRow(0);
}

std::optional<int> KartotekaDialog::CurrentRow() const {
  const QModelIndexList rows = Osoby->selectionModel()->selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  return rows.first().row();
}

void KartotekaDialog::OpenChosen() {
  const std::optional<int> row = CurrentRow();
  if (!row) return;
  chosen_ = model_.PersonAt(*row);
  accept();
}

void KartotekaDialog::RemoveChosen() {
  const std::optional<int> row = CurrentRow();
  if (!row || !ask_(QStringLiteral("Zmazat osobu z kartoteky?"))) return;
  try {
    persons_.Remove(model_.PersonAt(*row).id);
  } catch (const RegisterError& error) {
    showError_(QString::fromStdString(error.what()));
  }
  Search();
  if (model_.rowCount() > 0) Osoby->selectRow(std::min(*row, model_.rowCount() - 1));
}

bool KartotekaDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (watched == Hladaj && MovesInList(key)) {
    QApplication::sendEvent(Osoby, event);
    return true;
  }
  if (watched == Osoby && key == Qt::Key_Delete) {
    RemoveChosen();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace numchart
