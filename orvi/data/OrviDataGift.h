#pragma once

// An empty record of the data model.
class OrviDataGift {
public:
    void Init() {}
    void Clear() {}
};
