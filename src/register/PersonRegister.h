#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "register/Person.h"
#include "register/RegisterDatabase.h"
#include "texts/TextEntry.h"

namespace numchart {

// How many persons a list searched as one types shows at most: a keystroke stays quick in a
// register of thousands, and more typing finds the others.
inline constexpr std::size_t kPersonsListed = 200;

// How many lines the practitioner's header on a report has at most (a name, a contact).
inline constexpr std::size_t kMaxHeaderLines = 3;

// The persons a practitioner works with ("Kartoteka"). Nothing is written until a person is
// stored: a register that is not there yet holds nobody. Every failure throws RegisterError.
class PersonRegister {
 public:
  explicit PersonRegister(std::unique_ptr<RegisterDatabase> database);

  // The register as messages name it.
  const std::string& Name() const { return database_->Name(); }

  // Stores the entries in one transaction, all or none. An entry of a chart already there
  // (ChartKey) is that person: it keeps its id and takes the texts and the note as now typed.
  // Returns the ids, in the order of the entries.
  std::vector<std::int64_t> Store(const std::vector<PersonEntry>& entries);
  std::int64_t Store(const PersonEntry& entry);

  // The persons whose name, birth surname, place or note hold every word of the search text,
  // case and diacritics aside; everyone for a text without words. Sorted by name; the first
  // `most` of them when a limit is given.
  std::vector<Person> Find(std::string_view searchText,
                           std::optional<std::size_t> most = std::nullopt);
  std::optional<Person> Get(std::int64_t id);
  // The person with the chart of these texts, if stored.
  std::optional<Person> SameChart(const FieldTexts& texts);
  // Whether there was such a person; nothing of it is left.
  bool Remove(std::int64_t id);

  // The practitioner's own interpretation texts (register/OwnTexts.cpp), in the order of
  // ComesBefore (texts/EntryOrder.h). An entry is checked as a texts file's entries are
  // (texts/EntryChecks.h), its text's CR LF read as a line feed; one that fails is refused
  // with RegisterError and nothing is written.
  std::vector<TextEntry> OwnTexts();
  // Replaces the own text of the same key and value, if there is one.
  void StoreOwnText(const TextEntry& entry);
  // Whether there was such an own text; nothing of it is left.
  bool RemoveOwnText(std::string_view key, std::string_view value);
  // Stores the entries as StoreOwnText does, in one transaction: all, or none when one is
  // refused ("polozka N: ..." naming each) or the writing fails. Of two entries with the same
  // key and value the later is kept. No entries leave a register not there yet as it is.
  void ImportOwnTexts(const std::vector<TextEntry>& entries);

  // The practitioner's header on the reports: at most kMaxHeaderLines lines, checked as
  // HeaderLineProblems (texts/EntryChecks.h) says; empty lines at the end are not kept, and
  // no lines at all remove the header.
  std::vector<std::string> PractitionerHeader();
  void SetPractitionerHeader(const std::vector<std::string>& lines);

 private:
  std::vector<Person> Select(const std::string& condition, const std::vector<SqlValue>& values,
                             std::optional<std::size_t> most = std::nullopt);
  // Does the work in one transaction that writes: all of it, or none when it throws.
  void Write(const std::function<void()>& work);

  std::unique_ptr<RegisterDatabase> database_;
};

// The register at a location (see RegisterLocation): a PostgreSQL database for a connection
// URI, else an SQLite file. Throws RegisterError when it cannot be opened or is no register.
PersonRegister OpenRegister(const std::string& location);

}  // namespace numchart
