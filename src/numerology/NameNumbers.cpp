/*
 * Sums the letter values of the name text and appends three records: the consonant sum reduced
 * with masters kept and followed by the first name's total in brackets, the vowel sum reduced, and
 * the letter total reduced and followed by its raw sum. The scan starts just past the first end
 * tag of the stream, and the records go at its end.
 */
#include "numerology/NameNumbers.h"

#include "numerology/LetterValue.h"
#include "numerology/Reductions.h"
#include "records/Bytes.h"
#include "records/RecordTags.h"
#include "records/Records.h"

namespace numchart {

void NameNumbers(RunContext& context) {
  WorkBuffer& buffer = context.buffer;
  // SkipTo searches from the cursor, so it must start at 0 for the first end tag to be found; the
  // name follows that tag.
  buffer.SetCursor(0);
  buffer.SkipTo(tag::kEnd);
  std::int32_t consonants = 0, vowels = 0, total = 0;
  // The scan stops at the next end tag, at a raw-open tag or at the end of the buffer, whichever
  // comes first.
  for (int c = buffer.ReadByte(); c != tag::kEnd && c != tag::kRawOpen && c != WorkBuffer::kEnd;
       c = buffer.ReadByte()) {
    // Blanks and any other non-letters are passed over without adding to any sum.
    if (!IsAsciiLetter(c)) continue;
    const std::int32_t value = LetterValue(c);
    (IsVowel(c) ? vowels : consonants) += value;
    total += value;
  }
  const std::int32_t rawTotal = total;
  // The records are appended at the end of the stream, not where the scan stopped.
  buffer.CursorToEnd();
  buffer.AppendText(kRecordBreak + tag::kSelfRealisation + Decimal(ReduceKeepMasters(consonants)) +
                    tag::kRawOpen + Decimal(context.values.firstNameTotal) + tag::kRawClose +
                    tag::kEnd + kRecordBreak + tag::kIntimateNumber +
                    Decimal(ReduceKeepMasters(vowels)) + tag::kEnd + kRecordBreak +
                    tag::kCompensatingNumber + Decimal(ReduceKeepMasters(total)) + tag::kRawOpen +
                    Decimal(rawTotal) + tag::kRawClose + tag::kEnd);
}

}  // namespace numchart
