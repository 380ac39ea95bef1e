/*
 * Shows the result of a finished level and offers two ways out. Open wipes the last result and
 * activates the panel; SetData must follow it, since Open's Clear would empty the hearts, cells
 * and score row and stop the sound that SetData starts. Both buttons close this panel, but one
 * closes the select page as well and the other calls Again on it.
 */
#include "orvi/ui/chapter/OrviUiChapterFinish.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviResources.h"
#include "orvi/ui/OrviUiIcons.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/chapter/OrviUiChapter.h"
#include "orvi/ui/chapter/OrviUiChapterFinishCharacterIcon.h"
#include "orvi/ui/chapter/OrviUiChapterParts.h"
#include "orvi/ui/chapter/OrviUiChapterSelect.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/SoundMgr.h"

using P = OrviUiChapterParts;

void OrviUiChapterFinish::Init() {
    prizeTitleText->SetText("獎勵");
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    againBtn->onClick.Set(SelfRef(), [this] { AgainBtnClick(); });
    // SetData lays the score images out in local coordinates under this object, so turning it
    // tilts the whole row at once.
    if (scoreObj)
        if (plat::RectTransform* rt = plat::RectTransform::Of(scoreObj.get()))
            rt->SetLocalEulerAngles(plat::Vec3{0, 0, 15});
    for (auto& icon : characterIconList)
        if (icon) icon->Close();
    Close();
}

void OrviUiChapterFinish::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiChapterFinish::Close() {
    Clear();
    object()->SetActive(false);
}

// Runs on both Open and Close, so closing the panel also cuts off the win or lose sound. The score
// images are instantiated per result, hence destroyed here, while the hearts and cells are reused.
void OrviUiChapterFinish::Clear() {
    for (auto& heart : heartImgList)
        if (heart) heart->SetSprite(heartNormalSprite);
    for (auto& icon : characterIconList)
        if (icon) icon->Close();
    for (auto& cell : equipItemList) P::Show(cell.get(), false);
    for (auto& text : equipItemTextList)
        if (text) text->SetText("");
    P::DestroyAll(scoreImgList);
    if (Kelvaro::sound) Kelvaro::sound->StopSound();
}

void OrviUiChapterFinish::SetData(int nodeID, int star, int score,
                                  const std::vector<QuonGamePexoDLL::PlayerCharacterResult>& characters,
                                  const std::vector<QuonGamePexoDLL::ItemInfo>& rewards) {
    // With star 2 and three hearts, indexes 0 and 1 get the earned sprite and index 2 the normal
    // one.
    for (size_t i = 0; i < heartImgList.size(); ++i)
        if (heartImgList[i])
            heartImgList[i]->SetSprite(static_cast<int>(i) < star ? heartGetSprite : heartNormalSprite);
    const ConfigOrvi* config = P::Config();
    const auto* row = config ? config->GetChapter(nodeID) : nullptr;
    // A node without a config row yields 0, and the character icons then read "exp+0".
    int exp = row ? row->exp : 0;
    for (size_t i = 0; i < characters.size() && i < characterIconList.size(); ++i)
        if (OrviUiChapterFinishCharacterIcon* icon = characterIconList[i].get()) {
            icon->Open();
            icon->SetData(characters[i].persionid, exp);
        }
    Orvi* orvi = Orvi::Current();
    OrviResources* res = orvi ? orvi->resources.get() : nullptr;
    if (res && res->img && scoreObj) {
        std::vector<plat::TexturePtr> sprites;
        for (const std::string& piece : P::ScorePieces(score)) sprites.push_back(GetScoreSprite(piece));
        // The assignment drops the old references without destroying their images, so Clear must
        // have emptied the list before.
        scoreImgList = P::MakeImageRow(scoreObj.get(), sprites, 0);
    }
    for (size_t i = 0; i < rewards.size() && i < equipItemList.size(); ++i) {
        if (plat::RawImage* cell = equipItemList[i].get()) {
            const auto* item = config ? config->GetEquip(rewards[i].itemid) : nullptr;
            // An unknown item still takes its cell, with no texture but with its count in the
            // matching text.
            cell->SetTexture(item ? P::IconResource(item->icon) : nullptr);
            P::Show(cell, true);
        }
        if (i < equipItemTextList.size() && equipItemTextList[i]) {
            equipItemTextList[i]->SetText(std::string("x").append(std::to_string(rewards[i].itemcount)));
            P::Show(equipItemTextList[i].get(), true);
        }
    }
    // Zero stars or fewer count as a loss; one star is already a win.
    if (Kelvaro::sound && res) Kelvaro::sound->PlaySound(star <= 0 ? res->chapterLoseSound : res->chapterWinSound);
}

plat::TexturePtr OrviUiChapterFinish::GetScoreSprite(const std::string& name) const {
    return OrviUiIcons::FindSprite(scoreSpriteList, name);
}

void OrviUiChapterFinish::CloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviUiChapter* screen = P::Chapter();
    if (screen && screen->selectPage) screen->selectPage->Close();
    Close();
}

void OrviUiChapterFinish::AgainBtnClick() {
    OrviUiLinks::PlayBtnSound();
    Close();
    OrviUiChapter* screen = P::Chapter();
    if (screen && screen->selectPage) screen->selectPage->Again();
}
