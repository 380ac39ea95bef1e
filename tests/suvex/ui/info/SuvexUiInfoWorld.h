#pragma once

#include <string>
#include <vector>

#include "net/CommandDef.h"
#include "net/CommandMgr.h"
#include "net/OutStream.h"
#include "net/protocol/GameProtocolClient.h"
#include "net/protocol/MessageForm.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "tests/suvex/core/SuvexReplyRoot.h"
#include "tests/suvex/ui/SuvexUiWorld.h"

namespace suvexinfo {

namespace P = GameProtocolClient;

// The Suvex scene with widgets of this family made from their templates
// under the screen root, and the replies and requests around them.
class SuvexUiInfoWorld : public suvexui::SuvexUiWorld {
protected:
    // Instantiates a template under the screen root and initialises its C.
    template <class C>
    C& Make(const std::string& templateName) {
        const plat::AssetResolver* assets = SuvexUiLinks::Assets();
        auto tpl = assets ? assets->FindTemplate(templateName) : nullptr;
        std::string error;
        plat::Object* obj = tpl ? tpl->Instantiate(ui->object(), {0, 0, 0}, assets, &error) : nullptr;
        EXPECT_NE(obj, nullptr) << templateName << ": " << error;
        C* c = obj ? obj->GetComponent<C>() : nullptr;
        EXPECT_NE(c, nullptr) << templateName;
        c->Init();
        return *c;
    }

    void Reply(const char* method, const suvexreply::Arg& args) {
        Kelvaro::commandMgr->Analytical(CommandDef::SUVEX, method, args);
    }
    // The player-info reply with these values.
    template <class F>
    void PlayerInfo(F fill) {
        GamePexoDLL::PlayerInfo info;
        fill(info);
        Reply(CommandDef::SUVEX_MyInfo, suvexreply::Make<P::SC_PlayerInfo>([&](auto& m) { m.playerinfo = info; }));
    }

    // The requests from frame `from` on that the tests look for, as
    // "CS_MarketItem 77x1", "CS_PlayerUseItem 5001x1", "CS_BillBoardClick",
    // "CS_PlayerPowerReward"; others are left out.
    std::vector<std::string> Requests(size_t from) {
        std::vector<int> protocols = SentUntilMarker(from);
        auto frames = loginServer.Frames();
        std::vector<std::string> out;
        for (size_t i = 0; i < protocols.size(); ++i) {
            DedudPexoDLL::OutStream s(frames[from + i].bytes);
            s.ReadShort();
            s.ReadShort();
            if (protocols[i] == P::CS_MarketItem::PROTOCOL) {
                P::CS_MarketItem m;
                netform::ReadFields(s, m);
                out.push_back("CS_MarketItem " + std::to_string(m.id) + "x" + std::to_string(m.count));
            } else if (protocols[i] == P::CS_PlayerUseItem::PROTOCOL) {
                P::CS_PlayerUseItem m;
                netform::ReadFields(s, m);
                out.push_back("CS_PlayerUseItem " + std::to_string(m.itemid) + "x" + std::to_string(m.itemcount));
            } else if (protocols[i] == P::CS_BillBoardClick::PROTOCOL) {
                out.push_back("CS_BillBoardClick");
            } else if (protocols[i] == P::CS_PlayerPowerReward::PROTOCOL) {
                out.push_back("CS_PlayerPowerReward");
            }
        }
        return out;
    }

    static float X(plat::Object* obj) { return plat::RectTransform::Of(obj)->localPosition().x; }
    static bool Shown(const plat::Component* widget) { return widget && widget->object()->activeSelf(); }
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }
};

}  // namespace suvexinfo
