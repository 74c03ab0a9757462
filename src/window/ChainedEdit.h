#pragma once

#include <QLineEdit>
#include <QPointer>

namespace numchart {

// An edit field of the form in which Enter moves the focus on to the next control of the
// chain instead of doing anything to the text, so the form can be filled from the keyboard.
class ChainedEdit : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

  void SetNextInChain(QWidget* next) { next_ = next; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPointer<QWidget> next_;
};

bool IsEnterKey(const QKeyEvent& event);

}  // namespace numchart
