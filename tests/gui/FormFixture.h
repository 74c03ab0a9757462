#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <memory>
#include <ostream>

#include "window/Form1.h"

// Readable texts in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QImage& image, std::ostream* out) {
  *out << "a picture of " << image.width() << " x " << image.height();
}

namespace numchart {

// The texts a person types into the input fields.
struct PersonTexts {
  QString day = "7";
  QString month = "3";
  QString year = "1968";
  QString fullName = "jan novak";
  QString birthSurname = "kral";
  QString hour;
  QString place;
};

// A fresh window, shown and active (focus events need an active window), whose message
// boxes land in a list.
class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<Form1>();
    form_->SetMessageSink([this](const QString& text) { messages_ << text; });
    runs_ = std::make_unique<QSignalSpy>(form_.get(), &Form1::runFinished);
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }

  template <typename Control = QWidget>
  Control* Find(const char* name) const {
    auto* control = form_->findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  QLineEdit* Field(const char* name) const { return Find<QLineEdit>(name); }
  QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }

  void Fill(const PersonTexts& person) const {
    Field("Input1")->setText(person.day);
    Field("Input2")->setText(person.month);
    Field("Input3")->setText(person.year);
    Field("I_Meno")->setText(person.fullName);
    Field("I_Rodne")->setText(person.birthSurname);
    Field("I_Hodina")->setText(person.hour);
    Field("I_Mesto")->setText(person.place);
  }

  // Types the text key by key; QTest names keys for ASCII characters only, so any other
  // character comes as a key that carries just its text.
  static void Type(QWidget* control, const QString& text) {
    for (const QChar c : text) {
      if (c.unicode() < 128) {
        QTest::keyClick(control, static_cast<char>(c.unicode()));
      } else {
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
  }

  // Sends a key to whatever control holds the focus, as the keyboard does.
  static void PressOnFocus(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

  static QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
  }

  int Runs() const { return static_cast<int>(runs_->count()); }

  std::unique_ptr<Form1> form_;
  std::unique_ptr<QSignalSpy> runs_;
  QStringList messages_;
};

}  // namespace numchart
