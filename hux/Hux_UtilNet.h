#pragma once

// How the device reaches the network.
class Hux_UtilNet {
public:
    void Init() {}
    // 0 not reachable, 1 through a mobile data network, 2 through a local network.
    static int GetState();
};
