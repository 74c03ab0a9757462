/*
 * Drives GridCounts and grid drawing directly: bytes are counted with the byte before them, then
 * DrawGridWithSums or DrawGridPlain records marks on a RecordingCanvas. Tests read positions,
 * colours, the eight sums, the record appended to the run buffer and the cursor left behind.
 */
#include <gtest/gtest.h>

#include "chart/DigitGrids.h"
#include "chart/RecordingCanvas.h"

namespace numchart {
namespace {

using Call = RecordingCanvas::Call;

// Ignores messages and counts event rounds, so a test can see how often drawing yields.
struct NoHooks : RunHooks {
  void ShowMessage(const std::string&) override {}
  void ProcessPendingEvents() override { ++eventRounds; }
  int eventRounds = 0;
};

class DigitGridsTest : public ::testing::Test {
 protected:
  // With track false the previous byte stays 0, so no byte counts as following a digit.
  void Count(std::string_view bytes, bool track = true) {
    int previous = 0;
    for (char c : bytes) {
      counts_.CountGridDigit(static_cast<unsigned char>(c), previous);
      if (track) previous = static_cast<unsigned char>(c);
    }
  }
  // Draws with sums at grid 1's place; returns the texts drawn.
  std::vector<Call> DrawWithSums(bool redRule = false, std::array<std::int32_t, 10> saved = {}) {
    // The buffer starts as x>y; AppendedRecord drops those three bytes to show only what drawing
    // adds.
    context_.buffer.Clear();
    context_.buffer.AppendText("x>y");
    GridDrawing grid{canvas_, counts_, 10, redRule, saved};
    DrawGridWithSums(grid, context_, hooks_);
    return canvas_.Calls();
  }
  std::string AppendedRecord() const { return std::string(context_.buffer.Bytes().substr(3)); }
  static std::vector<std::string> Texts(const std::vector<Call>& calls) {
    std::vector<std::string> texts;
    for (const Call& call : calls) texts.push_back(call.text);
    return texts;
  }
  static std::vector<std::string> Sums(const std::vector<Call>& calls) {
    const auto texts = Texts(calls);
    // Sums are the last eight texts; with no digits they are the only calls.
    return {texts.end() - 8, texts.end()};
  }

