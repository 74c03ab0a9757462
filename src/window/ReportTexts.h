#pragma once

#include "report/ClientReport.h"
#include "texts/TextLibrary.h"
#include "texts/TextSet.h"

namespace numchart {

// The texts a report or a comparison draws on: the own ones from the register before the
// shipped ones; and the practitioner's header, kept in the register too.
struct ReportTexts {
  TextLibrary library;
  ReportHeader header;
};

// Reads them from the register the window uses. Throws RegisterError.
ReportTexts TextsOfReport(const TextSet& shipped);

}  // namespace numchart
