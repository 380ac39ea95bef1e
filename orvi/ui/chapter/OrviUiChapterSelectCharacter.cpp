/*
 * Builds a scrolling grid of character items afresh on each Open() and destroys them on Close().
 * It holds no selection itself: a click is passed to the selection page, which changes the cast
 * and then calls UpdateUi() here so the markers follow. Init() has to run first, because it
 * records the scroll position and view size that Clear() restores and CreateList() lays out with.
 */
#include "orvi/ui/chapter/OrviUiChapterSelectCharacter.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviDataCharacter.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/chapter/OrviUiChapter.h"
#include "orvi/ui/chapter/OrviUiChapterParts.h"
#include "orvi/ui/chapter/OrviUiChapterSelect.h"
#include "orvi/ui/chapter/OrviUiChapterSelectItem.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"

using P = OrviUiChapterParts;

void OrviUiChapterSelectCharacter::Init() {
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    // These measures are read before the Close() below, whose Clear() writes them back to the
    // content.
    if (plat::RectTransform* c = characterScroll->Content()) scrollPos = c->localPosition();
    if (plat::RectTransform* v = characterScroll->View()) {
        scrollWidth = v->width();
        scrollHeight = v->height();
    }
    Close();
}

void OrviUiChapterSelectCharacter::Open() {
    Clear();
    object()->SetActive(true);
    CreateList();
}

void OrviUiChapterSelectCharacter::Close() {
    Clear();
    object()->SetActive(false);
}

// Puts the content back to its starting place and view size, so that a longer earlier list leaves
// no extra scroll length, then destroys the items this grid made.
void OrviUiChapterSelectCharacter::Clear() {
    if (characterScroll)
        if (plat::RectTransform* c = characterScroll->Content()) {
            c->SetLocalPosition(scrollPos);
            c->SetSize(scrollWidth, scrollHeight);
        }
    for (auto& item : selectItemList)
        if (item) item->object()->Destroy();
    selectItemList.clear();
}

void OrviUiChapterSelectCharacter::CreateList() {
    const ConfigOrvi* config = P::Config();
    auto rows = config ? config->GetCharacterList() : std::nullopt;
    plat::RectTransform* content = characterScroll ? characterScroll->Content() : nullptr;
    if (!rows || rows->empty() || !selectItem || !content) return;
    // The template's own size, read from a throw-away copy.
    float w = 0, h = 0;
    {
        std::string error;
        plat::Object* probe = selectItem->Instantiate(content->object(), {0, 0, 0}, OrviUiLinks::Assets(), &error);
        if (!probe) return;
        if (auto* item = probe->GetComponent<OrviUiChapterSelectItem>()) {
            w = item->GetWidth();
            h = item->GetHeight();
        }
        probe->Destroy();
    }
    const auto* base = config->GetBase();
    int heroineID = base ? base->heroineID : 0;
    OrviDataCharacter* owned = P::CharacterData();
    int n = 0;
    float total = 0;
    for (const auto* row : *rows) {
        if (row->id == heroineID) continue;
        const OrviDataCharacterItem* item = owned ? owned->GetCharacter(row->id) : nullptr;
        if (!item || item->isUnlock != 1) continue;
        int column = n % 4;
        int line = n / 4;
        float x = P::GridX(scrollWidth, w, column);
        float y = -20 - static_cast<float>(line) * (h + 20);
        std::string error;
        plat::Object* obj = selectItem->Instantiate(content->object(), {x, y, 0}, OrviUiLinks::Assets(), &error);
        OrviUiChapterSelectItem* made = obj ? obj->GetComponent<OrviUiChapterSelectItem>() : nullptr;
        if (!made) {
            if (obj) obj->Destroy();
            continue;
        }
        // The order matters: Init() ends with the item closed, Open() shows it but clears its ID,
        // and SetData() then fills it and sets its marker from the cast.
        made->Init();
        made->Open();
        made->selectBtnClickFun.Set(SelfRef(), [this](OrviUiChapterSelectItem* it) { SelectItemClick(it); });
        made->SetData(row->id, true);
        selectItemList.push_back(plat::RefOf(made));
        // Added once per line, at its first item, so a part-filled line counts in full: five items
        // with h = 300 give 640.
        if (column == 0) total += h + 20;
        ++n;
    }
    // The content only grows here; a short list keeps the view size set by Clear().
    if (total > content->height()) content->SetSize(scrollWidth, total);
}

void OrviUiChapterSelectCharacter::UpdateUi() {
    for (auto& item : selectItemList)
        if (item) item->UpdateUi();
}

void OrviUiChapterSelectCharacter::SelectItemClick(OrviUiChapterSelectItem* item) {
    OrviUiChapter* screen = P::Chapter();
    if (item && screen && screen->selectPage) screen->selectPage->SelectCharacter(item->GetCharacterID(), true);
}

// While a guide runs, the grid refuses to close until the cast is full. Otherwise the page is
// shown again with SetActive(), since its Open() would drop the cast just chosen. The guide check
// comes last, when the page is back and the grid is gone.
void OrviUiChapterSelectCharacter::CloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviUi* ui = OrviUiLinks::Ui();
    OrviUiChapter* screen = P::Chapter();
    OrviUiChapterSelect* select = screen ? screen->selectPage.get() : nullptr;
    bool guide = ui && ui->GuideIsGuideNow();
    if (guide && select &&
        static_cast<int>(select->GetSelectCharacterIDList().size()) < OrviUiChapterSelect::SELECT_CHARACTER_MAX) {
        ui->TipOpen1("出演人數不足，請選滿三人");
        return;
    }
    if (select) select->object()->SetActive(true);
    Close();
    if (guide && ui) ui->GuideCheckGuide();
}
