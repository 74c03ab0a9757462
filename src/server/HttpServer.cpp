/*
 * Serves HTTP through libmicrohttpd. RequestBegins allocates a Request, HandleRequest is called
 * for it several times (headers, each body chunk, end of body, and again after a resume), and
 * RequestEnds frees it. Size refusals and answers without a chart are sent on the polling thread.
 * A chart request instead suspends its connection and hands the form to the WorkerPool, whose task
 * stores the answer and resumes; the next HandleRequest call finds the answer and sends it. The
 * RequestDeadline in Shared learns when a connection opens, when its request is whole and when its
 * answer is done.
 */
#include "server/HttpServer.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "server/AccessLog.h"
#include "server/Compression.h"
#include "server/RequestDeadline.h"
#include "server/WorkerPool.h"

namespace numchart {

// Passed as the callbacks' cls. The pool is held by pointer so the destructor can reset it while
// the daemon still exists.
struct HttpServer::Shared {
  Shared(const ServerSettings& settings, SiteSettings siteSettings)
      : site(std::move(siteSettings)),
        deadline(settings.requestTime),
        pool(std::make_unique<WorkerPool>(settings.workers, settings.maxWaiting)) {}

  SiteSettings site;
  RequestDeadline deadline;
  std::unique_ptr<WorkerPool> pool;
};

namespace {

// Send adds these to every answer, before the answer's own headers.
constexpr const char* kSecurityHeaders[][2] = {
    {"Content-Security-Policy",
     "default-src 'self'; base-uri 'none'; form-action 'self'; frame-ancestors 'none'"},
    {"X-Content-Type-Options", "nosniff"},
    // The pages' addresses carry birth data: they go to no other site.
    {"Referrer-Policy", "no-referrer"},
    {"Cache-Control", "no-store"},
};

constexpr const char* kRetryAfterSeconds = "2";

// One request from its first line to its answer.
struct Request {
  // Set when RequestBegins creates the Request, so the logged time includes reading the body and
  // waiting for a worker.
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  std::string uri;  // as sent, query included
  // Set on the first HandleRequest call, which has the headers but no body yet; later calls go
  // straight to the body handling.
  bool headersSeen = false;
  std::optional<std::string> acceptEncoding;
  std::string body;
  // Once set, later chunks are consumed but dropped, so the upload can finish before the 413 is
  // sent.
  bool bodyTooLarge = false;
  // Set by the worker task or by the 503 path; when it is present, the next HandleRequest call
  // sends it.
  std::optional<Answer> answer;  // a chart's answer, made on a worker
};

// "/chart?a=1" gives "a=1", and a URI without "?" gives an empty view; the result points into uri,
// so it lives only as long as that string.
std::string_view QueryOf(std::string_view uri) {
  const std::size_t mark = uri.find('?');
  return mark == std::string_view::npos ? std::string_view() : uri.substr(mark + 1);
}

std::string ClientOf(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info =
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  // Without a client address the log shows "-"; a family other than IPv4 or IPv6 also keeps the
  // buffer's initial "-".
  if (info == nullptr || info->client_addr == nullptr) return "-";
  char text[INET6_ADDRSTRLEN] = "-";
  const sockaddr* address = info->client_addr;
  if (address->sa_family == AF_INET) {
    ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text,
                sizeof text);
  } else if (address->sa_family == AF_INET6) {
    ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text,
                sizeof text);
  }
  return text;
}

std::optional<std::string> AcceptEncodingOf(MHD_Connection* connection) {
  const char* value =
      MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_ACCEPT_ENCODING);
  if (value == nullptr) return std::nullopt;
  return value;
}

// The answer compressed as the request allows; a chart's on its worker, not on the thread
// that serves every connection.
Answer Encoded(const Request& request, Answer answer) {
  return ForClient(std::move(answer), request.acceptEncoding);
}

MHD_Result Send(MHD_Connection* connection, const Request& request, const char* method,
                const char* path, const Answer& answer) {
  // MHD_RESPMEM_MUST_COPY makes the library copy the body, so answer need not outlive this call;
  // the const_cast only fits the parameter type.
  MHD_Response* response = MHD_create_response_from_buffer(
      answer.body.size(), const_cast<char*>(answer.body.data()), MHD_RESPMEM_MUST_COPY);
  // If no response can be made, MHD_NO makes the library drop the connection, and nothing is
  // logged.
  if (response == nullptr) return MHD_NO;
  MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.mediaType.c_str());
  for (const auto& [name, value] : kSecurityHeaders) MHD_add_response_header(response, name, value);
  for (const auto& [name, value] : answer.headers) {
    MHD_add_response_header(response, name.c_str(), value.c_str());
  }
  const MHD_Result queued =
      MHD_queue_response(connection, static_cast<unsigned>(answer.status), response);
  // Releases this function's reference; the queued response keeps its own.
  MHD_destroy_response(response);
  LogRequest(ClientOf(connection), method, path, answer.status, answer.body.size(),
             std::chrono::steady_clock::now() - request.started);
  return queued;
}

