/*
 * Edits the interpretation texts kept in the person register: a list of keys, the values of the
 * chosen key, and the shipped and own texts of the typed value side by side. Selection flows one
 * way: Kluce to ListValues to SelectValue to ShowValue. Every change to the register is followed
 * by ReloadOwnTexts and a relisting, so own_ and values_ match what the register holds. Hodnoty's
 * rows stay in the same order as values_, so a row index picks its ValueTexts. Each call into the
 * register or a file goes through Guarded, which turns a thrown std::exception into a shown
 * message and a false result.
 */
#include "window/VykladDialog.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>
#include <exception>
#include <filesystem>
#include <variant>

#include "output/WholeFileWriter.h"
#include "texts/EntryChecks.h"
#include "texts/TextKeys.h"
#include "texts/TextsFile.h"
#include "window/FileDialog.h"
#include "window/NamedControl.h"
#include "window/Utf8Text.h"

namespace numchart {
namespace {

// Each key item keeps the key's name under this role while its text shows the caption, so
// ChosenKey returns the name whatever the caption says.
constexpr int kKeyRole = Qt::UserRole;
// The header's line limit; it sizes the Hlavicka field and is also the count StoreHeader refuses
// to exceed.
constexpr int kHeaderLines = 3;
const QString kTextsFilter = QStringLiteral("Texty vykladu (*.json)");

QPushButton* MakeCaptionedButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = Make<QPushButton>(parent, name);
  button->setText(text);
  // With auto-default off, a button that takes focus does not become the dialog's default button
  // for Enter.
  button->setAutoDefault(false);
  return button;
}

// A text field that Tab leaves, as every other field.
QPlainTextEdit* MakeTextField(QWidget* parent, const char* name, bool readOnly) {
  auto* field = Make<QPlainTextEdit>(parent, name);
  field->setTabChangesFocus(true);
  field->setReadOnly(readOnly);
  return field;
}

QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // The buddy lets an & shortcut in the caption move focus to the field.
  label->setBuddy(buddy);
  return label;
}

// How a value is listed: an empty grid cell has the value "", which the list names.
QString ShownValue(const std::string& value) {
  return value.empty() ? QStringLiteral("(prazdna)") : Utf8Text(value);
}

// The field's text as typed: no-break spaces kept, paragraphs ended by line feeds.
std::string TypedText(const QPlainTextEdit& field) {
  // toRawText is used rather than toPlainText because toPlainText turns no-break spaces into plain
  // spaces; the document separates paragraphs with U+2029, which is turned into a line feed here.
  QString text = field.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  return WithLineFeeds(text.toStdString());
}

QString Joined(const std::vector<std::string>& lines) {
  QStringList joined;
  for (const std::string& line : lines) joined << Utf8Text(line);
  // Lines are joined by single line feeds, with none after the last one; an empty vector gives an
  // empty string.
  return joined.join(u'\n');
}

// The whole file, or the reason in Slovak it is not read: no such file, a folder, too large.
std::variant<QByteArray, QString> TextsFileBytes(const QString& path) {
  const QFileInfo info(path);
  // isFile is false both for a missing path and for a folder, so both get this message.
  if (!info.isFile()) return QStringLiteral("Subor %1 neexistuje!").arg(path);
  // The size is checked before the file is opened, so a file over kMaxTextsFileBytes is never read
  // into memory.
  if (info.size() > static_cast<qint64>(kMaxTextsFileBytes)) {
    return QStringLiteral("Subor %1 je vacsi ako 10 MB!").arg(path);
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("Subor %1 sa neda citat!").arg(path);
  return file.readAll();
}

}  // namespace

VykladDialog::VykladDialog(PersonRegister& persons, const TextSet& shipped, Asker ask,
                           MessageSink showError, MessageSink showInfo, QWidget* parent)
    : QDialog(parent),
      persons_(persons),
      shipped_(shipped),
      ask_(std::move(ask)),
      showError_(std::move(showError)),
      showInfo_(std::move(showInfo)) {
  // Controls must exist before they are laid out, chained for Tab and connected, which is why
  // these four calls come in this order.
  setObjectName(QStringLiteral("VykladDialog"));
  setWindowTitle(QStringLiteral("Vyklad"));
  CreateControls();
  LayOut();
  ChainFields();
  ConnectHandlers();
  // Loading is guarded, so a register failure is shown and the dialog still opens with an empty
  // header and no own texts.
  Guarded([this] {
    Hlavicka->setPlainText(Joined(persons_.PractitionerHeader()));
    own_ = TextSet(persons_.OwnTexts());
  });
  // Keys are listed only after own_ is loaded, because both the filter and the value list read
  // own_.
  ListKeys();
  Kluce->setFocus();
}

