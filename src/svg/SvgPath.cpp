#include "svg/SvgPath.h"

#include <locale.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace numchart {
namespace {

// printf and strtod write and read the decimal point of the thread's locale; a drawing's
// numbers take the C locale's, whatever the program runs in.
class CLocaleHere {
 public:
  CLocaleHere() : previous_(uselocale(CLocale())) {}
  ~CLocaleHere() { uselocale(previous_); }
  CLocaleHere(const CLocaleHere&) = delete;
  CLocaleHere& operator=(const CLocaleHere&) = delete;

 private:
  static locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
  }
  locale_t previous_;
};

// The fewest significant digits that read back as the value, and the decimal exponent of the
// first of them.
struct Digits {
  std::string digits;
  int exponent = 0;
};

Digits ShortestDigits(double magnitude) {
  std::array<char, 40> text{};
  for (int precision = 0; precision < 17; ++precision) {
    std::snprintf(text.data(), text.size(), "%.*e", precision, magnitude);
    if (std::strtod(text.data(), nullptr) == magnitude) break;
  }
  // "d.ddde+XX": the digits without the point, then the exponent.
  Digits shortest;
  const char* at = text.data();
  for (; *at != 'e'; ++at) {
    if (*at != '.') shortest.digits += *at;
  }
  shortest.exponent = std::atoi(at + 1);
  return shortest;
}

// A whole number is written with all its digits, as printf writes it; the digits past the
// shortest ones are the exact value's, not zeros.
std::string Fixed(const Digits& number, double magnitude) {
  const int count = static_cast<int>(number.digits.size());
  if (number.exponent < 0) {
    return "0." + std::string(static_cast<std::size_t>(-number.exponent - 1), '0') + number.digits;
  }
  if (number.exponent >= count - 1) {
    std::array<char, 320> text{};
    std::snprintf(text.data(), text.size(), "%.0f", magnitude);
    return text.data();
  }
  const auto point = static_cast<std::size_t>(number.exponent + 1);
  return number.digits.substr(0, point) + "." + number.digits.substr(point);
}

// At least two digits of exponent, as printf writes them: "1e+02", "1.5e-07".
std::string Scientific(const Digits& number) {
  std::string text = number.digits.substr(0, 1);
  if (number.digits.size() > 1) text += "." + number.digits.substr(1);
  const int exponent = std::abs(number.exponent);
  return text + (number.exponent < 0 ? "e-" : "e+") + (exponent < 10 ? "0" : "") +
         std::to_string(exponent);
}

}  // namespace

std::string SvgNumber(double value) {
  const CLocaleHere cLocale;
  const std::string sign = std::signbit(value) ? "-" : "";
  if (value == 0) return sign + "0";
  const Digits digits = ShortestDigits(std::fabs(value));
  const std::string fixed = Fixed(digits, std::fabs(value));
  const std::string scientific = Scientific(digits);
  return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

std::string SvgPathData(std::span<const PathStep> steps) {
  std::string data;
  double atX = 0;
  double atY = 0;
  double startX = 0;
  double startY = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const PathStep& step = steps[i];
    const double dx = step.x - atX;
    const double dy = step.y - atY;
    const bool figureEnds = i + 1 == steps.size() || steps[i + 1].isMove;
    if (step.isMove) {
      data += "m" + SvgNumber(dx) + " " + SvgNumber(dy);
      startX = step.x;
      startY = step.y;
    } else if (step.x == startX && step.y == startY && figureEnds) {
      data += "z";
    } else if (dy == 0) {
      data += "h" + SvgNumber(dx);
    } else if (dx == 0) {
      data += "v" + SvgNumber(dy);
    } else {
      data += "l" + SvgNumber(dx) + " " + SvgNumber(dy);
    }
    atX = step.x;
    atY = step.y;
  }
  return data;
}

}  // namespace numchart
