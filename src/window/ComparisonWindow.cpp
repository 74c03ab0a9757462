/*
 * Shows two persons' compared charts in a dialog that scrolls, and saves or prints them as a PDF.
 * The constructor creates the controls, lays them out and then fills the values and forecast
 * tables. CreateControls must run first, because it gives each table its row count before the fill
 * methods write cells. Each fill ends by fixing its table to the size of its content, so the
 * scroll area scrolls and the tables do not. Save and Print both work from the held charts_, and
 * their failures go to the error sink given at construction.
 */
#include "window/ComparisonWindow.h"

#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <exception>
#include <filesystem>
#include <string_view>
#include <utility>

#include "chart/ChartLayout.h"
#include "document/InterpretationHeading.h"
#include "output/WholeFileWriter.h"
#include "report/ComparisonSheets.h"
#include "texts/TextKeys.h"
#include "window/ChartPrinting.h"
#include "window/FileDialog.h"
#include "window/GridView.h"
#include "window/NamedControl.h"
#include "window/SaveName.h"
#include "window/SavePictureDialog.h"
#include "window/Utf8Text.h"

namespace numchart {
namespace {

// The title line of a person's chart, as Qt text.
QString TitleOf(const ChartDocument& person) { return Utf8Text(TitleLine(person)); }

// A person's full grid; a chart that does not show one gives an empty grid of that name.
GridValues FullGridOf(const ChartDocument& person) {
  // The grid looked for is the one titled by the second entry of kDigitGrids.titles; the first
  // grid with that title is returned.
  const std::string_view name = kDigitGrids.titles[1];
  for (const GridValues& grid : person.values.grids) {
    if (grid.title == name) return grid;
  }
  // With no match, the empty grid still carries the title, so the window always has three grids to
  // show.
  GridValues empty;
  empty.title = std::string(name);
  return empty;
}

// A table shown whole, every row and column, read only: the area around it scrolls.
QTableWidget* MakeTable(QWidget* parent, const char* name, const QStringList& headers, int rows) {
  auto* table = Make<QTableWidget>(parent, name);
  // There is one column per header: the five headers of Hodnoty give five columns.
  table->setColumnCount(static_cast<int>(headers.size()));
  table->setRowCount(rows);
  table->setHorizontalHeaderLabels(headers);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The tables never take the focus, so Tab goes from the scroll area straight to the buttons.
  table->setFocusPolicy(Qt::NoFocus);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setWordWrap(false);
  // FitToContents fixes the table to its full size, so all scrolling is left to the area around
  // it.
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return table;
}

void SetCell(QTableWidget& table, int row, int column, const QString& text) {
  // setItem hands the item to the table.
  auto* item = new QTableWidgetItem(text);
  // Column 0 holds the row's caption and stays left aligned; all other columns are centred.
  if (column > 0) item->setTextAlignment(Qt::AlignCenter);
  table.setItem(row, column, item);
}

// Sized to show its whole content once it is filled.
void FitToContents(QTableWidget& table) {
  table.resizeColumnsToContents();
  table.resizeRowsToContents();
  // The frame is counted on both sides: a frame width of 1 adds 2 pixels.
  const int frame = 2 * table.frameWidth();
  int width = frame;
  for (int column = 0; column < table.columnCount(); ++column) {
    width += table.columnWidth(column);
  }
  // The vertical header is hidden, but its length is still the sum of the row heights. For
  // example, a 24 px header, 10 rows of 20 px and a frame of 2 give a height of 2 + 24 + 200 =
  // 226.
  table.setFixedSize(width,
                     frame + table.horizontalHeader()->height() + table.verticalHeader()->length());
}

QLabel* Heading(const QString& text, QWidget* parent) {
  // The label belongs to its parent; the font is the parent's own font, made bold.
  auto* label = new QLabel(text, parent);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

// The texts on the pairs of numbers as plain text: each under its heading and its title.
QString PairTextsShown(const std::vector<Interpretation>& interpretations) {
  // An empty list shows a sentence instead of leaving the label blank.
  if (interpretations.empty()) return QStringLiteral("Pre tieto dvojice cisel nie su texty.");
  QStringList parts;
  for (const Interpretation& text : interpretations) {
    // Each block is the heading, then the title only when there is one, then the text. Lines are
    // joined by a newline and blocks by a blank line: two texts, the second without a title, give
    // "H1\nT1\nX1\n\nH2\nX2".
    QStringList lines{Utf8Text(InterpretationHeading(text))};
    if (!text.title.empty()) lines << Utf8Text(text.title);
    lines << Utf8Text(text.text);
    parts << lines.join(u'\n');
  }
  return parts.join(QStringLiteral("\n\n"));
}

}  // namespace

ComparisonWindow::ComparisonWindow(ComparedCharts charts, MessageSink showError, QWidget* parent)
    : QDialog(parent), charts_(std::move(charts)), showError_(std::move(showError)) {
  setObjectName(QStringLiteral("ComparisonWindow"));
  setWindowTitle(QStringLiteral("Porovnanie: %1 a %2")
                     .arg(TitleOf(charts_.persons[0]), TitleOf(charts_.persons[1])));
  // This order is required: the tables must exist with their row counts before LayOut places them
  // and the fills write into them.
  CreateControls();
  LayOut();
  FillValues();
  FillForecast();
  connect(Uloz, &QPushButton::clicked, this, &ComparisonWindow::Save);
  connect(Tlac, &QPushButton::clicked, this, &ComparisonWindow::Print);
  connect(Zavri, &QPushButton::clicked, this, &QDialog::reject);
  // The scroll area starts with the focus, so the arrows and page keys move the content at once.
  Obsah->setFocus();
}

void ComparisonWindow::SetFileChooser(FileChooser chooser) { fileChooser_ = std::move(chooser); }

void ComparisonWindow::CreateControls() {
  Obsah = Make<QScrollArea>(this, "Obsah");
  // A resizable widget makes the content follow the area's width, and strong focus lets the area
  // take the keyboard.
  Obsah->setWidgetResizable(true);
  Obsah->setFocusPolicy(Qt::StrongFocus);
  auto* content = Make<QWidget>(Obsah, "ObsahPorovnania");
  Obsah->setWidget(content);
  Osoba1 = Make<QLabel>(content, "Osoba1");
  Osoba1->setText(QStringLiteral("1. osoba: ") + TitleOf(charts_.persons[0]));
  Osoba2 = Make<QLabel>(content, "Osoba2");
  Osoba2->setText(QStringLiteral("2. osoba: ") + TitleOf(charts_.persons[1]));
  // The titles can be selected with the mouse so they can be copied.
  for (QLabel* title : {Osoba1, Osoba2}) title->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Hodnoty =
      MakeTable(content, "Hodnoty",
                {QStringLiteral("Udaj"), QStringLiteral("1. osoba"), QStringLiteral("2. osoba"),
                 QStringLiteral("Sucet"), QStringLiteral("Rozdiel")},
                static_cast<int>(charts_.comparison.rows.size()));
  QStringList forecastCaptions;
  for (const std::string& caption : ComparedForecastCaptions())
    forecastCaptions << Utf8Text(caption);
  // One row per compared year, under the captions ComparedForecastCaptions gives.
  Prognoza = MakeTable(content, "Prognoza", forecastCaptions,
                       static_cast<int>(charts_.comparison.forecast.size()));
  Vyklad = Make<QLabel>(content, "Vyklad");
  // Plain text, so the library's texts are never read as rich text.
  Vyklad->setTextFormat(Qt::PlainText);
  Vyklad->setWordWrap(true);
  Vyklad->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  Vyklad->setText(PairTextsShown(charts_.comparison.interpretations));
  // The buttons belong to the dialog, not to the scrolled content, so they stay in sight.
  Uloz = MakeButton(this, "Uloz");
  Tlac = MakeButton(this, "Tlac");
  Zavri = MakeButton(this, "Zavri");
  // The save dialog is made once and reused on each Save, offering PDF only.
  SaveComparisonDialog =
      MakeFileDialog(this, QFileDialog::AcceptSave, QStringLiteral("Ulozit porovnanie"),
                     {SaveFilterOf(ChartFormat::kPdf)});
  SaveComparisonDialog->setObjectName(QStringLiteral("SaveComparisonDialog"));
}

// The values beside the grids, the forecast and the texts under them; the buttons stay in
// sight below the area that scrolls.
void ComparisonWindow::LayOut() {
  QWidget* content = Obsah->widget();
  struct ShownGrid {
    const char* name;
    QString caption;
    GridValues grid;
  };
  // Each person's full grid, then the grid of both persons, each under its caption.
  const std::array<ShownGrid, 3> grids{{
      {"Mriezka1", QStringLiteral("1. osoba"), FullGridOf(charts_.persons[0])},
      {"Mriezka2", QStringLiteral("2. osoba"), FullGridOf(charts_.persons[1])},
      {"SpolocnaMriezka", QStringLiteral("Obe osoby"), charts_.comparison.combinedGrid},
  }};
  auto* gridColumn = new QVBoxLayout;
  for (const ShownGrid& shown : grids) {
    gridColumn->addWidget(new QLabel(shown.caption, content));
    auto* view = new GridView(shown.grid, content);
    view->setObjectName(QString::fromLatin1(shown.name));
    gridColumn->addWidget(view);
  }
  // The stretch keeps the grids at the top of their column.
  gridColumn->addStretch();
  auto* valuesAndGrids = new QHBoxLayout;
  // The values table sits at the top, beside the column of grids.
  valuesAndGrids->addWidget(Hodnoty, 0, Qt::AlignTop);
  valuesAndGrids->addLayout(gridColumn);
  valuesAndGrids->addStretch();

  // This layout belongs to the scrolled content widget, so everything added to it scrolls.
  auto* page = new QVBoxLayout(content);
  page->addWidget(Osoba1);
  page->addWidget(Osoba2);
  page->addWidget(Heading(QStringLiteral("Hodnoty"), content));
  page->addLayout(valuesAndGrids);
  page->addWidget(Heading(QStringLiteral("Prognoza"), content));
  page->addWidget(Prognoza);
  page->addWidget(Heading(QStringLiteral("Vyklad dvojic"), content));
  page->addWidget(Vyklad);
  page->addStretch();

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Uloz);
  buttons->addWidget(Tlac);
  buttons->addStretch();
  buttons->addWidget(Zavri);
  // The dialog itself holds only the scroll area and the row of buttons below it.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Obsah);
  layout->addLayout(buttons);
  // The tab order runs from the scroll area through Uloz and Tlac to Zavri.
  setTabOrder(Obsah, Uloz);
  setTabOrder(Uloz, Tlac);
  setTabOrder(Tlac, Zavri);
  // A netbook's screen of 1024 x 600 holds it, frame included.
  resize(980, 540);
}

void ComparisonWindow::FillValues() {
  const std::vector<ComparedRow>& rows = charts_.comparison.rows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i);
    // Column 0 holds the key's caption, columns 1 and 2 each person's value, and columns 3 and 4
    // the sum and difference; a cell is left empty when a row has no sum or difference.
    SetCell(*Hodnoty, row, 0, Utf8Text(TextKeyCaption(rows[i].key)));
    SetCell(*Hodnoty, row, 1, Utf8Text(rows[i].values[0]));
    SetCell(*Hodnoty, row, 2, Utf8Text(rows[i].values[1]));
    SetCell(*Hodnoty, row, 3, Utf8Text(rows[i].sum.value_or("")));
    SetCell(*Hodnoty, row, 4, Utf8Text(rows[i].difference.value_or("")));
  }
  FitToContents(*Hodnoty);
}

