/*
 * Builds one string holding both CREATE TABLE statements, with every column in the dialect's text
 * type. The composite key (key, value) and the key on name are what the upserts in the own-texts
 * code conflict on.
 */
#include "register/OwnTextTablesDdl.h"

namespace numchart {

std::string OwnTextTablesDdl(const SqlDialect& dialect) {
  // The dialect's ifNotExists piece goes straight after CREATE TABLE, so it is empty or carries
  // its own leading space.
  const std::string create = "CREATE TABLE" + std::string(dialect.ifNotExists) + " ";
  const std::string text(dialect.textType);
  return create + std::string(kOwnTextsTable) + " (key " + text + " NOT NULL, value " + text +
         " NOT NULL, title " + text + " NOT NULL, text " + text +
         " NOT NULL, PRIMARY KEY (key, value));" + create + std::string(kSettingsTable) +
         " (name " + text + " PRIMARY KEY, value " + text + " NOT NULL);";
}

}  // namespace numchart
