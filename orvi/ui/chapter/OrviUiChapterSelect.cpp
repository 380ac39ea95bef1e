/*
 * Keeps a cast of character IDs and the ID of the level it is for, and sends both to the command
 * object once the cast is full. The ID list is shared state: the cells here draw it, and the grid
 * items read it back for their markers, so a change to it is followed by a refresh of both. Open()
 * and Close() empty the cast and the node, so SetData() has to come after Open(). Trips to the
 * grid only switch the panel's active flag and so keep both.
 */
#include "orvi/ui/chapter/OrviUiChapterSelect.h"

#include <algorithm>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviSound.h"
#include "orvi/data/OrviDataCharacter.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiCard.h"
#include "orvi/ui/OrviUiErrorTip.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/chapter/OrviUiChapter.h"
#include "orvi/ui/chapter/OrviUiChapterParts.h"
#include "orvi/ui/chapter/OrviUiChapterSelectCharacter.h"
#include "orvi/ui/chapter/OrviUiChapterSelectItem.h"

using P = OrviUiChapterParts;

namespace {

void Tip(const std::string& text) {
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1(text);
}

// Makes the grid items read the cast again. Call it after the list has changed, since the items
// look up their own ID there; without a screen or a grid it does nothing.
void RefreshGrid() {
    OrviUiChapter* screen = P::Chapter();
    if (screen && screen->selectCharacter) screen->selectCharacter->UpdateUi();
}

}  // namespace

void OrviUiChapterSelect::Init() {
    titleText->SetText("演員屬性");
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    okBtn->onClick.Set(SelfRef(), [this] { OkBtnClick(); });
    quickBtn->onClick.Set(SelfRef(), [this] { QuickBtnClick(); });
    for (auto& add : addBtnList)
        if (add) add->onClick.Set(SelfRef(), [this] { AddBtnClick(); });
    for (auto& item : selectItemList) {
        if (!item) continue;
        item->Init();
        // Bound after item->Init(), which puts the item's own CardClick on the same slot. In a
        // cast cell the click has to reach this page and open the grid.
        if (item->card) item->card->clickFun.Set(SelfRef(), [this](OrviUiCard* card) { SelectItemClick(card); });
        item->Close();
    }
    Close();
}

void OrviUiChapterSelect::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiChapterSelect::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiChapterSelect::Hide() { object()->SetActive(false); }

// Zeroes the node as well as the cast, so after this OK has no level to send until SetData() names
// one.
void OrviUiChapterSelect::Clear() {
    for (auto& l : labelList) P::Show(l.get(), false);
    for (auto& item : selectItemList)
        if (item) item->Close();
    selectCharacterIDList.clear();
    nodeID = 0;
}

// Without a config or a row for the ID, FillLabels gets a null type list; the node ID is stored
// all the same.
void OrviUiChapterSelect::SetData(int id) {
    nodeID = id;
    const ConfigOrvi* config = P::Config();
    const auto* row = config ? config->GetChapter(id) : nullptr;
    P::FillLabels(labelList, row && row->labelTypeList ? &*row->labelTypeList : nullptr);
}

void OrviUiChapterSelect::UpdateUi() {
    for (size_t i = 0; i < selectItemList.size(); ++i) {
        OrviUiChapterSelectItem* item = selectItemList[i].get();
        if (!item) continue;
        if (i < selectCharacterIDList.size()) {
            // Open() clears the item, so it has to run before SetData() fills it. The false keeps
            // the in/out marker hidden in cast cells.
            item->Open();
            item->SetData(selectCharacterIDList[i], false);
        } else {
            item->Close();
        }
    }
    // An add button shows only over an empty cell.
    for (size_t i = 0; i < addBtnList.size(); ++i) P::Show(addBtnList[i].get(), i >= selectCharacterIDList.size());
}

// Toggles one character. An ID already in the cast is removed, even when the cast is full, and the
// later ones move up: removing 7 from 5, 7, 9 leaves 5, 9. A new ID goes to the end, or is refused
// with a tip at SELECT_CHARACTER_MAX. The voice plays only for an addition with isPlaySound set.
void OrviUiChapterSelect::SelectCharacter(int characterID, bool isPlaySound) {
    auto it = std::find(selectCharacterIDList.begin(), selectCharacterIDList.end(), characterID);
    if (it != selectCharacterIDList.end()) {
        selectCharacterIDList.erase(it);
        RefreshGrid();
        UpdateUi();
        return;
    }
    if (static_cast<int>(selectCharacterIDList.size()) >= SELECT_CHARACTER_MAX) {
        Tip("出演人数已满");
        return;
    }
    selectCharacterIDList.push_back(characterID);
    RefreshGrid();
    UpdateUi();
    if (isPlaySound)
        if (Orvi* orvi = Orvi::Current(); orvi && orvi->sound)
            orvi->sound->PlayCharacterChapterSelectSound(characterID);
}

