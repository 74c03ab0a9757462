/*
 * Calls WriteRequestedOutputs in-process, once per kind of output, on the run kept by
 * WorkedExampleSuite. It checks that each kind replaces an existing file completely, or keeps the
 * old file and leaves nothing else when the file-size limit cuts the write short. TextsForRun is
 * also checked for which own texts it loads from the --texts option, the --register option and the
 * NUMCHART_REGISTER variable. SetUp gives each test a fresh directory and TearDown removes it, so
 * snapshots see only files written by that test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/CliOptions.h"
#include "cli/CliOutputs.h"
#include "cli/CliTexts.h"
#include "painting/Background.h"
#include "records/ShortLivedDirectory.h"
#include "register/PersonRegister.h"
#include "support/FileTestSupport.h"
#include "support/RecordingFrontEnd.h"
#include "support/WorkedExampleRun.h"

namespace numchart {
namespace {

namespace fs = std::filesystem;

// One finished run of the worked example, drawn and recorded as numchart-cli does it.
class CliOutputsTest : public testing::WorkedExampleSuite {
 protected:
  void SetUp() override { directory_ = testing::FreshTestDirectory(); }
  void TearDown() override { fs::remove_all(directory_); }

  fs::path directory_;
};

// One kind of output: the CliOptions field that asks for it, the file name used for it, and the
// chart format, set only for the four kinds that share outputPath and told apart by this format.
struct OutputKind {
  const char* name;
  std::string CliOptions::*path;
  const char* file;
  std::optional<ChartFormat> chartFormat;
};

// The file names must stay distinct, because after writing every kind the directory is expected to
// hold exactly this many files.
constexpr std::array<OutputKind, 11> kOutputKinds{{
    {"records", &CliOptions::recordsPath, "records.txt", std::nullopt},
    {"vydata", &CliOptions::vydataPath, "vydata.txt", std::nullopt},
    {"buffer", &CliOptions::bufferPath, "buffer.txt", std::nullopt},
    {"draw list", &CliOptions::drawListPath, "draw.txt", std::nullopt},
    {"label", &CliOptions::labelPath, "label.txt", std::nullopt},
    {"json", &CliOptions::jsonPath, "values.json", std::nullopt},
    {"jpg", &CliOptions::outputPath, "chart.jpg", ChartFormat::kJpeg},
    {"png", &CliOptions::outputPath, "chart.png", ChartFormat::kPng},
    {"pdf", &CliOptions::outputPath, "chart.pdf", ChartFormat::kPdf},
    {"svg", &CliOptions::outputPath, "chart.svg", ChartFormat::kSvg},
    {"report", &CliOptions::reportPath, "report.pdf", std::nullopt},
}};

// Options asking for this kind of output alone, in place of an old file at the target.
CliOptions OptionsReplacing(const OutputKind& kind, const fs::path& target) {
  // A three-byte old file lets the tests tell replacement from keeping: whole outputs must be
  // longer than 4 bytes.
  testing::WriteTestFile(target, "old");
  CliOptions options;
  // The member pointer sets only the one field this kind uses, leaving every other output
  // unrequested.
  options.*kind.path = target.string();
  return options;
}

// Every kind of output goes through the whole-file writer: a write cut short by the file-size
// limit (SIGXFSZ ignored) fails naming the file, keeps the old file and leaves no temporary.
TEST_F(CliOutputsTest, AWriteCutByTheFileSizeLimitKeepsTheOldFile) {
  for (const OutputKind& kind : kOutputKinds) {
    SCOPED_TRACE(kind.name);
    const fs::path target = directory_ / kind.file;
    const CliOptions options = OptionsReplacing(kind, target);
    const auto before = testing::Snapshot(directory_);
    try {
      // With a 4-byte limit, any longer write fails with EFBIG. The limit object ends with the try
      // block, before the catch clause and the snapshot run.
      const testing::ScopedFileSizeLimit limit(4);
      WriteRequestedOutputs(options, kind.chartFormat, *result_, *frontEnd_, {}, {});
      ADD_FAILURE() << "no FileError";
    } catch (const FileError& error) {
      const std::string message = error.what();
      // The message must name the target and end with the system's text for EFBIG followed by "!".
      EXPECT_TRUE(message.starts_with("Subor " + target.string() + " sa neda zapisat")) << message;
      EXPECT_TRUE(message.ends_with(std::string(std::strerror(EFBIG)) + "!")) << message;
    }
    // An equal snapshot means the old contents are intact and no temporary file was left behind.
    EXPECT_EQ(testing::Snapshot(directory_), before);
  }
}

// Without a limit the same options replace each old file by the whole output.
TEST_F(CliOutputsTest, EveryKindReplacesTheOldFile) {
  for (const OutputKind& kind : kOutputKinds) {
    SCOPED_TRACE(kind.name);
    const fs::path target = directory_ / kind.file;
    WriteRequestedOutputs(OptionsReplacing(kind, target), kind.chartFormat, *result_, *frontEnd_,
                          {}, {});
    EXPECT_GT(fs::file_size(target), 4u);
  }
  // The label holds the challenges line, and the records file must equal the stream the run
  // recorded.
  EXPECT_EQ(testing::ReadWholeFile(directory_ / "label.txt"), "Uskalia: 4,1,3,3\n");
  EXPECT_EQ(testing::ReadWholeFile(directory_ / "records.txt"), result_->recordStream);
  EXPECT_EQ(testing::Snapshot(directory_).size(), kOutputKinds.size());
}

// The own texts of a run by its command line, and the environment's register when one is set.
std::vector<TextEntry> OwnTextsOfRun(std::vector<const char*> arguments,
                                     const char* environment = nullptr) {
  // The variable's current value is saved so it can be restored after parsing, leaving later tests
  // an unchanged environment.
  const std::optional<std::string> before =
      std::getenv("NUMCHART_REGISTER")
          ? std::optional<std::string>(std::getenv("NUMCHART_REGISTER"))
          : std::nullopt;
  if (environment) {
    ::setenv("NUMCHART_REGISTER", environment, 1);
  } else {
    ::unsetenv("NUMCHART_REGISTER");
  }
  // ParseCliArguments reads argument lists in the form of main's argv, so a program name is put in
  // front.
  arguments.insert(arguments.begin(), "numchart-cli");
  const TextLibrary library =
      TextsForRun(ParseCliArguments(static_cast<int>(arguments.size()), arguments.data()).options);
  if (before) {
    ::setenv("NUMCHART_REGISTER", before->c_str(), 1);
  } else {
    ::unsetenv("NUMCHART_REGISTER");
  }
  EXPECT_FALSE(library.shipped.Empty());
  return library.own.Entries();
}

TEST(TextsForRun, TheFileElseTheRegisterInUseElseNone) {
  const fs::path folder = testing::FreshTestDirectory();
  const std::string registered = (folder / "k.sqlite").string();
  const TextEntry inRegister{"tree", "4", "", "Z kartoteky."};
  OpenRegister(registered).StoreOwnText(inRegister);
  const std::string file = (folder / "texty.json").string();
  testing::WriteTestFile(file, R"({"format": "numchart-texts", "version": 1, "entries": [)"
                               R"({"key": "tree", "value": "5", "text": "Zo suboru."}]})");
  const std::string missing = (folder / "missing" / "k.sqlite").string();
  const std::vector<TextEntry> fromRegister{inRegister};
  const std::vector<TextEntry> fromFile{{"tree", "5", "", "Zo suboru."}};

  // The --register option selects the register, and the environment variable does so when the
  // option is absent. A --texts file wins over either. An empty variable, no register, or a
  // register path that does not exist all give no own texts.
  EXPECT_EQ(OwnTextsOfRun({"--day", "7", "--register", registered.c_str()}), fromRegister);
  EXPECT_EQ(OwnTextsOfRun({"--day", "7"}, registered.c_str()), fromRegister);
  EXPECT_EQ(OwnTextsOfRun({"--register", registered.c_str(), "--texts", file.c_str()}), fromFile);
  EXPECT_EQ(OwnTextsOfRun({"--texts", file.c_str()}), fromFile);
  EXPECT_TRUE(OwnTextsOfRun({"--day", "7"}).empty()) << "no register in use";
  EXPECT_TRUE(OwnTextsOfRun({"--day", "7"}, "").empty());
  EXPECT_TRUE(OwnTextsOfRun({"--register", missing.c_str()}).empty());
  // Reading from a register path that does not exist must not create its folder.
  EXPECT_FALSE(fs::exists(fs::path(missing).parent_path())) << "reading made no register";
}

}  // namespace
}  // namespace numchart