// The size of the request line and headers as sent, near enough: each header line is its
// name, ": ", its value and CR LF.
std::size_t HeadSize(MHD_Connection* connection, const Request& request) {
  // The 16 stands for the method, the two spaces, "HTTP/1.1" and CR LF of the request line,
  // approximately.
  std::size_t size = request.uri.size() + 16;
  MHD_get_connection_values(
      connection, MHD_HEADER_KIND,
      [](void* total, MHD_ValueKind, const char* key, const char* value) {
        *static_cast<std::size_t*>(total) +=
            std::strlen(key) + (value != nullptr ? std::strlen(value) : 0) + 4;
        return MHD_YES;
      },
      &size);
  return size;
}

// Checks in this order: URI length (414), whole head (431), then for POST only the declared
// Content-Length (413) and the Content-Type (415). nullopt lets the request go on. A missing
// Content-Length passes here, and HandleRequest then bounds the body chunk by chunk.
std::optional<Answer> TooLarge(MHD_Connection* connection, const Request& request,
                               std::string_view method) {
  if (request.uri.size() > kMaxRequestHead) {
    return ErrorAnswer(414, "Adresa je pridlhá", "Adresa požiadavky má najviac 8 KiB.");
  }
  if (HeadSize(connection, request) > kMaxRequestHead) {
    return ErrorAnswer(431, "Hlavičky sú pridlhé", "Hlavičky požiadavky majú najviac 8 KiB.");
  }
  if (method != "POST") return std::nullopt;
  const char* length =
      MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
  // strtoull reads a non-numeric length as 0, which passes this check.
  if (length != nullptr && std::strtoull(length, nullptr, 10) > kMaxRequestBody) {
    return ErrorAnswer(413, "Formulár je pridlhý", "Telo požiadavky má najviac 8 KiB.");
  }
  const char* type =
      MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_TYPE);
  const std::string_view form = MHD_HTTP_POST_ENCODING_FORM_URLENCODED;
  // Only a prefix is compared, so "application/x-www-form-urlencoded; charset=UTF-8" is accepted
  // as well.
  if (type == nullptr || std::string_view(type).substr(0, form.size()) != form) {
    return ErrorAnswer(415, "Nepodporovaný typ", "Formulár sa posiela ako " + std::string(form));
  }
  return std::nullopt;
}

// Draws the chart on a worker while the connection waits suspended; past the bound of the
// queue the answer is 503 at once.
MHD_Result StartChart(HttpServer::Shared& shared, MHD_Connection* connection, Request& request,
                      std::string_view method) {
  // A POST gives up its body by move and a GET copies its query. The lambda then captures form by
  // value, so the task owns its own text.
  std::string form = method == "POST" ? std::move(request.body) : std::string(QueryOf(request.uri));
  // The connection is suspended before submitting, so the worker's resume can never come before
  // the suspend.
  MHD_suspend_connection(connection);
  const bool taken = shared.pool->TrySubmit([&shared, connection, &request, form] {
    try {
      // The task writes request.answer before it resumes the connection, so HandleRequest reads
      // the answer only after the worker is done with it.
      request.answer = Encoded(request, AnswerChart(form, shared.site));
    } catch (const std::exception& error) {
      request.answer = Encoded(request, ErrorAnswer(500, "Chyba servera", error.what()));
    }
    MHD_resume_connection(connection);
  });
  // When the queue refuses the task, the 503 is set on this thread, and the resume makes the
  // library call HandleRequest again to send it.
  if (!taken) {
    Answer busy = ErrorAnswer(503, "Server je zaneprázdnený", "Skúste to o chvíľu znova.");
    busy.headers.emplace_back("Retry-After", kRetryAfterSeconds);
    request.answer = Encoded(request, std::move(busy));
    MHD_resume_connection(connection);
  }
  // MHD_YES with no response queued leaves the connection waiting for its resume.
  return MHD_YES;
}

