#pragma once

#include <string>
#include <vector>

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/core/Object.h"
#include "platform/core/Slot.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "shell/MyRawImgVideoPlayer.h"

// One character card: picture (skin, looping video skin or the level-1
// picture), name, level, quality frame and badge, labels, the lock mask with
// the pieces owned and needed, and the level-up arrow. The screen that uses
// it switches the parts off it does not want.
class OrviUiCard : public plat::Component {
public:
    using CardClick = plat::Slot<OrviUiCard*>;
    static constexpr const char* QUALITY_ERROR_NAME = "品质错误";

    plat::TexturePtr frameS, frameA, frameB, frameC;
    plat::TexturePtr qualityS, qualityA, qualityB, qualityC;
    plat::TexturePtr pieceS, pieceA, pieceB, pieceC;
    CardClick clickFun;
    plat::Ref<plat::Button> cardBtn;
    plat::Ref<plat::Image> frameImg;
    plat::Ref<plat::Image> maskImg;
    plat::Ref<plat::Image> qualityIcon;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> levelText;
    plat::Ref<plat::Image> levelUpArrowImg;
    plat::Ref<plat::RawImage> icon;
    plat::Ref<MyRawImgVideoPlayer> videoIcon;
    plat::Ref<plat::Image> pieceIcon;
    plat::Ref<plat::Text> pieceText;
    std::vector<plat::Ref<plat::Image>> labelIconList;
    plat::Vec3 cardScale{1, 1, 1};
    int ID = 0;
    std::vector<int> labelIDList;
    bool isShowLabelIcon = false;
    bool isShowQualityIcon = false;
    bool isShowPieceIcon = false;
    bool isShowMask = false;
    bool isShowLevel = false;
    bool isShowLevelUpArrow = false;

    void Init();
    void CardBtnClick();
    void SetData(const ConfigDefOrvi::OrviCharacter* row, bool isShowLabelIcon, bool isShowQualityIcon,
                 bool isShowPieceIcon, bool isShowMask, bool isShowLevel, bool isShowLevelUpArrow);
    void SetData(int characterID, bool isShowLabelIcon, bool isShowQualityIcon, bool isShowPieceIcon, bool isShowMask,
                 bool isShowLevel, bool isShowLevelUpArrow);
    void UpdateUi();
    void SetSkin(const std::string& name);
    void SetVideoSkin(const std::string& name);
    void VideoIconPause();
    void VideoIconPlay();
    void VideoIconStopAndClear();
    // Shows at most one label per type, in the order of the types given.
    void CheckSameLabelTypeAndSet(const std::vector<int>& labelTypes);
    void AddScale(float v);
    // Shrinks by v, never below cardScale.
    void ReduceScale(float v);
    bool IsSameScale() const;
    // Shows the first label slot with a picture that is still hidden.
    bool AniLabelIcon();
    int GetID() const { return ID; }
    int GetQuality() const;
    float GetWidth() const;
    float GetHeight() const;

    // Where the card's pictures and videos come from (the game's cache when
    // unset): an icon texture by name, a video's local path (empty: none) and
    // whether a video still has to be downloaded.
    struct Media {
        std::function<plat::TexturePtr(const std::string&)> iconTexture;
        std::function<std::string(const std::string&)> videoPath;
        std::function<bool(const std::string&)> isVideoMissing;
    };
    static Media& MediaSource();

private:
    void ShowPicture(const plat::TexturePtr& texture);
    void ShowVideo(const std::string& path);
    void HideVideo();
    void HideLabels();
    void ShowLabel(size_t slot, int labelID);
};
