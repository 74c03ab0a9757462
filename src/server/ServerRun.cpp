#include "server/ServerRun.h"

#include <signal.h>
#include <sys/resource.h>

#include <QImage>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "offscreen/QtStart.h"
#include "painting/Background.h"
#include "records/ShortLivedDirectory.h"
#include "server/HttpServer.h"
#include "server/ServerOptions.h"
#include "texts/ShippedTexts.h"
#include "texts/TextsFileAt.h"

namespace numchart {
namespace {

constexpr std::string_view kVersion = "numchart-server " NUMCHART_VERSION;

// systemd's RuntimeDirectory= (the first, when it names several), else where the CLI puts
// its short-lived files.
std::filesystem::path ShortLivedParent() {
  const char* runtime = std::getenv("RUNTIME_DIRECTORY");
  if (runtime != nullptr && *runtime != '\0') {
    const std::string directories(runtime);
    return directories.substr(0, directories.find(':'));
  }
  return DefaultShortLivedParent();
}

// Every connection is a descriptor: the connection limit needs more than the usual 1024.
void RaiseDescriptorLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &limit);
}

// The signals that end the server are taken by sigwait below, on no other thread.
sigset_t StopSignals() {
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  ::signal(SIGPIPE, SIG_IGN);
  return stopSignals;
}

ServerSettings SettingsOf(const ServerOptions& options) {
  ServerSettings settings;
  settings.address = options.address;
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  settings.workers = options.workers > 0 ? options.workers : std::max(cores, 1);
  settings.maxWaiting = options.maxWaiting;
  settings.requestTime = std::chrono::seconds(options.requestSeconds);
  return settings;
}

// The texts every page and report draws on, read once: the server serves anyone, so it never
// reads a register. A texts file that cannot be used stops it before it listens.
TextLibrary SiteTexts(const ServerOptions& options) {
  TextLibrary texts;
  ShippedTexts shipped = LoadShippedTexts();
  for (const std::string& problem : shipped.problems) std::cerr << problem << std::endl;
  texts.shipped = std::move(shipped.texts);
  if (options.textsPath.empty()) return texts;
  TextsFileReading reading = ReadTextsFileAt(options.textsPath);
  if (!reading.problems.empty()) {
    std::string message = "Subor " + options.textsPath + " sa neda pouzit:";
    for (const std::string& problem : reading.problems) message += "\n" + problem;
    throw std::runtime_error(message);
  }
  texts.own = TextSet(std::move(reading.file.entries));
  return texts;
}

// The offline page, read once; a file that cannot be read stops the server before it listens.
std::string OfflinePage(const ServerOptions& options) {
  if (options.offlinePath.empty()) return "";
  std::ifstream file(options.offlinePath, std::ios::binary);
  std::ostringstream bytes;
  if (!(bytes << file.rdbuf()) || bytes.str().empty()) {
    throw std::runtime_error("Subor " + options.offlinePath + " sa neda citat!");
  }
  return bytes.str();
}

int Serve(const ServerOptions& options, int& argc, char** argv) {
  TextLibrary texts = SiteTexts(options);
  std::string offlinePage = OfflinePage(options);
  const sigset_t stopSignals = StopSignals();
  RaiseDescriptorLimit();
  const auto application = StartQt(argc, argv);
  const std::filesystem::path parent = ShortLivedParent();
  { const ShortLivedDirectory probe(parent); }
  const ServerSettings settings = SettingsOf(options);
  HttpServer server(settings, {MakeBackground(), parent, std::move(texts), std::move(offlinePage)});
  std::cerr << "numchart-server pocuva na http://" << AddressText(options.address, server.port())
            << "/ (" << settings.workers << " vlakna na horoskopy)" << std::endl;
  int received = 0;
  sigwait(&stopSignals, &received);
  std::cerr << "numchart-server konci." << std::endl;
  return 0;
}

}  // namespace

int RunServer(int argc, char** argv) {
  const ServerOptionsParse parse = ParseServerArguments(argc, argv);
  if (parse.error) {
    std::cerr << *parse.error << '\n' << kServerUsage;
    return 2;
  }
  if (parse.options.help) {
    std::cout << kServerUsage;
    return 0;
  }
  if (parse.options.version) {
    std::cout << kVersion << '\n';
    return 0;
  }
  try {
    return Serve(parse.options, argc, argv);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}

}  // namespace numchart
