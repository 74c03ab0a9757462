#pragma once

#include <string>

#include "texts/TextMatching.h"

namespace numchart {

// The heading of a text, the same in the report, on the result page and in the window: its
// key's name, the forecast's year in brackets, then the value it explains, "(prazdne)" for
// an empty one: "Prognoza - rocna vibracia (2033): 9" as the window writes it,
// "2. mriežka, číslo 2: (prázdne)" as a client's document does. A text on one number of
// Saturn's cross names it: "Saturnov kríž: 20,8,6 – číslo 2".
std::string InterpretationHeading(const Interpretation& interpretation,
                                  Wording wording = Wording::kChart);

}  // namespace numchart