void VykladDialog::SetFileChooser(FileChooser chooser) { fileChooser_ = std::move(chooser); }

void VykladDialog::CreateControls() {
  IbaVlastne = Make<QCheckBox>(this, "IbaVlastne");
  IbaVlastne->setText(QStringLiteral("&Iba vlastne texty"));
  Kluce = Make<QListWidget>(this, "Kluce");
  Hodnoty = Make<QTreeWidget>(this, "Hodnoty");
  Hodnoty->setHeaderLabels({QStringLiteral("Hodnota"), QStringLiteral("Text")});
  Hodnoty->setRootIsDecorated(false);
  Hodnoty->header()->setStretchLastSection(false);
  Hodnoty->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  Hodnoty->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  Hodnota = Make<QLineEdit>(this, "Hodnota");
  PovodnyNadpis = Make<QLineEdit>(this, "PovodnyNadpis");
  PovodnyNadpis->setReadOnly(true);
  // The shipped title takes no focus, which is why ChainFields leaves it out of the Tab order.
  PovodnyNadpis->setFocusPolicy(Qt::NoFocus);
  PovodnyText = MakeTextField(this, "PovodnyText", true);
  VlastnyNadpis = Make<QLineEdit>(this, "VlastnyNadpis");
  VlastnyText = MakeTextField(this, "VlastnyText", false);
  Uloz = MakeCaptionedButton(this, "Uloz", QStringLiteral("Uloz"));
  Povodny = MakeCaptionedButton(this, "Povodny", QStringLiteral("Povodny text"));
  Hlavicka = MakeTextField(this, "Hlavicka", false);
  // The field is one line spacing taller than the kHeaderLines lines allowed.
  Hlavicka->setFixedHeight(Hlavicka->fontMetrics().lineSpacing() * (kHeaderLines + 1));
  UlozHlavicku = MakeCaptionedButton(this, "UlozHlavicku", QStringLiteral("Uloz hlavicku"));
  Import = MakeCaptionedButton(this, "Import", QStringLiteral("Import..."));
  Export = MakeCaptionedButton(this, "Export", QStringLiteral("Export..."));
  Zavri = MakeCaptionedButton(this, "Zavri", QStringLiteral("Zavri"));
  // Both file dialogs are made once here and reused by ChooseFile unless a chooser has been set.
  ImportDialog = MakeFileDialog(this, QFileDialog::AcceptOpen, QStringLiteral("Nacitat texty"),
                                {kTextsFilter});
  ExportDialog =
      MakeFileDialog(this, QFileDialog::AcceptSave, QStringLiteral("Ulozit texty"), {kTextsFilter});
}

