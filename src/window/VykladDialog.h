#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "register/PersonRegister.h"
#include "texts/TextSet.h"
#include "window/KeyTexts.h"

class QCheckBox;
class QFileDialog;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace numchart {

enum class TextsFileUse { kImport, kExport };

// "Vyklad": the interpretation texts of every key, in the chart's order. For the chosen value
// of the chosen key the shipped text and the practitioner's own stand side by side; "Uloz"
// stores the own text in the register, "Povodny text" removes it after asking, "Iba vlastne
// texty" lists only the own ones. "Import..." and "Export..." read and write a texts file;
// the report's header (at most three lines) is kept in the register too. Tab leaves the text
// fields as it leaves any other: the dialog is worked by the keyboard alone.
class VykladDialog : public QDialog {
  Q_OBJECT

 public:
  using Asker = std::function<bool(const QString& question)>;
  using MessageSink = std::function<void(const QString& message)>;
  // Names the texts file to read or write; empty when the person cancels.
  using FileChooser = std::function<QString(TextsFileUse use)>;

  VykladDialog(PersonRegister& persons, const TextSet& shipped, Asker ask, MessageSink showError,
               MessageSink showInfo, QWidget* parent);

  // Answers instead of the file dialogs, for tests; an empty function brings them back.
  void SetFileChooser(FileChooser chooser);

 private:
  void CreateControls();
  void LayOut();
  void ChainFields();
  void ConnectHandlers();

  void ReloadOwnTexts();
  void ListKeys();
  void ListValues();
  void ShowValue();
  std::string ChosenKey() const;
  std::string TypedValue() const;
  void SelectValue(const std::string& value);

  void StoreOwn();
  void RemoveOwn();
  void ImportFile();
  void ExportFile();
  void StoreHeader();
  QString ChooseFile(TextsFileUse use);
  bool Guarded(const std::function<void()>& work);

  PersonRegister& persons_;
  const TextSet& shipped_;
  TextSet own_;
  std::vector<ValueTexts> values_;  // the listed values of the chosen key
  Asker ask_;
  MessageSink showError_;
  MessageSink showInfo_;
  FileChooser fileChooser_;

  QCheckBox* IbaVlastne = nullptr;
  QListWidget* Kluce = nullptr;
  QTreeWidget* Hodnoty = nullptr;
  QLineEdit* Hodnota = nullptr;
  QLineEdit* PovodnyNadpis = nullptr;
  QPlainTextEdit* PovodnyText = nullptr;
  QLineEdit* VlastnyNadpis = nullptr;
  QPlainTextEdit* VlastnyText = nullptr;
  QPushButton* Uloz = nullptr;
  QPushButton* Povodny = nullptr;
  QPlainTextEdit* Hlavicka = nullptr;
  QPushButton* UlozHlavicku = nullptr;
  QPushButton* Import = nullptr;
  QPushButton* Export = nullptr;
  QPushButton* Zavri = nullptr;
  QFileDialog* ImportDialog = nullptr;
  QFileDialog* ExportDialog = nullptr;
};

}  // namespace numchart
