/*
 * Turns one reward record into the look of a result cell. SetData first copies the numbers, then
 * settles the name and piece badge from the equipment row, then the portrait and frame from the
 * character, and last lets broken pieces or gold cover what was set before. It relies on Open
 * having cleared the cell, since some widgets are left alone when a config row is missing.
 */
#include "orvi/ui/draw/OrviUiLuckDrawGirlTenPageItem.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviDataEquipDef.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/draw/OrviUiLuckDraw.h"

namespace {

void SetShown(plat::Component* c, bool shown) {
    if (c) c->object()->SetActive(shown);
}

void ShowSprite(plat::Image* img, const plat::TexturePtr& sprite) {
    if (!img) return;
    // The sprite goes in before SetNativeSize, because the native size is that of the picture now
    // held.
    img->SetSprite(sprite);
    img->SetNativeSize();
    img->object()->SetActive(true);
}

}  // namespace

void OrviUiLuckDrawGirlTenPageItem::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiLuckDrawGirlTenPageItem::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiLuckDrawGirlTenPageItem::Clear() {
    if (icon) icon->SetTexture(nullptr);
    SetShown(icon.get(), false);
    SetShown(frameImg.get(), false);
    SetShown(pieceIcon.get(), false);
    SetShown(otherIcon.get(), false);
    SetShown(otherText.get(), false);
    for (plat::Text* text : {nameText.get(), pieceText.get(), otherText.get()})
        if (text) text->SetText("");
    equipID = equipCount = pieceID = pieceCount = money = girlID = 0;
}

void OrviUiLuckDrawGirlTenPageItem::SetData(const QuonGamePexoDLL::RewardItem& item) {
    equipID = item.itemid;
    equipCount = item.itemcount;
    pieceID = item.breakid;
    pieceCount = item.breakcount;
    money = item.gold;
    girlID = 0;
    const ConfigOrvi* config = OrviUiLinks::Config();
    const OrviUiLuckDraw* draw = OrviUiLuckDraw::Of(object());
    if (const auto* row = config ? config->GetEquip(equipID) : nullptr) {
        // For a card and for a piece, typevalue is the character's id; other types leave girlID at
        // 0, which hides the portrait below.
        if (row->type == OrviDataEquipDef::TYPE_CARD || row->type == OrviDataEquipDef::TYPE_PIECE)
            girlID = row->typevalue;
        const bool isPiece = row->type == OrviDataEquipDef::TYPE_PIECE;
        SetShown(pieceIcon.get(), isPiece);
        SetShown(pieceText.get(), isPiece);
        pieceText->SetText(isPiece ? std::to_string(equipCount) : std::string());
        if (nameText) nameText->SetText(row->name);
    }
    if (girlID != 0) {
        SetShown(icon.get(), true);
        if (const auto* character = config ? config->GetCharacter(girlID) : nullptr) {
            if (icon) {
                icon->SetTexture(OrviUiLuckDraw::IconTexture(character->icon));
                icon->SetNativeSize();
            }
            plat::TexturePtr frame = draw ? draw->FrameOf(character->quality) : nullptr;
            if (frame && frameImg) {
                frameImg->SetSprite(frame);
                frameImg->object()->SetActive(true);
            } else {
                // Any other quality keeps the badge's picture.
                SetShown(frameImg.get(), false);
            }
            // Only the badge's picture depends on quality. Whether it is visible was settled above
            // by the piece type, so a full card gets the sprite but keeps it hidden.
            if (plat::TexturePtr badge = draw ? draw->PieceIconOf(character->quality) : nullptr; badge && pieceIcon)
                pieceIcon->SetSprite(badge);
        }
    } else {
        SetShown(icon.get(), false);
    }
    // Broken pieces win over gold: with breakid 12, breakcount 5 and gold 100 the cell shows the 5
    // pieces and no gold. The piece's name replaces the card's name if its row is found.
    if (pieceID != 0 && pieceCount > 0) {
        otherText->SetText(OrviUiLuckDraw::Times(pieceCount));
        otherText->object()->SetActive(true);
        ShowSprite(otherIcon.get(), draw ? draw->pieceIconSprite : nullptr);
        SetShown(frameImg.get(), false);
        SetShown(icon.get(), false);
        if (const auto* piece = config ? config->GetEquip(pieceID) : nullptr; piece && nameText)
            nameText->SetText(piece->name);
    } else if (money > 0) {
        otherText->SetText(OrviUiLuckDraw::Times(money));
        otherText->object()->SetActive(true);
        ShowSprite(otherIcon.get(), draw ? draw->moneyIconSprite : nullptr);
        // Gold has no equipment look, so the badge and its count are hidden too, along with the
        // portrait and frame.
        SetShown(frameImg.get(), false);
        SetShown(icon.get(), false);
        SetShown(pieceIcon.get(), false);
        SetShown(pieceText.get(), false);
        if (nameText) nameText->SetText("金币");
    } else {
        SetShown(otherText.get(), false);
        SetShown(otherIcon.get(), false);
    }
}
