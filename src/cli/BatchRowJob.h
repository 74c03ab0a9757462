#pragma once

#include <QImage>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/BatchTable.h"
#include "document/ChartDocument.h"
#include "document/ChartJson.h"
#include "output/ChartFileWriter.h"
#include "report/ClientReport.h"
#include "run/Today.h"
#include "texts/TextLibrary.h"

namespace numchart {

struct BatchSettings {
  std::filesystem::path outDir;
  ChartFormat format = ChartFormat::kJpeg;
  bool json = false;           // each row writes its JSON document instead of a chart file
  bool report = false;         // each row writes its client report instead of a chart file
  ReportHeader header;         // of the reports
  bool keepDocuments = false;  // for the spreadsheet of values
  bool overwrite = false;
  Today today;
  TextLibrary texts;     // for the JSON documents and the reports
  int numberDigits = 4;  // of the row numbers in the file names
};

enum class RowState {
  kWritten,       // a chart, no messages
  kWithMessages,  // a chart, with the input messages the window would show
  kRefused,       // no chart: the input was refused, or the file exists
  kFailed,        // no chart: an input/output error
};

struct RowOutcome {
  int number = 0;
  RowState state = RowState::kFailed;
  std::string fileName;
  std::vector<std::string> messages;      // UTF-8, in the order they came
  std::optional<ChartDocument> document;  // a written row's, when the settings keep them
};

// The extension of the files the rows write.
std::string_view RowFileExtension(const BatchSettings& settings);

// One row as one numchart-cli call with the same texts would make its chart: a fresh run
// context and a private directory of short-lived files, painted on a copy of the
// background. Safe to call from several threads at once; never throws.
RowOutcome RunBatchRow(const BatchRow& row, const BatchSettings& settings,
                       const QImage& background);

}  // namespace numchart
