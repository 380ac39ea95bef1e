#pragma once

// An empty record of the data model.
class OrviDataCharacterWardrobe {
public:
    void Init() {}
    void Clear() {}
};
