// The bytes of whole documents, pinned: two persons' chart JSON, their comparison's JSON and
// the values spreadsheet of both. Every front end writes these same bytes, so a change here is
// a change of the program's output. On a difference the bytes written go to <golden>.actual in
// the test's folder (kept with NUMCHART_KEEP_TEST_FOLDER=1), to compare by diff.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/ValuesSpreadsheet.h"
#include "document/ChartJson.h"
#include "document/ComparisonDocument.h"
#include "document/ComparisonJson.h"
#include "document/DocumentOfRun.h"
#include "run/FieldTexts.h"
#include "run/Run.h"
#include "support/FileTestSupport.h"
#include "support/RecordingFrontEnd.h"

namespace numchart {
namespace {

struct PersonFields {
  RunFields fields;  // windows-1250, as the run takes them
  FieldTexts typed;  // UTF-8, as typed
};

// The worked example, and a woman born later with no birth surname and a place.
PersonFields JanNovak() {
  PersonFields jan{testing::WorkedExampleFields(), {}};
  jan.typed.day = "7";
  jan.typed.month = "3";
  jan.typed.year = "1968";
  jan.typed.name = "jan novak";
  jan.typed.birthSurname = "kral";
  return jan;
}

PersonFields EvaMala() {
  PersonFields eva;
  eva.fields.day = "21";
  eva.fields.month = "11";
  eva.fields.year = "1972";
  eva.fields.fullName = "EVA MALA";
  eva.fields.place = "NITRA";
  eva.typed.day = "21";
  eva.typed.month = "11";
  eva.typed.year = "1972";
  eva.typed.name = "Eva Malá";
  eva.typed.place = "Nitra";
  return eva;
}

// Own and shipped texts on a row, a life cycle, a full grid's cell with marks and an empty one,
// the forecast and a pair of the two persons' numbers.
TextLibrary GoldenTexts() {
  return {TextSet({{"personal_number", "7", "Moja sedmicka", "Vlastny text."},
                   {"forecast_yearly_vibration", "1", "", "Rok zaciatkov."}}),
          TextSet({{"personal_number", "7-Skusenost", "Skusenost", "Predvoleny text."},
                   {"life_cycles_1", "1", "", "Prvy cyklus."},
                   {"grid2_1", "111", "", "Tri jednotky."},
                   {"grid2_5", "", "", "Prazdna patka."},
                   {"forecast_pinnacle", "9", "Vrchol", "Devat."},
                   {"pair_personal_number", "3-7", "Dvojica", "Pat a sedem."}})};
}

ChartDocument GoldenDocument(const PersonFields& person, const TextLibrary& texts) {
  testing::RecordingFrontEnd frontEnd;
  RunContext context;
  const RunResult result =
      PerformRun(context, person.fields,
                 {std::filesystem::current_path(), 2025, "7.3.2025", "2025-03-07"}, frontEnd);
  return DocumentOfRun(person.typed, result, frontEnd.canvas.Calls(), frontEnd.messages, texts);
}

void ExpectSameAsGolden(const std::string& written, const std::string& golden) {
  const std::string expected =
      testing::ReadWholeFile(std::filesystem::path(NUMCHART_TEST_DATA_DIR) / golden);
  if (written == expected) return;
  std::ofstream(golden + ".actual", std::ios::binary) << written;
  ADD_FAILURE() << golden << " differs; the bytes written are in " << golden << ".actual";
}

TEST(DocumentBytesTest, TwoChartsTheirComparisonAndTheirSpreadsheet) {
  const TextLibrary texts = GoldenTexts();
  const ChartDocument jan = GoldenDocument(JanNovak(), texts);
  const ChartDocument eva = GoldenDocument(EvaMala(), texts);
  ExpectSameAsGolden(ChartJson(jan), "jan-novak.json");
  ExpectSameAsGolden(ChartJson(eva), "eva-mala.json");
  ExpectSameAsGolden(ComparisonDocumentJson(CompareCharts(jan, eva, texts)), "jan-and-eva.json");
  std::vector<RowOutcome> rows(2);
  rows[0] = {1, RowState::kWritten, "0001-jan-novak.jpg", {}, jan};
  rows[1] = {2, RowState::kWritten, "0002-eva-mala.jpg", {}, eva};
  ExpectSameAsGolden(ValuesSpreadsheet(rows), "jan-and-eva-values.csv");
}

}  // namespace
}  // namespace numchart
