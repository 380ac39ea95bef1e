#pragma once

#include <simdjson.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "net/protocol/MessageForm.h"

namespace testbench {

// A catalogue message or record as JSON, field by field, from the same
// field list the client reads and writes: numbers and booleans as
// themselves, strings as strings, lists as arrays, a record as an object
// and an optional record as an object or null.
template <class T>
nlohmann::json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (netform::IsVector<T>::value) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : value) out.push_back(ToJson(e));
        return out;
    } else if constexpr (netform::IsOptional<T>::value) {
        return value ? ToJson(*value) : nlohmann::json();
    } else {
        nlohmann::json out = nlohmann::json::object();
        value.VisitNamedFields([&](const char* name, const auto& field) { out[name] = ToJson(field); });
        return out;
    }
}

// The reverse: fills value from JSON. Fields not given keep their defaults;
// a field name the type does not have, a value of the wrong kind or out of
// the field's range is an error naming where it is.
template <class T>
bool FromJson(simdjson::dom::element json, T& value, const std::string& where, std::string* error) {
    auto fail = [&](const std::string& why) {
        *error = where + ": " + why;
        return false;
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_bool()) return fail("expected true or false");
        value = json.get_bool().value();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        int64_t number = 0;
        if (json.get_int64().get(number) != simdjson::SUCCESS) return fail("expected a whole number");
        if (number < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            number > static_cast<int64_t>(std::numeric_limits<T>::max()))
            return fail(std::to_string(number) + " is out of range");
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        std::string_view text;
        if (json.get_string().get(text) != simdjson::SUCCESS) return fail("expected a string");
        value = std::string(text);
        return true;
    } else if constexpr (netform::IsVector<T>::value) {
        simdjson::dom::array array;
        if (json.get_array().get(array) != simdjson::SUCCESS) return fail("expected an array");
        value.clear();
        size_t i = 0;
        for (simdjson::dom::element e : array) {
            typename T::value_type item{};
            if (!FromJson(e, item, where + "[" + std::to_string(i++) + "]", error)) return false;
            value.push_back(std::move(item));
        }
        return true;
    } else if constexpr (netform::IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
            return true;
        }
        typename T::value_type record{};
        if (!FromJson(json, record, where, error)) return false;
        value = std::move(record);
        return true;
    } else {
        simdjson::dom::object object;
        if (json.get_object().get(object) != simdjson::SUCCESS) return fail("expected an object");
        for (auto entry : object) {
            // Named locals: lambdas may not capture structured bindings everywhere yet.
            std::string_view key = entry.key;
            simdjson::dom::element field = entry.value;
            bool known = false;
            bool ok = true;
            value.VisitNamedFields([&](const char* name, auto& member) {
                if (known || key != name) return;
                known = true;
                ok = FromJson(field, member, where + "." + std::string(key), error);
            });
            if (!known) return fail("no field \"" + std::string(key) + "\"");
            if (!ok) return false;
        }
        return true;
    }
}

}  // namespace testbench