void VykladDialog::LayOut() {
  auto* chooser = new QVBoxLayout;
  chooser->addWidget(IbaVlastne);
  chooser->addWidget(Caption(QStringLiteral("&Kluce:"), Kluce, this));
  chooser->addWidget(Kluce, 3);
  chooser->addWidget(Caption(QStringLiteral("&Hodnoty:"), Hodnoty, this));
  chooser->addWidget(Hodnoty, 2);

  // Column 0 holds captions, column 1 the shipped title and text, and column 2 the own ones;
  // stretch 1 on each text column gives both texts the same width.
  auto* texts = new QGridLayout;
  texts->addWidget(Caption(QStringLiteral("Hodn&ota:"), Hodnota, this), 0, 0);
  texts->addWidget(Hodnota, 0, 1);
  texts->addWidget(Caption(QStringLiteral("Povodny text:"), PovodnyText, this), 1, 1);
  texts->addWidget(Caption(QStringLiteral("&Vlastny text:"), VlastnyText, this), 1, 2);
  texts->addWidget(Caption(QStringLiteral("Nadpis:"), VlastnyNadpis, this), 2, 0);
  texts->addWidget(PovodnyNadpis, 2, 1);
  texts->addWidget(VlastnyNadpis, 2, 2);
  texts->addWidget(Caption(QStringLiteral("Text:"), VlastnyText, this), 3, 0, Qt::AlignTop);
  texts->addWidget(PovodnyText, 3, 1);
  texts->addWidget(VlastnyText, 3, 2);
  texts->setColumnStretch(1, 1);
  texts->setColumnStretch(2, 1);
  texts->setRowStretch(3, 1);
  auto* textButtons = new QHBoxLayout;
  textButtons->addStretch();
  textButtons->addWidget(Uloz);
  textButtons->addWidget(Povodny);
  texts->addLayout(textButtons, 4, 1, 1, 2);
  texts->addWidget(Caption(QStringLiteral("Hlavic&ka spravy (najviac 3 riadky):"), Hlavicka, this),
                   5, 1, 1, 2);
  texts->addWidget(Hlavicka, 6, 1, 1, 2);
  auto* headerButtons = new QHBoxLayout;
  headerButtons->addStretch();
  headerButtons->addWidget(UlozHlavicku);
  texts->addLayout(headerButtons, 7, 1, 1, 2);

  auto* work = new QHBoxLayout;
  work->addLayout(chooser, 2);
  work->addLayout(texts, 5);
  auto* files = new QHBoxLayout;
  files->addWidget(Import);
  files->addWidget(Export);
  files->addStretch();
  files->addWidget(Zavri);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(work);
  layout->addLayout(files);
  // Room for both texts on a netbook's screen of 1024 x 600, frame included.
  resize(960, 540);
}

// The own text follows the value and the shipped text it is written beside.
void VykladDialog::ChainFields() {
  // PovodnyNadpis is left out because it takes no focus; 14 widgets give 13 setTabOrder pairs.
  const std::array<QWidget*, 14> order{IbaVlastne,    Kluce,       Hodnoty, Hodnota, PovodnyText,
                                       VlastnyNadpis, VlastnyText, Uloz,    Povodny, Hlavicka,
                                       UlozHlavicku,  Import,      Export,  Zavri};
  for (std::size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

void VykladDialog::ConnectHandlers() {
  connect(IbaVlastne, &QCheckBox::toggled, this, &VykladDialog::ListKeys);
  // Changing the key relists its values, and that in turn selects one value and shows its texts.
  connect(Kluce, &QListWidget::currentRowChanged, this, &VykladDialog::ListValues);
  // The item's row is an index into values_, because ListValues builds both in the same order. A
  // null item comes while the list is cleared and is skipped.
  connect(Hodnoty, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item == nullptr) return;
    // The raw value is written, not ShownValue, so choosing the "(prazdna)" row leaves the field
    // empty.
    Hodnota->setText(
        Utf8Text(values_[static_cast<std::size_t>(Hodnoty->indexOfTopLevelItem(item))].value));
    // setText does not emit textEdited, so the texts are shown here explicitly.
    ShowValue();
  });
  // textEdited fires only on typing, so a typed value that is not listed still shows what is
  // stored for it, or empty fields.
  connect(Hodnota, &QLineEdit::textEdited, this, &VykladDialog::ShowValue);
  connect(Uloz, &QPushButton::clicked, this, &VykladDialog::StoreOwn);
  connect(Povodny, &QPushButton::clicked, this, &VykladDialog::RemoveOwn);
  connect(UlozHlavicku, &QPushButton::clicked, this, &VykladDialog::StoreHeader);
  connect(Import, &QPushButton::clicked, this, &VykladDialog::ImportFile);
  connect(Export, &QPushButton::clicked, this, &VykladDialog::ExportFile);
  connect(Zavri, &QPushButton::clicked, this, &QDialog::reject);
}

// own_ is a copy of the register's own texts. It is rebuilt after every store, removal and import,
// so the lists and Find see the change.
void VykladDialog::ReloadOwnTexts() {
  Guarded([this] { own_ = TextSet(persons_.OwnTexts()); });
}

