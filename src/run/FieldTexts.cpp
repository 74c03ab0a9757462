/*
 * Turns the texts of the field table into the fields a run takes, writing one RunFields member per
 * row of kFields through the row's runText member pointer. Date rows must hold digits only and
 * lose their leading zeros, and every other row is converted from UTF-8 to windows-1250. A failure
 * throws, naming the field by option, column or caption as the caller chooses.
 */
#include "run/FieldTexts.h"

#include "records/Windows1250.h"
#include "run/FieldChecks.h"
#include "run/FieldErrors.h"

namespace numchart {
namespace {

std::string NameOf(const FieldRow& field, FieldNaming naming) {
  switch (naming) {
    case FieldNaming::kOption:
      return "Volba " + std::string(field.cliOption);
    case FieldNaming::kColumn:
      return "Stlpec " + std::string(field.key);
    case FieldNaming::kCaption:
      break;
  }
  return std::string(field.caption);
}

std::string DateText(const FieldTexts& texts, const FieldRow& field, FieldNaming naming) {
  // A date field that was never given yields an empty text, not the "0" that NormaliseDateText
  // makes of an empty one.
  if (!IsGiven(texts, field)) return "";
  const std::string text = TextOf(texts, field);
  if (text.find_first_not_of("0123456789") != std::string::npos) {
    throw MalformedField(NameOf(field, naming) + " berie iba cislice!");
  }
  return NormaliseDateText(text);
}

std::string Windows1250Text(const std::string& utf8, const FieldRow& field) {
  ConversionResult converted = Utf8ToWindows1250(utf8);
  if (!converted.ok) {
    throw RefusedInput(UnencodableCharacterMessage(converted.offending, field.caption));
  }
  return converted.text;
}

}  // namespace

std::string NormaliseDateText(const std::string& digits) {
  // Example: "007" becomes "7", while "000" and "" have no non-zero character and become "0".
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

RunFields ToRunFields(const FieldTexts& texts, FieldNaming naming) {
  RunFields fields;
  for (const FieldRow& field : kFields) {
    fields.*field.runText = field.kind == FieldKind::kDate
                                ? DateText(texts, field, naming)
                                : Windows1250Text(TextOf(texts, field), field);
  }
  return fields;
}

}  // namespace numchart
