#pragma once

#include <string>
#include <vector>

#include "register/Person.h"

namespace numchart {

// One line of --list-persons: the id, the columns of the batch file in their order and the
// note, tab-separated, each text LineEscaped (cli/LineEscaping.h).
std::string PersonLine(const Person& person);

// The persons as a batch file (CSV, a header naming the columns) with a note column after the
// fields', which the batch passes over.
std::string PersonsCsv(const std::vector<Person>& persons);

}  // namespace numchart
