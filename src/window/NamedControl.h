#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>

namespace numchart {

// A control made with the object name the tests and the control table find it by.
template <typename Control>
Control* Make(QWidget* parent, const char* name) {
  auto* control = new Control(parent);
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

// A button captioned by its object name.
inline QPushButton* MakeButton(QWidget* parent, const char* name) {
  auto* button = Make<QPushButton>(parent, name);
  button->setText(QString::fromLatin1(name));
  return button;
}

}  // namespace numchart
