// The browser module: what the page's script calls, plain C functions of texts (UTF-8), each
// answer a text (JSON where it has parts) that lives until the next call. Plain functions
// rather than generated bindings, so that the page's policy needs no eval. Everything is made
// here, on the device; nothing is sent anywhere.
#include <emscripten/emscripten.h>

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

// The last answer, which the page reads before its next call.
const char* Kept(std::string text) {
  static std::string kept;
  kept = std::move(text);
  return kept.c_str();
}

// The shipped texts are built into the module at the path they are installed to; the own
// ones live until the page is closed.
TextLibrary& Library() {
  static TextLibrary library{{}, LoadShippedTexts().texts};
  return library;
}

constexpr const char* kKindNames[] = {"chart", "comparison", "refused", "failed"};

// The answer to "Prepočítaj" as of the device's day: {"kind", "page", "svg", "json",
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

}  // namespace
}  // namespace numchart

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* numchart_form_page() {
  return numchart::Kept(numchart::EmptyFormPage());
}

EMSCRIPTEN_KEEPALIVE const char* numchart_answer(const char* form, int year, int month, int day) {
  return numchart::Kept(numchart::Answer(form, year, month, day));
}

// "" when the file's texts were taken over the shipped ones, else why the file was refused.
EMSCRIPTEN_KEEPALIVE const char* numchart_use_own_texts(const char* fileName, const char* bytes) {
  return numchart::Kept(numchart::TakeOwnTexts(fileName, bytes, numchart::Library()));
}

EMSCRIPTEN_KEEPALIVE void numchart_forget_own_texts() { numchart::Library().own = {}; }

EMSCRIPTEN_KEEPALIVE const char* numchart_stylesheet() {
  return numchart::Kept(std::string(numchart::Stylesheet()));
}
}
