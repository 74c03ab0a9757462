/*
 * Lays out the form from kControlPlaces, finding each control among the form's children by
 * objectName and setting its place, text and visibility. It then matches every field of kFields to
 * its control: digit-only fields must be DateFields and get their length limit. A missing control
 * or a mismatched kind ends the program with qFatal, so the table and the created controls must
 * agree.
 */
#include "window/FormControls.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include "window/DateField.h"

namespace numchart {

void PlaceControls(QWidget& form) {
  for (const ControlPlace& place : kControlPlaces) {
    auto* control = form.findChild<QWidget*>(QString::fromLatin1(place.name));
    if (control == nullptr) qFatal("The form has no control %s", place.name);
    if (place.text != nullptr) control->setProperty("text", QString::fromLatin1(place.text));
    // Width 0 places the control at left and top and sizes it to its text; the height is ignored.
    if (place.width == 0) {
      control->move(place.left, place.top);
      control->adjustSize();
    } else {
      control->setGeometry(place.left, place.top, place.width, place.height);
    }
    control->setVisible(place.visible);
  }
  for (const FieldRow& field : kFields) {
    auto* edit = form.findChild<QLineEdit*>(QString::fromLatin1(field.objectName));
    if (edit == nullptr) qFatal("The form has no field %s", field.objectName.data());
    // Both ways are checked: a digit-only field must be a DateField and a DateField must take
    // digits only.
    if (TakesDigitsOnly(field) != (qobject_cast<DateField*>(edit) != nullptr)) {
      qFatal("The field %s takes other keys than its kind", field.objectName.data());
    }
    if (TakesDigitsOnly(field)) edit->setMaxLength(static_cast<int>(field.maxLength));
  }
}

}  // namespace numchart
