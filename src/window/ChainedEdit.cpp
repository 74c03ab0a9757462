#include "window/ChainedEdit.h"

#include <QKeyEvent>

namespace numchart {

bool IsEnterKey(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

void ChainedEdit::keyPressEvent(QKeyEvent* event) {
  if (!IsEnterKey(*event)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  // Like Tab: the next field is entered with its text selected.
  if (next_) next_->setFocus(Qt::TabFocusReason);
  event->accept();
}

}  // namespace numchart
