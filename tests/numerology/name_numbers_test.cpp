#include <gtest/gtest.h>

#include "StreamTestSupport.h"
#include "numerology/NameNumbers.h"

namespace numchart {
namespace {

using testing::ContextWithHeader;
using testing::RecordsOf;

TEST(NameNumbersTest, RecordsOfTheNameText) {
  const struct {
    const char* header;
    std::int32_t firstNameTotal;
    std::vector<std::string> records;
  } cases[] = {
      {"7.3.1968# JAN NOVAK(sl.KRAL) #", 7, {"*8(7)#", "^8#", "&7(25)#"}},
      {"# JAN KRAL #", 7, {"*2(7)#", "^2#", "&22(22)#"}},
      // Accented capitals count nowhere: of "ŠTEFAN" only T, E, F, A, N.
      {"# \x8ATEFAN KRAL #", 3, {"*9(3)#", "^7#", "&7(34)#"}},
      {"# -- 123 #", 4, {"*0(4)#", "^0#", "&0(0)#"}},
      // A "(" or "#" inside the name ends the scan there.
      {"# JA(N X #", 2, {"*1(2)#", "^1#", "&2(2)#"}},
  };
  for (const auto& c : cases) {
    RunContext context = ContextWithHeader(c.header);
    context.values.firstNameTotal = c.firstNameTotal;
    NameNumbers(context);
    EXPECT_EQ(RecordsOf(context.buffer.Bytes()), c.records) << c.header;
    // The cursor goes to the write end before the records are appended.
    EXPECT_EQ(context.buffer.Cursor(),
              static_cast<std::int32_t>(std::string_view(c.header).size()));
  }
}

TEST(NameNumbersTest, ATotalOf119IsNotAMaster) {
  // 119 = 13 x 9 (I) + 2 (B).
  RunContext context = ContextWithHeader("# " + std::string(13, 'I') + "B #");
  NameNumbers(context);
  EXPECT_EQ(RecordsOf(context.buffer.Bytes()).back(), "&2(119)#");
}

}  // namespace
}  // namespace numchart
