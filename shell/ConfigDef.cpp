#include "shell/ConfigDef.h"

#include "platform/core/Log.h"

void ConfigDef::LogParseError(std::string_view tableName, const std::string& error) {
    plat::Log("config " + std::string(tableName) + " : " + error);
}
