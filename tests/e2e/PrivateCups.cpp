/*
 * Drives a CUPS scheduler private to a test. A helper script, whose path NUMCHART_PRIVATE_CUPSD
 * gives, starts and stops it in a temporary directory under /tmp. CUPS tools then run with
 * CUPS_SERVER set to that directory's socket. started_ records whether the last start succeeded,
 * and Stop, Restart and the destructor go through it. Completed and Freeze read the scheduler's
 * error log and pid file from the same directory.
 */
#include "PrivateCups.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>

namespace numchart {
namespace {

// Far above what any step needs; only a broken machine reaches it.
constexpr int kCommandLimitMs = 60'000;

}  // namespace

// Short, in /tmp: the socket's path must fit into a socket address.
PrivateCups::PrivateCups() : directory_(QStringLiteral("/tmp/numchart-cups-XXXXXX")) {
  // Started only if the temporary directory was made and the script's start ended well.
  started_ = directory_.isValid() && Script(QStringLiteral("start"));
}

PrivateCups::~PrivateCups() { Stop(); }

bool PrivateCups::Script(const QString& command, const QStringList& directives) {
  QProcess script;
  script.setProcessChannelMode(QProcess::MergedChannels);
  script.start(QStringLiteral(NUMCHART_PRIVATE_CUPSD),
               QStringList{command, directory_.path()} + directives);
  // The output is kept even on failure or time-out, so ScriptLog can explain it; success needs a
  // normal exit with code 0.
  const bool done = script.waitForFinished(kCommandLimitMs);
  scriptLog_ = QString::fromLocal8Bit(script.readAll());
  return done && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

bool PrivateCups::Run(const QString& program, const QStringList& arguments) const {
  QProcess tool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // CUPS_SERVER points the tool at the private socket instead of the machine's scheduler.
  environment.insert(QStringLiteral("CUPS_SERVER"), Socket());
  tool.setProcessEnvironment(environment);
  tool.start(program, arguments);
  return tool.waitForFinished(kCommandLimitMs) && tool.exitStatus() == QProcess::NormalExit &&
         tool.exitCode() == 0;
}

bool PrivateCups::AddPdfQueue() const {
  return Run(QStringLiteral("lpadmin"),
             {"-p", "PDF", "-E", "-v", "cups-pdf:/", "-m", "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd"});
}

bool PrivateCups::AddNullQueue() const {
  // Raw: the document goes to the device as it is, with no filter to wait for.
  return Run(QStringLiteral("lpadmin"),
             {"-p", "NULL", "-E", "-v", "file:///dev/null", "-m", "raw"});
}

bool PrivateCups::Restart(const QStringList& directives) {
  Stop();
  started_ = Script(QStringLiteral("start"), directives);
  return started_;
}

bool PrivateCups::Completed(int job) const {
  QFile log(directory_.filePath("log/error_log"));
  return log.open(QIODevice::ReadOnly) &&
         log.readAll().contains(QStringLiteral("[Job %1] Job completed.").arg(job).toUtf8());
}

void PrivateCups::Stop() {
  // started_ is cleared before stopping, so a second Stop, such as the destructor's after an
  // explicit Stop, does nothing.
  if (!started_) return;
  started_ = false;
  Script(QStringLiteral("stop"));
}

bool PrivateCups::Freeze() const {
  QFile pidFile(directory_.filePath("state/cupsd.pid"));
  if (!pidFile.open(QIODevice::ReadOnly)) return false;
  // The scheduler's pid comes from its state file; SIGSTOP halts it while its socket still takes
  // connections.
  const pid_t pid = static_cast<pid_t>(pidFile.readAll().trimmed().toInt());
  return pid > 0 && ::kill(pid, SIGSTOP) == 0;
}

}  // namespace numchart
