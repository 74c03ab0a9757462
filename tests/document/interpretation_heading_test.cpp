#include <gtest/gtest.h>

#include <optional>

#include "document/InterpretationHeading.h"

namespace numchart {
namespace {

// One heading wherever a text is shown: the key's caption, the forecast's year, the value or
// "(prazdne)" for an empty grid cell; a pair's caption names the row the two persons share.
TEST(InterpretationHeadingTest, CaptionTheForecastsYearAndTheValue) {
  struct Case {
    Interpretation interpretation;
    const char* heading;
  };
  const Case cases[] = {
      {{"personal_number", "7-Skusenost", "7", "", "", TextSource::kDefault, std::nullopt},
       "Osobnostne cislo: 7-Skusenost"},
      {{"intimate_number_birth_surname", "2", "2", "", "", TextSource::kOwn, std::nullopt},
       "Intimne cislo sl.: 2"},
      {{"life_cycles_4", "4. od r.2024 - 56r.: 9(27)", "9", "", "", TextSource::kOwn, std::nullopt},
       "4. zivotny cyklus: 4. od r.2024 - 56r.: 9(27)"},
      {{"grid2_2", "", "", "", "", TextSource::kDefault, std::nullopt},
       "2. mriezka, cislo 2: (prazdne)"},
      {{"grid4_9", "9", "9", "", "", TextSource::kDefault, std::nullopt},
       "3. za slobodna, cislo 9: 9"},
      {{"forecast_yearly_vibration", "9", "9", "", "", TextSource::kOwn, 2033},
       "Prognoza - rocna vibracia (2033): 9"},
      {{"forecast_pinnacle", "9(27)", "9", "", "", TextSource::kOwn, 2025},
       "Prognoza - vrchol (2025): 9(27)"},
      {{"pair_personal_number", "3-7", "3-7", "", "", TextSource::kOwn, std::nullopt},
       "Partneri - Osobnostne cislo: 3-7"},
  };
  for (const Case& c : cases) EXPECT_EQ(InterpretationHeading(c.interpretation), c.heading);
}

}  // namespace
}  // namespace numchart
