/*
 * Converts field texts typed as UTF-8 into the fields a run takes. Date fields must be digits only
 * and lose their leading zeros; every other text is converted to windows-1250, or refused naming
 * the character it cannot hold.
 */
#include "cli/FieldTexts.h"

#include "cli/CliErrors.h"
#include "records/Windows1250.h"
#include "run/FieldChecks.h"

namespace numchart {
namespace {

std::string DateField(const std::optional<std::string>& value, const char* fieldName) {
  // A field never focused gives an empty text. A focused but empty field passes the digit check
  // and becomes "0".
  if (!value) return "";
  if (value->find_first_not_of("0123456789") != std::string::npos) {
    throw UsageError(std::string(fieldName) + " berie iba cislice!");
  }
  return NormaliseDateText(*value);
}

std::string TextField(const std::string& utf8, const char* caption) {
  ConversionResult converted = Utf8ToWindows1250(utf8);
  if (!converted.ok) {
    throw RefusedInput(UnencodableCharacterMessage(converted.offending, caption));
  }
  return converted.text;
}

}  // namespace

std::string NormaliseDateText(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  // "007" gives "7", and both "000" and "" give "0".
  return first == std::string::npos ? "0" : digits.substr(first);
}

RunFields ToRunFields(const FieldTexts& texts, const DateFieldNames& names) {
  RunFields fields;
  fields.day = DateField(texts.day, names.day);
  fields.month = DateField(texts.month, names.month);
  fields.year = DateField(texts.year, names.year);
  // Each caption names its field in the message for a character windows-1250 cannot hold.
  fields.fullName = TextField(texts.name, "Meno a priezvisko");
  fields.birthSurname = TextField(texts.birthSurname, "Rodne priezvisko");
  fields.hour = TextField(texts.hour, "Hodina PCH");
  fields.place = TextField(texts.place, "Miesto narodenia");
  return fields;
}

}  // namespace numchart
