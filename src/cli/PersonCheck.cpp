/*
 * Finds the messages a person's chart would carry without drawing it. It converts the texts, asks
 * whether the run refuses them, then runs only the record calculation with a hook that collects
 * every message as UTF-8.
 */
#include "cli/PersonCheck.h"

#include "records/RecordFiles.h"
#include "records/Records.h"
#include "records/RunContext.h"
#include "records/RunHooks.h"
#include "records/Windows1250.h"
#include "run/FieldErrors.h"
#include "run/Run.h"

namespace numchart {
namespace {

class MessageList : public RunHooks {
 public:
  void ShowMessage(const std::string& text) override {
    messages.push_back(Windows1250ToUtf8(text));
  }
  std::vector<std::string> messages;
};

}  // namespace

std::vector<std::string> ChartProblems(const FieldTexts& texts, FieldNaming naming,
                                       const std::filesystem::path& directory) {
  RunFields fields;
  try {
    fields = ToRunFields(texts, naming);
  } catch (const FieldRefusal& error) {
    // A conversion refusal is the only message returned; the calculation is not tried.
    return {error.what()};
  }
  if (const auto refusal = RunRefusal(fields)) return {Windows1250ToUtf8(*refusal)};
  MessageList hooks;
  RunContext context;
  RunResult result;
  CalculateRecords(context, fields, directory, hooks, result);
  // Both files the calculation writes are removed, so the same directory can serve the next check.
  DeleteFile(directory / kStreamFile);
  DeleteFile(directory / kVydataFile);
  return hooks.messages;
}

}  // namespace numchart
