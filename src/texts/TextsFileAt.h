#pragma once

#include <filesystem>

#include "texts/TextsFile.h"

namespace numchart {

// The texts file at the path, read as ReadTextsFile reads it. Reading stops once past
// kMaxTextsFileBytes, so a huge or endless file costs no more than that before it is refused.
// Throws FileError naming the file when it is missing, unreadable or a folder.
TextsFileReading ReadTextsFileAt(const std::filesystem::path& path);

}  // namespace numchart
