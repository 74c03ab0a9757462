#pragma once

#include "register/SqliteConnection.h"

namespace numchart {

// The schema's version, kept in the file's user_version. Version 1 had no folded copy of the
// texts to search in; version 2 adds it; version 3 the practitioner's own interpretation
// texts and settings.
inline constexpr int kSqliteSchemaVersion = 3;

// Marks the file as this program's register in its header's application_id ("NuCh"), beside
// any other program's SQLite files.
inline constexpr int kRegisterApplicationId = 0x4e754368;

// A new, empty file made a register of the current version: WAL mode, the table of persons,
// the own texts' tables.
void MakeSqliteSchema(SqliteConnection& connection);

// The schema's version of an existing file, after checking that it is a register this program
// can read and that it passes a quick integrity check. Throws RegisterError otherwise; the file
// is only read.
int CheckSqliteSchema(SqliteConnection& connection, const std::string& name);

// Brings a register of an earlier version to the current one, in one transaction.
void MigrateSqliteSchema(SqliteConnection& connection);

}  // namespace numchart
