#include <gtest/gtest.h>

#include "run/FieldChecks.h"
#include "support/RecordingFrontEnd.h"

namespace numchart {
namespace {

RunFields Person() { return testing::WorkedExampleFields(); }

TEST(FieldChecksTest, TagCharactersAndControlBytesStayOutOfTheNames) {
  for (char tag : std::string("#()!@$*^&<>?+=[]~|")) {
    RunFields name = Person();
    name.fullName = std::string("JAN NO") + tag + "VAK";
    EXPECT_EQ(CheckFields(name),
              std::string("Znak ") + tag + " v poli Meno a priezvisko nie je dovoleny!");
    RunFields birth = Person();
    birth.birthSurname = std::string(1, tag);
    EXPECT_EQ(CheckFields(birth),
              std::string("Znak ") + tag + " v poli Rodne priezvisko nie je dovoleny!");
  }
  RunFields control = Person();
  control.fullName = "JAN \x1aNOVAK";
  EXPECT_EQ(CheckFields(control),
            "Riadiaci znak (kod 26) v poli Meno a priezvisko nie je dovoleny!");
}

TEST(FieldChecksTest, OrdinaryNamesPass) {
  for (const char* name : {"ING. JAN NOVAK", "JAN NOVAK-KRAL",
                           "\x8A"
                           "TEFAN \xC8"
                           "ERN\xDD",
                           "A:B C", " JAN"}) {
    RunFields fields = Person();
    fields.fullName = name;
    fields.place = "#()\x1a";  // the place is drawn only, never scanned
    fields.hour = "7:30\x1a";
    EXPECT_EQ(CheckFields(fields), std::nullopt) << name;
  }
}

TEST(FieldChecksTest, CapacityLimits) {
  const auto letters = [](std::size_t n) { return std::string(n, 'A'); };
  const struct {
    const char* what;
    RunFields fields;
    bool refused;
  } cases[] = {
      {"day of 3",
       [] {
         auto f = Person();
         f.day = "123";
         return f;
       }(),
       true},
      {"month of 3",
       [] {
         auto f = Person();
         f.month = "123";
         return f;
       }(),
       true},
      {"year of 4",
       [] {
         auto f = Person();
         f.year = "1968";
         return f;
       }(),
       false},
      {"year of 5",
       [] {
         auto f = Person();
         f.year = "19680";
         return f;
       }(),
       true},
      {"hour of 100",
       [] {
         auto f = Person();
         f.hour = std::string(100, '1');
         return f;
       }(),
       false},
      {"hour of 101",
       [] {
         auto f = Person();
         f.hour = std::string(101, '1');
         return f;
       }(),
       true},
      {"name of 100 bytes",
       [&] {
         auto f = Person();
         f.birthSurname = "";
         f.fullName = "A " + std::string(98, '-');
         return f;
       }(),
       false},
      {"name of 101 bytes",
       [&] {
         auto f = Person();
         f.fullName = "A " + std::string(99, '-');
         return f;
       }(),
       true},
      {"birth surname of 101",
       [&] {
         auto f = Person();
         f.birthSurname = std::string(101, '-');
         return f;
       }(),
       true},
      // Letter values of both names, the blank, ":" and "#": at most 100.
      {"97 letters",
       [&] {
         auto f = Person();
         f.fullName = letters(40) + " " + letters(40);
         f.birthSurname = letters(17);
         return f;
       }(),
       false},
      {"98 letters",
       [&] {
         auto f = Person();
         f.fullName = letters(40) + " " + letters(40);
         f.birthSurname = letters(18);
         return f;
       }(),
       true},
      {"98 letters, no split",
       [&] {
         auto f = Person();
         f.fullName = letters(80) + " ";
         f.birthSurname = letters(18);
         return f;
       }(),
       false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckFields(c.fields).has_value(), c.refused) << c.what;
  }
}

}  // namespace
}  // namespace numchart