// The keys in the chart's order, by their captions; with the filter only those the
// practitioner wrote texts for. The key chosen stays chosen while it is listed.
void VykladDialog::ListKeys() {
  // The chosen key is read before clear drops the current item.
  const std::string chosen = ChosenKey();
  // Signals are blocked so that clear and setCurrentItem do not call ListValues at each step; it
  // is called once, at the end.
  const QSignalBlocker quiet(Kluce);
  Kluce->clear();
  for (const TextKey& key : TextKeys()) {
    if (IbaVlastne->isChecked() && !HasTextsOfKey(own_, key.name)) continue;
    auto* item = new QListWidgetItem(Utf8Text(TextKeyCaption(key.name)), Kluce);
    item->setData(kKeyRole, Utf8Text(key.name));
    item->setToolTip(Utf8Text(key.name));
    if (key.name == chosen) Kluce->setCurrentItem(item);
  }
  // When the chosen key is filtered out, or none was chosen, the first key is chosen. With no keys
  // listed nothing is chosen, and ChosenKey gives an empty string.
  if (Kluce->currentRow() < 0 && Kluce->count() > 0) Kluce->setCurrentRow(0);
  ListValues();
}

void VykladDialog::ListValues() {
  // The typed value is read before the values are replaced, so SelectValue can keep it chosen in
  // the new list.
  const std::string value = TypedValue();
  values_ = TextsOfKey(ChosenKey(), own_, shipped_, IbaVlastne->isChecked());
  {
    // Signals are blocked so the currentItemChanged handler never runs while values_ and the rows
    // differ.
    const QSignalBlocker quiet(Hodnoty);
    Hodnoty->clear();
    for (const ValueTexts& listed : values_) {
      new QTreeWidgetItem(Hodnoty,
                          {ShownValue(listed.value),
                           listed.own ? QStringLiteral("vlastny") : QStringLiteral("povodny")});
    }
  }
  SelectValue(value);
}

// Chooses the listed value, else the first one listed, else none: a new value is typed.
void VykladDialog::SelectValue(const std::string& value) {
  // Example: with the values "1", "5", "7", a typed "5" gives row 1. A typed "9" runs to row 3,
  // which equals the size, so row 0 is chosen and "1" replaces the typed text. With no values,
  // listed is false and the field is cleared.
  std::size_t row = 0;
  while (row < values_.size() && values_[row].value != value) ++row;
  if (row == values_.size()) row = 0;
  const bool listed = row < values_.size();
  if (listed) Hodnoty->setCurrentItem(Hodnoty->topLevelItem(static_cast<int>(row)));
  Hodnota->setText(listed ? Utf8Text(values_[row].value) : QString());
  ShowValue();
}

// Both texts of the value as typed: what is stored for it, empty where nothing is.
void VykladDialog::ShowValue() {
  // Both sets are searched with the key and the typed text itself, so a value found in neither
  // shows four empty fields.
  const std::string key = ChosenKey();
  const std::string value = TypedValue();
  const TextEntry* shipped = shipped_.Find(key, value);
  const TextEntry* own = own_.Find(key, value);
  PovodnyNadpis->setText(shipped ? Utf8Text(shipped->title) : QString());
  PovodnyText->setPlainText(shipped ? Utf8Text(shipped->text) : QString());
  VlastnyNadpis->setText(own ? Utf8Text(own->title) : QString());
  VlastnyText->setPlainText(own ? Utf8Text(own->text) : QString());
  Povodny->setEnabled(own != nullptr);
}

std::string VykladDialog::ChosenKey() const {
  const QListWidgetItem* item = Kluce->currentItem();
  // The result is empty when no key is listed, for example with the filter on and no own texts.
  return item ? item->data(kKeyRole).toString().toStdString() : std::string();
}

// toStdString gives UTF-8, which is how the values are compared with the stored ones.
std::string VykladDialog::TypedValue() const { return Hodnota->text().toStdString(); }

void VykladDialog::StoreOwn() {
  const TextEntry entry{ChosenKey(), TypedValue(), VlastnyNadpis->text().toStdString(),
                        TypedText(*VlastnyText)};
  // With no key chosen, nothing is stored and no message is shown.
  if (entry.key.empty()) return;
  std::vector<std::string> problems = EntryProblems(entry);
  // An empty own text is refused here, on top of whatever EntryProblems reports; all problems go
  // out as one message, one per line.
  if (entry.text.empty()) problems.push_back("Vlastny text je prazdny!");
  if (!problems.empty()) {
    showError_(Joined(problems));
    return;
  }
  // If the register fails, the lists stay as they were.
  if (!Guarded([&] { persons_.StoreOwnText(entry); })) return;
  ReloadOwnTexts();
  // Only the values are relisted. The key stays chosen, and SelectValue keeps the stored value
  // chosen, now marked vlastny.
  ListValues();
}

