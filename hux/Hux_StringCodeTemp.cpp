/*
 * Keeps numbers in a map by name; lookups search with the string_view itself, and only Register
 * builds a string key.
 */
#include "hux/Hux_StringCodeTemp.h"

void Hux_StringCodeTemp::Register(std::string_view name, float value) {
    if (!IsTemp(name)) tempDic.emplace(std::string(name), value);
}

void Hux_StringCodeTemp::ChangeTemp(std::string_view name, float value) {
    auto it = tempDic.find(name);
    if (it != tempDic.end()) it->second = value;
}

float Hux_StringCodeTemp::GetTemp(std::string_view name) const {
    float value = 0;
    // A missing name leaves value untouched, which yields the 0.
    TryGetTemp(name, value);
    return value;
}

bool Hux_StringCodeTemp::TryGetTemp(std::string_view name, float& value) const {
    auto it = tempDic.find(name);
    if (it == tempDic.end()) return false;
    value = it->second;
    return true;
}
