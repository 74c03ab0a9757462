// Hostile field texts through the whole run: each one draws a chart with an intact stream or
// is refused with a message before anything is written. Built with the sanitizers, the same
// runs show that no store is read or written out of its bounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "chart/RecordingCanvas.h"
#include "records/RecordTags.h"
#include "run/FieldChecks.h"
#include "run/Run.h"
#include "support/FileTestSupport.h"
#include "support/RecordingFrontEnd.h"

namespace numchart {
namespace {

using testing::RecordingFrontEnd;
using testing::WorkedExampleFields;

namespace fs = std::filesystem;

// The first byte of every record of a run on 7.3.1968, in order.
const std::string kWorkedExampleTags(kRecordOrder.begin(), kRecordOrder.end());
// Put into the buffer before each run, so that a refused run can be shown to leave the buffer
// exactly as it found it.
const std::string kEarlierStream = "stream of an earlier run";

enum class Outcome { kDrawn, kRefused };

// The tag of every record after the header.
std::string RecordTags(std::string_view stream) {
  // The header line gives no tag: each tag is the byte after a CRLF, and a CRLF that ends the
  // stream adds nothing. "# JAN KRAL #\r\n*2(7)#\r\n^2#\r\n&22(22)#" gives "*^&".
  std::string tags;
  for (std::size_t at = stream.find("\r\n"); at != std::string_view::npos;
       at = stream.find("\r\n", at + 2)) {
    if (at + 2 < stream.size()) tags += stream[at + 2];
  }
  return tags;
}

std::string Printable(std::string_view text) {
  std::string shown;
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    // Bytes outside 32 to 126 are written as "\x" followed by their decimal value, so byte 26
    // shows as "\x26". The trace is then cut to 60 characters.
    shown += (b >= 32 && b < 127) ? std::string(1, c) : "\\x" + std::to_string(b);
  }
  return shown.size() > 60 ? shown.substr(0, 60) + "..." : shown;
}

class HostileInputTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testing::FreshTestDirectory(); }

  // A fresh context that still holds an earlier stream, as the window's does.
  RunResult Run(const RunFields& fields) {
    // Each run starts from a new context whose buffer already holds the earlier stream, and from a
    // new front end, so the messages and canvas calls of one run never mix with the next.
    context_ = RunContext();
    context_.buffer.AppendText(kEarlierStream);
    frontEnd_ = RecordingFrontEnd();
    return PerformRun(context_, fields, {dir_, 2025, "7.3.2025", ""}, frontEnd_);
  }

  RunResult ExpectOutcome(const RunFields& fields, Outcome expected) {
    const RunResult result = Run(fields);
    // Drawn or refused, a run must take every short-lived file out of the directory again.
    EXPECT_TRUE(fs::is_empty(dir_)) << "a short-lived file was left behind";
    if (expected == Outcome::kRefused) {
      // A refusal gives exactly one message, begins no chart and leaves the earlier stream in the
      // buffer untouched.
      EXPECT_TRUE(result.refused);
      EXPECT_EQ(frontEnd_.messages.size(), 1u);
      EXPECT_EQ(frontEnd_.chartsBegun, 0);
      EXPECT_EQ(context_.buffer.Bytes(), kEarlierStream);
      return result;
    }
    EXPECT_FALSE(result.refused) << (frontEnd_.messages.empty() ? "" : frontEnd_.messages[0]);
    EXPECT_EQ(frontEnd_.chartsBegun, 1);
    EXPECT_FALSE(frontEnd_.canvas.Calls().empty());
    // The run's record stream must stand at the head of the final buffer, so the earlier stream
    // does not stay in front of it.
    EXPECT_TRUE(result.finalBuffer.starts_with(result.recordStream));
    // Whatever the date, the vydata holds exactly the three records *, ^ and & after its header.
    EXPECT_EQ(RecordTags(result.vydata), "*^&");
    return result;
  }

  // On the worked example's date every record must also stand in its place.
  void ExpectWholeStream(const RunFields& fields) {
    EXPECT_EQ(RecordTags(ExpectOutcome(fields, Outcome::kDrawn).recordStream), kWorkedExampleTags);
  }

  fs::path dir_;
  RunContext context_;
  RecordingFrontEnd frontEnd_;
};

// A date field changes the date, and with it which records a run writes; the names are
// scanned for tags; the hour and the place are neither.
enum class FieldScan { kDate, kName, kOther };

// One field and the texts around the tried byte, such as the year "19" + byte + "8", which keeps
// each text within its field's length.
struct FieldPlace {
  const char* caption;
  std::string RunFields::*field;
  const char* before;  // the byte goes between these two texts
  const char* after;
  FieldScan kind;
};

