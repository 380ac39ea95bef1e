/*
 * Fills one row of the favour ranking and handles giving likes from it. The row keeps its place in
 * rank; a refresh clears the row, looks up the current or last period's entry for that place and
 * hands it to UpdateUi. SetRank and SetIsLastItem must therefore come before a refresh. The
 * buttons work on useEquipCount, a local choice that reaches the command layer only when the
 * favour button is pressed.
 */
#include "orvi/ui/rank/OrviUiRankItem.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiTip.h"
#include "orvi/ui/rank/OrviUiRank.h"
#include "platform/ui/RectTransform.h"

namespace {

void SetShown(plat::Component* c, bool shown) {
    if (c) c->object()->SetActive(shown);
}

void SetText(plat::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// Computed afresh on each call, so the result follows changes in the role and bag data. A missing
// part counts as zero: 2 free likes and 3 items give 5, and without config or bag just the 2.
int OrviUiRankItem::FavorTotal() {
    OrviData* data = OrviUiLinks::Data();
    const ConfigOrvi* config = OrviUiLinks::Config();
    if (!data) return 0;
    int total = data->role ? data->role->rankFavorFree : 0;
    const auto* base = config ? config->GetBase() : nullptr;
    if (base && data->bag) total += data->bag->GetItemCount(base->rankFavorItemID);
    return total;
}

void OrviUiRankItem::Init() {
    auto self = plat::RefOf(this);
    favorBtn->onClick.Set(self, [this] { FavorBtnClick(); });
    addBtn->onClick.Set(self, [this] { AddBtnClick(); });
    reduceBtn->onClick.Set(self, [this] { ReduceBtnClick(); });
    if (auto* rect = plat::RectTransform::Of(object())) itemHeight = rect->height();
    Clear();
}

// Places 1 to 3 show a medal and no number; place 4 shows "4" and no medal. The choice between
// icon and text depends on the place alone, not on whether a medal sprite is set.
void OrviUiRankItem::SetRank(int place) {
    rank = place;
    plat::TexturePtr medal = place == 1   ? firstRankSprite
                             : place == 2 ? secondRankSprite
                             : place == 3 ? thirdRankSprite
                                          : nullptr;
    const bool isMedal = place >= 1 && place <= 3;
    rankIcon->SetSprite(medal);
    if (medal) rankIcon->SetNativeSize();
    SetShown(rankIcon.get(), isMedal);
    SetShown(rankText.get(), !isMedal);
    SetText(rankText.get(), isMedal ? std::string() : std::to_string(place));
}

// Leaves rank and isLastItem alone, since the refresh methods clear first and then look up their
// entry by rank. An amount chosen but not yet sent is lost here.
void OrviUiRankItem::Clear() {
    SetShown(bgImg.get(), false);
    for (plat::Text* text :
         {totalPoineText.get(), characterNameText.get(), topNameText.get(), topPointText.get(), myPointText.get()})
        SetText(text, "");
    SetShown(characterIcon.get(), false);
    characterID = 0;
    useEquipCount = 0;
    SetText(equipText.get(), "0");
}

void OrviUiRankItem::UpdateUi(const OrviDataRankItem* entry) {
    // Odd places get the background, which stripes the list. It is set before the null check, so a
    // place without an entry keeps its stripe.
    SetShown(bgImg.get(), rank % 2 == 1);
    // Nothing in this class shows these objects again, so a row marked this way stays without
    // them.
    if (isLastItem)
        for (auto& obj : favorObjList)
            if (obj) obj->SetActive(false);
    if (!entry) return;
    characterID = entry->characterID;
    const ConfigOrvi* config = OrviUiLinks::Config();
    // When the character has no config row, the icon stays hidden and the name blank as Clear left
    // them, while the points below are still written.
    if (const auto* character = config ? config->GetCharacter(characterID) : nullptr) {
        characterIcon->SetTexture(OrviUiRank::IconTexture(character->icon));
        characterIcon->object()->SetActive(true);
        SetText(characterNameText.get(), character->name);
    }
    SetText(totalPoineText.get(), std::to_string(entry->totalPoint));
    SetText(topNameText.get(), entry->topName);
    SetText(topPointText.get(), std::to_string(entry->topPoint));
    SetText(myPointText.get(), std::to_string(entry->myPoint));
}

void OrviUiRankItem::UpdateCurrentUi() {
    Clear();
    OrviData* data = OrviUiLinks::Data();
    UpdateUi(data && data->rank ? data->rank->GetCurrentItem(rank) : nullptr);
}

void OrviUiRankItem::UpdateLastUi() {
    Clear();
    OrviData* data = OrviUiLinks::Data();
    UpdateUi(data && data->rank ? data->rank->GetLastItem(rank) : nullptr);
}

void OrviUiRankItem::AddBtnClick() {
    OrviUiLinks::PlayBtnSound();
    // Checks the amount after the press: with 3 likes in total, a count of 2 may go to 3, but at 3
    // the test 3 < 4 ends the call.
    if (FavorTotal() < useEquipCount + 1) return;
    useEquipCount += 1;
    SetText(equipText.get(), std::to_string(useEquipCount));
}

void OrviUiRankItem::ReduceBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (useEquipCount > 0) useEquipCount -= 1;
    SetText(equipText.get(), std::to_string(useEquipCount));
}

void OrviUiRankItem::FavorBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (useEquipCount > 0) {
        if (CommandOrvi* command = OrviUiLinks::Command()) command->RankListFavor(characterID, useEquipCount);
        // Starting again from zero keeps the next press from sending the same amount a second
        // time.
        useEquipCount = 0;
        SetText(equipText.get(), "0");
        return;
    }
    // Reached with no amount chosen. If likes are left the press does nothing more; the tip about
    // lacking likes opens only when the total is zero.
    if (FavorTotal() != 0) return;
    OrviUi* ui = OrviUiLinks::Ui();
    if (ui && ui->tip) ui->tip->OpenShopEquip("點贊失敗：點贊次數不夠", true, true);
}
