// The browser module: what the page's script calls, each answer a text (JSON where it has
// parts). Everything is made here, on the device; nothing is sent anywhere.
#include <emscripten/bind.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "browser/DeviceAnswer.h"
#include "browser/OwnTexts.h"
#include "browser/SlovakDate.h"
#include "pages/Stylesheet.h"
#include "texts/ShippedTexts.h"

namespace numchart {
namespace {

// The shipped texts are built into the module at the path they are installed to; the own
// ones live until the page is closed.
TextLibrary& Library() {
  static TextLibrary library{{}, LoadShippedTexts().texts};
  return library;
}

constexpr const char* kKindNames[] = {"chart", "comparison", "refused", "failed"};

// The answer to "Prepocitaj" as of the device's day: {"kind", "page", "svg", "json",
// "messages"}.
std::string Answer(const std::string& form, int year, int month, int day) {
  const std::chrono::year_month_day today{std::chrono::year(year),
                                          std::chrono::month(static_cast<unsigned>(month)),
                                          std::chrono::day(static_cast<unsigned>(day))};
  DeviceAnswer answer;
  try {
    answer = AnswerOnDevice(ReadDeviceRequest(form), SlovakToday(today), Library(),
                            std::filesystem::temp_directory_path());
  } catch (const std::invalid_argument& error) {
    answer.messages.push_back(error.what());
  }
  return nlohmann::ordered_json{{"kind", kKindNames[static_cast<int>(answer.kind)]},
                                {"page", answer.page},
                                {"svg", answer.svg},
                                {"json", answer.json},
                                {"messages", answer.messages}}
      .dump();
}

std::string UseOwnTexts(const std::string& fileName, const std::string& bytes) {
  return TakeOwnTexts(fileName, bytes, Library());
}

void ForgetOwnTexts() { Library().own = TextSet(); }

std::string StylesheetText() { return std::string(Stylesheet()); }

}  // namespace
}  // namespace numchart

EMSCRIPTEN_BINDINGS(numchart) {
  emscripten::function("formPage", &numchart::EmptyFormPage);
  emscripten::function("answer", &numchart::Answer);
  emscripten::function("useOwnTexts", &numchart::UseOwnTexts);
  emscripten::function("forgetOwnTexts", &numchart::ForgetOwnTexts);
  emscripten::function("stylesheet", &numchart::StylesheetText);
}
