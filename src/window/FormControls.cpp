#include "window/FormControls.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace numchart {

void PlaceControls(QWidget& form) {
  for (const ControlPlace& place : kControlPlaces) {
    auto* control = form.findChild<QWidget*>(QString::fromLatin1(place.name));
    if (control == nullptr) qFatal("The form has no control %s", place.name);
    if (place.text != nullptr) control->setProperty("text", QString::fromLatin1(place.text));
    if (auto* edit = qobject_cast<QLineEdit*>(control); edit && place.maxLength > 0) {
      edit->setMaxLength(place.maxLength);
    }
    if (place.width == 0) {
      control->move(place.left, place.top);
      control->adjustSize();
    } else {
      control->setGeometry(place.left, place.top, place.width, place.height);
    }
    control->setVisible(place.visible);
  }
}

}  // namespace numchart
