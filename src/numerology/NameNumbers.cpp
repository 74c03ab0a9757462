#include "numerology/NameNumbers.h"

#include "numerology/LetterValue.h"
#include "numerology/Reductions.h"
#include "records/Bytes.h"
#include "records/Records.h"

namespace numchart {

void NameNumbers(RunContext& context) {
  WorkBuffer& buffer = context.buffer;
  buffer.SetCursor(0);
  buffer.SkipTo('#');
  std::int32_t consonants = 0, vowels = 0, total = 0;
  for (int c = buffer.ReadByte(); c != '#' && c != '(' && c != WorkBuffer::kEnd;
       c = buffer.ReadByte()) {
    if (!IsAsciiLetter(c)) continue;
    const std::int32_t value = LetterValue(c);
    (IsVowel(c) ? vowels : consonants) += value;
    total += value;
  }
  const std::int32_t rawTotal = total;
  buffer.CursorToEnd();
  buffer.AppendText(kRecordBreak + "*" + Decimal(ReduceKeepMasters(consonants)) + "(" +
                    Decimal(context.values.firstNameTotal) + ")#" + kRecordBreak + "^" +
                    Decimal(ReduceKeepMasters(vowels)) + "#" + kRecordBreak + "&" +
                    Decimal(ReduceKeepMasters(total)) + "(" + Decimal(rawTotal) + ")#");
}

}  // namespace numchart
