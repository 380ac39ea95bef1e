/*
 * Plays a level result as a small state machine stepped by Run. The calls go Open, SetData,
 * StartAni, since Open clears what SetData stores. aniSkip holds the stage: 0 to 2 are the cards,
 * which advance by time; 3 waits for a click to slide in the heroine; 4 waits for a click to open
 * the finish panel. Within a card stage the isAni flags pass control from scaling to labels to
 * score, and isCanClick lets clicks through only at stages 3 and 4.
 */
#include "orvi/ui/chapter/OrviUiChapterAnimation.h"

#include <algorithm>
#include <cstdio>

#include "hux/Hux_UtilString.h"
#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviResources.h"
#include "orvi/core/OrviSound.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiCard.h"
#include "orvi/ui/OrviUiEffect.h"
#include "orvi/ui/OrviUiIcons.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/chapter/OrviUiChapter.h"
#include "orvi/ui/chapter/OrviUiChapterAnimationArrow.h"
#include "orvi/ui/chapter/OrviUiChapterFinish.h"
#include "orvi/ui/chapter/OrviUiChapterParts.h"
#include "platform/core/Log.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"

using P = OrviUiChapterParts;

namespace {

OrviUiEffect* Effects() {
    OrviUi* ui = OrviUiLinks::Ui();
    return ui ? ui->effect.get() : nullptr;
}

}  // namespace

void OrviUiChapterAnimation::Init() {
    pageBtn->onClick.Set(SelfRef(), [this] { PageBtnClick(); });
    // Read before the Close below, whose Clear moves the picture back to this position.
    if (plat::RectTransform* rt = P::Rect(heroineImg.get())) heroineImgPos = rt->localPosition();
    for (auto& card : cardList)
        if (card) {
            card->Init();
            P::Show(card.get(), false);
        }
    for (auto& arrow : arrowList)
        if (arrow) arrow->Close();
    // The full width must be taken before Close, because Clear shrinks the bar to width 0. It is
    // the base for the tweens and the arrow positions later.
    if (plat::RectTransform* rt = P::Rect(scoreBar.get())) {
        scoreBarWidth = rt->width();
        scoreBarHeight = rt->height();
    }
    Close();
}

void OrviUiChapterAnimation::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiChapterAnimation::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiChapterAnimation::Clear() {
    if (OrviUiEffect* effects = Effects()) effects->ClearChapterAni();
    // Both tweens stop before the bar and the picture are reset; a running one could move them
    // away again.
    barTween_.Kill();
    heroineTween_.Kill();
    if (plat::RectTransform* rt = P::Rect(scoreBar.get())) rt->SetSize(0, scoreBarHeight);
    P::Show(heroineImg.get(), false);
    if (plat::RectTransform* rt = P::Rect(heroineImg.get())) rt->SetLocalPosition(heroineImgPos);
    P::Show(heroineScoreObj.get(), false);
    P::DestroyAll(heroineScoreImgList);
    for (auto& card : cardList) P::Show(card.get(), false);
    for (auto& text : scoreTextList) P::Show(text.get(), false);
    for (auto& label : labelList) P::Show(label.get(), false);
    for (auto& arrow : arrowList)
        if (arrow) arrow->Close();
    finishData.reset();
    equipData.clear();
    scoreBarProgressList.clear();
    isWaitingToStartAni = isStartAni = isCanClick = false;
    isAniCardScale = isAniCardLabel = isAniScore = false;
    aniSkip = 0;
    startWaitingToStartAniTime = aniStartTime = 0;
}

// Each card's entry is the running sum over top, and the last entry comes from finishvalue instead
// of the sum. With top 1000, values 300, 500 and 400 and a finishvalue of 1500, the result is 0.3,
// 0.8, 1.0 (1.2 capped) and 1.0.
std::vector<float> OrviUiChapterAnimation::Fractions(const QuonGamePexoDLL::PlayerInstanceResult& result, int top) {
    std::vector<float> out;
    // Without thresholds the bar stays empty.
    auto part = [top](double v) { return top > 0 ? std::min(v / top, 1.0) : 0.0; };
    double f = 0;
    for (const auto& c : result.playerCharacterResult) {
        f = top > 0 ? std::min(f + static_cast<double>(c.value) / top, 1.0) : 0.0;
        out.push_back(static_cast<float>(f));
    }
    out.push_back(static_cast<float>(part(result.finishvalue)));
    return out;
}

