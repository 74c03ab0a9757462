#include "Cina/ChineseYearStep.h"

#include "Cina/ChineseYearText.h"
#include "Cina/NewYearTable.h"
#include "records/HeaderDate.h"
#include "records/RecordTags.h"
#include "records/Records.h"

namespace numchart {
namespace {

// Outside the table the Chinese year is counted from 22 January, and the dates from
// 22 January to 20 February, on which the real New Year may still be ahead, carry "?".
bool FromTwentySecondOfJanuary(const CinaDate& date) {
  return (date.month == 1 && date.day >= 22) || date.month > 1;
}

bool InUncertaintyWindow(const CinaDate& date) {
  return (date.month == 1 && date.day >= 22) || (date.month == 2 && date.day <= 20);
}

std::string ChineseYearByCalculation(const CinaDate& date) {
  const std::int64_t year =
      FromTwentySecondOfJanuary(date) ? date.year : std::int64_t{date.year} - 1;
  return ChineseYearText(year) + (InUncertaintyWindow(date) ? "?" : "");
}

}  // namespace

std::string ChineseYearRecordText(const CinaDate& date) {
  if (const auto year = ChineseYearFromTable(date.day, date.month, date.year)) {
    return ChineseYearText(*year);
  }
  return ChineseYearByCalculation(date);
}

void ChineseYearStep(RunContext& context) {
  WorkBuffer& buffer = context.buffer;
  const HeaderDate header = ReadHeaderDate(buffer);
  const CinaDate date{header.day, header.month, header.year};
  buffer.AppendText(kRecordBreak + SpacedRecord(tag::kChineseYear, ChineseYearRecordText(date)));
}

}  // namespace numchart
