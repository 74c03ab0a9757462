#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/RegisterCommand.h"
#include "records/ShortLivedDirectory.h"
#include "register/PersonRegister.h"

namespace numchart::bench {
namespace {

constexpr int kPersons = 10'000;

// 10,000 different persons: every one a chart of its own, a few of them Nováks.
std::vector<PersonEntry> ManyPersons() {
  const char* const surnames[] = {"Novák", "Kováčová", "Šťastný", "Horváth", "Baláž"};
  std::vector<PersonEntry> persons;
  for (int i = 0; i < kPersons; ++i) {
    PersonEntry person;
    person.texts.day = std::to_string(1 + i % 28);
    person.texts.month = std::to_string(1 + i % 12);
    person.texts.year = std::to_string(1900 + i % 120);
    person.texts.name = "Osoba" + std::to_string(i) + " " + surnames[i % 5];
    person.texts.place = i % 2 ? "Nitra" : "Žilina";
    person.note = "klient " + std::to_string(i);
    persons.push_back(person);
  }
  return persons;
}

// One keystroke of the dialog's search field: the list of persons for the text typed so far.
void BM_RegisterSearchKeystroke(benchmark::State& state) {
  const ShortLivedDirectory directory;
  const std::string location = (directory.path() / "kartoteka.sqlite").string();
  OpenRegister(location).Store(ManyPersons());
  PersonRegister persons = OpenRegister(location);
  const std::string typed = std::string("novak nitra").substr(0, state.range(0));
  std::size_t found = 0;
  // As the dialog asks: one more person than its list shows.
  for (auto _ : state) found = persons.Find(typed, kPersonsListed + 1).size();
  state.SetLabel("\"" + typed + "\": " + std::to_string(found) + " of 10,000");
}
BENCHMARK(BM_RegisterSearchKeystroke)
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->Arg(5)
    ->Arg(11)
    ->Unit(benchmark::kMillisecond);

// 10,000 persons stored in one transaction into a new register.
void BM_RegisterStoreTenThousand(benchmark::State& state) {
  const ShortLivedDirectory directory;
  const std::vector<PersonEntry> persons = ManyPersons();
  const std::filesystem::path path = directory.path() / "kartoteka.sqlite";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(path);
    state.ResumeTiming();
    OpenRegister(path.string()).Store(persons);
  }
}
BENCHMARK(BM_RegisterStoreTenThousand)->Unit(benchmark::kMillisecond)->Iterations(3);

// numchart-cli --import-persons of a batch file of 10,000 rows: every row checked by the
// calculation, then all stored.
void BM_ImportTenThousandRows(benchmark::State& state) {
  const ShortLivedDirectory directory;
  const std::filesystem::path csv = directory.path() / "persons.csv";
  std::ofstream(csv) << "day,month,year,name,birth_surname,hour,place,note\n";
  for (const PersonEntry& person : ManyPersons()) {
    std::ofstream(csv, std::ios::app)
        << *person.texts.day << ',' << *person.texts.month << ',' << *person.texts.year << ','
        << person.texts.name << ",,," << person.texts.place << ',' << person.note << '\n';
  }
  CliOptions options;
  options.importPersons = csv.string();
  options.registerLocation = (directory.path() / "kartoteka.sqlite").string();
  options.given = {"--import-persons", "--register"};
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(options.registerLocation);
    state.ResumeTiming();
    if (RunRegisterCommand(options) != 0) state.SkipWithError("the import was refused");
  }
}
BENCHMARK(BM_ImportTenThousandRows)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace numchart::bench
