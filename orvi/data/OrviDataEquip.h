#pragma once

// An empty record of the data model. Nothing creates it.
class OrviDataEquip {
public:
    void Init() {}
    void Clear() {}
};
