#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <array>
#include <exception>
#include <variant>

#include "painting/QImageCanvas.h"
#include "painting/ScreenChart.h"
#include "records/Windows1250.h"
#include "run/FieldChecks.h"
#include "run/Today.h"
#include "window/ChainedEdit.h"
#include "window/DateField.h"
#include "window/Form1.h"
#include "window/RunLockWait.h"

namespace numchart {
namespace {

struct FieldText {
  const QLineEdit* edit;
  std::string RunFields::*field;
  const char* caption;
};

QString ToUnicode(const std::string& windows1250) {
  return QString::fromStdString(Windows1250ToUtf8(windows1250));
}

// The texts of the fields in the run's code page, or the message refusing a character that
// the code page cannot hold.
std::variant<RunFields, QString> ConvertFields(const std::array<FieldText, 7>& texts) {
  RunFields fields;
  for (const FieldText& text : texts) {
    ConversionResult converted = Utf8ToWindows1250(text.edit->text().toStdString());
    if (!converted.ok) {
      // The message names the character as typed: UTF-8, not the run's code page.
      return QString::fromStdString(UnencodableCharacterMessage(converted.offending, text.caption));
    }
    fields.*text.field = std::move(converted.text);
  }
  return fields;
}

std::filesystem::path WorkingDirectory() {
  return std::filesystem::path(QFile::encodeName(QDir::currentPath()).toStdString());
}

}  // namespace

void Form1::SpustClick() {
  // A click that arrives while a run handles events (the grid step, a message box) would
  // start a second run over the same buffer.
  if (running_) return;
  running_ = true;
  try {
    RunChart();
  } catch (const std::exception& error) {
    ShowError(QString::fromStdString(error.what()));
  }
  running_ = false;
  EndAfterHandler();
}

void Form1::RunChart() {
  const std::variant<RunFields, QString> fields = ConvertFields({{
      {Input1, &RunFields::day, "Den narodenia"},
      {Input2, &RunFields::month, "Mesiac narodenia"},
      {Input3, &RunFields::year, "Rok narodenia"},
      {I_Meno, &RunFields::fullName, "Meno a priezvisko"},
      {I_Rodne, &RunFields::birthSurname, "Rodne priezvisko"},
      {I_Hodina, &RunFields::hour, "Hodina PCH"},
      {I_Mesto, &RunFields::place, "Miesto narodenia"},
  }});
  if (const QString* refusal = std::get_if<QString>(&fields)) {
    ShowText(*refusal);
    return;
  }
  // The short-lived files have fixed names: a second window in this directory waits.
  const std::filesystem::path directory = WorkingDirectory();
  DirectoryLock lock(directory);
  if (!WaitForRunLock(lock, kRunLockWait)) {
    ShowText(QStringLiteral("Iny vypocet prave prebieha v tomto priecinku!"));
    return;
  }
  const Today today = TodayFrom(QDate::currentDate());
  const RunSettings settings{directory, today.year, today.stamp};
  const RunResult result = PerformRun(context_, std::get<RunFields>(fields), settings, *this);
  // A run refused before drawing draws nothing.
  chartCalls_ = recorder_ ? recorder_->Calls() : std::vector<RecordingCanvas::Call>();
  recorder_.reset();
  canvas_.reset();
  if (result.refused) return;
  ShowRunResult(result);
  emit runFinished();
}

void Form1::ShowRunResult(const RunResult& result) {
  ShowChartForScreen();
  Uskalia->setText(ToUnicode(result.label));
  ShowChartScreen();
}

// The finished chart as sharp as the screen allows; while a run draws, the label shows its
// picture as far as it is drawn.
void Form1::ShowChartForScreen() {
  if (recorder_) return;
  Image->setPixmap(
      QPixmap::fromImage(ChartForScreen(chart_, chartCalls_, Image->devicePixelRatioF())));
}

void Form1::ShowChartScreen() {
  Spust->hide();
  Uskalia->show();
  Tlac->show();
  Novy->show();
  Uloz->show();
  Novy->setFocus();
}

void Form1::NovyClick() {
  Image->hide();
  Uskalia->hide();
  Group->show();
  Spust->show();
  Tlac->hide();
  Novy->hide();
  Uloz->hide();
  // Entered like by Tab, with its text selected, ready to be typed over.
  Input1->setFocus(Qt::TabFocusReason);
}

// The window closes only after the click handler is over, as the run asked for it (bad
// input) or a close came while the run was busy.
void Form1::EndAfterHandler() {
  if (!endRequested_) return;
  endRequested_ = false;
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

Canvas& Form1::BeginChart() {
  chart_ = background_.copy();
  Image->setPixmap(QPixmap::fromImage(chart_));
  canvas_ = std::make_unique<QImageCanvas>(chart_);
  // The picture is painted as before; the calls print the same chart as vectors.
  recorder_ = std::make_unique<RecordingCanvas>(canvas_.get());
  return *recorder_;
}

void Form1::ShowUpperCasedFields(const RunFields& fields) {
  I_Meno->setText(ToUnicode(fields.fullName));
  I_Rodne->setText(ToUnicode(fields.birthSurname));
  I_Mesto->setText(ToUnicode(fields.place));
}

void Form1::ShowChart() {
  Image->show();
  Group->hide();
}

void Form1::ShowMessage(const std::string& text) { ShowText(ToUnicode(text)); }

void Form1::ProcessPendingEvents() {
  // The label holds a copy of the picture: hand it the grids drawn so far.
  Image->setPixmap(QPixmap::fromImage(chart_));
  QCoreApplication::processEvents();
}

void Form1::RequestQuit() { endRequested_ = true; }

}  // namespace numchart
