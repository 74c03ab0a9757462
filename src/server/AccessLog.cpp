/*
 * Writes one line per answered request to standard error: the UTC time in ISO form, the client,
 * the method, the path, the status, the bytes and the milliseconds taken. Method and path are made
 * printable and cut to 200 bytes.
 */
#include "server/AccessLog.h"

#include <unistd.h>

#include <QDateTime>
#include <cstdio>
#include <string>

namespace numchart {
namespace {

constexpr std::size_t kLongestPath = 200;

std::string Printable(std::string_view text) {
  std::string out;
  for (char c : text.substr(0, kLongestPath)) {
    const auto byte = static_cast<unsigned char>(c);
    // Only bytes from '!' to '~' other than the backslash are kept. Space, control bytes,
    // backslash and bytes above 0x7F become \xNN, so a space is written as \x20. Escaping the
    // backslash keeps a literal "\x41" in a path distinct from an escaped byte.
    if (byte > ' ' && byte < 0x7F && c != '\\') {
      out += c;
    } else {
      // Four characters of \xNN plus the terminating zero.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    }
  }
  // The length of the uncut text decides, so "..." marks exactly the paths longer than 200 bytes.
  if (text.size() > kLongestPath) out += "...";
  return out;
}

}  // namespace

void LogRequest(std::string_view client, std::string_view method, std::string_view path, int status,
                std::size_t bytes, std::chrono::steady_clock::duration taken) {
  // The cast truncates, so 1.9 ms is logged as 1ms.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(taken).count();
  const std::string line = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString() +
                           " " + std::string(client) + " " + Printable(method) + " " +
                           Printable(path) + " " + std::to_string(status) + " " +
                           std::to_string(bytes) + " " + std::to_string(ms) + "ms\n";
  // One write a line, so that lines from several threads never interleave.
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
}

}  // namespace numchart
