#pragma once

// An item id and a count: a bag entry, or any such pair a screen shows.
class OrviDataBagItem {
public:
    int equipID = 0;  // orvi_item id
    int count = 0;
};
