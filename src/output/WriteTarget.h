#pragma once

#include <filesystem>

namespace numchart {

// How a file the user named is written, by what stands at its path.
enum class WriteTargetKind {
  kNewOrRegular,  // nothing or a regular file: a temporary file beside it, then a rename
  kStream,        // a character device, FIFO or socket: written into, never created or replaced
  kFolder,        // refused
};

struct WriteTarget {
  WriteTargetKind kind = WriteTargetKind::kNewOrRegular;
  // Where the kind applies: for a link the user named, what it points at (a regular file is
  // then replaced in its own folder and the link kept); for a stream, the path as named, which
  // opening follows (a link such as /dev/stdout points at "pipe:[...]", not at a path).
  std::filesystem::path path;
};

// Looks at what stands at the path, following the links the user named. Throws FileError for a
// path that cannot be looked at (a missing folder on the way, a loop of links).
WriteTarget WriteTargetAt(const std::filesystem::path& named);

}  // namespace numchart
