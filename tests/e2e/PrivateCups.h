#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace numchart {

// A CUPS scheduler of the test's own (tests/e2e/private-cupsd), reached through its socket:
// the machine's scheduler and queues stay untouched.
class PrivateCups {
 public:
  PrivateCups();  // starts it; see Started()
  ~PrivateCups();
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  bool Started() const { return started_; }
  // What the script said the last time, to explain a start that failed.
  const QString& ScriptLog() const { return scriptLog_; }
  QString Socket() const { return directory_.filePath("cups.sock"); }

  // Runs a CUPS command line tool (lpadmin, cupsreject, ...) against this scheduler.
  bool Run(const QString& program, const QStringList& arguments) const;
  // A cups-pdf queue named PDF, enabled and accepting jobs.
  bool AddPdfQueue() const;
  // A queue named NULL that prints any document at once into /dev/null.
  bool AddNullQueue() const;

  void Stop();
  // Stops it and starts it again with these lines added to its cupsd.conf.
  bool Restart(const QStringList& directives);
  // Whether the scheduler's log says that it finished the job.
  bool Completed(int job) const;
  // Stops the process without ending it: it takes connections but never answers.
  bool Freeze() const;

 private:
  bool Script(const QString& command, const QStringList& directives = {});

  QTemporaryDir directory_;
  bool started_ = false;
  QString scriptLog_;
};

}  // namespace numchart
