#include <gtest/gtest.h>

#include <QByteArray>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "chart/ChartValues.h"
#include "run/Run.h"
#include "support/RecordingFrontEnd.h"
#include "svg/ChartSvg.h"

// Every text an SVG chart shows is among the chart's values, and every value is shown: the
// table of the values' places and the drawing can never part, whatever the input.

namespace numchart {
namespace {

constexpr int kGeneratedCharts = 300;
constexpr int kPitch = 7;  // a character cell

struct Character {
  double x, baseline;
  std::string text;  // UTF-8
};

// The SVG draws every character on its own, blanks not at all.
std::vector<Character> SvgCharacters(const QByteArray& svg) {
  std::vector<Character> characters;
  QXmlStreamReader reader(svg);
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"text") continue;
    const double x = reader.attributes().value("x").toDouble();
    const double y = reader.attributes().value("y").toDouble();
    characters.push_back({x, y, reader.readElementText().toStdString()});
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return characters;
}

// Characters on one baseline a cell apart make one text, two cells apart one with a blank
// between; anything farther apart starts another text.
std::vector<std::string> SvgTexts(std::vector<Character> characters) {
  std::sort(characters.begin(), characters.end(), [](const Character& a, const Character& b) {
    return a.baseline != b.baseline ? a.baseline < b.baseline : a.x < b.x;
  });
  std::vector<std::string> texts;
  const Character* last = nullptr;
  for (const Character& c : characters) {
    const double step = last && last->baseline == c.baseline ? c.x - last->x : 0;
    if (step == kPitch) {
      texts.back() += c.text;
    } else if (step == 2 * kPitch) {
      texts.back() += " " + c.text;
    } else {
      texts.push_back(c.text);
    }
    last = &c;
  }
  return texts;
}

// A value as the SVG shows it: two blanks or more part it, blanks around it vanish.
void AddShownPieces(const std::string& value, std::vector<std::string>& pieces) {
  std::size_t start = 0;
  while (start < value.size()) {
    start = value.find_first_not_of(' ', start);
    if (start == std::string::npos) break;
    std::size_t end = value.find("  ", start);
    if (end == std::string::npos) end = value.size();
    std::string piece = value.substr(start, end - start);
    piece.erase(piece.find_last_not_of(' ') + 1);
    pieces.push_back(piece);
    start = end;
  }
}

// Every value the picture itself shows: the challenges stand beside it, the grids' titles
// are painted with the background.
std::vector<std::string> ShownValues(const ChartValues& values) {
  std::vector<std::string> pieces;
  for (const RowValue& row : values.rows) AddShownPieces(row.text, pieces);
  for (const std::string& cycle : values.lifeCycles) AddShownPieces(cycle, pieces);
  const TriangleValues& t = values.triangle;
  for (const std::string& text : {t.monthBase, t.dayBase, t.yearBase}) AddShownPieces(text, pieces);
  for (const std::string& pinnacle : t.pinnacles) AddShownPieces(pinnacle, pieces);
  for (const GridValues& grid : values.grids) {
    for (const auto& cell : grid.cells) {
      for (const std::string& mark : cell) AddShownPieces(mark, pieces);
    }
    if (!grid.hasSums) continue;
    for (const std::string& sum : grid.sums.columns) AddShownPieces(sum, pieces);
    for (const std::string& sum : grid.sums.rows) AddShownPieces(sum, pieces);
    for (const std::string& sum : grid.sums.diagonals) AddShownPieces(sum, pieces);
  }
  return pieces;
}

std::map<std::string, int> Counted(const std::vector<std::string>& texts) {
  std::map<std::string, int> counts;
  for (const std::string& text : texts) ++counts[text];
  return counts;
}

// Texts a person types, in windows-1250: accents, a hyphen, a long name.
constexpr std::array<const char*, 8> kFirstNames{"jan",        "J\xC1N", "\xBCubo",   "M\xE1ria",
                                                 "ANNA-MARIA", "eva",    "\x8Atefan", "Bartolomej"};
constexpr std::array<const char*, 8> kSurnames{"novak",
                                               "NOV\xC1K",
                                               "\x8A\x9D"
                                               "astn\xFD",
                                               "Kr\xE1\xBE",
                                               "o'neil",
                                               "Horv\xE1th",
                                               "Zelen\xFD",
                                               "Vlkolinsk\xFD"};
constexpr std::array<const char*, 5> kPlaces{"", "Trnava", "Nov\xE9  Z\xE1mky", "\x9Eilina",
                                             "Bratislava, SK"};

RunFields GeneratedFields(std::mt19937& random) {
  const auto pick = [&](const auto& list) {
    return std::string(
        list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)]);
  };
  const auto number = [&](int low, int high) {
    return std::to_string(std::uniform_int_distribution<int>(low, high)(random));
  };
  RunFields fields;
  fields.day = number(0, 32);
  fields.month = number(0, 13);
  fields.year = number(1880, 2110);
  fields.fullName = pick(kFirstNames) + " " + pick(kSurnames);
  fields.birthSurname = number(0, 2) == "0" ? "" : pick(kSurnames);
  fields.hour = number(0, 2) == "0" ? "" : number(0, 24) + ":" + number(0, 59);
  fields.place = pick(kPlaces);
  return fields;
}

TEST(ChartValuesSvgTest, TheSvgShowsExactlyTheValues) {
  std::mt19937 random(20250307);
  for (int chart = 0; chart < kGeneratedCharts; ++chart) {
    const RunFields fields = GeneratedFields(random);
    testing::RecordingFrontEnd frontEnd;
    RunContext context;
    const RunResult result = PerformRun(
        context, fields, {std::filesystem::current_path(), 2025, "7.3.2025", ""}, frontEnd);
    ASSERT_FALSE(result.refused);
    const auto& calls = frontEnd.canvas.Calls();
    const ChartValues values = ValuesOfChart(calls, result.label);
    EXPECT_EQ(Counted(SvgTexts(SvgCharacters(QByteArray::fromStdString(ChartSvg(calls))))),
              Counted(ShownValues(values)))
        << fields.day << "." << fields.month << "." << fields.year << " " << fields.fullName << " ("
        << fields.birthSurname << ") " << fields.hour << " " << fields.place;
  }
}

}  // namespace
}  // namespace numchart