constexpr FieldPlace kFieldPlaces[] = {
    {"day", &RunFields::day, "7", "", FieldScan::kDate},
    {"month", &RunFields::month, "3", "", FieldScan::kDate},
    {"year", &RunFields::year, "19", "8", FieldScan::kDate},
    {"full name", &RunFields::fullName, "JAN NO", "VAK", FieldScan::kName},
    {"birth surname", &RunFields::birthSurname, "KR", "AL", FieldScan::kName},
    {"hour", &RunFields::hour, "14", "30", FieldScan::kOther},
    {"place", &RunFields::place, "TRN", "AVA", FieldScan::kOther},
};

// A byte counts as kept out of names when it is below the blank or is one of kTagsKeptOutOfNames.
bool KeptOutOfNames(int byte) {
  return byte < ' ' || kTagsKeptOutOfNames.find(static_cast<char>(byte)) != std::string_view::npos;
}

TEST_F(HostileInputTest, EveryByteInEveryField) {
  for (const FieldPlace& place : kFieldPlaces) {
    // Every byte from 1 to 255; the zero byte is not tried.
    for (int byte = 1; byte <= 255; ++byte) {
      RunFields fields = WorkedExampleFields();
      fields.*place.field = place.before + std::string(1, static_cast<char>(byte)) + place.after;
      SCOPED_TRACE(std::string(place.caption) + " " + Printable(fields.*place.field));
      // Names refuse control and tag bytes. Date fields must still draw, but their stream is not
      // compared, since the date decides which records follow. The hour and the place, like names
      // with any other byte, must give the worked example's records in order.
      if (place.kind == FieldScan::kName && KeptOutOfNames(byte)) {
        ExpectOutcome(fields, Outcome::kRefused);
      } else if (place.kind == FieldScan::kDate) {
        ExpectOutcome(fields, Outcome::kDrawn);
      } else {
        ExpectWholeStream(fields);
      }
    }
  }
}

TEST_F(HostileInputTest, RecordTagsInTheNamesAreRefusedByName) {
  const struct {
    std::string RunFields::*field;
    const char* caption;
  } names[] = {{&RunFields::fullName, "Meno a priezvisko"},
               {&RunFields::birthSurname, "Rodne priezvisko"}};
  for (const auto& name : names) {
    // Each tag is tried at the start, at the end and three times in a row inside the name. Each
    // time, the one message names the tag and the field's caption.
    for (char tag : kTagsKeptOutOfNames) {
      for (const std::string& text :
           {std::string(1, tag) + "JAN NOVAK", "JAN " + std::string(1, tag),
            "JAN N" + std::string(3, tag) + "K"}) {
        RunFields fields = WorkedExampleFields();
        fields.*name.field = text;
        SCOPED_TRACE(text);
        ExpectOutcome(fields, Outcome::kRefused);
        ASSERT_EQ(frontEnd_.messages.size(), 1u);
        EXPECT_EQ(frontEnd_.messages[0],
                  std::string("Znak ") + tag + " v poli " + name.caption + " nie je dovoleny!");
      }
    }
  }
}

// The worked example's fields with one field replaced.
RunFields With(std::string RunFields::*field, std::string text) {
  RunFields fields = WorkedExampleFields();
  fields.*field = std::move(text);
  return fields;
}

RunFields Names(std::string fullName, std::string birthSurname) {
  RunFields fields = WorkedExampleFields();
  fields.fullName = std::move(fullName);
  fields.birthSurname = std::move(birthSurname);
  return fields;
}

std::string Letters(std::size_t count) { return std::string(count, 'E'); }

struct CapacityCase {
  const char* what;
  RunFields fields;
  Outcome outcome;
};

