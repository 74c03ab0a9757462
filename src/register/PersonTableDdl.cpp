/*
 * Builds the CREATE statements of the person table and its search index from the field table, the
 * entry columns and an engine's SqlDialect, so both engines share one column list.
 */
#include "register/PersonTableDdl.h"

#include <variant>

#include "register/PersonColumns.h"
#include "run/FieldTable.h"

namespace numchart {
namespace {

// A date field never focused has no text at all: its column holds NULL.
bool MayBeMissing(const FieldRow& field) {
  // True only when the field's text member is an optional string, the kind a date never focused
  // leaves empty.
  return std::holds_alternative<std::optional<std::string> FieldTexts::*>(field.text);
}

// Every column starts with a comma because the id column always comes first in the list.
std::string ColumnDdl(std::string_view name, std::string_view type, std::string_view constraints) {
  return ", " + std::string(name) + " " + std::string(type) + std::string(constraints);
}

}  // namespace

std::string PersonTableDdl(const SqlDialect& dialect) {
  std::string ddl = "CREATE TABLE" + std::string(dialect.ifNotExists) + " " +
                    std::string(kPersonTable) + " (id " + std::string(dialect.idType);
  for (std::size_t i = 0; i < kPersonFieldCount; ++i) {
    ddl += ColumnDdl(kFields[i].key, dialect.textType, MayBeMissing(kFields[i]) ? "" : " NOT NULL");
  }
  for (const EntryColumn& column : kEntryColumns) {
    ddl += ColumnDdl(column.name,
                     column.name == kSearchColumn ? dialect.sortedTextType : dialect.textType,
                     column.unique ? " NOT NULL UNIQUE" : " NOT NULL");
  }
  return ddl + ");";
}

std::string SearchIndexDdl(const SqlDialect& dialect) {
  const std::string table(kPersonTable);
  return "CREATE INDEX" + std::string(dialect.ifNotExists) + " " + table + "_by_search ON " +
         table + " (" + std::string(kSearchColumn) + ");";
}

}  // namespace numchart
