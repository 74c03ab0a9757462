/*
 * Shows the found persons as a five-column table with one row per person. kColumns pairs each
 * column's caption with the function that turns a person's entry into text, and both data and
 * headerData index it by column number. SetPersons replaces the whole list inside a model reset,
 * which makes any views reread it.
 */
#include "window/PersonTableModel.h"

#include <array>
#include <functional>
#include <string_view>

#include "run/FieldTable.h"

namespace numchart {
namespace {

struct PersonColumn {
  std::string_view caption;
  std::function<std::string(const PersonEntry&)> text;
};

PersonColumn FieldColumn(std::string_view key) {
  const FieldRow& field = FieldOf(key);
  // The lambda holds the field row by reference, so that row must outlive kColumns.
  return {field.listCaption, [&field](const PersonEntry& e) { return TextOf(e.texts, field); }};
}

std::string DateOfBirth(const PersonEntry& e) {
  // Missing parts stay empty between the dots: day 3, no month and year 1980 give "3..1980".
  return e.texts.day.value_or("") + "." + e.texts.month.value_or("") + "." +
         e.texts.year.value_or("");
}

const std::array<PersonColumn, 5> kColumns{{
    FieldColumn("name"),
    {"Datum narodenia", DateOfBirth},
    FieldColumn("birth_surname"),
    FieldColumn("place"),
    {"Poznamka", [](const PersonEntry& e) { return e.note; }},
}};

}  // namespace

void PersonTableModel::SetPersons(std::vector<Person> persons) {
  beginResetModel();
  persons_ = std::move(persons);
  endResetModel();
}

int PersonTableModel::rowCount(const QModelIndex& parent) const {
  // A flat table, in which only the invisible root has rows.
  return parent.isValid() ? 0 : static_cast<int>(persons_.size());
}

int PersonTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(kColumns.size());
}

QVariant PersonTableModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  // at() throws for a column outside the five.
  const PersonColumn& column = kColumns.at(static_cast<std::size_t>(index.column()));
  return QString::fromStdString(column.text(PersonAt(index.row()).entry));
}

QVariant PersonTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  const std::string_view caption = kColumns.at(static_cast<std::size_t>(section)).caption;
  return QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size()));
}

}  // namespace numchart
