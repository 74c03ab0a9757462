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

// The reader takes back what the step wrote, the "." record found past the "]" record.
TEST(LifePeriodsTest, ReadsBackItsRecords) {
  RunContext context =
      testing::ContextWithHeader("7.3.1968# JAN NOVAK #\r\n!7(34)#\r\n] 9-Opica,zem(+) #");
  context.values.birthDay = 7;
  context.values.birthMonth = 3;
  context.values.birthYear = 1968;
  LifePeriodsStep(context);
  const std::optional<LifePeriodRecords> read = ReadLifePeriods(context.buffer);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->firstPeriodEnd, 29);
  const std::vector<LifePeriodRecord> periods{{29, 10, 1}, {38, 31, 4}, {47, 5, 5}, {56, 27, 9}};
  EXPECT_EQ(read->periods, periods);
  std::vector<std::string> pinnacles;
  for (const LifePeriodRecord& period : read->periods) pinnacles.push_back(PinnacleText(period));
  EXPECT_EQ(pinnacles, (std::vector<std::string>{"1(10)", "4(31)", "5", "9(27)"}));
}

// Streams that did not come from a run: the records are searched for in order, a "." record
// before the "]" record is not the year of change, and a missing ":" record ends the periods.
TEST(LifePeriodsTest, ReadsWhatAStreamHolds) {
  const struct {
    const char* stream;
    std::optional<std::size_t> periods;
  } cases[] = {
      {"7.3.1968# A #\r\n.29#\r\n:29(10)1#", std::nullopt},
      {"7.3.1968# A #\r\n] x #\r\n:29(10)1#", std::nullopt},
      {"7.3.1968# A #\r\n] x #\r\n.29#", 0},
      {"7.3.1968# A #\r\n] x #\r\n.29#\r\n:29(10)1#\r\n:38(31)4#", 2},
      {"7.3.1968# A #\r\n] x #\r\n.29#\r\n:1(1)1#\r\n:2(2)2#\r\n:3(3)3#\r\n:4(4)4#\r\n:5(5)5#", 4},
  };
  for (const auto& c : cases) {
    WorkBuffer buffer;
    buffer.Assign(c.stream);
    const std::optional<LifePeriodRecords> read = ReadLifePeriods(buffer);
    ASSERT_EQ(read.has_value(), c.periods.has_value()) << c.stream;
    if (read) {
      EXPECT_EQ(read->periods.size(), *c.periods) << c.stream;
    }
  }
}

}  // namespace
}  // namespace numchart
