/*
 * Opens the register at RegisterLocation with no value and copies out its own texts, placed before
 * the shipped ones, and the practitioner's header.
 */
#include "window/ReportTexts.h"

#include <optional>

#include "register/PersonRegister.h"
#include "register/RegisterLocation.h"

namespace numchart {

ReportTexts TextsOfReport(const TextSet& shipped) {
  PersonRegister persons = OpenRegister(RegisterLocation(std::nullopt));
  return {TextLibrary{TextSet(persons.OwnTexts()), shipped},
          ReportHeader{persons.PractitionerHeader()}};
}

}  // namespace numchart
