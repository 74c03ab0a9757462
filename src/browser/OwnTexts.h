#pragma once

#include <string>
#include <string_view>

#include "texts/TextLibrary.h"

namespace numchart {

// The practitioner's own texts read from a texts file's bytes into the library, checked as
// numchart-cli --import-texts checks a file. Returns "" when they were taken, else the message
// refusing the file (named by its name), the library left as it was.
std::string TakeOwnTexts(std::string_view fileName, std::string_view bytes, TextLibrary& library);

}  // namespace numchart
