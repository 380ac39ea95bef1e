#pragma once

// A purchase count of one goods id.
class OrviDataShopBuyCount {
public:
    int ID = 0;  // orvi_shangcheng id
    int count = 0;
};
