#include <gtest/gtest.h>

#include "records/ScratchText.h"
#include "records/WorkBuffer.h"

namespace numchart {
namespace {

WorkBuffer BufferOf(std::string_view text) {
  WorkBuffer buffer;
  buffer.AppendText(text);
  return buffer;
}

TEST(WorkBufferTest, ReadNumberStopsOnTheFirstNonDigit) {
  WorkBuffer buffer = BufferOf("1968#");
  EXPECT_EQ(buffer.ReadNumber(), 1968);
  EXPECT_EQ(buffer.Cursor(), 4);
  EXPECT_EQ(buffer.ReadByte(), '#');

  WorkBuffer noDigit = BufferOf("#12");
  EXPECT_EQ(noDigit.ReadNumber(), 0);
  EXPECT_EQ(noDigit.Cursor(), 0);
}

TEST(WorkBufferTest, ReadNumberWrapsAroundLikeA32BitInteger) {
  EXPECT_EQ(BufferOf("4294967297").ReadNumber(), 1);
  EXPECT_EQ(BufferOf("2147483648").ReadNumber(), -2147483647 - 1);
  EXPECT_EQ(BufferOf("12345678901").ReadNumber(), -539222987);
}

TEST(WorkBufferTest, ReadTokenSplitsTheHeaderOnBlanks) {
  WorkBuffer buffer = BufferOf("# JAN NOVAK(sl.KRAL) #");
  EXPECT_EQ(buffer.ReadToken(), "#");
  EXPECT_EQ(buffer.ReadToken(), "JAN");
  EXPECT_EQ(buffer.ReadToken(), "NOVAK(sl.KRAL)");
  EXPECT_EQ(buffer.ReadToken(), "#");
  EXPECT_EQ(buffer.ReadToken(), "");
}

TEST(WorkBufferTest, BytesAbove127CountAsTokenCharacters) {
  WorkBuffer buffer = BufferOf(
      "\r\n \x8A"
      "TEFAN\x01X");
  EXPECT_EQ(buffer.ReadToken(), "\x8ATEFAN");
  EXPECT_EQ(buffer.ReadByte(), 1);
}

TEST(WorkBufferTest, ReadingStopsAtTheWriteEnd) {
  WorkBuffer buffer = BufferOf("ab");
  buffer.AppendText("c");
  EXPECT_FALSE(buffer.SkipTo('#'));
  EXPECT_EQ(buffer.Cursor(), 3);
  EXPECT_EQ(buffer.ReadByte(), WorkBuffer::kEnd);
  EXPECT_EQ(buffer.ReadNumber(), 0);
  EXPECT_EQ(buffer.ReadToken(), "");
  EXPECT_EQ(buffer.Cursor(), 3);

  buffer.SetCursor(0);
  EXPECT_TRUE(buffer.SkipTo('b'));
  EXPECT_EQ(buffer.ReadByte(), 'c');
}

TEST(WorkBufferTest, AppendingNeverMovesTheCursorAndClearResetsBoth) {
  WorkBuffer buffer = BufferOf("12");
  buffer.ReadByte();
  buffer.AppendText("34");
  EXPECT_EQ(buffer.Cursor(), 1);
  EXPECT_EQ(buffer.Length(), 4);
  buffer.CursorToEnd();
  EXPECT_EQ(buffer.Cursor(), 4);
  buffer.Clear();
  EXPECT_EQ(buffer.Length(), 0);
  EXPECT_EQ(buffer.Cursor(), 0);
}

TEST(ScratchTextTest, KeepDigitsAndDots) {
  const struct {
    const char* text;
    const char* kept;
  } cases[] = {{"7.3.1968", "7.3.1968"}, {"7a.3.19 68", "7.3.1968"}, {"..", ".."}, {"", ""}};
  for (const auto& c : cases) {
    ScratchText scratch;
    scratch.KeepDigitsAndDots(c.text);
    EXPECT_EQ(scratch.AsCharacters(), c.kept) << c.text;
  }
}

TEST(ScratchTextTest, CopyKeepsEveryByteAndRefusesToOverflow) {
  ScratchText scratch;
  scratch.CopyToScratch("");
  EXPECT_EQ(scratch.Count(), 0);
  scratch.CopyToScratch("A\x8A");
  EXPECT_EQ(scratch.Count(), 2);
  EXPECT_EQ(scratch.Entry(2), 0x8A);

  scratch.CopyToScratch(std::string(ScratchText::kCapacity, 'x'));
  EXPECT_EQ(scratch.Count(), ScratchText::kCapacity);
  EXPECT_THROW(scratch.CopyToScratch(std::string(ScratchText::kCapacity + 1, 'x')),
               ScratchOverflow);
}

TEST(ScratchTextTest, NumbersAreAppendedInDecimal) {
  ScratchText scratch;
  for (int value : {1, 15, -5}) scratch.Push(value);
  EXPECT_EQ(scratch.AsDecimals(), "115-5");
}

}  // namespace
}  // namespace numchart
