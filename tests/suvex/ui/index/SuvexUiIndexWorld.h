#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "net/protocol/GameProtocolClient.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "shell/SDKMgrSlot.h"
#include "suvex/data/SuvexData.h"
#include "suvex/ui/index/SuvexUiIndex.h"
#include "suvex/ui/index/SuvexUiIndexGiftBag.h"
#include "suvex/ui/index/SuvexUiIndexMenu.h"
#include "suvex/ui/index/SuvexUiIndexWeek.h"
#include "suvex/ui/info/SuvexUiIndexGirlInfo.h"
#include "suvex/ui/info/SuvexUiIndexLive.h"
#include "suvex/ui/info/SuvexUiIndexMyInfo.h"
#include "tests/support/app/TempDir.h"
#include "tests/support/tcp/RequestText.h"
#include "tests/suvex/ui/SuvexUiWorld.h"

namespace suvexindex {

// A one-second clip made with ffmpeg in a folder of this process's own; ""
// when ffmpeg fails.
inline std::string MakeClip(const std::string& name, const char* source) {
    static const testsupport::TempDir dir;
    const std::string file = dir / (name + ".mp4");
    const std::string cmd = std::string("ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i ") + source +
                            "=size=64x36:rate=25:duration=1 -c:v mpeg4 -pix_fmt yuv420p '" + file + "'";
    return std::system(cmd.c_str()) == 0 ? file : std::string();
}

// The channel bridge of the tests: the real-money purchases it is asked for.
class ChargeRecorder : public SDKMgrSlot {
public:
    void Charge(const std::string& payID, int32_t price, float priceUSD, const std::string& equipName,
                int32_t buyID) override {
        charges.push_back(payID + " " + std::to_string(price) + " " + std::to_string(priceUSD).substr(0, 4) + " " +
                          equipName + " " + std::to_string(buyID));
    }
    std::vector<std::string> charges;
};

// The open Suvex scene with its home screen as the template builds it.
class IndexWorld : public suvexui::SuvexUiWorld {
protected:
    void SetUp() override {
        SuvexUiIndex::ResetMissing();
        SuvexUiWorld::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ui->index);
        index = ui->index.get();
    }

    SuvexData& Data() { return *root->data; }
    SuvexDataRole& Role() { return *root->data->role; }
    ResourcesLoad& Load() { return *Kelvaro::resourcesMgr->load; }
    MyRawImgVideoPlayer& Player() { return *index->videoBg; }
    plat::VideoPlayer& Video() { return *index->videoBg->videoPlayer; }
    bool Shown(plat::Object* o) const { return o && o->IsActiveInTree(); }
    bool Shown(const plat::Ref<plat::Object>& o) const { return Shown(o.get()); }
    template <class W>
    bool Shown(const plat::Ref<W>& w) const {
        return w && Shown(w->object());
    }

    // Frames of 40 ms until pred holds; false after `frames`.
    template <class Pred>
    bool FramesUntil(Pred&& pred, int frames = 400) {
        for (int i = 0; i < frames && !pred(); ++i) shell.app().Frame(0.04);
        return pred();
    }

    // The player plays within a few frames (it prepares the file first).
    bool PlaysSoon() {
        return FramesUntil([&] { return Video().IsPlaying(); }, 100);
    }

    // The requests sent from `from` on, as "CS_MarketItem id=9101 count=1".
    std::vector<std::string> Requests(size_t from) {
        namespace P = GameProtocolClient;
        const std::vector<int> protocols = SentUntilMarker(from);
        const auto frames = loginServer.Frames();
        std::vector<std::string> out;
        for (size_t i = 0; i < protocols.size(); ++i) {
            if (protocols[i] == P::CS_MarketItem::PROTOCOL)
                out.push_back(testsupport::DescribeRequest<P::CS_MarketItem>("CS_MarketItem", frames[from + i].bytes));
            else
                out.push_back(std::to_string(protocols[i]));
        }
        return out;
    }

    SuvexUiIndex* index = nullptr;
};

}  // namespace suvexindex