// Threshold top lands 5 units short of the bar's full width. For barX -200, barWidth 405,
// threshold 300 and top 600 the result is -200 + 400 * 0.5 = 0. Here top must not be 0; SetData
// calls this only when it is positive.
float OrviUiChapterAnimation::ArrowX(float barX, float barWidth, int threshold, int top) {
    return barX + (barWidth - 5) * static_cast<float>(threshold) / static_cast<float>(top);
}

// Prepares everything the stages show but starts nothing; StartAni does that. Without a result
// only the rewards are kept, and clicks stay off.
void OrviUiChapterAnimation::SetData(const QuonGamePexoDLL::PlayerInstanceResult* result,
                                     const std::vector<QuonGamePexoDLL::ItemInfo>& rewards) {
    equipData = rewards;
    if (result) finishData = *result;
    if (!result) {
        isCanClick = false;
        return;
    }
    const ConfigOrvi* config = P::Config();
    const auto* row = config ? config->GetChapter(result->id) : nullptr;
    int top = 0;
    std::string arrowsAt;
    if (row) {
        P::FillLabels(labelList, row->labelTypeList ? &*row->labelTypeList : nullptr);
        // The last threshold is the full bar, so the list is expected in rising order. A level
        // without a row or thresholds keeps top at 0, which gives no arrows and an empty bar.
        if (row->scoreList && !row->scoreList->empty()) top = row->scoreList->back();
        plat::RectTransform* bar = P::Rect(scoreBar.get());
        if (row->scoreList && top > 0 && bar)
            for (size_t i = 0; i < row->scoreList->size() && i < arrowList.size(); ++i) {
                OrviUiChapterAnimationArrow* arrow = arrowList[i].get();
                if (!arrow) continue;
                // Open blanks the arrow's text, so the score is set after it.
                arrow->Open();
                arrow->SetData((*row->scoreList)[i]);
                float x = ArrowX(bar->localX(), scoreBarWidth, (*row->scoreList)[i], top);
                if (plat::RectTransform* rt = P::Rect(arrow)) rt->SetLocalX(x);
                char buf[32];
                std::snprintf(buf, sizeof buf, " %d@%.1f", (*row->scoreList)[i], static_cast<double>(x));
                arrowsAt += buf;
            }
    }
    const auto& results = result->playerCharacterResult;
    // Results pair with cards and score texts by index; results beyond either list are not shown
    // there, yet they still count in Fractions.
    for (size_t i = 0; i < results.size(); ++i) {
        if (i < cardList.size() && cardList[i]) {
            cardList[i]->SetData(results[i].persionid, false, true, false, false, true, false);
            if (row && row->labelTypeList) cardList[i]->CheckSameLabelTypeAndSet(*row->labelTypeList);
        }
        if (i < scoreTextList.size() && scoreTextList[i])
            scoreTextList[i]->SetText(std::string("+").append(std::to_string(results[i].value)));
    }
    scoreBarProgressList = Fractions(*result, top);
    Orvi* orvi = Orvi::Current();
    OrviResources* res = orvi ? orvi->resources.get() : nullptr;
    if (res && res->img && heroineScoreObj) {
        std::vector<plat::TexturePtr> sprites;
        for (const std::string& piece : P::MultiplierPieces(result->mainvalue))
            sprites.push_back(GetHeroineScoreSprite(piece));
        heroineScoreImgList = P::MakeImageRow(heroineScoreObj.get(), sprites, 0);
    }
    plat::Log("OrviUiChapterAnimation: level " + std::to_string(result->id) + ", arrows" +
              (arrowsAt.empty() ? std::string(" none") : arrowsAt) + ", multiplier x" +
              P::MultiplierText(result->mainvalue));
    isCanClick = false;
}

void OrviUiChapterAnimation::StartAni() {
    isWaitingToStartAni = true;
    // Run compares this stamp with its own time argument, so both must come from the same clock.
    startWaitingToStartAniTime = P::Now();
}

// Null for an index outside the list or an empty entry, so the steps can pass aniSkip without
// checking it first.
OrviUiCard* OrviUiChapterAnimation::Card(int k) const {
    return k >= 0 && static_cast<size_t>(k) < cardList.size() ? cardList[k].get() : nullptr;
}

