#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "records/FileError.h"
#include "records/WorkBuffer.h"

namespace numchart {

// Creates the file anew: whatever stands at the name is removed first and the file is made
// with O_EXCL and O_NOFOLLOW, so a planted link is never followed and a file that another
// name also points to is never truncated.
void WriteFreshFile(const std::filesystem::path& path, std::string_view bytes);

// The bytes of a text file up to its end; a byte 26 (Ctrl+Z) ends the file too.
std::string ReadTextFile(const std::filesystem::path& path);

// Removes the file; a file that is not there is no error.
void DeleteFile(const std::filesystem::path& path);

void SaveFile(const WorkBuffer& buffer, const std::filesystem::path& path);
void LoadFile(WorkBuffer& buffer, const std::filesystem::path& path);

// A text file opened for reading character by character.
class TextFileReader {
 public:
  static constexpr int kEnd = -1;

  explicit TextFileReader(const std::filesystem::path& path) : bytes_(ReadTextFile(path)) {}
  explicit TextFileReader(std::string bytes) : bytes_(std::move(bytes)) {}

  int ReadChar();  // kEnd at the end of the file
  bool AtEnd() const { return position_ >= bytes_.size(); }
  bool ReadTo(unsigned char c);  // reads until c has been read; false at the end

 private:
  std::string bytes_;
  std::size_t position_ = 0;
};

// Reads a decimal number; the character that ends it is consumed. 99 when the first
// character read is the last one of the file (or there is none).
std::int32_t ReadFileNumber(TextFileReader& file);

}  // namespace numchart
