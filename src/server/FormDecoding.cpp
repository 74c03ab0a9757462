/*
 * Decodes an application/x-www-form-urlencoded body into a map of keys to values. DecodeForm
 * splits it on '&' and then on the first '=', unescapes each side, requires UTF-8, and stops at
 * the first problem with a form that carries only the message.
 */
#include "server/FormDecoding.h"

#include <QByteArray>
#include <QStringDecoder>

namespace numchart {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> Unescaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a literal '+' becomes a space; "%2B" gives a plus sign.
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] != '%') {
      out += text[i];
    } else {
      // A '%' needs two characters after it, so "%4" or a trailing "%" is unreadable.
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexDigit(text[i + 1]);
      const int low = HexDigit(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      // Example: "%C3" gives 12 * 16 + 3 = 195.
      out += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return out;
}

bool IsUtf8(const std::string& text) {
  // Stateless decoding of the whole text, so hasError reports any invalid sequence anywhere in it.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  return !decoder.hasError();
}

DecodedForm Unreadable(std::string message) {
  DecodedForm form;
  form.problem = std::move(message);
  return form;
}

}  // namespace

DecodedForm DecodeForm(std::string_view encoded) {
  DecodedForm form;
  while (!encoded.empty()) {
    const std::size_t end = encoded.find('&');
    const std::string_view pair = encoded.substr(0, end);
    encoded = end == std::string_view::npos ? std::string_view() : encoded.substr(end + 1);
    // Empty pairs, as in "a=1&&b=2" or a trailing '&', are skipped.
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    const auto key = Unescaped(pair.substr(0, equals));
    // A pair without '=' gets an empty value: "a" gives a = "".
    const auto value =
        Unescaped(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
    if (!key || !value) return Unreadable("Požiadavka má chybný znak za %!");
    if (!IsUtf8(*key) || !IsUtf8(*value)) return Unreadable("Požiadavka nie je v kódovaní UTF-8!");
    // A key given twice refuses the whole form; neither value is kept.
    if (!form.values.emplace(*key, *value).second) {
      return Unreadable("Pole " + *key + " je v požiadavke viackrát!");
    }
  }
  return form;
}

}  // namespace numchart
