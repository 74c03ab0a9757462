#pragma once

#include <filesystem>
#include <string_view>

namespace numchart {

// Writes all the bytes to an open descriptor; 0, or the errno of the failure. A reader that has
// gone is EPIPE, never a SIGPIPE that ends the program: the signal is held for the writing
// thread while it writes, whatever the program's own setting.
int WriteAllTo(int fd, std::string_view bytes);

// Writes the bytes into a character device, FIFO or socket that stands at the path (or that a
// link there points at): opened, never created or replaced. A FIFO waits for its reader as the
// shell's redirection does. Throws FileError naming the path.
void WriteIntoStream(const std::filesystem::path& path, std::string_view bytes);

// Writes the bytes to the program's standard output (an option's "-") after what std::cout
// holds. Throws FileError when they cannot be written, a closed pipe included.
void WriteToStandardOutput(std::string_view bytes);

}  // namespace numchart
