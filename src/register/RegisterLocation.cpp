/*
 * Finds where the register lives and how messages show it. RegisterLocation falls back from the
 * given location to the environment and then to the XDG data folder. RegisterDisplayName splits a
 * connection URI into authority, path and query and removes the password from both the user part
 * and the query parameters.
 */
#include "register/RegisterLocation.h"

#include <pwd.h>
#include <unistd.h>

#include <QByteArray>
#include <array>
#include <cstdlib>
#include <filesystem>

namespace numchart {
namespace {

constexpr std::array<std::string_view, 2> kUriSchemes{"postgresql://", "postgres://"};

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::filesystem::path HomeFolder() {
  // HOME wins when it is set and non-empty; otherwise the password database entry is used, and "/"
  // when even that is missing.
  if (const std::string home = Environment("HOME"); !home.empty()) return home;
  const passwd* entry = ::getpwuid(::getuid());
  return entry ? entry->pw_dir : "/";
}

// The data folder of the XDG base directories; a relative setting counts as none.
std::filesystem::path DataHome() {
  const std::filesystem::path set = Environment("XDG_DATA_HOME");
  // An unset variable gives an empty path, which is not absolute, so it too falls back to
  // ~/.local/share.
  return set.is_absolute() ? set : HomeFolder() / ".local" / "share";
}

std::string PercentDecoded(std::string_view text) {
  return QByteArray::fromPercentEncoding(QByteArray(text.data(), static_cast<int>(text.size())))
      .toStdString();
}

// The user part "user:password@" with the password cut out.
std::string WithoutPasswordInAuthority(std::string_view authority) {
  // The last @ ends the user part; everything before its first colon is the user name.
  const std::size_t at = authority.rfind('@');
  if (at == std::string_view::npos) return std::string(authority);
  const std::string_view user = authority.substr(0, at);
  return std::string(user.substr(0, user.find(':'))) + std::string(authority.substr(at));
}

std::string WithoutPasswordParameter(std::string_view query) {
  std::string kept;
  while (!query.empty()) {
    const std::size_t end = query.find('&');
    const std::string_view parameter = query.substr(0, end);
    query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
    // The key is compared after percent decoding, so an encoded spelling of password is dropped
    // too.
    if (PercentDecoded(parameter.substr(0, parameter.find('='))) == "password") continue;
    kept += (kept.empty() ? "" : "&") + std::string(parameter);
  }
  return kept;
}

}  // namespace

std::string RegisterLocation(const std::optional<std::string>& given) {
  if (given) return *given;
  if (std::string set = Environment("NUMCHART_REGISTER"); !set.empty()) return set;
  return (DataHome() / "numchart" / "kartoteka.sqlite").string();
}

bool IsPostgresUri(std::string_view location) {
  for (const std::string_view scheme : kUriSchemes) {
    if (location.starts_with(scheme)) return true;
  }
  return false;
}

std::string RegisterDisplayName(std::string_view location) {
  if (!IsPostgresUri(location)) return std::string(location);
  const std::size_t authorityStart = location.find("//") + 2;
  const std::size_t authorityEnd = location.find_first_of("/?", authorityStart);
  std::string shown(location.substr(0, authorityStart));
  shown +=
      WithoutPasswordInAuthority(location.substr(authorityStart, authorityEnd - authorityStart));
  if (authorityEnd == std::string_view::npos) return shown;
  const std::string_view rest = location.substr(authorityEnd);
  const std::size_t question = rest.find('?');
  shown += rest.substr(0, question);
  if (question == std::string_view::npos) return shown;
  const std::string query = WithoutPasswordParameter(rest.substr(question + 1));
  // A query left empty once the password is gone drops its question mark as well.
  if (!query.empty()) shown += "?" + query;
  return shown;
}

}  // namespace numchart
