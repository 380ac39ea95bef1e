#pragma once

// An empty record of the data model.
class OrviDataStroy {
public:
    void Init() {}
    void Clear() {}
};
