#include <gtest/gtest.h>

#include <array>
#include <string>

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

// A text one character longer than its field takes, and the two names whose letters
// together overfill the scratch list by one.
TEST(FieldChecksTest, ATooLongTextIsRefusedNamingTheMostItTakes) {
  struct Case {
    std::string RunFields::*field;
    std::string text;
    const char* message;
  };
  const std::array<Case, 7> kCases{{
      {&RunFields::day, "123", "Den narodenia ma najviac 2 cislice!"},
      {&RunFields::month, "123", "Mesiac narodenia ma najviac 2 cislice!"},
      {&RunFields::year, "19680", "Rok narodenia ma najviac 4 cislice!"},
      {&RunFields::fullName, "JAN " + std::string(97, 'N'),
       "Meno a priezvisko ma najviac 100 znakov!"},
      {&RunFields::birthSurname, std::string(101, 'K'), "Rodne priezvisko ma najviac 100 znakov!"},
      {&RunFields::hour, std::string(101, '1'), "Hodina narodenia ma najviac 100 znakov!"},
      {&RunFields::birthSurname, std::string(90, 'K'),
       "Meno a rodne priezvisko su spolu pridlhe (najviac 97 pismen)!"},
  }};
  for (const Case& tooLong : kCases) {
    RunFields fields = testing::WorkedExampleFields();
    fields.*tooLong.field = tooLong.text;
    EXPECT_EQ(CheckFields(fields), tooLong.message);
  }
}

}  // namespace
}  // namespace numchart
