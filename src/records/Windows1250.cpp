#include "records/Windows1250.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <utility>

namespace numchart {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(::iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert");
  }
  ~Converter() { ::iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Back to the initial state, as a freshly opened converter starts.
  void Reset() { ::iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

  // Converts as much as it can; returns the number of input bytes consumed.
  std::size_t Convert(std::string_view in, std::string& out) {
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    std::array<char, 256> chunk;
    while (inLeft > 0) {
      char* outPtr = chunk.data();
      std::size_t outLeft = chunk.size();
      const std::size_t rc = ::iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      out.append(chunk.data(), chunk.size() - outLeft);
      if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) break;
    }
    return in.size() - inLeft;
  }

 private:
  iconv_t cd_;
};

std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// Lower-case letters of windows-1250 above 127 with their capitals. The block 0xE0 to 0xFE
// mirrors 0xC0 to 0xDE apart from the division sign.
constexpr std::array<std::pair<unsigned char, unsigned char>, 10> kHighLetterPairs{{
    {0x9A, 0x8A},  // š Š
    {0x9C, 0x8C},  // ś Ś
    {0x9D, 0x8D},  // ť Ť
    {0x9E, 0x8E},  // ž Ž
    {0x9F, 0x8F},  // ź Ź
    {0xB3, 0xA3},  // ł Ł
    {0xB9, 0xA5},  // ą Ą
    {0xBA, 0xAA},  // ş Ş
    {0xBE, 0xBC},  // ľ Ľ
    {0xBF, 0xAF},  // ż Ż
}};
constexpr unsigned char kDivisionSign = 0xF7;

constexpr std::array<unsigned char, 256> MakeUpperTable() {
  std::array<unsigned char, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = static_cast<unsigned char>(b);
  for (int b = 'a'; b <= 'z'; ++b) table[b] = static_cast<unsigned char>(b - 32);
  for (int b = 0xE0; b <= 0xFE; ++b) {
    if (b != kDivisionSign) table[b] = static_cast<unsigned char>(b - 0x20);
  }
  for (auto [lower, upper] : kHighLetterPairs) table[lower] = upper;
  return table;
}
constexpr auto kUpperTable = MakeUpperTable();

}  // namespace

ConversionResult Utf8ToWindows1250(std::string_view utf8) {
  ConversionResult result;
  // Opened once a thread: opening a converter costs more than a chart text's conversion.
  thread_local Converter converter("WINDOWS-1250", "UTF-8");
  converter.Reset();
  const std::size_t consumed = converter.Convert(utf8, result.text);
  if (consumed == utf8.size()) {
    result.ok = true;
    return result;
  }
  const std::size_t length = Utf8SequenceLength(static_cast<unsigned char>(utf8[consumed]));
  result.offending = std::string(utf8.substr(consumed, length));
  result.text.clear();
  return result;
}

std::string Windows1250ToUtf8(std::string_view text) {
  std::string out;
  thread_local Converter converter("UTF-8", "WINDOWS-1250");
  converter.Reset();
  while (!text.empty()) {
    const std::size_t consumed = converter.Convert(text, out);
    if (consumed == text.size()) break;
    out += "\xEF\xBF\xBD";
    text.remove_prefix(consumed + 1);
  }
  return out;
}

std::string UpperCaseAsciiLetters(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string UpperCaseWindows1250(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(kUpperTable[static_cast<unsigned char>(c)]);
  return out;
}

}  // namespace numchart
