/*
 * Tests BirthDataStep on a buffer holding only a header of the form "day.month.year#
 * NAME(sl.SURNAME) #". The step appends twelve records in fixed order, from "!" through "[",
 * reports each bad date part or hour through the hooks, and keeps the parsed date and a first-name
 * total in context.values for later steps. RunStep does this setup and returns the records after
 * the header, so each test compares plain record lists.
 */
#include <gtest/gtest.h>

#include "StreamTestSupport.h"
#include "numerology/BirthDataStep.h"

namespace numchart {
namespace {

using testing::ContextWithHeader;
using testing::RecordingHooks;
using testing::RecordsOf;

// hour defaults to kNotGiven, which the input checks accept without a message.
std::vector<std::string> RunStep(const std::string& header, std::int32_t hour = kNotGiven) {
  RunContext context = ContextWithHeader(header);
  context.values.hour = hour;
  RecordingHooks hooks;
  BirthDataStep(context, hooks);
  return RecordsOf(context.buffer.Bytes());
}

TEST(BirthDataStepTest, WorkedExamplesWriteEveryRecordInOrder) {
  EXPECT_EQ(RunStep("7.3.1968# JAN NOVAK(sl.KRAL) #"),
            (std::vector<std::string>{"!7(34)#", "@7#", "$1(1)#", "*8(7)#", "^8#", "&7(25)#",
                                      "<731968#", ">731968734#", "?115 56412:2913#",
                                      "+731968115 56412:2913#", "= 5-stvrtok-Jupiter #",
                                      "[ 7-Ryby(Zajac)-Neptun voda(-),drevo(-) #"}));
  EXPECT_EQ(RunStep("12.3.1975# EVA NOVAKOVA(sl.KRALOVA) #"),
            (std::vector<std::string>{"!1(28)#", "@3#", "$6(5)#", "*1(1)#", "^2#", "&3(39)#",
                                      "<1231975#", ">1231975128#", "?541 56412641:2913641#",
                                      "+1231975541 56412641:2913641#", "= 4-streda-Merkur #",
                                      "[ 7-Ryby(Zajac)-Neptun voda(-),drevo(-) #"}));
}

// Each case names one record by its place in the list: 0 is "!", 1 "@", 2 "$", 7 ">", 8 "?", 9
// "+". Spacing in the header matters, for example an extra space before "(sl." removes the space
// inside the "?" record.
TEST(BirthDataStepTest, SingleRecords) {
  const struct {
    const char* header;
    std::size_t index;
    const char* record;
  } cases[] = {
      {"1.1.2000# JAN NOVAK(sl.KRAL) #", 0, "!4#"},
      {"1.1.2000# JAN NOVAK(sl.KRAL) #", 7, ">1120004#"},
      {"29.9.1999# JAN NOVAK(sl.KRAL) #", 0, "!3(48)#"},
      {"29.9.1999# JAN NOVAK(sl.KRAL) #", 1, "@11#"},
      {"22.9.1999# JAN NOVAK(sl.KRAL) #", 1, "@22#"},
      {"19.9.1999# JAN NOVAK(sl.KRAL) #", 1, "@1#"},
      {"7.3.1968# JAN NOVAK(sl.) #", 8, "?115 56412:#"},
      {"7.3.1968# JAN NOVAK(sl.) #", 9, "+731968115 56412:#"},
      {"7.3.1968# JAN NOVAK (sl.KRAL) #", 8, "?11556412:2913#"},
      {"7.3.1968#  JAN(sl.KRAL) #", 8, "? 115:2913#"},
      {"7.3.1968#  JAN(sl.KRAL) #", 2, "$0(-5)#"},
      {"12.3.1975# EVA MARIA NOVAKOVA(sl.KRALOVA) #", 8, "?54141991 56412641:2913641#"},
      {"7.3.1968# \x8A"
       "TEFAN NOVAK(sl.KRAL) #",
       2, "$6(2)#"},
  };
  for (const auto& c : cases) {
    const auto records = RunStep(c.header);
    // ASSERT ends the whole test instead of indexing past the end of a short record list.
    ASSERT_GT(records.size(), c.index) << c.header;
    EXPECT_EQ(records[c.index], c.record) << c.header;
  }
}

// Messages come in the order month, day, hour, and any message brings exactly one quit request.
// The cases show that 31.4 and year 0 are accepted, that day 32 and hours 25 and 1430 are not, and
// that hours 0 and 24 are.
TEST(BirthDataStepTest, InputChecksReportInTheirOrderAndAskToEnd) {
  const struct {
    const char* date;
    std::int32_t hour;
    std::vector<std::string> messages;
  } cases[] = {
      {"0.13.1968", 25, {"Chybne zadany mesiac!", "Chybne zadany den!", "Chybne zadana hodina!"}},
      {"..", kNotGiven, {"Chybne zadany mesiac!", "Chybne zadany den!"}},
      {"32.1.1968", 24, {"Chybne zadany den!"}},
      {"31.4.1968", 0, {}},
      {"1.12.0", kNotGiven, {}},
      {"1.1.1968", 1430, {"Chybne zadana hodina!"}},
  };
  for (const auto& c : cases) {
    RunContext context = ContextWithHeader(std::string(c.date) + "# JAN NOVAK(sl.KRAL) #");
    context.values.hour = c.hour;
    RecordingHooks hooks;
    BirthDataStep(context, hooks);
    EXPECT_EQ(hooks.messages, c.messages) << c.date;
    EXPECT_EQ(hooks.quitRequests, c.messages.empty() ? 0 : 1) << c.date;
    // The records are written whatever the checks find.
    EXPECT_EQ(RecordsOf(context.buffer.Bytes())[9].front(), '+') << c.date;
  }
}

// Later steps read the birth date and the first-name total from values, not from the buffer.
TEST(BirthDataStepTest, TheDateIsKeptForLaterSteps) {
  RunContext context = ContextWithHeader("29.12.1975# EVA NOVAKOVA(sl.) #");
  RecordingHooks hooks;
  BirthDataStep(context, hooks);
  EXPECT_EQ(context.values.birthDay, 29);
  EXPECT_EQ(context.values.birthMonth, 12);
  EXPECT_EQ(context.values.birthYear, 1975);
  EXPECT_EQ(context.values.firstNameTotal, 1);
}

}  // namespace
}  // namespace numchart
