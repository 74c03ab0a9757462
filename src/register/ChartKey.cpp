#include "register/ChartKey.h"

#include "records/Windows1250.h"
#include "run/FieldTexts.h"

namespace numchart {
namespace {

// Each text with its length in front, so no text can run into the next: "4:JANO". A date never
// given is "-".
std::string KeyPart(const FieldTexts& texts, const FieldRow& field) {
  if (!IsGiven(texts, field)) return "-";
  const std::string text = TextOf(texts, field);
  const std::string part =
      field.kind == FieldKind::kDate ? NormaliseDateText(text) : UpperCaseAsciiLetters(text);
  return std::to_string(part.size()) + ":" + part;
}

}  // namespace

std::string ChartKey(const FieldTexts& texts) {
  std::string key;
  for (std::size_t i = 0; i < kPersonFieldCount; ++i) key += KeyPart(texts, kFields[i]);
  return key;
}

}  // namespace numchart
