/*
 * Keeps the record stream as a growing byte string with one read cursor. Writers append with
 * AppendText or replace everything with Assign, and readers then take bytes, decimal numbers,
 * tokens or skips to a tag from the cursor. No read moves the cursor past Length, so at the write
 * end each reader stops and gives kEnd, 0, an empty token or false.
 */
#include "records/WorkBuffer.h"

#include "records/Bytes.h"

namespace numchart {

WorkBuffer::WorkBuffer() { bytes_.reserve(kMinimumCapacity); }

void WorkBuffer::Clear() {
  bytes_.clear();
  cursor_ = 0;
}

void WorkBuffer::AppendText(std::string_view text) { bytes_.append(text); }

// Unlike Clear followed by AppendText, this resets the cursor in the same step, so the next read
// starts at the first new byte.
void WorkBuffer::Assign(std::string_view bytes) {
  bytes_.assign(bytes);
  cursor_ = 0;
}

int WorkBuffer::PeekByte() const {
  if (cursor_ >= Length()) return kEnd;
  return static_cast<unsigned char>(bytes_[static_cast<std::size_t>(cursor_)]);
}

int WorkBuffer::ReadByte() {
  const int b = PeekByte();
  if (b != kEnd) ++cursor_;
  return b;
}

// Reads only the digits at the cursor, with no sign, and leaves the cursor on the first byte that
// is not a digit. "42x" gives 42 with the cursor on x, and no digit gives 0 without moving.
// "4294967296" wraps to 0.
std::int32_t WorkBuffer::ReadNumber() {
  // A number longer than 32 bits wraps around, as the stream format allows; unsigned
  // arithmetic keeps that wrap well defined.
  std::uint32_t value = 0;
  while (IsDigit(PeekByte())) {
    value = value * 10u + static_cast<std::uint32_t>(ReadByte() - '0');
  }
  return static_cast<std::int32_t>(value);
}

// Bytes at or below ' ' (space and control bytes) separate tokens. Bytes from 0x80 up count as
// token bytes, because PeekByte gives them unsigned.
std::string WorkBuffer::ReadToken() {
  while (PeekByte() != kEnd && PeekByte() <= ' ') ++cursor_;
  std::string token;
  while (PeekByte() > ' ') token.push_back(static_cast<char>(ReadByte()));
  return token;
}

// When the tag is missing, every remaining byte is consumed and the cursor ends at Length.
bool WorkBuffer::SkipTo(unsigned char tag) {
  for (int b = ReadByte(); b != kEnd; b = ReadByte()) {
    if (b == tag) return true;
  }
  return false;
}

void WorkBuffer::SetCursor(std::int32_t position) {
  // Clamps into 0..Length: -5 becomes 0 and Length+3 becomes Length.
  cursor_ = position < 0 ? 0 : (position > Length() ? Length() : position);
}

void WorkBuffer::CursorToEnd() { cursor_ = Length(); }

}  // namespace numchart
