#pragma once

#include <string>

// One gap in a content folder: the file it is in, the row (or template node)
// and the field that name what is missing, and what is wrong.
struct ContentFinding {
    std::string file;
    std::string row;
    std::string field;
    std::string message;

    // "file: row: field: message", leaving out the empty parts.
    std::string Line() const {
        std::string out = file;
        for (const std::string* part : {&row, &field, &message})
            if (!part->empty()) out += (out.empty() ? "" : ": ") + *part;
        return out;
    }
    bool operator==(const ContentFinding&) const = default;
};
