#pragma once

// The tutorial record; the tutorial keeps its own state.
class SuvexDataGuide {
public:
    void Init() {}
    void Clear() {}
};
