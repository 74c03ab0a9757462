#include "window/PrintQueue.h"

#include <cups/cups.h>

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
  return PrintQueue{name};
}

std::optional<QString> SubmitPdfJob(const PrintQueue& queue, const QByteArray& pdf,
                                    const QString& title, const QString& media) {
  const Scheduler scheduler;
  if (!scheduler.Connected()) return kNoScheduler;
  const QByteArray name = queue.name.toUtf8();
  const QByteArray titleBytes = title.toUtf8();
  cups_option_t* options = nullptr;
  const int optionCount = cupsAddOption("media", media.toUtf8().constData(), 0, &options);
  // A refusal (a quota used up, a queue that turned away meanwhile) comes as the answer to
  // the job's creation.
  const int job = cupsCreateJob(scheduler.Http(), name.constData(), titleBytes.constData(),
                                optionCount, options);
  cupsFreeOptions(optionCount, options);
  if (job == 0) return QStringLiteral("Tlaciaren %1 ulohu odmietla!").arg(queue.name);
  const bool sent =
      cupsStartDocument(scheduler.Http(), name.constData(), job, titleBytes.constData(),
                        CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE &&
      cupsWriteRequestData(scheduler.Http(), pdf.constData(), static_cast<size_t>(pdf.size())) ==
          HTTP_STATUS_CONTINUE;
  // Closes the document either way; its answer tells whether the scheduler has it all.
  const ipp_status_t answer = cupsFinishDocument(scheduler.Http(), name.constData());
  if (sent && answer <= IPP_STATUS_OK_EVENTS_COMPLETE) return std::nullopt;
  // A job without its document would wait in the queue for ever.
  cupsCancelJob2(scheduler.Http(), name.constData(), job, 0);
  return QStringLiteral("Tlac na tlaciarni %1 sa nepodarila!").arg(queue.name);
}

}  // namespace numchart
