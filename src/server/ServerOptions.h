#pragma once

#include <sys/socket.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace numchart {

inline constexpr std::string_view kDefaultListen = "127.0.0.1:8080";

struct ServerOptions {
  sockaddr_storage address{};
  int workers = 0;  // 0: one a core
  std::size_t maxWaiting = 64;
  int requestSeconds = 10;  // for a request's headers and body to arrive
  std::string textsPath;    // the own interpretation texts; none without it
  std::string offlinePath;  // numchart.html, offered at /offline; none without it
  bool help = false;
  bool version = false;
};

struct ServerOptionsParse {
  ServerOptions options;
  std::optional<std::string> error;  // a usage error, in the program's style
};

ServerOptionsParse ParseServerArguments(int argc, char** argv);

// "ADDRESS:PORT" with a numeric IPv4 address, "[IPv6]:PORT", or a host name resolved once.
std::optional<sockaddr_storage> ListenAddress(std::string_view text);

// The address as it is written in a URL: 127.0.0.1:8080, [::1]:8080.
std::string AddressText(const sockaddr_storage& address, unsigned port);

extern const char* const kServerUsage;

}  // namespace numchart
