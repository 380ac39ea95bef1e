#pragma once

// The stamina gift's state as the server last notified it: 0 it can be
// claimed; -1 before the first notification.
class SuvexDataPowerReceive {
public:
    int receiveState = -1;

    void Init() { receiveState = -1; }
    void Clear() {}
    void SaveReceiveState(int state) { receiveState = state; }
    bool IsCanReceive() const { return receiveState == 0; }
};
