#pragma once

// One attachment of a mail.
class OrviDataMailItemEquip {
public:
    int equipID = 0;
    int equipCount = 0;
};
