#pragma once

// A chapter-map node the player has reached.
class OrviDataChapterItem {
public:
    int nodeID = 0;  // orvi_instance id
    int unlock = 0;
    int star = 0;
};
