#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <array>
#include <exception>
#include <variant>

#include "offscreen/LocaleToday.h"
#include "painting/QImageCanvas.h"
#include "painting/ScreenChart.h"
#include "records/Windows1250.h"
#include "run/FieldErrors.h"
#include "run/FieldTexts.h"
#include "run/Today.h"
#include "window/ChainedEdit.h"
#include "window/DateField.h"
#include "window/Form1.h"
#include "window/RunLockWait.h"

namespace numchart {
namespace {

QString ToUnicode(const std::string& windows1250) {
  return QString::fromStdString(Windows1250ToUtf8(windows1250));
}

// The texts of the form's fields as typed. A date field left empty was never focused: one
// that was shows "0".
FieldTexts TypedTexts(const QWidget& form) {
  FieldTexts texts;
  for (const FieldRow& field : kFields) {
    const auto* edit = form.findChild<const QLineEdit*>(QString::fromLatin1(field.objectName));
    const std::string text = edit->text().toStdString();
    if (field.kind != FieldKind::kDate || !text.empty()) SetText(texts, field, text);
  }
  return texts;
}

// The texts of the fields in the run's code page, or the message refusing them: a character
// the code page cannot hold (named as typed, in UTF-8), a date that is not a number.
std::variant<RunFields, QString> ConvertFields(const FieldTexts& texts) {
  try {
    return ToRunFields(texts, FieldNaming::kCaption);
  } catch (const FieldRefusal& refusal) {
    return QString::fromStdString(refusal.what());
  }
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
  const FieldTexts typed = TypedTexts(*this);
  const std::variant<RunFields, QString> fields = ConvertFields(typed);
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
  const RunFields& runFields = std::get<RunFields>(fields);
  const Today today = TodayOfChart(TodayInLocale(QDate::currentDate()), runFields.forecastYear);
  const RunSettings settings{directory, today.year, today.stamp, today.iso};
  const RunResult result = PerformRun(context_, runFields, settings, *this);
  // A run refused before drawing draws nothing.
  chartCalls_ = recorder_ ? recorder_->Calls() : std::vector<RecordingCanvas::Call>();
  forecast_ = result.forecast;
  recorder_.reset();
  canvas_.reset();
  if (result.refused) return;
  chartTexts_ = typed;
  chartValues_ = ValuesOfChart(chartCalls_, result.label);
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
  DoKartoteky->show();
  Sprava->show();
  TlacSpravy->show();
  PorovnajS->show();
  Kartoteka->hide();
  Vyklad->hide();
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
  DoKartoteky->hide();
  Sprava->hide();
  TlacSpravy->hide();
  PorovnajS->hide();
  Kartoteka->show();
  Vyklad->show();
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
