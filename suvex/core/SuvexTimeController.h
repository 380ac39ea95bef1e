#pragma once

// The stamina-refresh timer of the Suvex root: while it runs it asks for the
// player info again once the base row's refreshPower plus 60 seconds have
// passed. The first player info starts it.
class SuvexTimeController {
public:
    bool isStartRefreshPower = false;
    // Seconds of frame time of the last request (or of the start).
    float startRefreshPower = 0;

    void Init() { End(); }
    void End() {
        isStartRefreshPower = false;
        startRefreshPower = 0;
    }
    void Start();
    void Run(float time);
};
