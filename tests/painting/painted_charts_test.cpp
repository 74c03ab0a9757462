#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "painting/Background.h"
#include "painting/QImageCanvas.h"
#include "records/RunContext.h"
#include "run/Run.h"
#include "support/QPainterTextCanvas.h"

namespace numchart {
namespace {

using testing::QPainterTextCanvas;

// Hands every drawing call to the real canvas and to QPainter, each on its own copy of the
// background.
class BothCanvases : public Canvas {
 public:
  BothCanvases(QImage& cached, QImage& reference) : cached_(cached), reference_(reference) {}

  void SetFontColor(Color color) override {
    cached_.SetFontColor(color);
    reference_.SetFontColor(color);
  }
  void TextOut(int x, int y, std::string_view text) override {
    cached_.TextOut(x, y, text);
    reference_.TextOut(x, y, text);
  }
  int TextWidth(std::string_view text) override {
    const int width = cached_.TextWidth(text);
    EXPECT_EQ(width, reference_.TextWidth(text)) << text;
    return width;
  }
  void SetBrushColor(Color color) override {
    cached_.SetBrushColor(color);
    reference_.SetBrushColor(color);
  }
  void SetPenColor(Color color) override {
    cached_.SetPenColor(color);
    reference_.SetPenColor(color);
  }
  void FillRect(int left, int top, int right, int bottom) override {
    cached_.FillRect(left, top, right, bottom);
    reference_.FillRect(left, top, right, bottom);
  }

 private:
  QImageCanvas cached_;
  QPainterTextCanvas reference_;
};

class BothPictures : public RunFrontEnd {
 public:
  explicit BothPictures(const QImage& background) : background_(background) {}

  Canvas& BeginChart() override {
    cached = background_.copy();
    reference = background_.copy();
    canvas_.emplace(cached, reference);
    return *canvas_;
  }
  void ShowMessage(const std::string&) override {}

  QImage cached;
  QImage reference;

 private:
  const QImage& background_;
  std::optional<BothCanvases> canvas_;
};

// Letters of windows-1250 as people type them, accented ones and capitals included.
constexpr std::string_view kLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "\xE1\xE4\xE8\xEF\xE9\xEC\xED\xE5\xBE\xF2\xF3\xF4\xF6\xE0\xF8\x9A\x9D\xFA\xF9\xFC\xFD\x9E"
    "\xC1\xC4\xC8\xCF\xC9\xCC\xCD\xC5\xBC\xD2\xD3\xD4\xD6\xC0\xD8\x8A\x8D\xDA\xD9\xDC\xDD\x8E";
// Bytes windows-1250 leaves undefined: no front end can hand them to a run.
constexpr std::string_view kUndefined = "\x81\x83\x88\x90\x98";

class FieldMaker {
 public:
  explicit FieldMaker(unsigned seed) : random_(seed) {}

  RunFields Next() {
    RunFields fields;
    fields.day = Number(0, 34);
    fields.month = Number(0, 14);
    fields.year = Between(1, 30) < 3 ? Number(0, 99) : Number(1800, 2100);
    fields.fullName = Word() + " " + Word() + (Between(1, 6) == 1 ? " " + Word() : "");
    if (Between(1, 3) > 1) fields.birthSurname = Word();
    if (Between(1, 2) == 1) fields.hour = Number(0, 25) + ":" + Number(0, 61);
    if (Between(1, 2) == 1) fields.place = PrintableText();
    return fields;
  }
  int Year() { return Between(1990, 2040); }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  std::string Number(int low, int high) { return std::to_string(Between(low, high)); }
  std::string Word() {
    std::string word;
    const int length = Between(1, 12);
    for (int i = 0; i < length; ++i) word += kLetters[Index(kLetters.size())];
    return word;
  }
  // Any byte a place can hold: every defined one from the blank up.
  std::string PrintableText() {
    std::string text;
    const int length = Between(1, 40);
    while (static_cast<int>(text.size()) < length) {
      const char c = static_cast<char>(Between(32, 255));
      if (kUndefined.find(c) == std::string_view::npos) text += c;
    }
    return text;
  }
  std::size_t Index(std::size_t size) {
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(random_);
  }

  std::mt19937 random_;
};

// How many charts: a few hundred on every run; NUMCHART_PAINTED_CHARTS asks for more by hand.
int ChartCount() {
  const char* asked = std::getenv("NUMCHART_PAINTED_CHARTS");
  return asked != nullptr ? std::atoi(asked) : 300;
}

// Whole runs over generated fields, each painted through the glyph cache and through QPainter:
// the pictures must not differ in a single pixel.
TEST(PaintedChartsTest, GeneratedChartsAreTheOnesQPainterPaints) {
  const QImage background = MakeBackground();
  const std::filesystem::path directory = std::filesystem::current_path();
  FieldMaker maker(20250307);
  const int count = ChartCount();
  int painted = 0;
  for (int chart = 1; chart <= count; ++chart) {
    const RunFields fields = maker.Next();
    SCOPED_TRACE(::testing::Message()
                 << "chart " << chart << ": " << fields.day << "." << fields.month << "."
                 << fields.year << " " << fields.fullName << " (" << fields.birthSurname << ") "
                 << fields.hour << " " << fields.place);
    RunContext context;
    BothPictures pictures(background);
    const RunResult result =
        PerformRun(context, fields, {directory, maker.Year(), "7.3.2025", ""}, pictures);
    if (result.refused) continue;
    ++painted;
    ASSERT_EQ(pictures.cached, pictures.reference);
  }
  // Most runs draw a chart, so the comparison is not an empty one.
  EXPECT_GT(painted, count * 3 / 4);
}

}  // namespace
}  // namespace numchart
