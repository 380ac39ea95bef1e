#pragma once

// An empty manager that the Suvex root makes and initialises.
class RechargeMgr {
public:
    void Init() {}
};
