// One window doing many runs in a directory that another window uses at the same time; every
// chart it shows must be the chart of its own person. Used by two_windows_test.
//
//   window_runs SHARED_DIRECTORY MEETING_DIRECTORY PERSON RUNS
//
// PERSON is 0 or 1. Writes MEETING_DIRECTORY/ready-PERSON and starts its runs once
// MEETING_DIRECTORY/go exists, so that the two windows run side by side. Exits 0 when every
// run drew the right chart and label without a message.
#include <QApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QThread>
#include <array>
#include <cstdio>
#include <memory>

#include "offscreen/LocaleToday.h"
#include "painting/Background.h"
#include "painting/QImageCanvas.h"
#include "run/Run.h"
#include "run/Today.h"
#include "window/Form1.h"

namespace {

using numchart::RunFields;

// Two people that share no name, date or hour, so that any mixed file shows in the chart.
constexpr std::array<std::array<const char*, 7>, 2> kPeople{{
    {"7", "3", "1968", "jan novak", "kral", "", ""},
    {"24", "12", "1990", "eva mala", "velka", "14:30", "trnava"},
}};
constexpr std::array<const char*, 7> kFieldNames{"Input1",  "Input2",   "Input3", "I_Meno",
                                                 "I_Rodne", "I_Hodina", "I_Mesto"};

class PictureFrontEnd : public numchart::RunFrontEnd {
 public:
  numchart::Canvas& BeginChart() override {
    image = numchart::MakeBackground();
    canvas_ = std::make_unique<numchart::QImageCanvas>(image);
    return *canvas_;
  }
  void ShowMessage(const std::string&) override {}
  QImage image;

 private:
  std::unique_ptr<numchart::QImageCanvas> canvas_;
};

struct Expected {
  QImage chart;
  QString label;
};

// The person's chart drawn by the run alone, in a directory nobody else uses.
Expected ReferenceChart(const std::array<const char*, 7>& person, const QDir& private_) {
  RunFields fields{person[0], person[1], person[2], person[3], person[4], person[5], person[6], ""};
  for (std::string* name : {&fields.fullName, &fields.birthSurname, &fields.place}) {
    for (char& c : *name) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  const numchart::Today today = numchart::TodayInLocale(QDate::currentDate());
  numchart::RunContext context;
  PictureFrontEnd frontEnd;
  const numchart::RunResult result =
      numchart::PerformRun(context, fields,
                           {QFile::encodeName(private_.absolutePath()).toStdString(), today.year,
                            today.stamp, today.iso},
                           frontEnd);
  return {frontEnd.image.convertToFormat(QImage::Format_RGB32),
          QString::fromStdString(result.label)};
}

bool WaitForFile(const QString& path) {
  const QDeadlineTimer deadline(60000);
  while (!QFile::exists(path)) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(5);
  }
  return true;
}

int RunsGoneWrong(numchart::Form1& form, const Expected& expected, int runs) {
  QStringList messages;
  form.SetMessageSink([&messages](const QString& text) { messages << text; });
  QSignalSpy finished(&form, &numchart::Form1::runFinished);
  int wrong = 0;
  for (int run = 1; run <= runs; ++run) {
    messages.clear();
    const qsizetype before = finished.count();
    form.SpustClick();
    const QImage shown =
        form.findChild<QLabel*>("Image")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const bool drawn = finished.count() == before + 1;
    const bool right =
        shown == expected.chart && form.findChild<QLabel*>("Uskalia")->text() == expected.label;
    if (!drawn || !right || !messages.isEmpty()) {
      std::fprintf(stderr, "run %d:%s%s %s\n", run, drawn ? "" : " not drawn",
                   right ? "" : " another chart", messages.join('|').toUtf8().constData());
      ++wrong;
    }
    form.NovyClick();
  }
  return wrong;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 5) {
    std::fprintf(stderr, "usage: window_runs SHARED MEETING PERSON RUNS\n");
    return 2;
  }
  const QDir shared(arguments[1]);
  const QDir meeting(arguments[2]);
  const int person = arguments[3].toInt();
  const int runs = arguments[4].toInt();

  const QString reference = QStringLiteral("reference-%1").arg(person);
  meeting.mkpath(reference);
  const Expected expected = ReferenceChart(kPeople.at(person), QDir(meeting.filePath(reference)));

  numchart::Form1 form;
  for (std::size_t i = 0; i < kFieldNames.size(); ++i) {
    form.findChild<QLineEdit*>(kFieldNames[i])->setText(kPeople.at(person)[i]);
  }
  QDir::setCurrent(shared.absolutePath());
  QFile(meeting.filePath(QStringLiteral("ready-%1").arg(person))).open(QIODevice::WriteOnly);
  if (!WaitForFile(meeting.filePath("go"))) return 3;
  const int wrong = RunsGoneWrong(form, expected, runs);
  std::fprintf(stderr, "person %d: %d of %d runs wrong\n", person, wrong, runs);
  return wrong == 0 ? 0 : 1;
}