void OrviUiChapterSelect::OpenGrid() {
    OrviUiLinks::PlayBtnSound();
    OrviUiChapter* screen = P::Chapter();
    if (screen && screen->selectCharacter) screen->selectCharacter->Open();
    // Hide() and not Close(), because Close() would empty the cast the grid is about to edit.
    Hide();
}

void OrviUiChapterSelect::AddBtnClick() { OpenGrid(); }

void OrviUiChapterSelect::SelectItemClick(OrviUiCard* card) {
    (void)card;
    OpenGrid();
}

// Sends only a cast of exactly SELECT_CHARACTER_MAX. The list and the node stay afterwards, which
// lets Again() send the same level once more.
void OrviUiChapterSelect::OkBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (static_cast<int>(selectCharacterIDList.size()) != SELECT_CHARACTER_MAX) {
        Tip("选择卡牌数量不足");
        return;
    }
    if (CommandOrvi* command = OrviUiLinks::Command()) command->ChapterFinish(nodeID, selectCharacterIDList);
}

// With at most three candidates it takes them all, ordered by quality number and not by level.
// With more, it goes through qualities 1 to 4 and takes the highest levels first within each. For
// ID 5 (quality 2, level 10), 7 (1, 3), 9 (1, 8) and 4 (3, 20) the result is 9, 7, 5. The stable
// sorts keep the candidate order among equals.
std::vector<int> OrviUiChapterSelect::QuickPick(std::vector<QuiclSelectCharacterData> candidates) {
    std::vector<int> picked;
    if (candidates.empty()) return picked;
    if (candidates.size() <= static_cast<size_t>(SELECT_CHARACTER_MAX)) {
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto& a, const auto& b) { return a.quality < b.quality; });
        for (const auto& c : candidates) picked.push_back(c.ID);
        return picked;
    }
    for (int quality = 1; quality <= 4 && static_cast<int>(picked.size()) < SELECT_CHARACTER_MAX; ++quality) {
        std::vector<QuiclSelectCharacterData> group;
        for (const auto& c : candidates)
            if (c.quality == quality) group.push_back(c);
        std::stable_sort(group.begin(), group.end(), [](const auto& a, const auto& b) { return a.level > b.level; });
        for (const auto& c : group) {
            if (static_cast<int>(picked.size()) >= SELECT_CHARACTER_MAX) break;
            picked.push_back(c.ID);
        }
    }
    return picked;
}

// Candidates are unlocked characters with a config row, without the heroine. The cast is replaced
// only when there is at least one candidate; on the earlier returns the old one stays.
void OrviUiChapterSelect::QuickBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviDataCharacter* owned = P::CharacterData();
    if (!owned || owned->GetCharacterList().empty()) return;
    const ConfigOrvi* config = P::Config();
    const auto* base = config ? config->GetBase() : nullptr;
    int heroineID = base ? base->heroineID : 0;
    std::vector<QuiclSelectCharacterData> candidates;
    for (const auto& item : owned->GetCharacterList()) {
        if (item.isUnlock != 1 || item.ID == heroineID) continue;
        const auto* row = config ? config->GetCharacter(item.ID) : nullptr;
        if (!row) continue;
        candidates.push_back({item.ID, row->quality, item.level});
    }
    if (candidates.empty()) {
        Tip("你的公司旗下还有没有艺人，先去招聘一些");
        return;
    }
    // SelectCharacter() toggles, so the old cast has to go first: a pick already in it would be
    // removed, and others could be refused as too many.
    selectCharacterIDList.clear();
    for (int id : QuickPick(std::move(candidates))) SelectCharacter(id, false);
    // Needed when the pick is empty, as then no SelectCharacter() call has redrawn the cleared
    // cast.
    RefreshGrid();
    UpdateUi();
}

void OrviUiChapterSelect::CloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    Close();
}

// Uses SetActive() directly because Open() would clear the cast and the node that OkBtnClick()
// sends.
void OrviUiChapterSelect::Again() {
    object()->SetActive(true);
    OkBtnClick();
}

void OrviUiChapterSelect::ChapterFinishFail(int result) {
    OrviUi* ui = OrviUiLinks::Ui();
    if (ui && ui->errorTip) ui->errorTip->ChapterFinishFail(result);
}
