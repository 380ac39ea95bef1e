#pragma once

#include <string>
#include <vector>

// One reported store price.
struct DataChargeIosPrice {
    std::string ID;
    std::string flag;
    std::string price;
};

// The pay-server address and the price list the native side may report.
class DataCharge {
public:
    std::string chargeAddress;
    std::vector<DataChargeIosPrice> iosPriceList;

    void Init() {}
    void Clear() { iosPriceList.clear(); }
    void SaveChargeAddress(const std::string& value) { chargeAddress = value; }
    const std::string& GetChargeAddress() const { return chargeAddress; }
    // Whether the reported list has an entry for the store product id.
    bool IsHaveIosPrice(const std::string& id) const { return GetIosPrice(id) != nullptr; }
    // The first entry for the id, or null.
    const DataChargeIosPrice* GetIosPrice(const std::string& id) const {
        for (const DataChargeIosPrice& entry : iosPriceList)
            if (entry.ID == id) return &entry;
        return nullptr;
    }
};
