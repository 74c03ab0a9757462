/*
 * Checks BatchStatus and BatchSummary on hand-built row outcomes. The cases rank row states as
 * written, then with messages, then refused, then failed, and the status follows the worst row
 * present. The summary counts the rows that got a chart and lists each message under its section,
 * with its row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/BatchSummary.h"
#include "cli/CliErrors.h"

namespace numchart {
namespace {

RowOutcome Row(int number, RowState state, std::vector<std::string> messages = {}) {
  // The file text is only right for one-digit numbers: 2 gives 0002-a-b.jpg.
  return {number, state, "000" + std::to_string(number) + "-a-b.jpg", std::move(messages), {}};
}

TEST(BatchSummaryTest, TheWorstRowDecidesTheStatus) {
  const struct {
    std::vector<RowState> states;
    int status;
  } cases[] = {
      {{}, kStatusDone},
      {{RowState::kWritten, RowState::kWritten}, kStatusDone},
      {{RowState::kWritten, RowState::kWithMessages}, kStatusInputMessages},
      {{RowState::kWithMessages, RowState::kRefused, RowState::kWritten}, kStatusRefused},
      {{RowState::kRefused, RowState::kFailed, RowState::kWithMessages}, kStatusIoError},
  };
  for (const auto& c : cases) {
    std::vector<RowOutcome> outcomes;
    // Every row gets number 1, since only the states decide the status; no rows at all gives done.
    for (const RowState state : c.states) outcomes.push_back(Row(1, state));
    EXPECT_EQ(BatchStatus(outcomes), c.status) << outcomes.size() << " rows";
  }
}

TEST(BatchSummaryTest, ListsEveryMessageWithItsRow) {
  const std::vector<RowOutcome> outcomes = {
      Row(1, RowState::kWritten),
      Row(2, RowState::kWithMessages, {"Chybne zadany mesiac!", "Chybne zadana hodina!"}),
      Row(3, RowState::kRefused, {"Zadane vstupne udaje su chybne!"}),
      Row(4, RowState::kFailed, {"Subor x sa neda zapisat!"}),
  };
  // Two of the four rows count as written because a row with messages still gets its chart; only
  // those rows show their file in brackets.
  EXPECT_EQ(BatchSummary(outcomes),
            "Zapisane grafy: 2 z 4 riadkov\n"
            "Riadky so spravami (graf zapisany): 1\n"
            "  riadok 2 (0002-a-b.jpg): Chybne zadany mesiac!\n"
            "  riadok 2 (0002-a-b.jpg): Chybne zadana hodina!\n"
            "Odmietnute riadky: 1\n"
            "  riadok 3: Zadane vstupne udaje su chybne!\n"
            "Riadky s chybou vstupu/vystupu: 1\n"
            "  riadok 4: Subor x sa neda zapisat!\n");
  // A section with no rows is left out entirely.
  EXPECT_EQ(BatchSummary({Row(1, RowState::kWritten)}), "Zapisane grafy: 1 z 1 riadkov\n");
}

}  // namespace
}  // namespace numchart
