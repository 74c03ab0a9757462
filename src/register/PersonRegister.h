#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "register/Person.h"
#include "register/RegisterDatabase.h"

namespace numchart {

// How many persons a list searched as one types shows at most: a keystroke stays quick in a
// register of thousands, and more typing finds the others.
inline constexpr std::size_t kPersonsListed = 200;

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

 private:
  std::vector<Person> Select(const std::string& condition, const std::vector<SqlValue>& values,
                             std::optional<std::size_t> most = std::nullopt);

  std::unique_ptr<RegisterDatabase> database_;
};

// The register at a location (see RegisterLocation): a PostgreSQL database for a connection
// URI, else an SQLite file. Throws RegisterError when it cannot be opened or is no register.
PersonRegister OpenRegister(const std::string& location);

}  // namespace numchart
