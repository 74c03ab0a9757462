/*
 * Reads and writes a field's text through the table's member pointers, so that date fields hold an
 * optional text and the other fields a plain one.
 */
#include "run/FieldTable.h"

#include <type_traits>

namespace numchart {

std::string TooLongMessage(const FieldRow& field) {
  return std::string(field.lengthName) + " ma najviac " + std::to_string(field.maxLength) +
         (TakesDigitsOnly(field) ? " cislice!" : " znakov!");
}

std::string TextOf(const FieldTexts& texts, const FieldRow& field) {
  return std::visit(
      [&](auto member) -> std::string {
        using Member = decltype(member);
        // A plain string is returned as it stands; a date field never set gives an empty text.
        if constexpr (std::is_same_v<Member, std::string FieldTexts::*>) {
          return texts.*member;
        } else {
          return (texts.*member).value_or("");
        }
      },
      field.text);
}

bool IsGiven(const FieldTexts& texts, const FieldRow& field) {
  const auto* date = std::get_if<std::optional<std::string> FieldTexts::*>(&field.text);
  // Every field that is not a date counts as given.
  return !date || (texts.**date).has_value();
}

void SetText(FieldTexts& texts, const FieldRow& field, std::string text) {
  std::visit([&](auto member) { texts.*member = std::move(text); }, field.text);
}

}  // namespace numchart
