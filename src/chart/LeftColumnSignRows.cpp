#include <algorithm>
#include <array>
#include <string_view>

#include "chart/ChartWalk.h"
#include "records/Bytes.h"
#include "records/RecordTags.h"

// The sign rows of the left column: the weekday, the zodiac sign and the Chinese year with
// their elements, the hour of birth with its animal and element, the tree and the plant.

namespace numchart {
namespace {

struct HourAnimal {
  std::int32_t slot;  // the even hour that opens the animal's two hours
  std::string_view opening;
  std::string_view element;
};

constexpr std::int32_t kNoHourSlot = 100;

constexpr std::array<HourAnimal, 13> kHourAnimals{{
    {0, "1-Potkan (", "voda(+)"},
    {2, "2-Byvol (", "voda(-)"},
    {4, "3-Tiger (", "drevo(+)"},
    {6, "4-Zajac (", "drevo(-)"},
    {8, "5-Drak (", "drevo(+)"},
    {10, "6-Had (", "ohen(-)"},
    {12, "7-Kon (", "ohen(+)"},
    {14, "8-Ovca (", "ohen(-)"},
    {16, "9-Opica (", "kov(+)"},
    {18, "1-Kohut (", "kov(-)"},
    {20, "2-Pes (", "kov(+)"},
    {22, "3-Kanec (", "voda(-)"},
    {kNoHourSlot, "nezadana", "nezadany"},
}};

struct TreeDays {
  std::int32_t month, firstDay, lastDay;
  std::string_view tree;
};

// Every month has days 1 to 31 here, as the date check accepts day 31 in every month.
constexpr std::array<TreeDays, 39> kTreeDays{{
    {12, 22, 31, "Buk"},   {1, 1, 4, "Buk"},       {1, 5, 18, "Jedla"},      {1, 19, 31, "Javor"},
    {2, 1, 1, "Javor"},    {2, 2, 15, "Ceder"},    {2, 16, 31, "Borovica"},  {3, 1, 1, "Borovica"},
    {3, 2, 15, "Lipa"},    {3, 16, 30, "Dub"},     {3, 31, 31, "Agat"},      {4, 1, 13, "Agat"},
    {4, 14, 27, "Morusa"}, {4, 28, 31, "Brest"},   {5, 1, 11, "Brest"},      {5, 12, 25, "Jinan"},
    {5, 26, 31, "Figa"},   {6, 1, 8, "Figa"},      {6, 9, 22, "Sakura"},     {6, 23, 31, "Breza"},
    {7, 1, 6, "Breza"},    {7, 7, 20, "Jablon"},   {7, 21, 31, "Topol"},     {8, 1, 3, "Topol"},
    {8, 4, 17, "Cyprus"},  {8, 18, 31, "Lieska"},  {9, 1, 14, "Vrba"},       {9, 15, 28, "Oliva"},
    {9, 29, 31, "Tis"},    {10, 1, 12, "Tis"},     {10, 13, 26, "Orech"},    {10, 27, 31, "Platan"},
    {11, 1, 9, "Platan"},  {11, 10, 23, "Gastan"}, {11, 24, 31, "Jarabina"}, {12, 1, 7, "Jarabina"},
    {12, 8, 21, "Jasen"},  {12, 22, 31, "Buk"},    {1, 1, 4, "Buk"},
}};

// A blank after the tag, then one token.
std::string TokenAfterBlank(WorkBuffer& buffer) {
  buffer.ReadByte();
  return buffer.ReadToken();
}

std::string TimeText(std::int32_t hour, std::int32_t minute) {
  std::string text = Decimal(hour);
  if (minute != kNotGiven) text += ":" + std::string(minute < 10 ? "0" : "") + Decimal(minute);
  return text + " hod.";
}

}  // namespace

void DrawSignRecords(ChartWalk& walk, bool atWeekday) {
  WorkBuffer& buffer = walk.buffer();
  if (atWeekday) walk.Text(kWeekdayRow.textAt, TokenAfterBlank(buffer));
  if (walk.Find(tag::kZodiac)) {
    walk.Text(kZodiacRow.textAt, TokenAfterBlank(buffer));
    walk.Text(kZodiacElementRow.textAt, TokenAfterBlank(buffer));
  }
  if (walk.Find(tag::kChineseYear)) {
    walk.Text(kChineseYearRow.textAt, TokenAfterBlank(buffer));
    walk.Text(kChineseYearElementRow.textAt, TokenAfterBlank(buffer));
  }
}

// Only the hour decides the animal: two hours a slot, 23 and 24 counting with midnight.
void DrawHourRows(ChartWalk& walk) {
  const RunValues& values = walk.context.values;
  const std::int32_t hour = values.hour == 24 ? 0 : values.hour;
  std::int32_t slot = hour % 2 == 0 ? hour : WrappedSum(hour, 1);
  if (slot == 24) slot = 0;
  const auto animal = std::find_if(kHourAnimals.begin(), kHourAnimals.end(),
                                   [&](const HourAnimal& a) { return a.slot == slot; });
  if (animal == kHourAnimals.end()) return;
  if (slot == kNoHourSlot) {
    walk.Text(kHourRow.textAt, animal->opening);
    walk.Text(kHourElementWithoutHour, animal->element);
    return;
  }
  walk.Text(kHourRow.textAt,
            std::string(animal->opening) + TimeText(hour, values.minute) + tag::kRawClose);
  walk.Text(kHourElementRow.textAt, animal->element);
}

void DrawTreeSign(ChartWalk& walk) {
  const auto tree = std::find_if(kTreeDays.begin(), kTreeDays.end(), [&](const TreeDays& t) {
    return t.month == walk.month && walk.day >= t.firstDay && walk.day <= t.lastDay;
  });
  if (tree != kTreeDays.end()) walk.Text(kTreeRow.textAt, tree->tree);
}

void DrawPlant(ChartWalk& walk) { walk.Text(kPlantRow.textAt, walk.context.values.plantName); }

}  // namespace numchart
