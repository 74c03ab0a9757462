/*
 * Checks BatchRowsFrom, which reads the first CSV record as the header and the rest as numbered
 * rows. Columns are found by name regardless of case, surrounding spaces and order, and unknown
 * columns are ignored. A bad header throws UsageError, while a row of the wrong width is kept and
 * carries a problem text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/BatchTable.h"
#include "cli/CliErrors.h"

namespace numchart {
namespace {

const CsvRecord kHeader = {"day", "month", "year", "name", "birth_surname", "hour", "place"};

TEST(BatchTableTest, FindsColumnsByNameInAnyOrder) {
  const std::vector<CsvRecord> records = {
      {" Place ", "note", "NAME", "hour", "year", "Birth_Surname", "month", "day"},
      {"Kosice", "ignored", "jan novak", "10:30", "1968", "kral", "03", ""},
  };
  // The header is not a row, so the first data record is row 1.
  const std::vector<BatchRow> rows = BatchRowsFrom(records);
  ASSERT_EQ(rows.size(), 1u);
  const FieldTexts& texts = rows[0].texts;
  EXPECT_EQ(rows[0].number, 1);
  EXPECT_FALSE(rows[0].problem);
  // Fields are optional texts: a column that is present but empty gives an empty string, not an
  // absent value.
  EXPECT_EQ(texts.day, std::optional<std::string>(""));  // given, though empty
  EXPECT_EQ(texts.month, std::optional<std::string>("03"));
  EXPECT_EQ(texts.year, std::optional<std::string>("1968"));
  EXPECT_EQ(texts.name, "jan novak");
  EXPECT_EQ(texts.birthSurname, "kral");
  EXPECT_EQ(texts.hour, "10:30");
  EXPECT_EQ(texts.place, "Kosice");
}

TEST(BatchTableTest, HeaderProblemsAreUsageErrors) {
  const struct {
    std::vector<CsvRecord> records;
    const char* message;
  } cases[] = {
      {{}, "V hlavicke suboru chyba stlpec day!"},
      {{{"day", "month", "year", "name", "hour", "place"}},
       "V hlavicke suboru chyba stlpec birth_surname!"},
      {{{"day", "month", "year", "name", "birth_surname", "hour", "place", "Name"}},
       "Stlpec name je v hlavicke dvakrat!"},
  };
  // With no records at all, the first missing column, day, is reported. A second name that differs
  // only in case counts as a duplicate.
  for (const auto& c : cases) {
    try {
      BatchRowsFrom(c.records);
      ADD_FAILURE() << "no error, expected " << c.message;
    } catch (const UsageError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

// A row whose fields do not line up with the header would put texts in the wrong fields.
TEST(BatchTableTest, ARowOfAnotherWidthCarriesAProblemAndKeepsItsNumber) {
  const std::vector<CsvRecord> records = {
      kHeader,
      {"1", "2", "2000", "jan novak", "", "", "Bratislava", "SK"},
      {"1", "2", "2000", "jan novak", "", "", ""},
      {"1"},
  };
  const std::vector<BatchRow> rows = BatchRowsFrom(records);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].problem, std::optional<std::string>("Riadok ma 8 poli namiesto 7!"));
  EXPECT_FALSE(rows[1].problem);
  EXPECT_EQ(rows[2].problem, std::optional<std::string>("Riadok ma 1 poli namiesto 7!"));
  // Numbers count every record after the header, problem rows included, so the one-field record is
  // row 3.
  EXPECT_EQ(rows[2].number, 3);
}

}  // namespace
}  // namespace numchart
