#pragma once

// An empty record of the data model.
class OrviDataDaily {
public:
    void Init() {}
    void Clear() {}
};
