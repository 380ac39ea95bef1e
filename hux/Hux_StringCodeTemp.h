#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

// Script-local numbers. They are made by assignments to unknown names and stay until Clear, so
// every later script sees them.
class Hux_StringCodeTemp {
public:
    using TempTable = std::map<std::string, float, std::less<>>;
    TempTable tempDic;

    void Init() {}
    void Clear() { tempDic.clear(); }

    // Adds the temporary when the name is new; an existing value stays.
    void Register(std::string_view name, float value);
    // Sets the temporary when it exists.
    void ChangeTemp(std::string_view name, float value);
    bool IsTemp(std::string_view name) const { return tempDic.find(name) != tempDic.end(); }
    // Its value, 0 when missing.
    float GetTemp(std::string_view name) const;
    const TempTable& GetTemp() const { return tempDic; }
    // Reads the temporary into value; false when missing.
    bool TryGetTemp(std::string_view name, float& value) const;
};
