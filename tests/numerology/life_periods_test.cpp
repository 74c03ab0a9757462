#include <gtest/gtest.h>

#include "StreamTestSupport.h"
#include "numerology/LifePeriodsStep.h"

namespace numchart {
namespace {

TEST(LifePeriodsTest, YearOfChangeAndTheFourCycles) {
  const struct {
    const char* dateSumRecord;
    std::int32_t day, month, year;
    std::vector<std::string> records;
  } cases[] = {
      {"!1(28)#", 12, 3, 1975, {".35#", ":35(6)6#", ":44(25)7#", ":53(13)4#", ":62(25)7#"}},
      {"!6(42)#", 29, 12, 1999, {".30#", ":30(14)5#", ":39(39)3#", ":48(8)8#", ":57(31)4#"}},
      {"!1(37)#", 19, 10, 1988, {".35#", ":35(11)2#", ":44(36)9#", ":53(11)2#", ":62(27)9#"}},
      {"!7(34)#", 7, 3, 1968, {".29#", ":29(10)1#", ":38(31)4#", ":47(5)5#", ":56(27)9#"}},
  };
  for (const auto& c : cases) {
    RunContext context = testing::ContextWithHeader(std::string("header\r\n") + c.dateSumRecord);
    context.values.birthDay = c.day;
    context.values.birthMonth = c.month;
    context.values.birthYear = c.year;
    LifePeriodsStep(context);
    auto records = testing::RecordsOf(context.buffer.Bytes());
    records.erase(records.begin());
    EXPECT_EQ(records, c.records) << c.dateSumRecord;
  }
}

// Any 32-bit number may stand in the "!" record of a stream that did not come from a run;
// the ages wrap around as the stream's numbers do.
TEST(LifePeriodsTest, DateSumsAsLargeAsTheStreamHoldsWrapAround) {
  const struct {
    const char* dateSumRecord;
    std::vector<std::string> records;
  } cases[] = {
      {"!2147483648#",
       {".-2147483612#", ":-2147483612(0)0#", ":-2147483603(0)0#", ":-2147483594(0)0#",
        ":-2147483585(0)0#"}},
      {"!2147483696#",
       {".2147483636#", ":2147483636(0)0#", ":2147483645(0)0#", ":-2147483642(0)0#",
        ":-2147483633(0)0#"}},
  };
  for (const auto& c : cases) {
    RunContext context = testing::ContextWithHeader(std::string("header\r\n") + c.dateSumRecord);
    LifePeriodsStep(context);
    auto records = testing::RecordsOf(context.buffer.Bytes());
    records.erase(records.begin());
    EXPECT_EQ(records, c.records) << c.dateSumRecord;
  }
}

}  // namespace
}  // namespace numchart
