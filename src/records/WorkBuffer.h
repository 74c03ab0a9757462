#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace numchart {

// The record stream of a run: bytes written at the write end, read from a cursor.
// Reading never goes past the write end: a scan that meets it before its tag stops there.
class WorkBuffer {
 public:
  static constexpr std::size_t kMinimumCapacity = 5000;
  static constexpr int kEnd = -1;  // what ReadByte gives at the write end

  WorkBuffer();

  void Clear();
  void AppendText(std::string_view text);
  void Assign(std::string_view bytes);  // replaces the stream, cursor at 0

  int ReadByte();  // 0 to 255, or kEnd without moving the cursor
  std::int32_t ReadNumber();
  std::string ReadToken();
  bool SkipTo(unsigned char tag);  // reads up to and including the tag; false at the write end

  void SetCursor(std::int32_t position);
  void CursorToEnd();

  std::int32_t Length() const { return static_cast<std::int32_t>(bytes_.size()); }
  std::int32_t Cursor() const { return cursor_; }
  std::string_view Bytes() const { return bytes_; }

 private:
  int PeekByte() const;

  std::string bytes_;
  std::int32_t cursor_ = 0;
};

}  // namespace numchart
