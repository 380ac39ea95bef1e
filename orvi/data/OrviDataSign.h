#pragma once

// The sign-in state: days reached in the cycle and today's state.
class OrviDataSign {
public:
    int day = 0;
    int signType = 0;  // OrviDataSignDef

    void Init() {}
    void Clear() {}
    void SaveSign(int newDay, int newType) {
        day = newDay;
        signType = newType;
    }
    int GetDay() const { return day; }
    int GetType() const { return signType; }
};
