/*
 * Links the window to the person register: opening "Kartoteka" to fill the fields from a stored
 * person or compare two, storing the chart shown with a note, and the info, question and note
 * boxes these use. Each action opens the register anew at its default location, and a
 * RegisterError from opening or storing ends the action with an error box. Each asker first checks
 * its hook from the setters, which stands in for the modal box or the dialog's own event loop.
 */
#include <QDate>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "register/PersonRegister.h"
#include "register/RegisterError.h"
#include "register/RegisterLocation.h"
#include "window/ComparisonRun.h"
#include "window/DateField.h"
#include "window/Form1.h"
#include "window/KartotekaDialog.h"

namespace numchart {
namespace {

// The title of the register's info and question boxes.
const QString kKartoteka = QStringLiteral("Kartoteka");

}  // namespace

void Form1::SetQuestionAnswerer(QuestionAnswerer answerer) {
  questionAnswerer_ = std::move(answerer);
}

void Form1::SetNoteAsker(NoteAsker asker) { noteAsker_ = std::move(asker); }

void Form1::SetKartotekaDriver(KartotekaDriver driver) { kartotekaDriver_ = std::move(driver); }

void Form1::KartotekaClick() {
  WorkKartoteka(KartotekaUse::kOpen, [this](const KartotekaDialog& dialog) {
    // Checked before Chosen(): when the dialog compared two persons, the comparison opens and the
    // fields are left as they are.
    if (const auto& compared = dialog.Compared()) {
      // Neither is on screen: the year of the chart is the one typed, if any.
      ShowComparison({{(*compared)[0].entry.texts, (*compared)[1].entry.texts},
                      I_Rok->text().toStdString(),
                      QDate::currentDate()});
      return;
    }
    if (!dialog.Chosen()) return;
    FillPersonFields(dialog.Chosen()->entry.texts);
    // The fields now hold a stored person, so focus goes to "Prepocitaj", ready for a run.
    Spust->setFocus();
  });
}

// Shows the dialog for the use and hands it on once a person or two were chosen: to the
// driver in tests, modal otherwise.
void Form1::WorkKartoteka(KartotekaUse use,
                          const std::function<void(const KartotekaDialog&)>& chosen) {
  try {
    PersonRegister persons = OpenRegister(RegisterLocation(std::nullopt));
    KartotekaDialog dialog(
        persons, [this](const QString& question) { return Ask(kKartoteka, question); },
        [this](const QString& message) { ShowError(message); }, this, use);
    // With a driver the dialog is shown non-modal and the driver works it before returning; either
    // way its result is read only afterwards.
    if (kartotekaDriver_) {
      dialog.show();
      kartotekaDriver_(dialog);
    } else {
      dialog.exec();
    }
    // Only an accepted dialog reaches the callback; a rejected or closed one does nothing more.
    if (dialog.result() == QDialog::Accepted) chosen(dialog);
  } catch (const RegisterError& error) {
    ShowError(QString::fromStdString(error.what()));
  }
}

// Stores the texts the chart shown was made of, as typed; the person already there keeps its
// entry and offers its note to change.
void Form1::DoKartotekyClick() {
  if (!chartTexts_) return;
  FieldTexts texts = *chartTexts_;
  // Both the SameChart lookup and the stored entry get the texts without the year of the chart.
  texts.forecastYear.clear();
  try {
    PersonRegister persons = OpenRegister(RegisterLocation(std::nullopt));
    const std::optional<Person> stored = persons.SameChart(texts);
    // An existing entry prefills its note, a new person starts with an empty one; a cancelled note
    // stores nothing and shows no message.
    const std::optional<QString> note =
        AskNote(stored ? QString::fromStdString(stored->entry.note) : QString());
    if (!note) return;
    persons.Store(PersonEntry{texts, note->toStdString()});
    ShowInfo(kKartoteka, QStringLiteral("Osoba je ulozena v kartoteke."));
  } catch (const RegisterError& error) {
    ShowError(QString::fromStdString(error.what()));
  }
}

void Form1::FillPersonFields(const FieldTexts& texts) {
  // Only the first kPersonFieldCount rows of kFields are set; any later row keeps the text it has.
  for (std::size_t i = 0; i < kPersonFieldCount; ++i) {
    auto* edit = findChild<QLineEdit*>(QString::fromLatin1(kFields[i].objectName));
    edit->setText(QString::fromStdString(TextOf(texts, kFields[i])));
  }
}

void Form1::ShowInfo(const QString& title, const QString& text) {
  // With a sink the text goes there without its title, and no box is shown.
  if (messageSink_) {
    messageSink_(text);
    return;
  }
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, this);
  box.exec();
}

bool Form1::Ask(const QString& title, const QString& question) {
  // The hook gets only the question, not the title.
  if (questionAnswerer_) return questionAnswerer_(question);
  QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, this);
  // The buttons are added by hand to read "Ano" and "Nie"; "Ano" is the default. Any way of
  // closing other than clicking "Ano" answers false.
  QPushButton* yes = box.addButton(QStringLiteral("Ano"), QMessageBox::YesRole);
  box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.exec();
  return box.clickedButton() == yes;
}

std::optional<QString> Form1::AskNote(const QString& prefill) {
  if (noteAsker_) return noteAsker_(prefill);
  QInputDialog dialog(this);
  dialog.setWindowTitle(QStringLiteral("Kartoteka"));
  dialog.setLabelText(QStringLiteral("Poznamka:"));
  dialog.setTextValue(prefill);
  dialog.setOkButtonText(QStringLiteral("OK"));
  dialog.setCancelButtonText(QStringLiteral("Zrus"));
  // Cancel gives nothing; an accepted empty text gives an empty string, stored as an empty note.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

}  // namespace numchart
