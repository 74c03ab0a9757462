/*
 * Reads a chart request from a URL-encoded form. It decodes the form, fills the field texts from
 * the keys of the field table and the second person's texts from theirs, and takes the answer
 * format and an optional pinned day.
 */
#include "server/ChartRequest.h"

#include <QDate>
#include <QString>

#include "server/FormDecoding.h"

namespace numchart {
namespace {

std::optional<std::string> ValueOf(const DecodedForm& form, std::string_view key) {
  const auto found = form.values.find(key);
  if (found == form.values.end()) return std::nullopt;
  return found->second;
}

bool IsIsoDate(const std::string& text) {
  // Qt's parse decides whether the date is valid, and the length of ten additionally demands the
  // full YYYY-MM-DD shape.
  return QDate::fromString(QString::fromStdString(text), Qt::ISODate).isValid() &&
         text.size() == 10;
}

}  // namespace

ChartRequestReading ReadChartRequest(std::string_view encoded) {
  const DecodedForm form = DecodeForm(encoded);
  // A form that cannot be decoded gives no request, only the decoder's message.
  if (form.problem) return {std::nullopt, *form.problem};
  ChartRequest request;
  // A date key left out stays a field never focused; any other key left out is empty.
  for (const FieldRow& field : kFields) {
    if (auto value = ValueOf(form, field.key)) SetText(request.texts, field, std::move(*value));
  }
  // The lambda holds the form by reference, so it is only valid during this call.
  request.partner = PartnerTexts([&form](const std::string& key) { return ValueOf(form, key); });
  // The format is not checked here; any value given is kept, and a missing one becomes "html".
  request.format = ValueOf(form, "format").value_or(std::string(kHtmlFormat));
  request.today = ValueOf(form, "today").value_or("");
  if (!request.today.empty() && !IsIsoDate(request.today)) {
    return {std::nullopt, "Dátum today má tvar YYYY-MM-DD!"};
  }
  return {request, ""};
}

FieldTexts PartnerTexts(const ChartRequest& request) {
  FieldTexts partner = request.partner.value_or(FieldTexts());
  // Whatever year of the chart the second person typed is replaced by the first person's.
  partner.forecastYear = request.texts.forecastYear;
  return partner;
}

}  // namespace numchart
