#pragma once

#include <string>

#include "texts/TextMatching.h"

namespace numchart {

// The heading of a text, the same in the report, on the result page and in the window: its
// key's caption, the forecast's year in brackets, then the value it explains, "(prazdne)" for
// an empty one: "Prognoza - rocna vibracia (2033): 9", "2. mriezka, cislo 2: (prazdne)".
std::string InterpretationHeading(const Interpretation& interpretation);

}  // namespace numchart