void ComparisonWindow::FillForecast() {
  const std::vector<ComparedYear>& years = charts_.comparison.forecast;
  for (std::size_t i = 0; i < years.size(); ++i) {
    const int row = static_cast<int>(i);
    // Each year's numbers fill its row in order, starting at column 0.
    const std::vector<std::int32_t> numbers = ComparedForecastNumbers(years[i]);
    for (std::size_t column = 0; column < numbers.size(); ++column) {
      SetCell(*Prognoza, row, static_cast<int>(column), QString::number(numbers[column]));
    }
  }
  FitToContents(*Prognoza);
}

void ComparisonWindow::Save() {
  // A chooser set for tests replaces the dialog; without one, the dialog is shown.
  const std::optional<QString> chosen = fileChooser_ ? fileChooser_() : AskFileName();
  // When the choice is cancelled, nothing is made or written.
  if (!chosen) return;
  // The dialog keeps the chosen name, so it is offered again next time, also when the chooser
  // answered.
  SaveComparisonDialog->selectFile(*chosen);
  // The file written gets its name from SaveNameWithExtension for PDF, while the dialog keeps the
  // name as it was chosen.
  const QString name = SaveNameWithExtension(*chosen, ChartFormat::kPdf);
  try {
    // The whole PDF is made in memory first; an empty result means it failed, and no file is
    // written.
    const QByteArray pdf = ComparisonPdf(charts_);
    if (pdf.isEmpty()) {
      showError_(QStringLiteral("Porovnanie sa nepodarilo vytvorit!"));
      return;
    }
    // QFile::encodeName turns the name into the file system's encoding before it becomes a path.
    WriteWholeFile(std::filesystem::path(QFile::encodeName(name).toStdString()),
                   std::string_view(pdf.data(), static_cast<std::size_t>(pdf.size())));
  } catch (const std::exception& error) {
    // Any std::exception from making or writing the PDF is shown through the sink.
    showError_(QString::fromStdString(error.what()));
  }
}

void ComparisonWindow::Print() {
  // Asking a busy or frozen scheduler can take until its time limit.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const std::optional<QString> failure = PrintComparison(charts_);
  // The cursor is restored before any error is shown.
  QGuiApplication::restoreOverrideCursor();
  if (failure) showError_(*failure);
}

std::optional<QString> ComparisonWindow::AskFileName() {
  // ChosenFile shows the dialog modally; an empty name means it was cancelled.
  const QString file = ChosenFile(*SaveComparisonDialog);
  if (file.isEmpty()) return std::nullopt;
  return file;
}

}  // namespace numchart
