/*
 * Helpers for the numerology step tests: a context whose buffer starts with a header, a splitter
 * of the buffer into records, and hooks that only note messages and quit requests.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/RunContext.h"
#include "records/RunHooks.h"

namespace numchart::testing {

// The records of a stream after the header, without their CR LF.
inline std::vector<std::string> RecordsOf(std::string_view stream) {
  std::vector<std::string> records;
  // Scanning starts at the first CR LF, so the header is skipped and text after the last CR LF
  // becomes the final record; with no CR LF the result is empty.
  std::size_t at = stream.find("\r\n");
  while (at != std::string_view::npos) {
    const std::size_t next = stream.find("\r\n", at + 2);
    records.emplace_back(
        stream.substr(at + 2, next == std::string_view::npos ? next : next - at - 2));
    at = next;
  }
  return records;
}

inline RunContext ContextWithHeader(std::string_view header) {
  RunContext context;
  context.buffer.AppendText(header);
  return context;
}

struct RecordingHooks : RunHooks {
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void RequestQuit() override { ++quitRequests; }
  std::vector<std::string> messages;
  int quitRequests = 0;
};

}  // namespace numchart::testing
