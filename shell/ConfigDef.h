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

    // Replaces `out` with the table read from `text`. A row with a value of
    // the wrong kind is dropped with a log line naming the table, the row and
    // the key; the other rows stay. On malformed text `out` has no rows and
    // the reason is logged.
    template <class T>
    static bool Parse(std::string_view text, ConfigList<T>& out, std::string_view tableName) {
        std::string error;
        auto dropped = [&](size_t row, const std::string& why) { LogBadRow(tableName, row, why); };
        if (plat::ReadJsonTableRows(text, out.Data, dropped, &error)) return true;
        LogParseError(tableName, error);
        return false;
    }

    // The first row the predicate takes, in stored order; null when there is
    // none or the table has no rows.
    template <class T, class Pred>
    static const T* First(const ConfigList<T>& list, Pred&& pred) {
        if (!list.Data) return nullptr;
        for (const T& row : *list.Data)
            if (pred(row)) return &row;
        return nullptr;
    }
    // Every row the predicate takes, in stored order; none when the table has
    // no rows (an empty list when it has rows but none matches).
    template <class T, class Pred>
    static std::optional<std::vector<const T*>> All(const ConfigList<T>& list, Pred&& pred) {
        if (!list.Data) return std::nullopt;
        std::vector<const T*> out;
        for (const T& row : *list.Data)
            if (pred(row)) out.push_back(&row);
        return out;
    }

private:
    static void LogParseError(std::string_view tableName, const std::string& error);
    static void LogBadRow(std::string_view tableName, size_t row, const std::string& error);
};
