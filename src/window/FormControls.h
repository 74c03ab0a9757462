#pragma once

#include <QPoint>
#include <QSize>
#include <array>

class QWidget;

namespace numchart {

inline constexpr QPoint kFormPosition(238, 109);
inline constexpr QSize kFormOuterSize(683, 579);  // frame included, where there is one

// Where a control of the form sits, relative to its parent (the form or Group), and what it
// shows at the start.
struct ControlPlace {
  const char* name;  // the control's objectName
  int left;
  int top;
  int width;  // 0 with the height: sized to its text
  int height;
  const char* text;  // nullptr: no text
  int maxLength;     // 0: no limit
  bool visible;
};

inline constexpr std::array<ControlPlace, 20> kControlPlaces{{
    {"Basic_image", 16, 8, 640, 480, nullptr, 0, false},
    {"Image", 16, 8, 640, 480, nullptr, 0, false},
    {"Uskalia", 528, 488, 129, 16, "Uskalia: ", 0, false},
    {"Spust", 288, 504, 91, 22, "Prepocitaj", 0, true},
    {"Tlac", 97, 512, 75, 25, "Tlac", 0, false},
    {"Novy", 273, 512, 115, 25, "Novy vypocet", 0, false},
    {"Uloz", 489, 512, 75, 25, "Uloz", 0, false},
    {"Group", 176, 136, 345, 241, nullptr, 0, true},
    {"Label1", 24, 32, 0, 0, "Datum narodenia:", 0, true},
    {"Label2", 24, 72, 0, 0, "Meno a priezvisko:", 0, true},
    {"Label3", 24, 112, 0, 0, "Rodne priezvisko:", 0, true},
    {"Label5", 24, 152, 0, 0, "Hodina PCH:", 0, true},
    {"Label4", 24, 192, 0, 0, "Miesto narodenia:", 0, true},
    {"Input1", 154, 30, 21, 24, "", 2, true},
    {"Input2", 186, 30, 21, 24, "", 2, true},
    {"Input3", 218, 30, 39, 24, "", 4, true},
    {"I_Meno", 154, 68, 167, 24, "", 0, true},
    {"I_Rodne", 154, 108, 167, 24, "", 0, true},
    {"I_Hodina", 154, 148, 71, 24, "", 0, true},
    {"I_Mesto", 154, 188, 167, 24, "", 0, true},
}};

// Gives every control of the table, found by name among the form's children, its place,
// text, length limit and visibility.
void PlaceControls(QWidget& form);

}  // namespace numchart
