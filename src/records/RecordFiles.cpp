/*
 * Reads and writes the run's files with POSIX calls and turns every failure into a FileError. It
 * also offers TextFileReader, a cursor over a file read whole, from which ReadFileNumber parses
 * decimals.
 */
#include "records/RecordFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "records/Bytes.h"
#include "records/FileDescriptor.h"
#include "records/RunContext.h"

namespace numchart {
namespace {

constexpr char kEndOfTextFile = 26;

}  // namespace

void WriteFreshFile(const std::filesystem::path& path, std::string_view bytes) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowFileError(path, "vytvorit", errno);
  FileDescriptor fd(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (fd.get() < 0) ThrowFileError(path, "vytvorit", errno);
  std::size_t written = 0;
  // A write may store fewer bytes than asked. The loop resumes after the stored part, retries on
  // EINTR and reports a zero-byte write as ENOSPC.
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd.get(), bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ThrowFileError(path, "zapisat", n < 0 ? errno : ENOSPC);
    written += static_cast<std::size_t>(n);
  }
  if (fd.Close() != 0) ThrowFileError(path, "zapisat", errno);
}

std::string ReadTextFile(const std::filesystem::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (fd.get() < 0) ThrowFileError(path, "otvorit", errno);
  std::string bytes;
  char chunk[4096];
  for (;;) {
    const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowFileError(path, "citat", errno);
    if (n == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  // Everything from the first byte 26 on is dropped, so a file holding "ab", byte 26, "cd" reads
  // as "ab".
  if (const auto end = bytes.find(kEndOfTextFile); end != std::string::npos) bytes.resize(end);
  return bytes;
}

void DeleteFile(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowFileError(path, "zmazat", errno);
}

void SaveFile(const WorkBuffer& buffer, const std::filesystem::path& path) {
  WriteFreshFile(path, buffer.Bytes());
}

void LoadFile(WorkBuffer& buffer, const std::filesystem::path& path) {
  buffer.Assign(ReadTextFile(path));
}

int TextFileReader::ReadChar() {
  if (AtEnd()) return kEnd;
  // This returns the byte's unsigned value, 0 to 255, so it never equals kEnd.
  return ByteValue(bytes_[position_++]);
}

bool TextFileReader::ReadTo(unsigned char c) {
  for (int b = ReadChar(); b != kEnd; b = ReadChar()) {
    if (b == c) return true;
  }
  return false;
}

std::int32_t ReadFileNumber(TextFileReader& file) {
  int c = file.ReadChar();
  if (file.AtEnd()) return kNotGiven;
  std::uint32_t value = 0;
  // A first character that is no digit yields 0. Digits add up unsigned, so an overlong number
  // wraps. "29#" gives 29 and consumes the "#".
  while (IsDigit(c)) {
    value = value * 10u + static_cast<std::uint32_t>(c - '0');
    c = file.ReadChar();
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace numchart
