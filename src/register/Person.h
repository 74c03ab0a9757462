#pragma once

#include <cstdint>
#include <string>

#include "run/FieldTable.h"

namespace numchart {

// A person as the user typed them: the seven fields of a person (UTF-8, before any
// upper-casing; the year of the chart is no part of a person) and a note.
struct PersonEntry {
  FieldTexts texts;
  std::string note;
};

// A person kept in the register.
struct Person {
  std::int64_t id = 0;
  PersonEntry entry;
  std::string storedAt;   // UTC, ISO 8601
  std::string changedAt;  // UTC, ISO 8601
};

}  // namespace numchart
