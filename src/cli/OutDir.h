#pragma once

#include <filesystem>

namespace numchart {

// Makes the directory charts go to when it is missing, and tries a file of its own in it
// before any chart is drawn. Throws FileError.
void PrepareOutDir(const std::filesystem::path& directory);

// Makes the names of every chart written into the directory survive a crash; each file's
// own content is already on disk when its name appears. Throws FileError.
void SyncOutDir(const std::filesystem::path& directory);

}  // namespace numchart
