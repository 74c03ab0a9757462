/*
 * Reads the command-line arguments into CliOptions using one constant table of option rows. The
 * rows for the field options come from kFields, followed by the other options and the register's
 * options. Each row's variant type selects how the option takes its value: a flag takes none, a
 * text takes one, an optional text takes one only if it is there, a repeated text adds a line up
 * to a limit, a pair takes two, and a field option sets a field text. ParseCliArguments walks the
 * arguments once, left to right, and records every option it matches in `given`. It stops at the
 * first error and returns the options gathered so far along with the message. OptionGiven then
 * tells callers whether an option was named at all, which an empty text cannot tell.
 */
#include "cli/CliOptions.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <variant>

#include "report/ClientReport.h"

namespace numchart {

// The help text shown with --help and after a usage error. It is in plain ASCII without
// diacritics, like the program's other messages.
const char* const kCliUsage =
    "Pouzitie:\n"
    "  numchart-cli [--day D] [--month M] [--year Y] [--name \"MENO PRIEZVISKO\"]\n"
    "               [--birth-surname S] [--hour TEXT] [--place P] [--forecast-year R]\n"
    "               [--today YYYY-MM-DD]\n"
    "               [--records FILE|-] [--vydata FILE|-] [--buffer FILE|-]\n"
    "               [--draw-list FILE|-] [--label FILE|-] [--json FILE|-]\n"
    "               [--texts FILE.json] [--register PATH|URI]\n"
    "               [--output FILE.jpg|.jpeg|.png|.pdf|.svg]\n"
    "               [--report FILE.pdf] [--practitioner TEXT]...\n"
    "  numchart-cli --batch FILE.csv --out-dir DIR [--format jpg|png|pdf|svg|json|report]\n"
    "               [--values FILE.csv] [--jobs N] [--today YYYY-MM-DD] [--overwrite]\n"
    "               [--texts FILE.json] [--register PATH|URI]\n"
    "  numchart-cli --add-person [--day D ... --place P] [--note TEXT] [--register PATH|URI]\n"
    "  numchart-cli --list-persons [TEXT] | --remove-person ID | --export-persons FILE|-\n"
    "               | --import-persons FILE.csv  [--register PATH|URI]\n"
    "  numchart-cli --person ID [--forecast-year R] [--today ...] [--json ...] [--output ...]\n"
    "               [--report ...] [--practitioner ...]\n"
    "  numchart-cli --compare ID ID | [--day D ... --place P] --partner ID\n"
    "               [--forecast-year R] [--today ...] [--json ...] [--output ...]\n"
    "               [--report ...] [--practitioner ...] [--register PATH|URI]\n"
    "  numchart-cli --import-texts FILE.json | --export-texts FILE|- [--all]\n"
    "               | --list-texts [KLUC]  [--register PATH|URI]\n"
    "  numchart-cli --help | --version\n"
    "\n"
    "Vypocita horoskop z udajov, ako by ich clovek napisal do okna programu.\n"
    "--forecast-year je rok horoskopu (1900 az 2200; bez neho tento rok), --json zapise\n"
    "hodnoty horoskopu a prognozu na deviatich rokov ako JSON. --report zapise spravu pre\n"
    "klienta (horoskop a vyklad jeho hodnot) ako PDF; --practitioner, najviac trikrat, je\n"
    "riadok hlavicky spravy (meno, kontakt).\n"
    "S --batch jeden horoskop na riadok suboru CSV so stlpcami day, month, year, name,\n"
    "birth_surname, hour, place a volitelne forecast_year; --values zapise hodnoty\n"
    "vsetkych horoskopov do tabulky CSV.\n"
    "--compare porovna dve osoby z kartoteky, --partner osobu z volieb s osobou z\n"
    "kartoteky: hodnoty vedla seba so suctom a rozdielom, spolocna mriezka, prognoza\n"
    "oboch a texty k dvojiciam cisel; --output .pdf, .svg alebo .png, --report PDF s textami.\n"
    "Kartoteka osob: --register, inak premenna NUMCHART_REGISTER, inak\n"
    "$XDG_DATA_HOME/numchart/kartoteka.sqlite; postgresql://... je databaza PostgreSQL.\n"
    "Texty vykladu: vlastne texty z kartoteky (pri --person, --register alebo\n"
    "NUMCHART_REGISTER), alebo zo suboru --texts FILE.json, nad predvolenymi textami.\n"
    "Navratove hodnoty: 0 hotovo, 4 hotovo s chybami vstupu, 3 vstup odmietnuty,\n"
    "2 chybne pouzitie, 1 chyba vstupu/vystupu.\n";

namespace {

using TextMember = std::string CliOptions::*;
using FlagMember = bool CliOptions::*;
using LinesMember = std::vector<std::string> CliOptions::*;
using FieldOption = const FieldRow*;

// A text that may be left out: the next argument unless that is an option.
struct OptionalText {
  // Where the text goes; the option still counts as given when no text follows.
  TextMember member;
};

// A text that may be given up to `most` times, one line each.
struct RepeatedText {
  // Each occurrence adds one line; the limit is `most`.
  LinesMember member;
  std::size_t most;
};

// Two texts, the next two arguments ("--compare 3 7").
struct TextPair {
  // Receives exactly two texts, replacing any earlier pair.
  LinesMember member;
};

// The variant's alternative decides how ParseCliArguments reads the option's value.
struct OptionRow {
  std::string_view name;
  std::variant<TextMember, FlagMember, FieldOption, OptionalText, RepeatedText, TextPair> target;
};

// The options beside the fields'.
constexpr std::array<OptionRow, 20> kOtherOptions{{
    {"--today", &CliOptions::today},
    {"--records", &CliOptions::recordsPath},
    {"--vydata", &CliOptions::vydataPath},
    {"--buffer", &CliOptions::bufferPath},
    {"--draw-list", &CliOptions::drawListPath},
    {"--label", &CliOptions::labelPath},
    {"--output", &CliOptions::outputPath},
    {"--json", &CliOptions::jsonPath},
    {"--report", &CliOptions::reportPath},
    {"--practitioner", RepeatedText{&CliOptions::practitioner, kMostHeaderLines}},
    {"--batch", &CliOptions::batchPath},
    {"--out-dir", &CliOptions::outDir},
    {"--format", &CliOptions::format},
    {"--jobs", &CliOptions::jobs},
    {"--values", &CliOptions::valuesPath},
    {"--texts", &CliOptions::textsPath},
    {"--overwrite", &CliOptions::overwrite},
    {"--help", &CliOptions::help},
    {"--version", &CliOptions::version},
    {"-h", &CliOptions::help},
}};

// The register of persons and of the own texts.
constexpr std::array<OptionRow, 14> kRegisterOptions{{
    {"--register", &CliOptions::registerLocation},
    {"--add-person", &CliOptions::addPerson},
    {"--note", &CliOptions::note},
    {"--list-persons", OptionalText{&CliOptions::listPersons}},
    {"--remove-person", &CliOptions::removePerson},
    {"--person", &CliOptions::person},
    {"--export-persons", &CliOptions::exportPersons},
    {"--import-persons", &CliOptions::importPersons},
    {"--import-texts", &CliOptions::importTexts},
    {"--export-texts", &CliOptions::exportTexts},
    {"--list-texts", OptionalText{&CliOptions::listTexts}},
    {"--all", &CliOptions::all},
    {"--compare", TextPair{&CliOptions::compare}},
    {"--partner", &CliOptions::partner},
}};

// Every option: the fields' first, in their order, then the others.
constexpr auto kOptions = [] {
  // The size is fixed at compile time from the three sources. Lookup takes the first row with a
  // matching name, so a field's option would win over a later row with the same spelling.
  std::array<OptionRow, kFields.size() + kOtherOptions.size() + kRegisterOptions.size()> options{};
  auto next = options.begin();
  // Each field row points into kFields, so SetText later receives the field's own description.
  for (const FieldRow& field : kFields) *next++ = {field.cliOption, &field};
  next = std::copy(kOtherOptions.begin(), kOtherOptions.end(), next);
  std::copy(kRegisterOptions.begin(), kRegisterOptions.end(), next);
  return options;
}();

// A following argument is a value unless it starts with "--". A single dash, such as "-" for
// standard output or "-h", therefore counts as a value here.
bool TakesNextArgument(int i, int argc, const char* const* argv) {
  return i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--");
}

}  // namespace

bool OptionGiven(const CliOptions& options, std::string_view option) {
  return std::ranges::find(options.given, option) != options.given.end();
}

CliParse ParseCliArguments(int argc, const char* const* argv) {
  CliParse parse;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    std::optional<std::string> inlineValue;
    // Only arguments that start with "--" are split, at the first '='. For example, "--name=A=B"
    // gives the name "--name" and the value "A=B".
    if (const auto equals = argument.find('=');
        argument.starts_with("--") && equals != argument.npos) {
      inlineValue = std::string(argument.substr(equals + 1));
      argument = argument.substr(0, equals);
    }
    const auto spec = std::find_if(kOptions.begin(), kOptions.end(),
                                   [&](const OptionRow& o) { return o.name == argument; });
    // Any argument that is not an option, including a stray value, ends the parse. For example,
    // "foo" gives "Neznama volba foo!".
    if (spec == kOptions.end()) {
      parse.error = "Neznama volba " + std::string(argument) + "!";
      return parse;
    }
    // Stores the table's spelling, a view into static data, so it outlives argv. An option named
    // twice appears twice.
    parse.options.given.push_back(spec->name);
    if (const auto* flag = std::get_if<FlagMember>(&spec->target)) {
      // "--overwrite=no" must not quietly mean yes.
      if (inlineValue) {
        parse.error = "Volba " + std::string(argument) + " neberie hodnotu!";
        return parse;
      }
      parse.options.*(*flag) = true;
      continue;
    }
    if (const auto* optional = std::get_if<OptionalText>(&spec->target)) {
      // The value is taken inline or from a following argument that is not an option. For example,
      // in "--list-persons --register x" the search text stays empty, but the option is still
      // given.
      if (inlineValue || TakesNextArgument(i, argc, argv)) {
        parse.options.*(optional->member) = inlineValue ? *inlineValue : std::string(argv[++i]);
      }
      continue;
    }
    if (const auto* pair = std::get_if<TextPair>(&spec->target)) {
      // A pair has no inline form, and both following arguments must be present and must not start
      // with "--". "--compare 3 7" stores {"3", "7"} and skips past both.
      if (inlineValue || !TakesNextArgument(i, argc, argv) ||
          !TakesNextArgument(i + 1, argc, argv)) {
        parse.error = "Volba " + std::string(argument) + " berie dve cisla osob!";
        return parse;
      }
      parse.options.*(pair->member) = {argv[i + 1], argv[i + 2]};
      i += 2;
      continue;
    }
    // Unlike the optional and paired kinds, an ordinary value takes the next argument even if it
    // starts with "--". For example, "--name --day" sets the name to "--day".
    if (!inlineValue && i + 1 >= argc) {
      parse.error = "Volbe " + std::string(argument) + " chyba hodnota!";
      return parse;
    }
    std::string value = inlineValue ? *inlineValue : std::string(argv[++i]);
    if (const auto* text = std::get_if<TextMember>(&spec->target)) {
      // A repeated text option keeps only its last value.
      parse.options.*(*text) = std::move(value);
    } else if (const auto* repeated = std::get_if<RepeatedText>(&spec->target)) {
      std::vector<std::string>& lines = parse.options.*(repeated->member);
      // With most = 3, the fourth --practitioner is an error; the three earlier lines remain.
      if (lines.size() == repeated->most) {
        parse.error = "Volba " + std::string(argument) + " sa da zadat najviac " +
                      std::to_string(repeated->most) + "-krat!";
        return parse;
      }
      lines.push_back(std::move(value));
    } else {
      // The only alternative left is a field option, whose text goes into the field texts through
      // the field's row.
      SetText(parse.options.texts, *std::get<FieldOption>(spec->target), std::move(value));
    }
  }
  return parse;
}

}  // namespace numchart
