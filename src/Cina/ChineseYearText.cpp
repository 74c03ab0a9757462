#include "Cina/ChineseYearText.h"

#include <array>
#include <string_view>

namespace numchart {
namespace {

struct Animal {
  std::string_view text;
  std::string_view fixedElement;
};

// In the order of the cycle, beginning with the Rat of 1900.
constexpr std::array<Animal, 12> kAnimals{{
    {"1-Potkan", "voda"},
    {"2-Byvol", "voda"},
    {"3-Tiger", "drevo"},
    {"4-Zajac", "drevo"},
    {"5-Drak", "drevo"},
    {"6-Had", "ohen"},
    {"7-Kon", "ohen"},
    {"8-Ovca", "ohen"},
    {"9-Opica", "kov"},
    {"1-Kohut", "kov"},
    {"2-Pes", "kov"},
    {"3-Kanec", "voda"},
}};

// By the last digit of the year, each element for two years running.
constexpr std::array<std::string_view, 5> kYearElements{"kov", "voda", "drevo", "ohen", "zem"};

constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) { return ((a % b) + b) % b; }

}  // namespace

std::string ChineseYearText(std::int64_t year) {
  const Animal& animal = kAnimals[static_cast<std::size_t>(FloorMod(year - 1900, 12))];
  const std::string_view element = kYearElements[static_cast<std::size_t>(FloorMod(year, 10) / 2)];
  const std::string polarity = FloorMod(year, 2) == 0 ? "(+)" : "(-)";
  return std::string(animal.text) + "," + std::string(element) + polarity + " " +
         std::string(animal.fixedElement) + polarity;
}

}  // namespace numchart
