#pragma once

// An empty record of the data model.
class OrviDataGirl {
public:
    void Init() {}
    void Clear() {}
};
