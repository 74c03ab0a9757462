#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "register/Person.h"

namespace numchart {

// The persons of the register as the dialog lists them: their texts as typed.
class PersonTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  void SetPersons(std::vector<Person> persons);
  const Person& PersonAt(int row) const { return persons_.at(static_cast<std::size_t>(row)); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<Person> persons_;
};

}  // namespace numchart
