#pragma once

#include "cli/CliOptions.h"

namespace numchart {

// numchart-cli --import-texts FILE.json: every entry of the file stored among the register's
// own texts in one transaction, or none when the file is refused. Throws as ReadOwnTextsFile
// (cli/CliTexts.h) does, and RegisterError.
int ImportTexts(const CliOptions& options);

// numchart-cli --export-texts FILE|- [--all]: the register's own texts as a texts file; with
// --all the texts in force, the own ones and the shipped ones they do not hide.
int ExportTexts(const CliOptions& options);

// numchart-cli --list-texts [KEY]: the texts in force, of the key when one is given, a line
// each: key, value, own|default, title, text, tab-separated, each LineEscaped. Throws
// UsageError for a key texts are not written for.
int ListTexts(const CliOptions& options);

}  // namespace numchart
