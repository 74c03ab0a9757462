/*
 * Runs the whole command line and turns its outcome into an exit status. It parses the arguments,
 * answers help and version, and hands batch, register and comparison requests to their commands;
 * any other line makes one chart offscreen and writes the outputs asked for. Every exception type
 * the commands throw is caught in RunCli, and usage and field errors also reprint the usage text.
 * For one chart, the fields, output format, day and texts are all read and checked before Qt
 * starts, so a bad option or file stops the run before anything is drawn or written.
 */
#include "cli/CliRun.h"

#include <QImage>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/BatchCommand.h"
#include "cli/CliErrors.h"
#include "cli/CliOptions.h"
#include "cli/CliOutputs.h"
#include "cli/CliTexts.h"
#include "cli/CompareCommand.h"
#include "cli/RegisterCommand.h"
#include "cli/TodayOption.h"
#include "offscreen/OffscreenFrontEnd.h"
#include "offscreen/OffscreenRun.h"
#include "offscreen/QtStart.h"
#include "output/ChartFileWriter.h"
#include "painting/Background.h"
#include "records/FileError.h"
#include "register/RegisterError.h"
#include "run/FieldTexts.h"
#include "run/Run.h"

namespace numchart {
namespace {

// The version is the project's, set once in CMakeLists.txt.
constexpr std::string_view kVersion = "numchart-cli " NUMCHART_VERSION;

// Each step that can throw runs before StartQt: field conversion, the --output extension, --today
// and the texts. The application object is held in a local until the function returns, so it
// outlives the run and the writing.
int RunOne(const CliOptions& options, int& argc, char** argv) {
  const RunFields fields = ToRunFields(options.texts, FieldNaming::kOption);
  const std::optional<ChartFormat> format = OutputFormatOf(options.outputPath);
  const Today today = TodayOption(options.today);
  // Read before the run, so that a refused texts file stops it before anything is written.
  const TextLibrary texts = TextsForRun(options);
  const auto application = StartQt(argc, argv);
  std::vector<std::string> messages;
  OffscreenFrontEnd frontEnd(
      MakeBackground(),
      [&](const std::string& message) {
        // Each run message goes to standard error at once and is also kept, so the written
        // documents carry the same messages.
        std::cerr << message << '\n';
        messages.push_back(message);
      },
      true);
  const RunResult result = RunOffscreen(fields, today, frontEnd);
  // A refused run writes no output at all, not even the ones asked for.
  if (result.refused) return kStatusRefused;
  WriteRequestedOutputs(options, format, result, frontEnd, messages, texts);
  // Outputs are written before the status is chosen, so a run with input messages still produces
  // every file asked for.
  return result.inputMessages ? kStatusInputMessages : kStatusDone;
}

}  // namespace

// The checks run in a fixed order: a parse error first, then help before version, so a line with
// both prints only the usage. Batch is tried before register and comparison, so a line that asks
// for several goes to the first that matches.
int RunCli(int argc, char** argv) {
  const CliParse parse = ParseCliArguments(argc, argv);
  try {
    if (parse.error) throw UsageError(*parse.error);
    if (parse.options.help) {
      std::cout << kCliUsage;
      return kStatusDone;
    }
    if (parse.options.version) {
      std::cout << kVersion << '\n';
      return kStatusDone;
    }
    if (AsksForBatch(parse.options)) return RunBatch(parse.options, argc, argv);
    if (AsksForRegister(parse.options)) return RunRegisterCommand(parse.options);
    if (AsksForComparison(parse.options)) return RunComparison(parse.options, argc, argv);
    // A chart line with --person gets its fields from the register here; without it the options
    // pass through unchanged.
    return RunOne(WithRegisteredPerson(parse.options), argc, argv);
  } catch (const UsageError& error) {
    std::cerr << error.what() << '\n' << kCliUsage;
    return kStatusUsage;
  } catch (const MalformedField& error) {
    std::cerr << error.what() << '\n' << kCliUsage;
    return kStatusUsage;
  } catch (const RefusedInput& error) {
    std::cerr << error.what() << '\n';
    return kStatusRefused;
  } catch (const FileError& error) {
    std::cerr << error.what() << '\n';
    return kStatusIoError;
  } catch (const RegisterError& error) {
    std::cerr << error.what() << '\n';
    return kStatusIoError;
  }
}

}  // namespace numchart
