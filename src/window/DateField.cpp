#include "window/DateField.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QVariant>
#include <string>

#include "run/FieldTexts.h"

namespace numchart {
namespace {

// The digits 0 to 9 of a text, in order; everything else dropped.
QString DigitsOf(const QString& text) {
  QString digits;
  for (const QChar c : text) {
    if (c >= u'0' && c <= u'9') digits += c;
  }
  return digits;
}

}  // namespace

bool DateFieldLetsThrough(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) return true;
  const QString text = event.text();
  if (text.isEmpty()) return true;
  return text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9';
}

DateField::DateField(QWidget* parent) : ChainedEdit(parent) {
  // Without an input method, dead keys and compose sequences reach the key filter as keys.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

QVariant DateField::inputMethodQuery(Qt::InputMethodQuery query) const {
  // Asked by the platform's input context (QLineEdit would say yes whatever the attribute).
  if (query == Qt::ImEnabled) return false;
  return ChainedEdit::inputMethodQuery(query);
}

// Text that comes from an input method all the same keeps only its digits and shows no
// composition in progress.
void DateField::inputMethodEvent(QInputMethodEvent* event) {
  QInputMethodEvent digitsOnly;
  digitsOnly.setCommitString(DigitsOf(event->commitString()), event->replacementStart(),
                             event->replacementLength());
  ChainedEdit::inputMethodEvent(&digitsOnly);
  event->accept();
}

void DateField::keyPressEvent(QKeyEvent* event) {
  if (IsEnterKey(*event) || DateFieldLetsThrough(*event)) {
    ChainedEdit::keyPressEvent(event);
    return;
  }
  event->accept();
}

void DateField::focusOutEvent(QFocusEvent* event) {
  ChainedEdit::focusOutEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) emit exited();
}

DateExit ConvertOnExit(const QString& text) {
  const std::string digits = text.toStdString();
  if (digits.find_first_not_of("0123456789") != std::string::npos) return {text, false};
  return {QString::fromStdString(NormaliseDateText(digits)), true};
}

}  // namespace numchart
