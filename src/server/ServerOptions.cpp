/*
 * Parses the server's command line. ParseServerArguments walks the arguments, fills in the options
 * and stops at the first error with a message. The listen address, given or default, is resolved
 * last through ListenAddress. Number accepts only a whole-string integer within a range, and
 * AddressText writes an address back as text, with brackets for IPv6.
 */
#include "server/ServerOptions.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>

#include <charconv>
#include <cstring>
#include <memory>

namespace numchart {
namespace {

// The whole text must be the number: "12" passes, while "12x" and "" fail, and "-3" parses but
// fails a range starting at 1.
std::optional<long> Number(std::string_view text, long lowest, long highest) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < lowest ||
      value > highest) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

const char* const kServerUsage =
    "Pouzitie: numchart-server [--listen ADRESA:PORT] [--workers N] [--queue N]\n"
    "                        [--request-time SEKUNDY] [--texts SUBOR.json]\n"
    "                        [--offline SUBOR.html]\n"
    "          numchart-server --help | --version\n"
    "  --listen   kde server pocuva, predvolene 127.0.0.1:8080 ([::1]:8080 pre IPv6)\n"
    "  --workers  pocet vlakien, ktore kreslia horoskopy, predvolene jedno na jadro\n"
    "  --queue    kolko poziadaviek na horoskop moze cakat, predvolene 64; dalsie dostanu 503\n"
    "  --request-time  za kolko sekund musi prist cela poziadavka, predvolene 10\n"
    "  --texts    vlastne texty vykladu, precitane raz pri starte, nad predvolenymi;\n"
    "             bez neho iba predvolene texty (kartoteku server necita)\n"
    "  --offline  horoskop bez servera (numchart.html zo scripts/build-offline), ktory\n"
    "             formular ponukne na stiahnutie z /offline\n";

std::optional<sockaddr_storage> ListenAddress(std::string_view text) {
  // The last colon splits host from port, so "[::1]:8080" gives host "[::1]" and port "8080".
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string host(text.substr(0, colon));
  const std::string port(text.substr(colon + 1));
  if (!Number(port, 0, 65535)) return std::nullopt;
  // Brackets are stripped; an unbracketed host containing a colon, such as "::1:8080", is refused.
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  } else if (host.find(':') != std::string::npos) {
    return std::nullopt;
  }
  // A text such as ":8080" leaves an empty host, which is refused.
  if (host.empty()) return std::nullopt;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  // AI_NUMERICSERV requires a numeric port, which Number has already checked; without
  // AI_NUMERICHOST, a host name is still resolved.
  hints.ai_flags = AI_NUMERICSERV | AI_PASSIVE;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) return std::nullopt;
  // The owner frees the result list on every return after this point.
  const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> owner(found, &::freeaddrinfo);
  sockaddr_storage address{};
  // Only the first result is used, and sockaddr_storage is large enough to hold it whatever its
  // family.
  std::memcpy(&address, found->ai_addr, found->ai_addrlen);
  return address;
}

// The port is passed in rather than read from the address; ::1 and 8080 give "[::1]:8080". Any
// family other than IPv6 is written as IPv4.
std::string AddressText(const sockaddr_storage& address, unsigned port) {
  char text[INET6_ADDRSTRLEN] = "?";
  if (address.ss_family == AF_INET6) {
    ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(&address)->sin6_addr, text,
                sizeof text);
    return "[" + std::string(text) + "]:" + std::to_string(port);
  }
  ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&address)->sin_addr, text,
              sizeof text);
  return std::string(text) + ":" + std::to_string(port);
}

ServerOptionsParse ParseServerArguments(int argc, char** argv) {
  ServerOptionsParse parse;
  // Used when no --listen is given.
  std::string_view listen = kDefaultListen;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    // --help and --version only set flags; parsing goes on, so a later bad argument still returns
    // an error.
    if (option == "--help") {
      parse.options.help = true;
      continue;
    }
    if (option == "--version") {
      parse.options.version = true;
      continue;
    }
    // Any other argument, including one that does not start with "--", stops parsing with an
    // error.
    if (option != "--listen" && option != "--workers" && option != "--queue" &&
        option != "--request-time" && option != "--texts" && option != "--offline") {
      parse.error = "Neznama volba " + std::string(option) + "!";
      return parse;
    }
    // An option given as the last argument has no value left to take.
    if (i + 1 == argc) {
      parse.error = "Volba " + std::string(option) + " potrebuje hodnotu!";
      return parse;
    }
    // The value is the next argument even when it begins with "--".
    const std::string_view value = argv[++i];
    if (option == "--listen") {
      // When --listen is repeated, the last one wins; the address is checked only after the loop.
      listen = value;
    } else if (option == "--texts") {
      parse.options.textsPath = value;
    } else if (option == "--offline") {
      parse.options.offlinePath = value;
    } else if (const auto number = Number(value, 1, 1024); !number) {
      parse.error = "Volba " + std::string(option) + " berie cislo od 1 do 1024!";
      return parse;
    } else if (option == "--workers") {
      parse.options.workers = static_cast<int>(*number);
    } else if (option == "--request-time") {
      parse.options.requestSeconds = static_cast<int>(*number);
    } else {
      // The only option left in this branch is --queue.
      parse.options.maxWaiting = static_cast<std::size_t>(*number);
    }
  }
  // The address is resolved even when --help or --version was given, so a bad address still sets
  // an error.
  const auto address = ListenAddress(listen);
  if (!address) {
    parse.error = "Volba --listen berie ADRESA:PORT, napriklad 127.0.0.1:8080!";
    return parse;
  }
  parse.options.address = *address;
  return parse;
}

}  // namespace numchart
