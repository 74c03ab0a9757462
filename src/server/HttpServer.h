#pragma once

#include <sys/socket.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "server/Site.h"

struct MHD_Daemon;

namespace numchart {

class RequestDeadline;
class WorkerPool;

inline constexpr std::size_t kMaxRequestHead = 8 * 1024;  // request line and headers
inline constexpr std::size_t kMaxRequestBody = 8 * 1024;

struct ServerSettings {
  sockaddr_storage address{};
  int workers = 1;                       // threads that draw charts
  std::size_t maxWaiting = 64;           // chart requests waiting for a worker; past it 503
  unsigned connectionLimit = 1000;       // open connections; past it new ones are refused
  std::chrono::seconds requestTime{10};  // for a request's headers and body to arrive
  unsigned idleSeconds = 30;             // a connection without traffic is closed
};

// The HTTP/1.1 server: libmicrohttpd reads and writes on one thread with epoll, charts are
// drawn on the worker threads while their connections wait suspended. Every answer carries
// the security headers; each request leaves one line on standard error, without its query.
class HttpServer {
 public:
  // Listens at once. Throws std::runtime_error when it cannot.
  HttpServer(const ServerSettings& settings, SiteSettings site);
  ~HttpServer();  // answers the charts already taken, then stops
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  std::uint16_t port() const;

  struct Shared;  // what the library's callbacks reach

 private:
  std::unique_ptr<Shared> shared_;
  MHD_Daemon* daemon_ = nullptr;
};

}  // namespace numchart
