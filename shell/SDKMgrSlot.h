#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Object.h"

// What the shell asks of the channel bridge, which lives above the shell.
class SDKMgrSlot : public plat::Component {
public:
    virtual void Init() {}
    // The Tolv channel exists and reported its start.
    virtual bool IsTolvInit() const { return false; }
    // The Tolv exit flow.
    virtual void TolvExitOut() {}
    // Hands the logout to a started Tolv channel, whose logout callback
    // quits the game; false when there is none to hand it to.
    virtual bool TolvLogout() { return false; }
    // Reports the game's role to the Tolv channel when the account is on a
    // mainland Tolv channel and the channel has started.
    virtual void TolvRoleInfo() {}
    // A real-money purchase of a shop row: its pay id, price, dollar price,
    // title and id.
    virtual void Charge(const std::string& payID, int32_t price, float priceUSD, const std::string& equipName,
                        int32_t buyID) {
        (void)payID, (void)price, (void)priceUSD, (void)equipName, (void)buyID;
    }
};
