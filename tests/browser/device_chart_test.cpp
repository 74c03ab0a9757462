// The chart made on the device (recorded, never painted, no Qt) against the chart numchart-cli
// makes of the same fields on the same day: the same messages, SVG and JSON, byte for byte.
#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "browser/DeviceChart.h"
#include "browser/SlovakDate.h"
#include "document/ChartJson.h"
#include "document/DocumentOfRun.h"
#include "offscreen/LocaleToday.h"
#include "offscreen/OffscreenFrontEnd.h"
#include "offscreen/OffscreenRun.h"
#include "painting/Background.h"
#include "run/FieldErrors.h"
#include "svg/ChartSvg.h"
#include "texts/ShippedTexts.h"

namespace numchart {
namespace {

using std::chrono::year_month_day;

struct Person {
  const char* what;
  FieldTexts texts;
  bool refused;  // before anything is drawn
};

// Accents and capitals, characters windows-1250 cannot hold, 29 February, the first and last
// years of the chart, a blank name, a date never typed and a bad month.
const std::vector<Person>& Persons() {
  static const std::vector<Person> persons{
      {"accented", {"7", "3", "1968", "Ján Novák", "Kráľová", "14", "Žilina", ""}, false},
      {"upper case", {"29", "2", "1988", "PETER HRUŠKA", "", "", "", "2027"}, false},
      {"outside windows-1250", {"1", "1", "1990", "Zoë 李", "", "", "", ""}, true},
      {"29 February", {"29", "2", "2000", "Eva Malá", "Veľká", "", "Košice", "2001"}, false},
      {"first year", {"1", "1", "1900", "Anna Stará", "", "0", "", "1900"}, false},
      {"last year", {"31", "12", "2050", "Boris Nový", "", "23", "", "2200"}, false},
      {"blank name", {"5", "5", "1975", "", "", "", "", ""}, true},
      {"date never typed",
       {std::nullopt, std::nullopt, std::nullopt, "Jan Kral", "", "", "", ""},
       false},
      {"bad month", {"12", "13", "1980", "Jan Kral", "", "", "", ""}, false},
      {"year of chart out of range", {"12", "3", "1980", "Jan Kral", "", "", "", "2201"}, true},
  };
  return persons;
}

// What numchart-cli makes of the fields: painted and recorded on the off-screen front end.
struct CliChart {
  bool refused = false;
  std::vector<std::string> messages;
  std::string svg, json;
};

CliChart ChartAsTheCliMakesIt(const FieldTexts& texts, const Today& today,
                              const TextLibrary& library) {
  CliChart chart;
  try {
    const RunFields fields = ToRunFields(texts, FieldNaming::kCaption);
    OffscreenFrontEnd frontEnd(
        MakeBackground(), [&](const std::string& message) { chart.messages.push_back(message); },
        true);
    const RunResult result = RunOffscreen(fields, today, frontEnd);
    chart.refused = result.refused;
    if (result.refused) return chart;
    chart.svg = ChartSvg(frontEnd.Calls());
    chart.json = ChartJson(DocumentOfRun(texts, result, frontEnd.Calls(), chart.messages, library));
  } catch (const FieldRefusal& error) {
    chart.refused = true;
    chart.messages.push_back(error.what());
  }
  return chart;
}

TextLibrary ShippedLibrary() {
  TextLibrary library;
  library.shipped = LoadShippedTexts().texts;
  return library;
}

TEST(DeviceChart, EqualsTheChartOfTheCommandLineForEveryPerson) {
  const TextLibrary library = ShippedLibrary();
  const year_month_day day{std::chrono::year(2026), std::chrono::month(12), std::chrono::day(18)};
  const Today cliToday = TodayInLocale(QDate(2026, 12, 18), QLocale(QLocale::Slovak));
  for (const Person& person : Persons()) {
    SCOPED_TRACE(person.what);
    const CliChart expected = ChartAsTheCliMakesIt(person.texts, cliToday, library);
    const DeviceChart chart = MakeDeviceChart(person.texts, SlovakToday(day), library,
                                              std::filesystem::temp_directory_path());
    EXPECT_EQ(chart.state == DeviceChart::State::kRefused, expected.refused);
    EXPECT_EQ(expected.refused, person.refused);
    EXPECT_EQ(chart.messages, expected.messages);
    if (expected.refused) continue;
    EXPECT_EQ(ChartSvg(chart.calls), expected.svg);
    EXPECT_EQ(ChartJson(chart.document), expected.json);
  }
}

TEST(DeviceChart, AFailingDirectoryIsAFailureNamedNotAThrow) {
  const FieldTexts texts{"7", "3", "1968", "Jan Novak", "", "", "", ""};
  const DeviceChart chart =
      MakeDeviceChart(texts,
                      SlovakToday(year_month_day{std::chrono::year(2026), std::chrono::month(1),
                                                 std::chrono::day(2)}),
                      {}, std::filesystem::path("no such folder"));
  EXPECT_EQ(chart.state, DeviceChart::State::kFailed);
  ASSERT_EQ(chart.messages.size(), 1u);
}

// The server stamps its pages through Qt's Slovak locale; the device writes the same by hand.
TEST(SlovakDate, WritesTheShortDateAsTheSlovakLocaleDoes) {
  const QLocale slovak(QLocale::Slovak);
  for (const QDate date :
       {QDate(2026, 1, 2), QDate(2027, 12, 17), QDate(1900, 10, 9), QDate(2200, 2, 28)}) {
    SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
    const year_month_day day{std::chrono::year(date.year()),
                             std::chrono::month(static_cast<unsigned>(date.month())),
                             std::chrono::day(static_cast<unsigned>(date.day()))};
    EXPECT_EQ(SlovakShortDate(day), slovak.toString(date, QLocale::ShortFormat).toStdString());
  }
}

}  // namespace
}  // namespace numchart
