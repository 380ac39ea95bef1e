#pragma once

#include <cstdint>
#include <string>

#include "orvi/data/OrviDataGiftDef.h"
#include "orvi/ui/gift/OrviUiGiftBagPage.h"

class MyRawImgVideoPlayer;

// The video gift bag: its video can be watched before buying. The play
// button fetches the video through the download overlay and plays the local
// file, only while the page shows; closing the page stops the player.
class OrviUiGiftVideoBag : public OrviUiGiftBagPage {
public:
    static constexpr const char* BUY_FAIL_VIDEO_TEXT = "购买失敗";
    static constexpr const char* LOAD_FAIL_TEXT = "资源下载失敗";

    plat::Ref<plat::Button> playBtn;
    plat::Ref<MyRawImgVideoPlayer> videoPlayer;
    std::string giftVideoName;

    void Init() override;
    void Close() override;
    void Clear();
    void PlayBtnClick();
    void LoadingResComplete();
    void LoadingResFail();
    void VideoPlayEnd(int64_t frame);
    // A preview fetch was asked and has not answered yet.
    bool IsLoading() const { return loading_; }

protected:
    int GiftType() const override { return OrviDataGiftDef::TYPE_VIDEO; }
    const char* FailText() const override { return BUY_FAIL_VIDEO_TEXT; }
    void Fill(const ConfigDefOrvi::OrviGift& gift, const ConfigDefOrvi::OrviShop& goods) override;

private:
    void DropCallbacks();
    void StopPlayer();
    bool loading_ = false;
};
