#include <gtest/gtest.h>

#include <array>

#include "run/FieldChecks.h"
#include "support/RecordingFrontEnd.h"

namespace numchart {
namespace {

// The run's own tests try every byte and every capacity through a whole run; this one only
// shows how a control byte is named, which a person cannot see in the field.
TEST(FieldChecksTest, AControlByteInANameIsNamedByItsCode) {
  struct Case {
    std::string RunFields::*field;
    const char* text;
    const char* message;
  };
  const std::array<Case, 4> kCases{{
      {&RunFields::fullName, "JAN \x1aNOVAK",
       "Riadiaci znak (kod 26) v poli Meno a priezvisko nie je dovoleny!"},
      {&RunFields::fullName, "\x01JAN NOVAK",
       "Riadiaci znak (kod 1) v poli Meno a priezvisko nie je dovoleny!"},
      {&RunFields::birthSurname, "KRAL\t",
       "Riadiaci znak (kod 9) v poli Rodne priezvisko nie je dovoleny!"},
      {&RunFields::birthSurname,
       "KR\x1f"
       "AL",
       "Riadiaci znak (kod 31) v poli Rodne priezvisko nie je dovoleny!"},
  }};
  for (const Case& control : kCases) {
    RunFields fields = testing::WorkedExampleFields();
    fields.*control.field = control.text;
    EXPECT_EQ(CheckFields(fields), control.message);
  }
}

}  // namespace
}  // namespace numchart
