#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace numchart {

// The default CUPS queue, ready to take a job.
struct PrintQueue {
  QString name;
};

// Asks the CUPS scheduler for its default queue, ready to take a job: the queue, or the
// reason in Slovak why no job can go there (no scheduler, no default, rejecting, stopped).
std::variant<PrintQueue, QString> ReadyDefaultQueue();

// Sends a PDF document to the queue as a job of one document, on the given media ("A4"),
// and waits for the scheduler's answer to it: the reason in Slovak when the scheduler
// refused the job or did not take the whole document. The answer does not depend on
// whether the scheduler keeps a history of finished jobs.
std::optional<QString> SubmitPdfJob(const PrintQueue& queue, const QByteArray& pdf,
                                    const QString& title, const QString& media);

}  // namespace numchart