void OrviUiChapterAnimation::Run(float time) {
    now_ = time;
    if (isWaitingToStartAni && time - startWaitingToStartAniTime >= 0.5f) {
        isWaitingToStartAni = false;
        isStartAni = true;
        if (aniSkip <= 2) AniSkip();
    }
    // From stage 3 on, clicks and the heroine's tween drive the sequence, not the frame time.
    if (!isStartAni || aniSkip > 2) return;
    if (isAniCardScale) {
        bool rest = true;
        for (auto& card : cardList)
            if (card) {
                // Called ahead of the && below, so each card takes its step even when an earlier
                // one is not at rest.
                card->ReduceScale(0.5f);
                rest = rest && card->IsSameScale();
            }
        if (rest) {
            CardEffect();
            CardFinishSound();
            isAniCardScale = false;
            isAniCardLabel = true;
            // Restarts the clock for the first label's half second.
            aniStartTime = time;
        }
    } else if (isAniCardLabel) {
        if (time - aniStartTime >= 0.5f) AniLabelIcon();
    } else if (isAniScore) {
        if (time - aniStartTime >= 1.0f) {
            isAniScore = false;
            isStartAni = false;
            aniStartTime = 0;
            ++aniSkip;
            // After cards 0 and 1 the opening wait runs again for the next card; after card 2
            // aniSkip is 3 and the screen waits for a click.
            if (aniSkip <= 2) {
                isWaitingToStartAni = true;
                startWaitingToStartAniTime = time;
            } else {
                isCanClick = true;
            }
        }
    }
}

void OrviUiChapterAnimation::PageBtnClick() {
    if (isCanClick) AniSkip();
}

// Starts the stage that aniSkip names. Run calls it for the cards and PageBtnClick for the later
// stages; it does not advance aniSkip itself.
void OrviUiChapterAnimation::AniSkip() {
    if (aniSkip <= 2) {
        if (OrviUiCard* card = Card(aniSkip)) {
            // The card appears at double size, and Run then shrinks it until it is at rest.
            if (plat::RectTransform* rt = P::Rect(card)) rt->SetLocalScale(plat::Vec3{2, 2, 2});
            P::Show(card, true);
        }
        isStartAni = true;
        isCanClick = false;
        isAniCardScale = true;
        isAniCardLabel = isAniScore = false;
    } else if (aniSkip == 3) {
        // Blocks clicks during the slide, so a second one cannot start it again;
        // AniHeroineImgComplete allows them once more.
        isCanClick = false;
        for (auto& card : cardList) P::Show(card.get(), false);
        for (auto& text : scoreTextList) P::Show(text.get(), false);
        if (heroineImg) {
            P::Show(heroineImg.get(), true);
            heroineTween_.Kill();
            heroineTween_ = plat::Tween::MoveLocalX(P::Rect(heroineImg.get()), 0, 0.3f).OnEnd(SelfRef(), [this] {
                AniHeroineImgComplete();
            });
        } else {
            // Without a picture there is no tween to wait for, so the stage finishes at once.
            AniHeroineImgComplete();
        }
    } else if (aniSkip == 4 && finishData) {
        if (OrviUiEffect* effects = Effects()) effects->ClearChapterAni();
        OrviUiChapter* screen = P::Chapter();
        // Copies: Close below clears what the panel is given.
        QuonGamePexoDLL::PlayerInstanceResult result = *finishData;
        std::vector<QuonGamePexoDLL::ItemInfo> rewards = equipData;
        if (screen && screen->finish) {
            screen->finish->Open();
            screen->finish->SetData(result.id, result.star, result.finishvalue, result.playerCharacterResult, rewards);
        }
        if (OrviUi* ui = OrviUiLinks::Ui()) ui->GuideCheckGuide();
        Close();
    }
}