TEST_F(HostileInputTest, TextsAtUnderAndOverTheirCapacities) {
  const std::string hyphens(96, '-');  // no letters: only the byte count matters
  // Day and month take two characters, the year four, and the names and the hour 100. The year of
  // the chart must lie from 1900 to 2200 in at most four digits, so "02031" is refused although
  // its value fits.
  const CapacityCase cases[] = {
      {"day of 1", With(&RunFields::day, "7"), Outcome::kDrawn},
      {"day of 2", With(&RunFields::day, "07"), Outcome::kDrawn},
      {"day of 3", With(&RunFields::day, "007"), Outcome::kRefused},
      {"month of 1", With(&RunFields::month, "3"), Outcome::kDrawn},
      {"month of 2", With(&RunFields::month, "12"), Outcome::kDrawn},
      {"month of 3", With(&RunFields::month, "012"), Outcome::kRefused},
      {"year of 3", With(&RunFields::year, "968"), Outcome::kDrawn},
      {"year of 4", With(&RunFields::year, "1968"), Outcome::kDrawn},
      {"year of 5", With(&RunFields::year, "01968"), Outcome::kRefused},
      {"full name of 99", Names("JA " + hyphens, ""), Outcome::kDrawn},
      {"full name of 100", Names("JAN " + hyphens, ""), Outcome::kDrawn},
      {"full name of 101", Names("JAN- " + hyphens, ""), Outcome::kRefused},
      {"birth surname of 99", Names("JAN NOVAK", "KRA" + hyphens), Outcome::kDrawn},
      {"birth surname of 100", Names("JAN NOVAK", "KRAL" + hyphens), Outcome::kDrawn},
      {"birth surname of 101", Names("JAN NOVAK", "KRAL-" + hyphens), Outcome::kRefused},
      {"hour of 99", With(&RunFields::hour, std::string(99, '9')), Outcome::kDrawn},
      {"hour of 100", With(&RunFields::hour, std::string(100, '9')), Outcome::kDrawn},
      {"hour of 101", With(&RunFields::hour, std::string(101, '9')), Outcome::kRefused},
      {"no year of the chart", With(&RunFields::forecastYear, ""), Outcome::kDrawn},
      {"year of the chart 1900", With(&RunFields::forecastYear, "1900"), Outcome::kDrawn},
      {"year of the chart 2200", With(&RunFields::forecastYear, "2200"), Outcome::kDrawn},
      {"year of the chart 1899", With(&RunFields::forecastYear, "1899"), Outcome::kRefused},
      {"year of the chart 2201", With(&RunFields::forecastYear, "2201"), Outcome::kRefused},
      {"year of the chart of 5", With(&RunFields::forecastYear, "02031"), Outcome::kRefused},
      {"year of the chart not digits", With(&RunFields::forecastYear, "20x1"), Outcome::kRefused},
      // Letters with the blank before the last word, ":" and "#" fill the 100 scratch entries.
      {"96 letters", Names(Letters(40) + " " + Letters(40), Letters(16)), Outcome::kDrawn},
      {"97 letters", Names(Letters(40) + " " + Letters(40), Letters(17)), Outcome::kDrawn},
      {"98 letters", Names(Letters(40) + " " + Letters(40), Letters(18)), Outcome::kRefused},
      {"97 letters in three words", Names("A B " + Letters(95), ""), Outcome::kDrawn},
      {"98 letters in three words", Names("A B " + Letters(96), ""), Outcome::kRefused},
      // With the last blank after the last letter no blank goes into the letter values.
      {"98 letters, trailing blank", Names(Letters(50) + " ", Letters(48)), Outcome::kDrawn},
      {"99 letters, trailing blank", Names(Letters(50) + " ", Letters(49)), Outcome::kRefused},
      {"98 letters in the birth surname", Names(" ", Letters(98)), Outcome::kDrawn},
      {"99 letters in the birth surname", Names(" ", Letters(99)), Outcome::kRefused},
  };
  // The letter count traced: 40 + 40 + 16 = 96 letters, plus the blank, ":" and "#", use 99
  // entries, and 97 letters use all 100. With a trailing blank no blank enters, so 98 letters fit,
  // as they also do in the birth surname alone.
  for (const CapacityCase& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectOutcome(c.fields, c.outcome);
  }
}

TEST_F(HostileInputTest, OverlongNumbersEmptyFieldsAndOddDates) {
  // A default RunFields has every text empty.
  RunFields everythingEmpty;
  // Lengths decide the "0000" cases: four characters overfill the day and the month but fit the
  // year. Out-of-range values such as day 99 are not refused here and still draw.
  const CapacityCase cases[] = {
      {"an hour of 400 digits", With(&RunFields::hour, std::string(400, '7')), Outcome::kRefused},
      {"a year of 10 digits", With(&RunFields::year, "1968196819"), Outcome::kRefused},
      {"everything empty", everythingEmpty, Outcome::kRefused},
      {"only a blank as name", Names(" ", ""), Outcome::kDrawn},
      {"day 0000", With(&RunFields::day, "0000"), Outcome::kRefused},
      {"month 0000", With(&RunFields::month, "0000"), Outcome::kRefused},
      {"year 0000", With(&RunFields::year, "0000"), Outcome::kDrawn},
      {"day 99", With(&RunFields::day, "99"), Outcome::kDrawn},
      {"month 99", With(&RunFields::month, "99"), Outcome::kDrawn},
      {"year 99", With(&RunFields::year, "99"), Outcome::kDrawn},
      {"year 9999", With(&RunFields::year, "9999"), Outcome::kDrawn},
      {"an hour of 100 digits wraps", With(&RunFields::hour, std::string(100, '9')),
       Outcome::kDrawn},
      {"only dots in the date", With(&RunFields::year, ".."), Outcome::kDrawn},
  };
  for (const CapacityCase& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectOutcome(c.fields, c.outcome);
  }
  // Run once more to read the messages: an all-empty run is refused with the name's message alone.
  Run(everythingEmpty);
  EXPECT_EQ(frontEnd_.messages, std::vector<std::string>{kNameWithoutBlankMessage});
}

TEST_F(HostileInputTest, EndOfFileByteInTheHourEndsItsText) {
  ExpectWholeStream(With(&RunFields::hour,
                         "14\x1a"
                         "30"));
  // The stream stays whole, and the hour reads 14 with its minute not given.
  EXPECT_EQ(context_.values.hour, 14);
  EXPECT_EQ(context_.values.minute, kNotGiven);
}

}  // namespace
}  // namespace numchart
