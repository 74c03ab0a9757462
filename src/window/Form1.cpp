#include "window/Form1.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QWindow>
#include <array>

#include "painting/Background.h"
#include "painting/ChartFont.h"
#include "painting/QImageCanvas.h"
#include "window/ChainedEdit.h"
#include "window/DateField.h"
#include "window/FormControls.h"
#include "window/FormPlacement.h"
#include "window/NamedControl.h"
#include "window/SavePictureDialog.h"

namespace numchart {
Form1::Form1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Numerologicky horoskop"));
  // Set before the controls exist, so that every one of them inherits it.
  setFont(ChartFont());
  move(FormPositionOnScreen());
  setFixedSize(kFormOuterSize);
  CreateControls();
  PlaceControls(*this);
  ChainFields();
  ConnectHandlers();
  FormCreate();
  Input1->setFocus();
}

Form1::~Form1() = default;

void Form1::CreateControls() {
  Basic_image = Make<QLabel>(this, "Basic_image");
  Image = Make<QLabel>(this, "Image");
  Uskalia = Make<QLabel>(this, "Uskalia");
  Spust = Make<QPushButton>(this, "Spust");
  Tlac = Make<QPushButton>(this, "Tlac");
  Novy = Make<QPushButton>(this, "Novy");
  Uloz = Make<QPushButton>(this, "Uloz");
  Kartoteka = Make<QPushButton>(this, "Kartoteka");
  DoKartoteky = Make<QPushButton>(this, "DoKartoteky");
  PorovnajS = Make<QPushButton>(this, "PorovnajS");
  Vyklad = Make<QPushButton>(this, "Vyklad");
  Sprava = Make<QPushButton>(this, "Sprava");
  TlacSpravy = Make<QPushButton>(this, "TlacSpravy");
  Group = Make<QGroupBox>(this, "Group");
  // The captions of the fields: placed by the control table and never touched again.
  Make<QLabel>(Group, "Label1");
  Make<QLabel>(Group, "Label2");
  Make<QLabel>(Group, "Label3");
  Make<QLabel>(Group, "Label5");
  Make<QLabel>(Group, "Label4");
  Make<QLabel>(Group, "Label6");
  Input1 = Make<DateField>(Group, ControlOf("day"));
  Input2 = Make<DateField>(Group, ControlOf("month"));
  Input3 = Make<DateField>(Group, ControlOf("year"));
  I_Meno = Make<ChainedEdit>(Group, ControlOf("name"));
  I_Rodne = Make<ChainedEdit>(Group, ControlOf("birth_surname"));
  I_Hodina = Make<ChainedEdit>(Group, ControlOf("hour"));
  I_Mesto = Make<ChainedEdit>(Group, ControlOf("place"));
  I_Rok = Make<DateField>(Group, ControlOf("forecast_year"));

  SavePictureDialog1 = MakeSavePictureDialog(this);
  SavePictureDialog1->setObjectName(QStringLiteral("SavePictureDialog1"));
  SaveReportDialog1 = MakeSaveReportDialog(this);
  SaveReportDialog1->setObjectName(QStringLiteral("SaveReportDialog1"));
}

// Tab and Enter take the same way through the fields, but Enter in the place goes straight
// to "Prepocitaj": the usual chart needs no year of its own. Enter on a focused button
// presses it.
void Form1::ChainFields() {
  const std::array<QWidget*, 18> tabOrder{
      Input1,    Input2, Input3, I_Meno,      I_Rodne, I_Hodina, I_Mesto, I_Rok,      Spust,
      Kartoteka, Vyklad, Tlac,   DoKartoteky, Novy,    Sprava,   Uloz,    TlacSpravy, PorovnajS};
  for (std::size_t i = 0; i + 1 < tabOrder.size(); ++i) {
    setTabOrder(tabOrder[i], tabOrder[i + 1]);
  }
  const std::array<ChainedEdit*, 6> fields{Input1, Input2, Input3, I_Meno, I_Rodne, I_Hodina};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    fields[i]->SetNextInChain(tabOrder[i + 1]);
  }
  I_Mesto->SetNextInChain(Spust);
  I_Rok->SetNextInChain(Spust);
  for (QPushButton* button :
       {Spust, Kartoteka, Vyklad, Tlac, DoKartoteky, Novy, Sprava, Uloz, TlacSpravy, PorovnajS}) {
    button->setAutoDefault(true);
  }
}

