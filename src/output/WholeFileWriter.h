#pragma once

#include <filesystem>
#include <string_view>

#include "records/FileError.h"

namespace numchart {

// A file that the never-replace mode found at the target; nothing was written.
class TargetExistsError : public FileError {
 public:
  using FileError::FileError;
};

struct WholeFileOptions {
  bool replaceExisting = true;
  // The batch syncs its directory once, after all its files.
  bool syncDirectory = true;
};

// Writes every file the program hands out, by what stands at the target:
// - nothing or a regular file: the bytes go to a hidden temporary file beside the target,
//   reach the disk, and only then take the target's name by a rename, so the target is the
//   old file or the whole new one, never a part. On any failure the old file stays as it was
//   and the temporary file is removed. The new file gets the permissions a plainly created
//   file would.
// - a character device, FIFO or socket (/dev/null, a pipe): written into as a stream, never
//   created or renamed over.
// - a link: followed; what it points at is written by the rules above, and the link stays.
// - a folder: refused.
// Without replaceExisting nothing that stands at the target is touched (TargetExistsError).
// Throws FileError naming the target.
void WriteWholeFile(const std::filesystem::path& target, std::string_view bytes,
                    const WholeFileOptions& options = {});

}  // namespace numchart