MHD_Result HandleRequest(void* cls, MHD_Connection* connection, const char* path,
                         const char* method, const char*, const char* uploadData,
                         std::size_t* uploadSize, void** requestSlot) {
  auto& shared = *static_cast<HttpServer::Shared*>(cls);
  auto* request = static_cast<Request*>(*requestSlot);
  // With no Request there is nothing to answer, and MHD_NO ends the connection.
  if (request == nullptr) return MHD_NO;
  // This is the call after a resume: the answer is ready, whether it is the chart, a 500 or a 503.
  if (request->answer) return Send(connection, *request, method, path, *request->answer);
  if (!request->headersSeen) {
    request->headersSeen = true;
    request->acceptEncoding = AcceptEncodingOf(connection);
    if (auto refusal = TooLarge(connection, *request, method)) {
      // Received is called before any answer goes out, so the deadline no longer cuts a connection
      // whose request has been judged.
      shared.deadline.Received(connection);
      return Send(connection, *request, method, path, Encoded(*request, std::move(*refusal)));
    }
    if (!AsksForChart(method, path)) {
      shared.deadline.Received(connection);
      return Send(
          connection, *request, method, path,
          Encoded(*request, AnswerWithoutChart(method, path, QueryOf(request->uri), shared.site)));
    }
    // A POST for a chart returns here without its body; the library calls again with each chunk
    // and finally with an upload size of zero.
    if (std::string_view(method) == "POST") return MHD_YES;
  }
  if (*uploadSize != 0) {
    // With 8000 bytes held, a 500-byte chunk makes 8500, which is over 8192, so the body is marked
    // too large.
    if (request->body.size() + *uploadSize > kMaxRequestBody) request->bodyTooLarge = true;
    if (!request->bodyTooLarge) request->body.append(uploadData, *uploadSize);
    *uploadSize = 0;
    return MHD_YES;
  }
  // An upload size of zero means the whole request is in; a GET for a chart reaches this on its
  // first call.
  shared.deadline.Received(connection);
  if (request->bodyTooLarge) {
    return Send(connection, *request, method, path,
                Encoded(*request, ErrorAnswer(413, "Formulár je pridlhý",
                                              "Telo požiadavky má najviac 8 KiB.")));
  }
  return StartChart(shared, connection, *request, method);
}

// The library calls this with the URI before HandleRequest, and the pointer returned becomes
// *requestSlot.
void* RequestBegins(void*, const char* uri, MHD_Connection*) {
  auto* request = new Request;
  request->uri = uri;
  return request;
}

void RequestEnds(void* cls, MHD_Connection* connection, void** requestSlot,
                 MHD_RequestTerminationCode) {
  // The slot is cleared after the delete. Answered then restarts the deadline for the next request
  // of a kept-alive connection.
  delete static_cast<Request*>(*requestSlot);
  *requestSlot = nullptr;
  static_cast<HttpServer::Shared*>(cls)->deadline.Answered(connection);
}

void ConnectionChanges(void* cls, MHD_Connection* connection, void**,
                       MHD_ConnectionNotificationCode change) {
  auto& shared = *static_cast<HttpServer::Shared*>(cls);
  if (change == MHD_CONNECTION_NOTIFY_CLOSED) {
    shared.deadline.Closed(connection);
    return;
  }
  const MHD_ConnectionInfo* info =
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
  // Any notification other than a close registers the connection's socket with the deadline.
  if (info != nullptr) shared.deadline.Opened(connection, info->connect_fd);
}

}  // namespace

HttpServer::HttpServer(const ServerSettings& settings, SiteSettings site)
    : shared_(std::make_unique<Shared>(settings, std::move(site))) {
  // Suspend and resume must be allowed for StartChart to work; the internal thread polls with
  // epoll.
  unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME;
  if (settings.address.ss_family == AF_INET6) flags |= MHD_USE_IPv6;
  // Room for the largest head the server accepts and its answer's head; beyond it the
  // library itself answers 414 or 431.
  const std::size_t memoryPerConnection = 4 * kMaxRequestHead;
  // shared_ is the cls of the handler and of both notifiers, so every callback reaches the same
  // Shared.
  daemon_ = MHD_start_daemon(
      flags, 0, nullptr, nullptr, &HandleRequest, shared_.get(), MHD_OPTION_SOCK_ADDR,
      reinterpret_cast<const sockaddr*>(&settings.address), MHD_OPTION_CONNECTION_LIMIT,
      settings.connectionLimit, MHD_OPTION_CONNECTION_TIMEOUT, settings.idleSeconds,
      MHD_OPTION_CONNECTION_MEMORY_LIMIT, memoryPerConnection, MHD_OPTION_LISTEN_BACKLOG_SIZE,
      1024u, MHD_OPTION_STRICT_FOR_CLIENT, 1, MHD_OPTION_URI_LOG_CALLBACK, &RequestBegins, nullptr,
      MHD_OPTION_NOTIFY_COMPLETED, &RequestEnds, shared_.get(), MHD_OPTION_NOTIFY_CONNECTION,
      &ConnectionChanges, shared_.get(), MHD_OPTION_END);
  if (daemon_ == nullptr) {
    // errno still holds the reason the daemon could not start.
    throw std::runtime_error(std::string("Server nemoze pocuvat na zadanej adrese: ") +
                             std::strerror(errno) + "!");
  }
}

HttpServer::~HttpServer() {
  // After quiescing, the daemon no longer accepts connections and returns its listening socket.
  const MHD_socket listening = MHD_quiesce_daemon(daemon_);
  // The pool is reset while the daemon still runs, because its tasks call MHD_resume_connection on
  // the daemon's connections.
  shared_->pool.reset();
  MHD_stop_daemon(daemon_);
  // A quiesced listening socket is left for the caller to close.
  if (listening != MHD_INVALID_SOCKET) ::close(listening);
}

std::uint16_t HttpServer::port() const {
  const MHD_DaemonInfo* info = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT);
  // Gives 0 when the library has no port to report.
  return info != nullptr ? info->port : 0;
}

}  // namespace numchart
