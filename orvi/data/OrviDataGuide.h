#pragma once

// An empty record of the data model.
class OrviDataGuide {
public:
    void Init() {}
    void Clear() {}
};