void VykladDialog::RemoveOwn() {
  const std::string key = ChosenKey();
  const std::string value = TypedValue();
  // Without an own text there is nothing to remove, so no question is asked.
  if (own_.Find(key, value) == nullptr) return;
  if (!ask_(QStringLiteral("Zmazat vlastny text a vratit povodny?"))) return;
  if (!Guarded([&] { persons_.RemoveOwnText(key, value); })) return;
  ReloadOwnTexts();
  // Keys are relisted, not only values, because with the filter on the key may now have no own
  // text and must leave the list.
  ListKeys();
}

void VykladDialog::ImportFile() {
  const QString path = ChooseFile(TextsFileUse::kImport);
  if (path.isEmpty()) return;
  const std::variant<QByteArray, QString> bytes = TextsFileBytes(path);
  if (const QString* fault = std::get_if<QString>(&bytes)) {
    showError_(*fault);
    return;
  }
  const QByteArray& contents = std::get<QByteArray>(bytes);
  const TextsFileReading reading =
      ReadTextsFile(std::string_view(contents.data(), static_cast<std::size_t>(contents.size())));
  // Any problem in the file stops the whole import, so the register gets none of its entries.
  if (!reading.problems.empty()) {
    showError_(QStringLiteral("Subor %1 nebol nacitany:\n").arg(path) + Joined(reading.problems));
    return;
  }
  if (!Guarded([&] { persons_.ImportOwnTexts(reading.file.entries); })) return;
  ReloadOwnTexts();
  ListKeys();
  // The count is the number of entries read from the file.
  showInfo_(QStringLiteral("Nacitane texty: %1.").arg(reading.file.entries.size()));
}

void VykladDialog::ExportFile() {
  QString path = ChooseFile(TextsFileUse::kExport);
  if (path.isEmpty()) return;
  // A name without a suffix gets .json: "texty" becomes "texty.json", while "texty.txt" stays as
  // it is.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".json");
  // The exported entries are those in own_, the copy last loaded from the register.
  const std::vector<TextEntry>& entries = own_.Entries();
  const bool written = Guarded([&] {
    // encodeName gives the path in the file system's 8-bit encoding for std::filesystem::path.
    WriteWholeFile(std::filesystem::path(QFile::encodeName(path).toStdString()),
                   TextsFileJson(entries, "sk"));
  });
  if (written) showInfo_(QStringLiteral("Ulozene texty: %1.").arg(entries.size()));
}

void VykladDialog::StoreHeader() {
  // Example: "a\nb\n\n" splits into "a", "b", "", "" and the loop drops the last two, leaving two
  // lines. Blank lines between written lines are kept and counted.
  QStringList lines = QString::fromStdString(TypedText(*Hlavicka)).split(u'\n');
  while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
  // Four non-blank lines, or three with a blank line between them, make more than kHeaderLines and
  // are refused.
  if (lines.size() > kHeaderLines) {
    showError_(QStringLiteral("Hlavicka spravy ma najviac %1 riadky!").arg(kHeaderLines));
    return;
  }
  std::vector<std::string> header;
  for (const QString& line : lines) header.push_back(line.toStdString());
  if (Guarded([&] { persons_.SetPractitionerHeader(header); })) {
    showInfo_(QStringLiteral("Hlavicka spravy je ulozena."));
  }
}

QString VykladDialog::ChooseFile(TextsFileUse use) {
  // A chooser set by SetFileChooser replaces the dialogs; an empty chooser falls through to them.
  if (fileChooser_) return fileChooser_(use);
  return ChosenFile(use == TextsFileUse::kImport ? *ImportDialog : *ExportDialog);
}

// Runs work on the register or a file; a failure is shown and reported as false.
bool VykladDialog::Guarded(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    showError_(Utf8Text(error.what()));
    return false;
  }
}

}  // namespace numchart
