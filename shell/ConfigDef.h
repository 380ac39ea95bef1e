#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/JsonRecord.h"

// Holder of the envelope every config table shares: {"Data": [rows]}. A new
// envelope has no row list (Data is none).
struct ConfigDef {
    template <class T>
    using ConfigList = plat::JsonEnvelope<T>;

    // Replaces `out` with the table read from `text`; on malformed text or a
    // value of the wrong kind `out` has no rows and the reason is logged.
    template <class T>
    static bool Parse(std::string_view text, ConfigList<T>& out, std::string_view tableName) {
        std::string error;
        if (plat::ReadJson(text, out, &error)) return true;
        LogParseError(tableName, error);
        return false;
    }

private:
    static void LogParseError(std::string_view tableName, const std::string& error);
};
