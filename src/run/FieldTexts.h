#pragma once

#include <string>

#include "run/FieldTable.h"
#include "run/RunFields.h"

namespace numchart {

// How a message names a field that holds more than digits: by its option on the command
// line, its column in a batch file, or its caption.
enum class FieldNaming { kOption, kColumn, kCaption };

// Leading zeros dropped and an empty text made "0", as on leaving a date field. The text
// holds digits only.
std::string NormaliseDateText(const std::string& digits);

// The fields as a run takes them: date texts normalised as on leaving their field, every
// text in windows-1250. Throws MalformedField for a date that is not digits only and
// RefusedInput naming a character windows-1250 cannot hold.
RunFields ToRunFields(const FieldTexts& texts, FieldNaming naming);

}  // namespace numchart
