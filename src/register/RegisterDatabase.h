#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numchart {

// A value as both engines pass it: text, or SQL's NULL.
using SqlValue = std::optional<std::string>;
using SqlRow = std::vector<SqlValue>;

// One engine under the register. The register's queries are the same for both: parameters
// written $1, $2 and so on, every value bound, none spliced into the text. Every failure
// throws RegisterError naming the register.
class RegisterDatabase {
 public:
  virtual ~RegisterDatabase() = default;

  // The register as messages name it (a URI without its password).
  virtual const std::string& Name() const = 0;
  // Whether the register is there yet; until then it holds nobody.
  virtual bool Exists() = 0;
  // Makes the register when it is not there yet and begins a transaction that writes, once
  // every other writer is done.
  virtual void BeginWriting() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() noexcept = 0;
  virtual std::vector<SqlRow> Query(std::string_view sql,
                                    const std::vector<SqlValue>& parameters) = 0;
  // After a removal: no copy of the removed texts stays behind outside the tables.
  virtual void ForgetRemoved() = 0;
};

}  // namespace numchart