  GridCounts counts_;
  RecordingCanvas canvas_;
  RunContext context_;
  NoHooks hooks_;
};

TEST_F(DigitGridsTest, DateDigits1231975) {
  Count("1231975");
  const auto calls = DrawWithSums();
  EXPECT_EQ(calls[0], (Call{true, 12, 430, 0, 0, kBlack, "1"}));
  EXPECT_EQ(calls[1], (Call{true, 20, 430, 0, 0, kBlack, "1"}));
  EXPECT_EQ(Sums(calls),
            (std::vector<std::string>{"7", "5", "7(16)", "3(12)", "7", "9", "7(16)", "6(15)"}));
  EXPECT_EQ(calls[calls.size() - 8], (Call{true, 10, 448, 0, 0, kBlack, "7"}));
  EXPECT_EQ(calls[calls.size() - 5], (Call{true, 140, 360, 0, 0, kBlack, "3(12)"}));
  EXPECT_EQ(calls[calls.size() - 2], (Call{true, 140, 336, 0, 0, kBlack, "7(16)"}));
  EXPECT_EQ(AppendedRecord(), "\r\n| 26,7,5 ");
  // One event round per grid with sums, and the cursor is left after the first >, not at the end
  // of the appended record.
  EXPECT_EQ(hooks_.eventRounds, 1);
  EXPECT_EQ(context_.buffer.Cursor(), 2);  // right after the first ">"
}

TEST_F(DigitGridsTest, AZeroAfterADigitIsAZeroMarkOfThatDigit) {
  Count("1102000");
  EXPECT_EQ(counts_.Count(1), 2);
  EXPECT_EQ(counts_.Count(2), 1);
  EXPECT_EQ(counts_.ZeroMarks(1), 1);
  EXPECT_EQ(counts_.ZeroMarks(2), 1);
  const auto calls = DrawWithSums();
  // Marks follow the copies in their cell: the 0 comes after the 1s at x 28, and digit 2's cell
  // sits at y 398 instead of 430.
  EXPECT_EQ(std::vector<Call>(calls.begin(), calls.begin() + 5),
            (std::vector<Call>{{true, 12, 430, 0, 0, kBlack, "1"},
                               {true, 20, 430, 0, 0, kBlack, "1"},
                               {true, 28, 430, 0, 0, kBlack, "0"},
                               {true, 12, 398, 0, 0, kBlack, "2"},
                               {true, 20, 398, 0, 0, kBlack, "0"}}));
}

TEST_F(DigitGridsTest, ClearingDigitsKeepsTheZeroMarks) {
  Count("10");
  counts_.ClearDigits();
  EXPECT_EQ(counts_.Count(1), 0);
  EXPECT_EQ(counts_.ZeroMarks(1), 1);
  counts_.ClearAll();
  EXPECT_EQ(counts_.ZeroMarks(1), 0);
}

TEST_F(DigitGridsTest, ExactlyTwoTwosAndTwoFoursWeighDouble) {
  const struct {
    const char* digits;
    std::vector<std::string> sums;
  } cases[] = {
      {"22", {"4(22)", "0", "0", "0", "4(22)", "0", "0", "0"}},
      {"222", {"6", "0", "0", "0", "6", "0", "0", "0"}},
      {"44", {"0", "8(44)", "0", "0", "0", "8(44)", "0", "0"}},
      {"", {"0", "0", "0", "0", "0", "0", "0", "0"}},
  };
  for (const auto& c : cases) {
    counts_.ClearAll();
    // The canvas is replaced for each case so Sums reads only that case's calls.
    canvas_ = RecordingCanvas();
    Count(c.digits);
    const auto calls = DrawWithSums();
    EXPECT_EQ(Sums(calls), c.sums) << c.digits;
    if (std::string_view(c.digits).empty()) {
      EXPECT_EQ(calls.size(), 8u);
      EXPECT_EQ(AppendedRecord(), "\r\n| 0,0,0 ");
    }
  }
}

TEST_F(DigitGridsTest, MoreThanTenMarksClimbInLinesOfFive) {
  Count(std::string(12, '7'));
  const auto calls = DrawWithSums();
  // Twelve 7s: the first five run right from x 92 in steps of 8, the sixth starts a new line at y
  // 418, and the eleventh at 406.
  EXPECT_EQ(calls[4], (Call{true, 92 + 32, 430, 0, 0, kBlack, "7"}));
  EXPECT_EQ(calls[5], (Call{true, 92, 418, 0, 0, kBlack, "7"}));
  EXPECT_EQ(calls[10], (Call{true, 92, 406, 0, 0, kBlack, "7"}));
  EXPECT_EQ(calls[11], (Call{true, 100, 406, 0, 0, kBlack, "7"}));
}

TEST_F(DigitGridsTest, CopiesBeyondGridOnesCountAreRedAndZeroMarksBlack) {
  Count("111110");
  std::array<std::int32_t, 10> saved{};
  saved[1] = 2;
  const auto calls = DrawWithSums(true, saved);
  const std::vector<Color> colours{calls[0].color, calls[1].color, calls[2].color,
                                   calls[3].color, calls[4].color, calls[5].color};
  // saved[1] = 2 lets two 1s stay black and turns the other three red, while the zero mark and the
  // last sum stay black.
  EXPECT_EQ(colours, (std::vector<Color>{kBlack, kBlack, kRed, kRed, kRed, kBlack}));
  EXPECT_EQ(calls[5].text, "0");
  EXPECT_EQ(calls.back().color, kBlack);
}

TEST_F(DigitGridsTest, PlainGridsDrawOnlyTheirMarks) {
  Count("5");
  GridDrawing grid{canvas_, counts_, 510};
  DrawGridPlain(grid);
  // Digit 5 lands 42 right of the grid's x of 510, at digit 2's y of 398, and nothing else is
  // drawn.
  EXPECT_EQ(canvas_.Calls(), (std::vector<Call>{{true, 552, 398, 0, 0, kBlack, "5"}}));
}

}  // namespace
}  // namespace numchart
