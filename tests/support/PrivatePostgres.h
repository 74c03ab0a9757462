#pragma once

#include <libpq-fe.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/FileTestSupport.h"

namespace numchart::testing {

// A PostgreSQL server of the test's own (Debian's postgresql package), in a temporary folder
// and listening on a Unix socket there only. initdb refuses root, so as root the server runs
// as the postgres user, in a folder that user owns.
class PrivatePostgres {
 public:
  PrivatePostgres() {
    const std::filesystem::path bin = ServerPrograms();
    if (bin.empty()) {
      log_ = "no initdb under /usr/lib/postgresql";
      return;
    }
    char pattern[] = "/tmp/numchart-pg-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return;
    folder_ = pattern;
    if (::getuid() == 0) {
      const passwd* owner = ::getpwnam("postgres");
      if (owner == nullptr || ::chown(pattern, owner->pw_uid, owner->pw_gid) != 0) return;
      asOwner_ = "runuser -u postgres -- ";
    }
    const std::string data = (folder_ / "data").string();
    started_ =
        Run((bin / "initdb").string() + " -D " + data +
            " -A trust -U numchart -E UTF8 --no-sync") &&
        Run((bin / "pg_ctl").string() + " -D " + data + " -l " + (folder_ / "log").string() +
            " -w -o \"-k " + folder_.string() + " -c listen_addresses='' -c fsync=off\" start");
  }
  ~PrivatePostgres() {
    if (started_)
      Run((ServerPrograms() / "pg_ctl").string() + " -D " + (folder_ / "data").string() +
          " -m immediate stop");
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  PrivatePostgres(const PrivatePostgres&) = delete;
  PrivatePostgres& operator=(const PrivatePostgres&) = delete;

  bool Started() const { return started_; }
  const std::string& Log() const { return log_; }
  const std::filesystem::path& SocketFolder() const { return folder_; }

  // The URI of the database of the server's own user, through the socket.
  std::string Uri() const {
    return "postgresql:///postgres?host=" + folder_.string() + "&user=numchart";
  }

  // Runs SQL as the server's own user; false when it fails.
  bool Execute(const std::string& sql) const {
    PGconn* connection = PQconnectdb(Uri().c_str());
    PGresult* result = PQexec(connection, sql.c_str());
    const bool done = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    PQfinish(connection);
    return done;
  }

 private:
  static std::filesystem::path ServerPrograms() {
    std::error_code error;
    for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
      if (std::filesystem::exists(version.path() / "bin" / "initdb")) return version.path() / "bin";
    }
    return {};
  }

  bool Run(const std::string& command) {
    const std::string logged =
        asOwner_ + command + " >>" + (folder_ / "setup.log").string() + " 2>&1";
    const bool done = std::system(logged.c_str()) == 0;
    log_ = ReadWholeFile(folder_ / "setup.log");
    return done;
  }

  std::filesystem::path folder_;
  std::string asOwner_;
  bool started_ = false;
  std::string log_;
};

}  // namespace numchart::testing
