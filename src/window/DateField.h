#pragma once

#include <QString>

#include "window/ChainedEdit.h"

namespace numchart {

// A field of the date of birth: only digits and Backspace can be typed, whatever the
// keyboard (dead keys and input methods included), and leaving the field is reported so the
// form can normalise the number in it. Pasting stays possible.
class DateField : public ChainedEdit {
  Q_OBJECT

 public:
  explicit DateField(QWidget* parent = nullptr);

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 signals:
  // The focus went to another control of the window; not sent when the window itself
  // lost the focus or a popup such as the context menu took it.
  void exited();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

// Whether a key reaches a date field: digits, Backspace and the keys that type no
// character (arrows, Home, End, Delete). Enter is handled before this filter.
bool DateFieldLetsThrough(const QKeyEvent& event);

struct DateExit {
  QString text;    // what the field shows afterwards
  bool converted;  // false when the text is no whole number; it is then kept
};

// Leaving a date field: an empty text becomes "0", a number is written back in plain
// decimal ("07" becomes "7", "0000" becomes "0").
DateExit ConvertOnExit(const QString& text);

}  // namespace numchart