void Form1::ConnectHandlers() {
  connect(Spust, &QPushButton::clicked, this, &Form1::SpustClick);
  connect(Tlac, &QPushButton::clicked, this, &Form1::TlacClick);
  connect(Novy, &QPushButton::clicked, this, &Form1::NovyClick);
  connect(Uloz, &QPushButton::clicked, this, &Form1::UlozClick);
  connect(Kartoteka, &QPushButton::clicked, this, &Form1::KartotekaClick);
  connect(DoKartoteky, &QPushButton::clicked, this, &Form1::DoKartotekyClick);
  connect(PorovnajS, &QPushButton::clicked, this, &Form1::PorovnajSClick);
  connect(Vyklad, &QPushButton::clicked, this, &Form1::VykladClick);
  connect(Sprava, &QPushButton::clicked, this, &Form1::SpravaClick);
  connect(TlacSpravy, &QPushButton::clicked, this, &Form1::TlacSpravyClick);
  connect(Input1, &DateField::exited, this, &Form1::Input1Exit);
  connect(Input2, &DateField::exited, this, &Form1::Input2Exit);
  connect(Input3, &DateField::exited, this, &Form1::Input3Exit);
}

void Form1::FormCreate() {
  background_ = MakeBackground();
  Basic_image->setPixmap(QPixmap::fromImage(background_));
  chart_ = background_.copy();
  Image->setPixmap(QPixmap::fromImage(chart_));
}

void Form1::SetMessageSink(MessageSink sink) { messageSink_ = std::move(sink); }

void Form1::SetSaveNameChooser(SaveNameChooser chooser) { saveNameChooser_ = std::move(chooser); }

void Form1::Input1Exit() { DateFieldExit(*Input1); }
void Form1::Input2Exit() { DateFieldExit(*Input2); }
void Form1::Input3Exit() { DateFieldExit(*Input3); }

void Form1::DateFieldExit(QLineEdit& field) {
  const DateExit outcome = ConvertOnExit(field.text());
  field.setText(outcome.text);
  if (outcome.converted) return;
  // Shown once the focus has settled: a modal box inside a focus change would cut it short.
  const QString message = QStringLiteral("'%1' nie je platne cele cislo!").arg(outcome.text);
  QMetaObject::invokeMethod(
      this, [this, message] { ShowError(message); }, Qt::QueuedConnection);
}

// A close asked for while a run handles events waits until the run is over.
void Form1::closeEvent(QCloseEvent* event) {
  if (!running_) {
    QWidget::closeEvent(event);
    return;
  }
  endRequested_ = true;
  event->ignore();
}

void Form1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FitOuterSize();
  // On a screen of another pixel ratio the chart is drawn again for it.
  connect(windowHandle(), &QWindow::screenChanged, this, &Form1::ShowChartForScreen,
          Qt::UniqueConnection);
}

void Form1::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  FitOuterSize();
}

// The outer size holds the frame too, which is known only once a window manager framed the
// window; without one the client area is the whole window.
void Form1::FitOuterSize() {
  const QSize frame = frameGeometry().size() - geometry().size();
  const QSize client = kFormOuterSize - frame;
  if (client != size()) setFixedSize(client);
}

void Form1::ShowText(const QString& text) { ShowBox(QMessageBox::NoIcon, text); }

void Form1::ShowError(const QString& text) { ShowBox(QMessageBox::Critical, text); }

void Form1::ShowBox(QMessageBox::Icon icon, const QString& text) {
  if (messageSink_) {
    messageSink_(text);
    return;
  }
  QMessageBox box(icon, QStringLiteral("Chyba"), text, QMessageBox::Ok, this);
  box.exec();
}

}  // namespace numchart
