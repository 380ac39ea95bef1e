#pragma once

// The script bindings of the Orvi game: its script variables over the plot
// copy and its function callbacks.
class OrviCode {
public:
    void Init();
};
