/*
 * Condenses the row outcomes of a batch into a text for a person and an exit status. Two constant
 * tables drive it. kSections gives the order, heading and line form of each group of rows that did
 * not end as plain kWritten, and kStatuses ranks the states for the exit status. Both functions
 * count states with CountIn, so rows are neither sorted nor changed.
 */
#include "cli/BatchSummary.h"

#include <algorithm>
#include <array>

#include "cli/CliErrors.h"

namespace numchart {
namespace {

struct Section {
  RowState state;
  // Whether each row line names the file; only the rows with messages have written one.
  const char* heading;
  bool namesFile;
};

constexpr std::array<Section, 3> kSections{{
    {RowState::kWithMessages, "Riadky so spravami (graf zapisany): ", true},
    {RowState::kRefused, "Odmietnute riadky: ", false},
    {RowState::kFailed, "Riadky s chybou vstupu/vystupu: ", false},
}};

// From the most severe down.
constexpr std::array<std::pair<RowState, CliStatus>, 3> kStatuses{{
    {RowState::kFailed, kStatusIoError},
    {RowState::kRefused, kStatusRefused},
    {RowState::kWithMessages, kStatusInputMessages},
}};

std::ptrdiff_t CountIn(const std::vector<RowOutcome>& outcomes, RowState state) {
  return std::ranges::count(outcomes, state, &RowOutcome::state);
}

std::string SectionText(const std::vector<RowOutcome>& outcomes, const Section& section) {
  // For example, two refused rows with one message each give "Odmietnute riadky: 2" and then "
  // riadok 3: reason" and "  riadok 9: reason". A row with three messages gets three lines, and a
  // row with none gets no line.
  std::string text = section.heading + std::to_string(CountIn(outcomes, section.state)) + "\n";
  for (const RowOutcome& outcome : outcomes) {
    if (outcome.state != section.state) continue;
    const std::string row = "  riadok " + std::to_string(outcome.number) +
                            (section.namesFile ? " (" + outcome.fileName + ")" : "") + ": ";
    for (const std::string& message : outcome.messages) text += row + message + "\n";
  }
  return text;
}

}  // namespace

std::string BatchSummary(const std::vector<RowOutcome>& outcomes) {
  // Rows with messages did write their chart, so they count as written.
  const auto written =
      CountIn(outcomes, RowState::kWritten) + CountIn(outcomes, RowState::kWithMessages);
  std::string text = "Zapisane grafy: " + std::to_string(written) + " z " +
                     std::to_string(outcomes.size()) + " riadkov\n";
  for (const Section& section : kSections) {
    // Groups with no rows are left out, heading included.
    if (CountIn(outcomes, section.state) > 0) text += SectionText(outcomes, section);
  }
  return text;
}

int BatchStatus(const std::vector<RowOutcome>& outcomes) {
  // The first state in kStatuses that has any row decides. For example, one failed row among five
  // refused gives kStatusIoError, and an empty batch gives kStatusDone.
  for (const auto& [state, status] : kStatuses) {
    if (CountIn(outcomes, state) > 0) return status;
  }
  return kStatusDone;
}

}  // namespace numchart
