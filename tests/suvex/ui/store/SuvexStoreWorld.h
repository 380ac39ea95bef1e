#pragma once

#include <string>
#include <vector>

#include "net/protocol/GameProtocolClient.h"
#include "platform/ui/RectTransform.h"
#include "suvex/data/SuvexDataEquip.h"
#include "suvex/ui/store/SuvexUiEquipItem.h"
#include "tests/support/tcp/RequestText.h"
#include "tests/suvex/ui/SuvexUiWorld.h"

namespace storetest {

// The open Suvex scene with the item rows below, the store's language texts
// and helpers to fill the bag and read the item and shop requests sent.
class SuvexStoreWorld : public suvexui::SuvexUiWorld {
protected:
    static constexpr int POTION = 601001;   // use page
    static constexpr int WEI_XIN = 601002;  // WeChat use page
    static constexpr int LETTER = 601003;   // description only
    static constexpr int ODD = 601004;      // a use type with no page

    void SetUp() override {
        extraLanguage = {Row(4, 1, 1, "背包空空"),       Row(4, 2, 1, "尚未擁有"),     Row(4, 2, 2, "擁有<?>個"),
                         Row(4, 2, 3, "輸入兩次微信號"), Row(4, 2, 4, "請輸入微信號"), Row(4, 2, 5, "請再次輸入"),
                         Row(4, 2, 6, "兩次不一致"),     Row(4, 2, 7, "微信號"),       Row(4, 2, 8, "再次輸入"),
                         Row(4, 13, 1, "花費"),          Row(4, 13, 2, "鑽石購買"),    Row(4, 16, 1, "購買成功")};
        SuvexUiWorld::SetUp();
        if (HasFatalFailure()) return;
        PutTable("itemInfo", {{{"id", POTION}, {"name", "能量飲料"}, {"des", "回復體力"}, {"mode", 2}, {"useType", 0}},
                              {{"id", WEI_XIN}, {"name", "視訊券"}, {"des", "邀請視訊"}, {"mode", 2}, {"useType", 1}},
                              {{"id", LETTER}, {"name", "情書"}, {"des", "一封情書"}, {"mode", 1}, {"useType", 0}},
                              {{"id", ODD}, {"name", "怪東西"}, {"des", "?"}, {"mode", 2}, {"useType", 5}}});
    }

    // The bag holds these items, in order, with these counts.
    void Fill(const std::vector<std::pair<int, int>>& items) {
        auto& list = root->data->equip->equipList;
        list.clear();
        for (auto [id, count] : items) {
            SuvexDataEquipItem e;
            e.ID = id;
            e.count = count;
            list.push_back(e);
        }
    }
    // n different items, ids 700001 on.
    void FillN(int n) {
        std::vector<std::pair<int, int>> items;
        for (int i = 0; i < n; ++i) items.push_back({700001 + i, i + 1});
        Fill(items);
    }

    std::vector<std::string> UseRequests(size_t from) {
        return Requests<GameProtocolClient::CS_PlayerUseItem>("CS_PlayerUseItem", from);
    }
    std::vector<std::string> MarketRequests(size_t from) {
        return Requests<GameProtocolClient::CS_MarketItem>("CS_MarketItem", from);
    }

    static plat::Vec3 Pos(plat::Component* c) { return plat::RectTransform::Of(c->object())->localPosition(); }
    static bool Shown(plat::Component* c) { return c && c->object()->activeSelf(); }
};

}  // namespace storetest
