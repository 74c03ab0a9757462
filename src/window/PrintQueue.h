#pragma once

#include <QString>
#include <optional>
#include <variant>

namespace numchart {

// The default CUPS queue as it stood just before a job went to it.
struct PrintQueue {
  QString name;
  int newestJob = 0;  // the newest job of this user on the queue, 0 when there is none
};

// Asks the CUPS scheduler for its default queue, ready to take a job: the queue, or the
// reason in Slovak why no job can go there (no scheduler, no default, rejecting, stopped).
std::variant<PrintQueue, QString> ReadyDefaultQueue();

// Qt hands a job to CUPS without looking at the answer: the reason in Slovak when the queue
// holds no job of this user newer than the one before printing.
std::optional<QString> CheckJobArrived(const PrintQueue& queue);

}  // namespace numchart
