/*
 * Writes the log lines for ConfigDef::Parse: one for a table that fails to parse, one for each
 * dropped row.
 */
#include "shell/ConfigDef.h"

#include "platform/core/Log.h"

void ConfigDef::LogParseError(std::string_view tableName, const std::string& error) {
    plat::Log("config " + std::string(tableName) + " : " + error);
}

void ConfigDef::LogBadRow(std::string_view tableName, size_t row, const std::string& error) {
    plat::Log("config " + std::string(tableName) + " : row " + std::to_string(row) + " dropped (" + error + ")");
}
