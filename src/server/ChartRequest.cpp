#include "server/ChartRequest.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QUrl>
#include <array>

#include "server/FormDecoding.h"

namespace numchart {
namespace {

std::optional<std::string> ValueOf(const DecodedForm& form, std::string_view key) {
  const auto found = form.values.find(key);
  if (found == form.values.end()) return std::nullopt;
  return found->second;
}

void AppendPair(std::string& query, std::string_view key, const std::string& value) {
  if (!query.empty()) query += '&';
  const QByteArray encoded = QUrl::toPercentEncoding(
      QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
  query.append(key).append("=").append(encoded.constData(),
                                       static_cast<std::size_t>(encoded.size()));
}

std::string FieldsQuery(const FieldTexts& texts) {
  std::string query;
  for (const FieldSpec& field : kFields) {
    if (IsGiven(texts, field)) AppendPair(query, field.key, TextOf(texts, field));
  }
  return query;
}

bool IsIsoDate(const std::string& text) {
  return QDate::fromString(QString::fromStdString(text), Qt::ISODate).isValid() &&
         text.size() == 10;
}

}  // namespace

ChartRequestReading ReadChartRequest(std::string_view encoded) {
  const DecodedForm form = DecodeForm(encoded);
  if (form.problem) return {std::nullopt, *form.problem};
  ChartRequest request;
  // A date key left out stays a field never focused; any other key left out is empty.
  for (const FieldSpec& field : kFields) {
    if (auto value = ValueOf(form, field.key)) SetText(request.texts, field, std::move(*value));
  }
  request.format = ValueOf(form, "format").value_or(std::string(kHtmlFormat));
  request.today = ValueOf(form, "today").value_or("");
  if (!request.today.empty() && !IsIsoDate(request.today)) {
    return {std::nullopt, "Datum today ma tvar YYYY-MM-DD!"};
  }
  return {request, ""};
}

std::string ChartQuery(const ChartRequest& request, std::string_view format) {
  std::string query = FieldsQuery(request.texts);
  if (!request.today.empty()) AppendPair(query, "today", request.today);
  AppendPair(query, "format", std::string(format));
  return query;
}

Today TodayOfRequest(const ChartRequest& request) {
  const QDate date = request.today.empty()
                         ? QDate::currentDate()
                         : QDate::fromString(QString::fromStdString(request.today), Qt::ISODate);
  return TodayFrom(date);
}

}  // namespace numchart