// Puts a glow, and for qualities 1 and 2 also a badge, beside the card under the same parent.
// Quality 1 uses the S templates, 2 the A ones and 3 the B glow; any other value gets the C glow
// and no badge.
void OrviUiChapterAnimation::CardEffect() {
    OrviUiCard* card = Card(aniSkip);
    plat::RectTransform* rt = P::Rect(card);
    if (!card || !rt || !card->object()->parent()) return;
    int quality = card->GetQuality();
    // The scale is read from the first card and used for the badge offset of whichever card is
    // playing.
    plat::RectTransform* first = P::Rect(Card(0));
    float scale = first ? first->localScale().x : 1;
    float w = card->GetWidth() * scale;
    float h = card->GetHeight() * (first ? first->localScale().y : 1);
    float effectScale = quality == 1 ? 1.15f : 1.1f;
    plat::TemplatePtr glow = quality == 1   ? cardEffectS
                             : quality == 2 ? cardEffectA
                             : quality == 3 ? cardEffectB
                                            : cardEffectC;
    plat::TemplatePtr badge = quality == 1 ? cardEffectQualityS : quality == 2 ? cardEffectQualityA : nullptr;
    plat::Object* parent = card->object()->parent();
    plat::Vec3 pos = rt->localPosition();
    OrviUiEffect* effects = Effects();
    std::string error;
    if (glow)
        if (plat::Object* obj = glow->Instantiate(parent, {pos.x, pos.y, -100}, OrviUiLinks::Assets(), &error)) {
            if (plat::RectTransform* g = plat::RectTransform::Of(obj)) g->SetLocalScale(effectScale);
            // Moves each descendant to z -100 and keeps its x and y; the glow's root is skipped
            // because it was created at that depth.
            obj->Walk(
                [obj](plat::Object& o) {
                    if (&o != obj)
                        if (plat::RectTransform* r = plat::RectTransform::Of(&o)) {
                            plat::Vec3 p = r->localPosition();
                            r->SetLocalPosition(p.x, p.y, -100);
                        }
                    return true;
                },
                false);
            // Below the card.
            obj->SetSiblingIndex(static_cast<size_t>(std::max(0, card->object()->SiblingIndex())));
            if (effects) effects->AddChapterAni(obj, 3000, false);
        }
    if (badge)
        if (plat::Object* obj = badge->Instantiate(parent, {pos.x - (w * 0.5f - 9), pos.y + (h * 0.5f - 15), -10},
                                                   OrviUiLinks::Assets(), &error)) {
            if (plat::RectTransform* b = plat::RectTransform::Of(obj)) b->SetLocalScale(effectScale);
            if (effects) effects->AddChapterAni(obj, 3, false);
        }
}

void OrviUiChapterAnimation::CardFinishSound() {
    OrviUiCard* card = Card(aniSkip);
    Orvi* orvi = Orvi::Current();
    if (card && orvi && orvi->sound) orvi->sound->PlayCharacterChapterFinishSound(card->GetID());
}

// Asks the card for one label per call. While the card answers true the phase stays the same and
// the clock restarts, so Run asks again half a second later; on false, or without a card, the
// score follows.
void OrviUiChapterAnimation::AniLabelIcon() {
    OrviUiCard* card = Card(aniSkip);
    // Set before either outcome, as the score phase also counts its 1 s from here.
    aniStartTime = now_;
    if (card && card->AniLabelIcon()) return;
    isAniCardLabel = false;
    isAniScore = true;
    AniScoreText();
}

void OrviUiChapterAnimation::AniScoreText() {
    OrviUiCard* card = Card(aniSkip);
    plat::Text* text =
        aniSkip >= 0 && static_cast<size_t>(aniSkip) < scoreTextList.size() ? scoreTextList[aniSkip].get() : nullptr;
    if (text) {
        // Without a card, 4 picks the fallback colour.
        ShowCardScore(text, card ? card->GetQuality() : 4);
        P::Show(text, true);
    }
    if (static_cast<size_t>(aniSkip) < scoreBarProgressList.size()) TweenBar(scoreBarProgressList[aniSkip], 0.5f);
}

// Takes a fraction of the full width recorded by Init, not of the present width: 0.8 of a 405 wide
// bar tweens to 324.
void OrviUiChapterAnimation::TweenBar(float fraction, float seconds) {
    plat::RectTransform* bar = P::Rect(scoreBar.get());
    if (!bar) return;
    // Stops the earlier tween so that two do not pull at the width together.
    barTween_.Kill();
    barTween_ = plat::Tween::ResizeWidth(bar, scoreBarWidth * fraction, seconds);
}

// Colours the text by quality, and leaves its colour alone if the code cannot be parsed.
void OrviUiChapterAnimation::ShowCardScore(plat::Text* text, int quality) {
    if (!text) return;
    const char* code = quality == 1 ? "fff9b6" : quality == 2 ? "dddaff" : quality == 3 ? "ffc7e5" : "ffffff";
    if (auto color = Hux_UtilString::StringToColor(code)) text->SetColor(*color);
}

// Ends stage 3, either from the tween or directly, and arms the click that opens the finish panel.
void OrviUiChapterAnimation::AniHeroineImgComplete() {
    aniSkip = 4;
    isCanClick = true;
    P::Show(heroineScoreObj.get(), true);
    // Fractions puts the final value after the cards' values, so it sits at index 3 when the
    // result has three characters.
    if (scoreBarProgressList.size() > 3) TweenBar(scoreBarProgressList[3], 0.5f);
}

plat::TexturePtr OrviUiChapterAnimation::GetHeroineScoreSprite(const std::string& name) const {
    return OrviUiIcons::FindSprite(heroineScoreSpriteList, name);
}
