/*
 * Shows one character's card and values, and reports clicks through selectBtnClickFun, which its
 * owner sets. The marker is not stored here: UpdateUi() looks the character up in the selection
 * page's cast each time. Open() and Close() both clear the item, so SetData() has to follow
 * Open().
 */
#include "orvi/ui/chapter/OrviUiChapterSelectItem.h"

#include <algorithm>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviDataCharacter.h"
#include "orvi/ui/OrviUiCard.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/chapter/OrviUiChapter.h"
#include "orvi/ui/chapter/OrviUiChapterParts.h"
#include "orvi/ui/chapter/OrviUiChapterSelect.h"
#include "platform/ui/RectTransform.h"

using P = OrviUiChapterParts;

namespace {

// The marker is the image on the button's own object; null without a button or such an image.
plat::Image* MarkerImage(const plat::Button* btn) { return btn ? btn->object()->GetComponent<plat::Image>() : nullptr; }

}  // namespace

void OrviUiChapterSelectItem::Init() {
    actingTitleText->SetText("才藝：");
    talentTitleText->SetText("演藝：");
    exertTitleText->SetText("臨場發揮：");
    selectBtn->onClick.Set(SelfRef(), [this] { SelectBtnClick(); });
    card->Init();
    // The card and the marker button lead to the same slot, so either toggles the character in the
    // grid. An owner that wants other card clicks has to bind the card after this Init().
    card->clickFun.Set(SelfRef(), [this](OrviUiCard* clicked) { CardClick(clicked); });
    Close();
}

// Needs both a config row and the player's own entry; if one is missing, the marker is hidden and
// the values are blanked. The values come from the row whose level equals the player's exactly.
// With no such row the texts keep what they held, which is blank right after Open().
void OrviUiChapterSelectItem::SetData(int id, bool showSelectBtn) {
    characterID = id;
    isShowSelectBtn = showSelectBtn;
    card->SetData(id, true, true, false, false, true, true);
    const ConfigOrvi* config = P::Config();
    const auto* row = config ? config->GetCharacter(id) : nullptr;
    OrviDataCharacter* owned = P::CharacterData();
    const OrviDataCharacterItem* item = owned ? owned->GetCharacter(id) : nullptr;
    if (row && item) {
        P::Show(selectBtn.get(), showSelectBtn);
        auto level = std::find_if(row->levelUplist.begin(), row->levelUplist.end(),
                                  [&](const auto& l) { return l.level == item->level; });
        if (level != row->levelUplist.end()) {
            actingText->SetText(std::to_string(level->acting));
            talentText->SetText(std::to_string(level->talent));
            exertText->SetText(std::to_string(level->exert));
        }
        UpdateUi();
    } else {
        P::Show(selectBtn.get(), false);
        for (auto* t : {actingText.get(), talentText.get(), exertText.get()})
            if (t) t->SetText("");
    }
}

// An item set up without a marker stops here, so a cast cell never shows one. Without a selection
// page the character counts as not chosen.
void OrviUiChapterSelectItem::UpdateUi() {
    if (!isShowSelectBtn) {
        P::Show(selectBtn.get(), false);
        return;
    }
    OrviUiChapter* screen = P::Chapter();
    bool chosen = false;
    if (screen && screen->selectPage) {
        const auto& list = screen->selectPage->GetSelectCharacterIDList();
        chosen = std::find(list.begin(), list.end(), characterID) != list.end();
    }
    if (plat::Image* img = MarkerImage(selectBtn.get())) img->SetSprite(chosen ? selectSprite : notSelectSprite);
    P::Show(selectBtn.get(), true);
}

void OrviUiChapterSelectItem::SelectBtnClick() {
    OrviUiLinks::PlayBtnSound();
    selectBtnClickFun(this);
}

void OrviUiChapterSelectItem::CardClick(OrviUiCard* clicked) {
    (void)clicked;
    selectBtnClickFun(this);
}

// Sets the marker flag back to true, so a cast cell has to pass false to SetData() again after
// every Open().
void OrviUiChapterSelectItem::Clear() {
    P::Show(selectBtn.get(), false);
    for (auto* t : {actingText.get(), talentText.get(), exertText.get()})
        if (t) t->SetText("");
    characterID = 0;
    isShowSelectBtn = true;
}

void OrviUiChapterSelectItem::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiChapterSelectItem::Close() {
    Clear();
    object()->SetActive(false);
}

// The card's size times its local scale, as the card sets the item's width: 200 at scale 0.5 gives
// 100. Without a card it is 0.
float OrviUiChapterSelectItem::GetWidth() const {
    plat::RectTransform* rt = P::Rect(card.get());
    return card ? card->GetWidth() * (rt ? rt->localScale().x : 1) : 0;
}

// The 152 is added after scaling and even without a card: a card 400 high at scale 0.5 gives 352.
// The grid uses this as its line height.
float OrviUiChapterSelectItem::GetHeight() const {
    plat::RectTransform* rt = P::Rect(card.get());
    return (card ? card->GetHeight() * (rt ? rt->localScale().y : 1) : 0) + 152;
}

// Sets the marker without looking at the cast, so the next UpdateUi() may change it back.
void OrviUiChapterSelectItem::Select() {
    if (!isShowSelectBtn) return P::Show(selectBtn.get(), false);
    if (plat::Image* img = MarkerImage(selectBtn.get())) img->SetSprite(selectSprite);
    P::Show(selectBtn.get(), true);
}

void OrviUiChapterSelectItem::Unselect() {
    if (!isShowSelectBtn) return P::Show(selectBtn.get(), false);
    if (plat::Image* img = MarkerImage(selectBtn.get())) img->SetSprite(notSelectSprite);
    P::Show(selectBtn.get(), true);
}
