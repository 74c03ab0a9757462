#include "window/PersonTableModel.h"

#include <array>
#include <functional>

namespace numchart {
namespace {

struct PersonColumn {
  const char* caption;
  std::function<std::string(const PersonEntry&)> text;
};

const std::array<PersonColumn, 5> kColumns{{
    {"Meno a priezvisko", [](const PersonEntry& e) { return e.texts.name; }},
    {"Datum narodenia",
     [](const PersonEntry& e) {
       return e.texts.day.value_or("") + "." + e.texts.month.value_or("") + "." +
              e.texts.year.value_or("");
     }},
    {"Rodne priezvisko", [](const PersonEntry& e) { return e.texts.birthSurname; }},
    {"Miesto", [](const PersonEntry& e) { return e.texts.place; }},
    {"Poznamka", [](const PersonEntry& e) { return e.note; }},
}};

}  // namespace

void PersonTableModel::SetPersons(std::vector<Person> persons) {
  beginResetModel();
  persons_ = std::move(persons);
  endResetModel();
}

int PersonTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(persons_.size());
}

int PersonTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(kColumns.size());
}

QVariant PersonTableModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const PersonColumn& column = kColumns.at(static_cast<std::size_t>(index.column()));
  return QString::fromStdString(column.text(PersonAt(index.row()).entry));
}

QVariant PersonTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  return QString::fromLatin1(kColumns.at(static_cast<std::size_t>(section)).caption);
}

}  // namespace numchart
