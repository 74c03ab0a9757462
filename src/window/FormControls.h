#pragma once

#include <QPoint>
#include <QSize>
#include <array>
#include <string_view>

#include "run/FieldTable.h"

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
  bool visible;
};

constexpr const char* LabelOf(std::string_view key) { return FieldOf(key).label.data(); }

// The objectName of the field's control.
constexpr const char* ControlOf(std::string_view key) { return FieldOf(key).objectName.data(); }

// The fields' rows are 40 pixels apart; the year of the chart takes a row of its own under
// the place.
// "Vyklad" joins the input screen's buttons at their right; "Sprava" fills the gap between
// "Novy vypocet" and "Uloz", "Tlac spravy" stands right of "Uloz". "Porovnaj s..." has no room
// in the chart screen's row of buttons: it stands above its left end, under the chart.
inline constexpr std::array<ControlPlace, 28> kControlPlaces{{
    {"Basic_image", 16, 8, 640, 480, nullptr, false},
    {"Image", 16, 8, 640, 480, nullptr, false},
    {"Uskalia", 528, 488, 129, 16, "Uskalia: ", false},
    {"Spust", 288, 504, 91, 22, "Prepocitaj", true},
    {"Tlac", 97, 512, 75, 25, "Tlac", false},
    {"Novy", 273, 512, 115, 25, "Novy vypocet", false},
    {"Uloz", 489, 512, 75, 25, "Uloz", false},
    {"Kartoteka", 392, 504, 91, 22, "Kartoteka", true},
    {"DoKartoteky", 177, 512, 91, 25, "Do kartoteky", false},
    {"Vyklad", 496, 504, 91, 22, "Vyklad", true},
    {"Sprava", 393, 512, 91, 25, "Sprava", false},
    {"TlacSpravy", 569, 512, 99, 25, "Tlac spravy", false},
    {"PorovnajS", 16, 489, 105, 22, "Porovnaj s...", false},
    {"Group", 176, 136, 345, 281, nullptr, true},
    {"Label1", 24, 32, 0, 0, "Datum narodenia:", true},
    {"Label2", 24, 72, 0, 0, LabelOf("name"), true},
    {"Label3", 24, 112, 0, 0, LabelOf("birth_surname"), true},
    {"Label5", 24, 152, 0, 0, LabelOf("hour"), true},
    {"Label4", 24, 192, 0, 0, LabelOf("place"), true},
    {"Label6", 24, 232, 0, 0, LabelOf("forecast_year"), true},
    {ControlOf("day"), 154, 30, 21, 24, "", true},
    {ControlOf("month"), 186, 30, 21, 24, "", true},
    {ControlOf("year"), 218, 30, 39, 24, "", true},
    {ControlOf("name"), 154, 68, 167, 24, "", true},
    {ControlOf("birth_surname"), 154, 108, 167, 24, "", true},
    {ControlOf("hour"), 154, 148, 71, 24, "", true},
    {ControlOf("place"), 154, 188, 167, 24, "", true},
    {ControlOf("forecast_year"), 154, 228, 39, 24, "", true},
}};

// Gives every control of the table, found by name among the form's children, its place,
// text and visibility, and every field that takes digits only its length limit; such a field
// must be a DateField, any other a plain ChainedEdit.
void PlaceControls(QWidget& form);

}  // namespace numchart
