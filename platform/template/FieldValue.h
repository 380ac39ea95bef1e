#pragma once

#include <string>
#include <vector>

namespace plat {

// A component field's value as written in a template: null, a number, a
// bool, a text or a list of those.
struct FieldValue {
    enum class Type { Null, Number, Bool, Text, List };
    Type type = Type::Null;
    double number = 0;
    bool boolean = false;
    std::string text;
    std::vector<FieldValue> list;

    bool IsListOf(Type t) const {
        if (type != Type::List) return false;
        for (const auto& v : list)
            if (v.type != t) return false;
        return true;
    }
};

}  // namespace plat
