#include "window/DateField.h"

#include <QKeyEvent>

namespace numchart {

bool DateFieldLetsThrough(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) return true;
  const QString text = event.text();
  if (text.isEmpty()) return true;
  return text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9';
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
  const QString number = text.isEmpty() ? QStringLiteral("0") : text;
  bool converted = false;
  const int value = number.toInt(&converted, 10);
  return converted ? DateExit{QString::number(value), true} : DateExit{number, false};
}

}  // namespace numchart
