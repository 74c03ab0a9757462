#pragma once

#include <string>
#include <string_view>

namespace numchart {

// What the two engines write differently in the definitions of the register's tables.
struct SqlDialect {
  std::string_view ifNotExists;  // " IF NOT EXISTS" where another desk may have made it first
  std::string_view idType;       // never given twice: a removed person's id names nobody else
  std::string_view textType;
  std::string_view sortedTextType;  // compared byte by byte, as the list is read in its order
};

// "CREATE TABLE numchart_persons (id ..., day ..., ...);": the id, the seven fields in the
// order of the field table (a date never given is NULL) and the columns of the entry.
std::string PersonTableDdl(const SqlDialect& dialect);

// The index the list is read in order by: the folded texts, the name first.
std::string SearchIndexDdl(const SqlDialect& dialect);

}  // namespace numchart
