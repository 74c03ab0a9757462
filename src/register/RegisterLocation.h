#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace numchart {

// Where the register lives: the given location (the command line's --register), else the
// environment's NUMCHART_REGISTER, else $XDG_DATA_HOME/numchart/kartoteka.sqlite, with
// ~/.local/share when XDG_DATA_HOME is not set.
std::string RegisterLocation(const std::optional<std::string>& given);

// Whether the location is a libpq connection URI (postgresql:// or postgres://) rather than
// the path of an SQLite file.
bool IsPostgresUri(std::string_view location);

// The location as messages name it: a URI without its password, whether in its user part or
// as a password parameter; host, port, socket folder and database kept.
std::string RegisterDisplayName(std::string_view location);

}  // namespace numchart
