#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/RunContext.h"
#include "records/WorkBuffer.h"

namespace numchart {

// The year of change (36 minus the date sum) and the four nine-year cycles with their
// pinnacles: appends the "." record and four ":" records.
void LifePeriodsStep(RunContext& context);

inline constexpr std::size_t kLifePeriods = 4;

// A ":" record: the age at which the period opens and its pinnacle.
struct LifePeriodRecord {
  std::int32_t age = 0;
  std::int32_t rawPinnacle = 0;
  std::int32_t pinnacle = 0;  // the raw sum reduced to a digit
  friend bool operator==(const LifePeriodRecord&, const LifePeriodRecord&) = default;
};

// "1(10)": the reduced pinnacle, its raw sum after it when they differ.
std::string PinnacleText(const LifePeriodRecord& period);

// The "." record and the ":" records after it.
struct LifePeriodRecords {
  std::int32_t firstPeriodEnd = 0;        // the year of change as an age
  std::vector<LifePeriodRecord> periods;  // up to kLifePeriods, in order
};

// Reads from the start of the stream the "." record past the "]" record (beyond the dots of
// the header), then up to four ":" records; nothing when either of the first two is missing.
// A search that fails leaves the cursor where it was.
std::optional<LifePeriodRecords> ReadLifePeriods(WorkBuffer& buffer);

}  // namespace numchart
