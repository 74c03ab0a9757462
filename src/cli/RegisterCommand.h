#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/CliOptions.h"
#include "register/PersonRegister.h"

namespace numchart {

// Whether the command line asks the register for something other than a chart: --add-person,
// --list-persons, --remove-person, --export-persons, --import-persons, --import-texts,
// --export-texts or --list-texts.
bool AsksForRegister(const CliOptions& options);

// Does what the command line asks of the register and returns the exit status. Throws
// UsageError, RefusedInput (an unknown id, a refused person), RegisterError and FileError.
int RunRegisterCommand(const CliOptions& options);

// The options of a chart: with --person ID the fields of that person, as if their options had
// been given; the options as they are without it. Throws UsageError for --person beside field
// options or a register option that belongs to no command, RefusedInput for an unknown id.
// --register without --person names the register the chart's own texts come from.
CliOptions WithRegisteredPerson(const CliOptions& options);

// The option that takes a registered person's fields for a chart or a comparison.
inline constexpr std::string_view kPersonOption = "--person";

// Whether the option is one of a person's fields (--day ... --place).
bool IsPersonFieldOption(std::string_view option);

// The register id an option gives. Throws UsageError when the text is not a number.
std::int64_t IdOption(std::string_view option, const std::string& text);

// The fields of the register's person whose id the option gives, the year of the chart empty.
// Throws UsageError for an id that is not a number, RefusedInput for one not in the register.
FieldTexts RegisteredFields(PersonRegister& persons, std::string_view option,
                            const std::string& id);

// The register the command line names: --register, else where RegisterLocation says. Throws
// RegisterError when it cannot be opened.
PersonRegister OpenRegisterOf(const CliOptions& options);

}  // namespace numchart
