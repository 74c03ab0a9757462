#pragma once

#include <QImage>
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/ChartValues.h"
#include "chart/RecordingCanvas.h"
#include "records/RunContext.h"
#include "run/FieldTable.h"
#include "run/Run.h"
#include "texts/TextSet.h"
#include "window/SaveName.h"

class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace numchart {

class ChainedEdit;
class DateField;
class KartotekaDialog;
enum class KartotekaUse;
struct ComparisonInput;
class QImageCanvas;
class VykladDialog;

// The program's one window: the input fields for one person and, after a run, the chart
// with its buttons for printing, saving and a new calculation.
class Form1 : public QWidget, private RunFrontEnd {
  Q_OBJECT

 public:
  // Receives the text of every message box the window would show.
  using MessageSink = std::function<void(const QString& text)>;
  // Names the file and kind of file to save the chart as, or nothing when the person cancels.
  using SaveNameChooser = std::function<std::optional<SaveChoice>()>;

  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  // Hooks for tests that answer the window without a person: the sink takes the messages
  // instead of modal boxes, the chooser answers instead of SavePictureDialog1. An empty
  // function brings back the box or the dialog.
  void SetMessageSink(MessageSink sink);
  void SetSaveNameChooser(SaveNameChooser chooser);

  // Hooks of the register's dialogs: the answerer says yes or no instead of a question box,
  // the note asker answers "Poznamka:" (given the note to prefill; nothing: cancelled), the
  // driver works the shown "Kartoteka" dialog instead of its own event loop.
  using QuestionAnswerer = std::function<bool(const QString& question)>;
  using NoteAsker = std::function<std::optional<QString>(const QString& prefill)>;
  using KartotekaDriver = std::function<void(KartotekaDialog& dialog)>;
  void SetQuestionAnswerer(QuestionAnswerer answerer);
  void SetNoteAsker(NoteAsker asker);
  void SetKartotekaDriver(KartotekaDriver driver);

  // Hooks of the texts and the report: the driver works the shown "Vyklad" dialog, the
  // chooser names the report's file instead of SaveReportDialog1 (nothing: cancelled).
  using VykladDriver = std::function<void(VykladDialog& dialog)>;
  using ReportNameChooser = std::function<std::optional<QString>()>;
  void SetVykladDriver(VykladDriver driver);
  void SetReportNameChooser(ReportNameChooser chooser);

  bool RunInProgress() const { return running_; }

 public slots:
  void SpustClick();
  void TlacClick();
  void NovyClick();
  void UlozClick();
  void KartotekaClick();
  void DoKartotekyClick();
  void PorovnajSClick();
  void VykladClick();
  void SpravaClick();
  void TlacSpravyClick();

 signals:
  // A run drew its chart and the chart screen is shown.
  void runFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void CreateControls();
  void ChainFields();
  void ConnectHandlers();
  void FormCreate();
  void FitOuterSize();

  void Input1Exit();
  void Input2Exit();
  void Input3Exit();
  void DateFieldExit(QLineEdit& field);

  void RunChart();
  void ShowRunResult(const RunResult& result);
  void ShowChartForScreen();
  void ShowChartScreen();
  void EndAfterHandler();

  // The run's requests of its front end.
  Canvas& BeginChart() override;
  void ShowUpperCasedFields(const RunFields& fields) override;
  void ShowChart() override;
  void ShowMessage(const std::string& text) override;
  void ProcessPendingEvents() override;
  void RequestQuit() override;

  void ShowText(const QString& text);
  void ShowError(const QString& text);
  void ShowBox(QMessageBox::Icon icon, const QString& text);
  std::optional<SaveChoice> AskSaveName();
  std::optional<QString> AskNote(const QString& prefill);
  void ShowInfo(const QString& title, const QString& text);
  bool Ask(const QString& title, const QString& question);
  const TextSet& ShippedTextSet();
  std::optional<QString> AskReportName();
  void FillPersonFields(const FieldTexts& texts);
  void WorkKartoteka(KartotekaUse use, const std::function<void(const KartotekaDialog&)>& chosen);
  void ShowComparison(const ComparisonInput& input);

  QLabel* Basic_image = nullptr;
  QLabel* Image = nullptr;
  QLabel* Uskalia = nullptr;
  QPushButton* Spust = nullptr;
  QPushButton* Tlac = nullptr;
  QPushButton* Novy = nullptr;
  QPushButton* Uloz = nullptr;
  QPushButton* Kartoteka = nullptr;
  QPushButton* DoKartoteky = nullptr;
  QPushButton* PorovnajS = nullptr;
  QPushButton* Vyklad = nullptr;
  QPushButton* Sprava = nullptr;
  QPushButton* TlacSpravy = nullptr;
  QGroupBox* Group = nullptr;
  DateField* Input1 = nullptr;
  DateField* Input2 = nullptr;
  DateField* Input3 = nullptr;
  ChainedEdit* I_Meno = nullptr;
  ChainedEdit* I_Rodne = nullptr;
  ChainedEdit* I_Hodina = nullptr;
  ChainedEdit* I_Mesto = nullptr;
  DateField* I_Rok = nullptr;  // the year of the chart: digits only, never normalised
  QFileDialog* SavePictureDialog1 = nullptr;
  QFileDialog* SaveReportDialog1 = nullptr;

  RunContext context_;  // one for the window's life: what carries over between runs does
  QImage background_;
  QImage chart_;
  std::unique_ptr<QImageCanvas> canvas_;
  std::unique_ptr<RecordingCanvas> recorder_;      // the run's drawing, kept for printing
  std::vector<RecordingCanvas::Call> chartCalls_;  // what the chart shown was drawn with
  std::vector<ForecastYear> forecast_;             // of the chart shown, for its PDF
  std::optional<ChartValues> chartValues_;         // of the chart shown, for its report
  std::optional<TextSet> shippedTexts_;            // read when first needed
  bool running_ = false;
  bool endRequested_ = false;  // the program ends once the running handler has returned
  MessageSink messageSink_;
  SaveNameChooser saveNameChooser_;
  QuestionAnswerer questionAnswerer_;
  NoteAsker noteAsker_;
  KartotekaDriver kartotekaDriver_;
  VykladDriver vykladDriver_;
  ReportNameChooser reportNameChooser_;
  // The fields as typed when "Prepocitaj" drew the chart shown, before the run upper-cased
  // them: what "Do kartoteky" stores.
  std::optional<FieldTexts> chartTexts_;
};

}  // namespace numchart
