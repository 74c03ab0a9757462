/*
 * Runs the CLI as a separate process and checks how it imports, exports and lists texts, and how
 * it refuses texts files it cannot use. The fixture puts every run's register in a subfolder that
 * does not exist yet, so whether that subfolder appears shows whether a run wrote a register.
 * RefusedFiles supplies faulty files with the exact standard error each must produce, and both the
 * import test and the chart-run test use them. Other tests compare exports before and after a run,
 * read list lines as tab-separated fields, and kill a large import part-way through to check that
 * it stores all entries or none.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/CliProcess.h"
#include "support/FileTestSupport.h"

namespace numchart::testing {
namespace {

namespace fs = std::filesystem;

// The entries arrive already joined by commas; an empty string gives a valid file with no entries.
std::string TextsFile(const std::string& entries) {
  return R"({"format": "numchart-texts", "version": 1, "entries": [)" + entries + "]}";
}

// Building the entry through nlohmann::json escapes quotes and control characters, so a fault such
// as a BEL in the text reaches the CLI as valid JSON.
std::string Entry(const std::string& key, const std::string& value, const std::string& text) {
  return nlohmann::json{{"key", key}, {"value", value}, {"text", text}}.dump();
}

// One chart's arguments, which --texts runs need alongside the texts file.
const std::vector<std::string> kChart{"--day",  "07",   "--month", "3",
                                      "--year", "1968", "--name",  "jan novak"};

class CliTextsTest : public ::testing::Test {
 protected:
  // The folder "k" is never created here, so fs::exists on the register's parent tells whether the
  // CLI made a register.
  void SetUp() override {
    folder_ = FreshTestDirectory();
    register_ = (folder_ / "k" / "kartoteka.sqlite").string();
  }

  // The arguments are taken by value so the front insertion leaves the caller's vector alone;
  // register_ is read at call time, so reassigning it sends later runs to another register.
  CliOutcome Cli(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"--register", register_});
    return RunCliProcess(arguments);
  }

  // A file of the test's folder with these bytes.
  std::string File(const std::string& name, const std::string& bytes) const {
    // Writing an existing name again overwrites it, which lets the loops reuse texty.json for
    // every case.
    WriteTestFile(folder_ / name, bytes);
    return (folder_ / name).string();
  }

  // The own texts as --export-texts writes them.
  std::string Exported() const { return Cli({"--export-texts", "-"}).out; }

  fs::path folder_;
  std::string register_;
};

// One faulty texts file and the answer the CLI must give for it.
struct Refused {
  const char* what;
  std::string bytes;  // of the file; none for a path that is no file
  // Every case expects 3.
  int status;
  std::string err;  // the whole of standard error, after the line naming the file
};

// Each fault sits beside a good entry so the "polozka N" numbering is checked. Entry numbers are
// 1-based, and a duplicate names the earlier entry: in "every fault named" entry 4 repeats entry
// 2. That case also shows that every fault is reported, not only the first. The limits are tested
// just past their edges: a value of 101 characters, a text of 4001 characters, and 10 MB of
// padding after a good file.
std::vector<Refused> RefusedFiles() {
  const std::string good = Entry("personal_number", "7", "Dobrý.");
  return {
      {"an unknown key", TextsFile(good + "," + Entry("no_such_key", "1", "x")), 3,
       "polozka 2: Neznamy kluc vykladu: no_such_key!\n"},
      {"a long value", TextsFile(Entry("tree", std::string(101, '7'), "x") + "," + good), 3,
       "polozka 1: Hodnota je dlhsia ako 100 znakov!\n"},
      {"a long text", TextsFile(good + "," + Entry("tree", "7", std::string(4001, 'x'))), 3,
       "polozka 2: Text je dlhsi ako 4000 znakov!\n"},
      {"a control character", TextsFile(good + "," + Entry("tree", "7", "a\x07")), 3,
       "polozka 2: Text obsahuje riadiaci znak!\n"},
      {"the same key and value twice",
       TextsFile(good + "," + Entry("tree", "1", "a") + "," + Entry("personal_number", "7", "b")),
       3, "polozka 3: Rovnaky kluc a hodnota ako polozka 1!\n"},
      {"every fault named",
       TextsFile(Entry("x", "1", "a") + "," + good + "," + Entry("tree", "1", "\x01") + "," + good),
       3,
       "polozka 1: Neznamy kluc vykladu: x!\npolozka 3: Text obsahuje riadiaci znak!\n"
       "polozka 4: Rovnaky kluc a hodnota ako polozka 2!\n"},
      {"no JSON", "{\"format\": ", 3, "Subor vykladu nie je platny JSON (bajt 12)!\n"},
      {"another format", R"({"format": "csv", "version": 1, "entries": []})", 3,
       "Subor vykladu nema format numchart-texts!\n"},
      {"a property the schema lacks",
       R"({"format": "numchart-texts", "version": 1, "entries": [], "extra": 1})", 3,
       "Neznama vlastnost suboru vykladu: extra!\n"},
      {"an empty file", "", 3, "Subor vykladu je prazdny!\n"},
      {"over 10 MB", TextsFile(good) + std::string(10 * 1024 * 1024, ' '), 3,
       "Subor vykladu je vacsi ako 10 MB!\n"},
  };
}

// Each refused file is imported twice. The first time no register exists, and none may appear. The
// second time follows a good import, and the export must stay byte for byte the same.
TEST_F(CliTextsTest, ARefusedFileImportsNothing) {
  // Runs every refused case, then hands the case's name to a check of what the import left behind.
  const auto refusedEach = [&](const std::function<void(const char*)>& nothingImported) {
    for (const Refused& c : RefusedFiles()) {
      const std::string path = File("texty.json", c.bytes);
      const CliOutcome outcome = Cli({"--import-texts", path});
      EXPECT_EQ(outcome.status, c.status) << c.what;
      // Standard error is exactly one line naming the file, followed by the case's messages.
      EXPECT_EQ(outcome.err, "Subor " + path + " sa neda pouzit:\n" + c.err) << c.what;
      nothingImported(c.what);
    }
  };
  refusedEach([&](const char* what) {
    EXPECT_FALSE(fs::exists(fs::path(register_).parent_path())) << what;
  });
  // This import creates the register, so the second pass checks that an existing register stays
  // untouched.
  ASSERT_EQ(
      Cli({"--import-texts", File("first.json", TextsFile(Entry("tree", "4", "Prvý.")))}).status,
      0);
  const std::string before = Exported();
  refusedEach([&](const char* what) { EXPECT_EQ(Exported(), before) << what; });
}

// A path that cannot be read exits with 1 and the system's reason, whether it is given to
// --import-texts or to --texts.
TEST_F(CliTextsTest, AFileThatCannotBeReadIsAnInputOutputError) {
  // plain.json is a regular file, so a path through it fails with "Not a directory".
  File("plain.json", TextsFile(""));
  const struct {
    const char* what;
    std::string path;
    const char* reason;
  } cases[] = {
      {"a missing file", (folder_ / "missing.json").string(), "No such file or directory"},
      {"a folder", folder_.string(), "Is a directory"},
      {"a file taken for a folder", (folder_ / "plain.json" / "x.json").string(),
       "Not a directory"},
  };
  for (const auto& c : cases) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--import-texts", c.path}, {"--texts", c.path}}) {
      std::vector<std::string> all = arguments;
      all.insert(all.end(), kChart.begin(), kChart.end());
      // --texts is used only with a chart, so kChart is appended for it alone.
      const CliOutcome outcome = Cli(arguments.front() == "--texts" ? all : arguments);
      EXPECT_EQ(outcome.status, 1) << c.what << " " << arguments.front();
      EXPECT_EQ(outcome.err, "Subor " + c.path + " sa neda citat: " + c.reason + "!\n") << c.what;
    }
  }
  EXPECT_FALSE(fs::exists(fs::path(register_).parent_path()));
}

// --texts refuses what --import-texts refuses, before the run writes anything.
TEST_F(CliTextsTest, ARunWithARefusedTextsFileWritesNothing) {
  // Each refused file is tried with a single chart and with a batch; both must give the same
  // status and message.
  for (const Refused& c : RefusedFiles()) {
    const std::string path = File("texty.json", c.bytes);
    std::vector<std::string> chart = kChart;
    chart.insert(chart.end(), {"--texts", path, "--output", (folder_ / "x.png").string()});
    const CliOutcome one = Cli(chart);
    EXPECT_EQ(one.status, c.status) << c.what;
    EXPECT_EQ(one.err, "Subor " + path + " sa neda pouzit:\n" + c.err) << c.what;
    // This run passes no --register, unlike Cli.
    const CliOutcome batch =
        RunCliProcess({"--batch", File("b.csv", "day,month,year,name\n7,3,1968,jan\n"), "--out-dir",
                       (folder_ / "out").string(), "--texts", path});
    EXPECT_EQ(batch.status, c.status) << c.what;
    EXPECT_EQ(batch.err, one.err) << c.what;
  }
  // No refused run left a chart, a batch folder or a register.
  EXPECT_FALSE(fs::exists(folder_ / "x.png"));
  EXPECT_FALSE(fs::exists(folder_ / "out"));
  EXPECT_FALSE(fs::exists(fs::path(register_).parent_path()));

  // The same run with a good file does write x.png, so the missing outputs above come from the
  // refusal.
  const std::string good = File("dobre.json", TextsFile(Entry("tree", "4", "Dobrý.")));
  std::vector<std::string> chart = kChart;
  chart.insert(chart.end(), {"--texts", good, "--output", (folder_ / "x.png").string()});
  const CliOutcome accepted = Cli(chart);
  EXPECT_EQ(accepted.status, 0) << accepted.err;
  EXPECT_TRUE(fs::exists(folder_ / "x.png"));
}

TEST_F(CliTextsTest, ImportsExportsAndListsTheTextsInForce) {
  const std::string own = (fs::path(NUMCHART_TEST_DATA_DIR) / "own-texts.json").string();
  const CliOutcome imported = Cli({"--import-texts", own});
  ASSERT_EQ(imported.status, 0) << imported.err;
  // A successful import prints nothing on either stream.
  EXPECT_EQ(imported.out + imported.err, "");

  const nlohmann::json exported = nlohmann::json::parse(Exported());
  // A newline, a tab, markup, an emoji and a right-to-left mark survive the import and export
  // unchanged, and so does the title.
  ASSERT_EQ(exported["entries"].size(), 4u);
  EXPECT_EQ(
      exported["entries"][0],
      (nlohmann::json{{"key", "personal_number"},
                      {"value", "7"},
                      {"title", "Moja sedmička"},
                      {"text",
                       "Prvý odsek.\n\nDruhý odsek\tso <script>alert(\"&\")</script> a 🙂 a "
                       "\u200f."}}));
  // Exported entries follow the chart's order.
  EXPECT_EQ(exported["entries"][3]["key"], "forecast_pinnacle") << "in the chart's order";

  // Each list line holds key, value, origin, title and text, with the text's newlines and tabs
  // written as \n and \t.
  const std::vector<std::string> listed = Lines(Cli({"--list-texts", "personal_number"}).out);
  ASSERT_GT(listed.size(), 9u);
  EXPECT_NE(std::find(listed.begin(), listed.end(),
                      "personal_number\t7\town\tMoja sedmička\tPrvý odsek.\\n\\nDruhý odsek\\tso "
                      "<script>alert(\"&\")</script> a 🙂 a \u200f."),
            listed.end());
  for (const std::string& line : listed) {
    EXPECT_TRUE(line.starts_with("personal_number\t")) << line;
    // An own text for key and value 7 replaces the default one in the list.
    EXPECT_FALSE(line.starts_with("personal_number\t7\tdefault")) << "hidden by the own text";
  }
  EXPECT_TRUE(listed.front().starts_with("personal_number\t0\tdefault\t")) << listed.front();

  // --all: the same texts as the list of every key, in its order.
  const nlohmann::json all = nlohmann::json::parse(Cli({"--export-texts", "-", "--all"}).out);
  // With --all, the export holds one entry per list line, in the same order with the same key and
  // value.
  const std::vector<std::string> every = Lines(Cli({"--list-texts"}).out);
  ASSERT_EQ(all["entries"].size(), every.size());
  for (std::size_t i = 0; i < every.size(); ++i) {
    EXPECT_TRUE(every[i].starts_with(all["entries"][i]["key"].get<std::string>() + "\t" +
                                     all["entries"][i]["value"].get<std::string>() + "\t"))
        << every[i];
  }

  // Exported to a file and imported into another register, the same texts.
  const std::string file = (folder_ / "export.json").string();
  ASSERT_EQ(Cli({"--export-texts", file}).status, 0);
  const std::string first = Exported();
  // Later Cli calls go to other.sqlite. The file export must equal the export to standard output,
  // and re-importing it must reproduce it.
  register_ = (folder_ / "other.sqlite").string();
  ASSERT_EQ(Cli({"--import-texts", file}).status, 0);
  EXPECT_EQ(Exported(), first);
  EXPECT_EQ(ReadWholeFile(file), first);
}

// A second import replaces only the key and value it names: tree 4 changes, while tree 5 from the
// first import stays. An empty title shows as two adjacent tabs.
TEST_F(CliTextsTest, AnotherImportReplacesTheTextsOfItsKeysAndValues) {
  ASSERT_EQ(Cli({"--import-texts", File("a.json", TextsFile(Entry("tree", "4", "Prvý.") + "," +
                                                            Entry("tree", "5", "Zostáva.")))})
                .status,
            0);
  ASSERT_EQ(Cli({"--import-texts", File("b.json", TextsFile(Entry("tree", "4", "Druhý.")))}).status,
            0);
  const std::vector<std::string> listed = Lines(Cli({"--list-texts", "tree"}).out);
  EXPECT_NE(std::find(listed.begin(), listed.end(), "tree\t4\town\t\tDruhý."), listed.end());
  EXPECT_NE(std::find(listed.begin(), listed.end(), "tree\t5\town\t\tZostáva."), listed.end());
}

// Exporting, listing, importing a file with no entries and drawing a chart must not create a
// register. Listing still shows the default texts.
TEST_F(CliTextsTest, ReadingARegisterNotThereYetMakesNothing) {
  const CliOutcome exported = Cli({"--export-texts", "-"});
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(nlohmann::json::parse(exported.out)["entries"].size(), 0u);
  const CliOutcome listed = Cli({"--list-texts", "soul_tarot"});
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_NE(listed.out.find("soul_tarot\t1\tdefault\t"), std::string::npos) << listed.out;
  EXPECT_EQ(Cli({"--import-texts", File("none.json", TextsFile(""))}).status, 0);
  std::vector<std::string> chart = kChart;
  chart.insert(chart.end(), {"--json", "-"});
  EXPECT_EQ(Cli(chart).status, 0);
  EXPECT_FALSE(fs::exists(fs::path(register_).parent_path()));
}

// 5000 entries of 1500 characters, about 7.8 MB and under the 10 MB limit, make the import slow
// enough to be killed while it writes.
TEST_F(CliTextsTest, AnImportKilledAtAnyMomentLeavesAllOrNothing) {
  constexpr int kEntries = 5000;
  std::string entries;
  for (int value = 1; value <= kEntries; ++value) {
    entries += (value == 1 ? "" : ",") +
               Entry("forecast_yearly_vibration", std::to_string(value), std::string(1500, 'x'));
  }
  const std::string many = File("many.json", TextsFile(entries));
  const fs::path wal = register_ + "-wal";
  for (const int afterWalMs : {0, 20, 60, 150, 400, 5000}) {
    // Each delay starts from no register, made again by a small import.
    fs::remove_all(fs::path(register_).parent_path());
    ASSERT_EQ(
        Cli({"--import-texts", File("one.json", TextsFile(Entry("tree", "4", "Prvý.")))}).status,
        0);
    const int status =
        KillCliOnceFileGrows({"--register", register_, "--import-texts", many}, wal, afterWalMs);
    const CliOutcome listed = Cli({"--list-texts", "forecast_yearly_vibration"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    std::size_t own = 0;
    // Counts the lines whose origin is "own".
    for (const std::string& line : Lines(listed.out)) own += line.find("\town\t") != line.npos;
    EXPECT_TRUE(own == 0 || own == kEntries) << own << " after " << afterWalMs << " ms";
    // Whatever the delay, the count must be 0 or 5000, and an import that ended normally must have
    // stored all 5000.
    EXPECT_TRUE(WIFSIGNALED(status) || own == kEntries) << "an import that ended stored all";
    std::cout << "killed " << afterWalMs
              << " ms after its log grew: " << (WIFSIGNALED(status) ? "killed" : "finished") << ", "
              << own << " entries stored\n";
  }
}

// Each misuse exits with 2, and standard error contains the given message.
TEST_F(CliTextsTest, RefusesOptionsThatDoNotBelong) {
  const struct {
    std::vector<std::string> arguments;
    const char* says;
  } cases[] = {
      {{"--list-texts", "no_such_key"}, "Volba --list-texts berie kluc vykladu"},
      {{"--all", "--day", "7"}, "Volba --all patri iba k --export-texts!"},
      {{"--list-texts", "--all"}, "Volba --all sa s --list-texts neda pouzit!"},
      {{"--import-texts", "a.json", "--export-texts", "-"}, "sa nedaju pouzit spolu"},
      {{"--list-texts", "--texts", "a.json"}, "Volba --texts sa s --list-texts neda pouzit!"},
  };
  for (const auto& c : cases) {
    const CliOutcome outcome = Cli(c.arguments);
    EXPECT_EQ(outcome.status, 2) << c.arguments.front();
    EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
  }
}

}  // namespace
}  // namespace numchart::testing
