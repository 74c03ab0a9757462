#include <gtest/gtest.h>

#include "records/HeaderDate.h"

namespace numchart {
namespace {

struct HeaderCase {
  std::string_view header;
  std::int32_t day, month, year;
  std::int32_t cursorAfter;
};

// The reading starts at 0 wherever the cursor stood, so every case starts it at the end.
TEST(HeaderDateTest, ReadsTheDateThatOpensTheHeader) {
  const HeaderCase cases[] = {
      {"7.3.1968# JAN NOVAK(sl.KRAL) #", 7, 3, 1968, 8},
      {"31.12.2050#", 31, 12, 2050, 10},
      {"0.0.0#", 0, 0, 0, 5},
      {".3.1968#", 0, 3, 1968, 7},  // a day field left empty
      // A day that is no number reads as 0, and its byte is taken for the separator.
      {"x.3.1968#", 0, 0, 3, 3},
      {"", 0, 0, 0, 0},
  };
  for (const HeaderCase& c : cases) {
    WorkBuffer buffer;
    buffer.AppendText(c.header);
    buffer.CursorToEnd();
    const HeaderDate date = ReadHeaderDate(buffer);
    EXPECT_EQ(date.day, c.day) << c.header;
    EXPECT_EQ(date.month, c.month) << c.header;
    EXPECT_EQ(date.year, c.year) << c.header;
    EXPECT_EQ(buffer.Cursor(), c.cursorAfter) << c.header;
  }
}

}  // namespace
}  // namespace numchart
