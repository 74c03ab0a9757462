/*
 * Runs the register's text commands. Import reads a texts file and stores its entries among the
 * register's own texts. Export writes the own texts, or with --all the texts in force, as a JSON
 * texts file. List prints the texts in force, one tab-separated line each. Each opens the register
 * the command line names and returns kStatusDone.
 */
#include "cli/TextsCommand.h"

#include <iostream>

#include "cli/CliErrors.h"
#include "cli/CliOutputs.h"
#include "cli/CliTexts.h"
#include "cli/LineEscaping.h"
#include "cli/RegisterCommand.h"
#include "register/PersonRegister.h"
#include "texts/TextKeys.h"
#include "texts/TextMatching.h"
#include "texts/TextsFile.h"

namespace numchart {
namespace {

std::string TextLine(const TextInForce& text) {
  // The source is written by TextSourceName and not escaped; the other four fields go through
  // LineEscaped.
  const TextEntry& entry = *text.entry;
  return LineEscaped(entry.key) + '\t' + LineEscaped(entry.value) + '\t' +
         std::string(TextSourceName(text.source)) + '\t' + LineEscaped(entry.title) + '\t' +
         LineEscaped(entry.text) + '\n';
}

}  // namespace

int ImportTexts(const CliOptions& options) {
  const std::vector<TextEntry> entries = ReadOwnTextsFile(options.importTexts);
  OpenRegisterOf(options).ImportOwnTexts(entries);
  return kStatusDone;
}

int ExportTexts(const CliOptions& options) {
  std::vector<TextEntry> entries = OpenRegisterOf(options).OwnTexts();
  if (options.all) {
    // entries is moved into own here and is only refilled below, after clear() puts the moved-from
    // vector into a known empty state.
    const TextSet own(std::move(entries));
    const TextSet shipped = ShippedTextsOrNone();
    entries.clear();
    // Entries are copied out of *text.entry while own and shipped are still alive, because entry
    // points into those sets.
    for (const TextInForce& text : TextsInForce(own, shipped)) entries.push_back(*text.entry);
  }
  const std::string json = TextsFileJson(std::move(entries), "");
  WriteOutput(options.exportTexts, json);
  return kStatusDone;
}

int ListTexts(const CliOptions& options) {
  const std::string& key = options.listTexts;
  // An empty key lists every text in force; a non-empty key must be one FindTextKey knows.
  if (!key.empty() && FindTextKey(key) == nullptr) {
    throw UsageError("Volba --list-texts berie kluc vykladu, napriklad personal_number!");
  }
  const TextSet own(OpenRegisterOf(options).OwnTexts());
  const TextSet shipped = ShippedTextsOrNone();
  for (const TextInForce& text : TextsInForce(own, shipped)) {
    if (key.empty() || text.entry->key == key) std::cout << TextLine(text);
  }
  return kStatusDone;
}

}  // namespace numchart
