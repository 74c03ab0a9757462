#include "window/PrintQueue.h"

#include <cups/cups.h>

#include <algorithm>
#include <memory>
#include <string>

namespace numchart {
namespace {

// A scheduler on this machine answers within milliseconds; a frozen one must not freeze the
// window for good, as libcups's shared connection would.
constexpr int kSchedulerTimeoutMs = 5000;

const QString kNoScheduler = QStringLiteral("Tlacovy system CUPS nebezi!");
const QString kSilentScheduler = QStringLiteral("Tlacovy system CUPS neodpoveda!");

// One connection of our own to the scheduler, with a time limit on every answer.
class Scheduler {
 public:
  Scheduler()
      : http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                           kSchedulerTimeoutMs, nullptr)) {
    // Without a callback a request that waits longer fails.
    if (http_ != nullptr) httpSetTimeout(http_, kSchedulerTimeoutMs / 1000.0, nullptr, nullptr);
  }
  ~Scheduler() { httpClose(http_); }
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  bool Connected() const { return http_ != nullptr; }
  http_t* Http() const { return http_; }

  // A scheduler that accepts the connection may still never answer (a stopped process).
  bool Answers() const {
    ipp_t* response = cupsDoRequest(http_, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    ippDelete(response);
    return response != nullptr;
  }

  // The id of the newest job of this user on the queue, 0 when there is none, or nothing
  // when the scheduler did not answer.
  std::optional<int> NewestJob(const QString& queue) const {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(http_, &jobs, queue.toUtf8().constData(), 1, CUPS_WHICHJOBS_ALL);
    if (count < 0) return std::nullopt;
    int newest = 0;
    for (int i = 0; i < count; ++i) newest = std::max(newest, jobs[i].id);
    cupsFreeJobs(count, jobs);
    return newest;
  }

 private:
  http_t* http_;
};

struct DestinationFree {
  void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
};
using Destination = std::unique_ptr<cups_dest_t, DestinationFree>;

bool OptionIs(const cups_dest_t& destination, const char* name, const std::string& value) {
  const char* actual = cupsGetOption(name, destination.num_options, destination.options);
  return actual != nullptr && actual == value;
}

}  // namespace

std::variant<PrintQueue, QString> ReadyDefaultQueue() {
  const Scheduler scheduler;
  if (!scheduler.Connected()) return kNoScheduler;
  if (!scheduler.Answers()) return kSilentScheduler;
  const Destination destination(cupsGetNamedDest(scheduler.Http(), nullptr, nullptr));
  if (!destination) return QStringLiteral("Nie je nastavena ziadna tlaciaren!");
  const QString name = QString::fromUtf8(destination->name);
  if (OptionIs(*destination, "printer-is-accepting-jobs", "false")) {
    return QStringLiteral("Tlaciaren %1 neprijima ulohy!").arg(name);
  }
  // A stopped queue would keep the job until someone starts it again.
  if (OptionIs(*destination, "printer-state", std::to_string(IPP_PSTATE_STOPPED))) {
    return QStringLiteral("Tlaciaren %1 je zastavena!").arg(name);
  }
  const std::optional<int> newest = scheduler.NewestJob(name);
  if (!newest) return kSilentScheduler;
  return PrintQueue{name, *newest};
}

std::optional<QString> CheckJobArrived(const PrintQueue& queue) {
  const Scheduler scheduler;
  if (!scheduler.Connected()) return kNoScheduler;
  const std::optional<int> newest = scheduler.NewestJob(queue.name);
  if (!newest) return kSilentScheduler;
  if (*newest <= queue.newestJob)
    return QStringLiteral("Tlaciaren %1 ulohu odmietla!").arg(queue.name);
  return std::nullopt;
}

}  // namespace numchart
