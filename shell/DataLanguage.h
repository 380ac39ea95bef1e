#pragma once

// The language record; it holds nothing (the texts live in the config tables).
class DataLanguage {
public:
    void Init() {}
    void Clear() {}
};
