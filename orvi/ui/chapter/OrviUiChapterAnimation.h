#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/protocol/QuonGamePexoDLL.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/template/AssetResolver.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class OrviUiCard;
class OrviUiChapterAnimationArrow;

// The level result played card by card: each card pops in, glows by its
// quality, shows the labels the level asks for and its score along the bar;
// then two clicks slide in the heroine with her multiplier and open the
// finish panel. Driven by the frame time.
class OrviUiChapterAnimation : public plat::Component {
public:
    plat::TemplatePtr cardEffectS, cardEffectA, cardEffectB, cardEffectC;
    plat::TemplatePtr cardEffectQualityS, cardEffectQualityA;
    plat::Ref<plat::Image> scoreBar;
    plat::Ref<plat::Button> pageBtn;
    plat::Ref<plat::Image> heroineImg;
    plat::Ref<plat::Object> heroineScoreObj;
    std::vector<plat::Ref<OrviUiCard>> cardList;
    std::vector<plat::Ref<plat::Text>> scoreTextList;
    std::vector<plat::Ref<plat::Image>> labelList;
    std::vector<plat::Ref<OrviUiChapterAnimationArrow>> arrowList;
    std::vector<plat::TexturePtr> heroineScoreSpriteList;
    float scoreBarWidth = 0;
    float scoreBarHeight = 0;
    std::vector<plat::Ref<plat::Image>> heroineScoreImgList;
    plat::Vec3 heroineImgPos{0, 0, 0};
    std::optional<QuonGamePexoDLL::PlayerInstanceResult> finishData;
    std::vector<QuonGamePexoDLL::ItemInfo> equipData;
    std::vector<float> scoreBarProgressList;
    bool isWaitingToStartAni = false;
    float startWaitingToStartAniTime = 0;
    bool isStartAni = false;
    int aniSkip = 0;
    bool isCanClick = false;
    float aniStartTime = 0;
    bool isAniCardScale = false;
    bool isAniCardLabel = false;
    bool isAniScore = false;

    void Init();
    void Open();
    void Close();
    void Clear();
    // result may be null.
    void SetData(const QuonGamePexoDLL::PlayerInstanceResult* result,
                 const std::vector<QuonGamePexoDLL::ItemInfo>& rewards);
    void StartAni();
    void Run(float time);
    void PageBtnClick();
    void AniSkip();
    void CardEffect();
    void CardFinishSound();
    void AniLabelIcon();
    void AniScoreText();
    void ShowCardScore(plat::Text* text, int quality);
    void AniHeroineImgComplete();
    plat::TexturePtr GetHeroineScoreSprite(const std::string& name) const;
    void EndAnimation() {}

    // The bar fraction of the cards so far and the final one, capped at 1;
    // all 0 when the level has no thresholds.
    static std::vector<float> Fractions(const QuonGamePexoDLL::PlayerInstanceResult& result, int top);
    // The x of an arrow for a threshold, from the bar's x.
    static float ArrowX(float barX, float barWidth, int threshold, int top);

private:
    OrviUiCard* Card(int k) const;
    void TweenBar(float fraction, float seconds);

    plat::Tween barTween_;
    plat::Tween heroineTween_;
    float now_ = 0;
};
