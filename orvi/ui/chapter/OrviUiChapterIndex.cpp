/*
 * Drives the page where a player picks a chapter and sees its map. Init builds the buttons from
 * the config, Open resets the page and selects the first button, and SelectChapter then feeds the
 * map, title picture and heart count. The map holds the current chapter number, and the heart
 * count reads it back from there.
 */
#include "orvi/ui/chapter/OrviUiChapterIndex.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviDataChapter.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/chapter/OrviUiChapterBtn.h"
#include "orvi/ui/chapter/OrviUiChapterMap.h"
#include "orvi/ui/chapter/OrviUiChapterParts.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"

using P = OrviUiChapterParts;

void OrviUiChapterIndex::Init() {
    backBtn->onClick.Set(SelfRef(), [this] { BackBtnClick(); });
    myInfo->Init();
    using Kind = OrviUiMyInfo::MyInfoItemType;
    myInfo->SetData(Kind::POWER, Kind::MONEY, Kind::DIAMOND);
    map->Init();
    // The starting positions must be saved before Clear runs at the end of Init, because Clear
    // moves both contents back to them.
    if (plat::RectTransform* c = btnScroll->Content()) btnScrollPos = c->localPosition();
    // The width is read before CreateBtnList, which uses it to size the content.
    if (plat::RectTransform* v = btnScroll->View()) {
        btnScrollWidth = v->width();
        btnScrollHeight = v->height();
    }
    if (plat::RectTransform* c = mapScroll->Content()) mapScrollPos = c->localPosition();
    if (plat::RectTransform* v = mapScroll->View()) {
        mapScrollWidth = v->width();
        mapScrollHeight = v->height();
    }
    CreateBtnList();
    Clear();
}

void OrviUiChapterIndex::CreateBtnList() {
    const ConfigOrvi* config = P::Config();
    auto rows = config ? config->GetChapterMainList() : std::nullopt;
    if (!rows || rows->empty() || !chapterBtn || !btnScroll) return;
    plat::RectTransform* content = btnScroll->Content();
    if (!content) return;
    float y = 0;
    float total = 0;
    // Buttons stack downwards with a gap of 5: with heights of 100 they sit at y 0, -105 and -210,
    // and three of them make a total of 315. A row whose button can't be made takes no space.
    for (const auto* row : *rows) {
        std::string error;
        plat::Object* obj = chapterBtn->Instantiate(content->object(), {0, y, 0}, OrviUiLinks::Assets(), &error);
        OrviUiChapterBtn* btn = obj ? obj->GetComponent<OrviUiChapterBtn>() : nullptr;
        if (!btn) {
            if (obj) obj->Destroy();
            continue;
        }
        btn->Init();
        btn->SetData(row->chapter);
        chapterBtnList.push_back(plat::RefOf(btn));
        y -= btn->GetHeight() + 5;
        total += btn->GetHeight() + 5;
    }
    // The content only grows here; a short list keeps the size it already has.
    if (total > content->height()) content->SetSize(btnScrollWidth, total);
}

void OrviUiChapterIndex::Clear() {
    if (btnScroll)
        if (plat::RectTransform* c = btnScroll->Content()) c->SetLocalPosition(btnScrollPos);
    if (plat::RectTransform* c = mapScroll->Content()) c->SetLocalPosition(mapScrollPos);
    P::Show(mapScroll.get(), false);
    P::Show(titleImg.get(), false);
    heartText->SetText("0/0");
}

void OrviUiChapterIndex::Open() {
    Clear();
    object()->SetActive(true);
    UpdateUi();
    // Clear hid the map and title, and selecting the first chapter brings them back. With no
    // buttons they stay hidden.
    if (!chapterBtnList.empty()) SelectChapter(chapterBtnList.front().get());
}

void OrviUiChapterIndex::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiChapterIndex::UpdateUi() {
    UpdateRoleInfo();
    map->UpdateUi();
    for (auto& btn : chapterBtnList)
        if (btn) btn->UpdateUi();
    UpdateHeartText();
}

void OrviUiChapterIndex::UpdateRoleInfo() { myInfo->UpdateUi(); }

void OrviUiChapterIndex::SelectChapter(OrviUiChapterBtn* btn) {
    if (!btn) return;
    P::Show(mapScroll.get(), true);
    if (plat::RectTransform* c = mapScroll->Content()) c->SetLocalPosition(mapScrollPos);
    // The map takes the new chapter before UpdateHeartText runs, which would otherwise count the
    // previous one.
    map->SetData(btn->GetChapter());
    const ConfigOrvi* config = P::Config();
    const auto* row = config ? config->GetChapterMain(btn->GetChapter()) : nullptr;
    if (row) titleImg->SetTexture(P::IconResource(row->chaptertitleicon));
    P::Show(titleImg.get(), row != nullptr);
    UpdateHeartText();
}

void OrviUiChapterIndex::UpdateHeartText() {
    if (!heartText) return;
    int chapter = map ? map->GetChapter() : 0;
    OrviDataChapter* data = P::ChapterData();
    int earned = data ? data->GetStar(chapter) : 0;
    const ConfigOrvi* config = P::Config();
    const auto* row = config ? config->GetChapterMain(chapter) : nullptr;
    // Three hearts per node: eight nodes give 24. The 30 stands only when the chapter has no
    // config row, and a row without a node list gives 0.
    int possible = 30;
    if (row) possible = 3 * static_cast<int>(row->nodeList ? row->nodeList->size() : 0);
    heartText->SetText(std::to_string(earned) + "/" + std::to_string(possible));
}

void OrviUiChapterIndex::BackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (OrviUi* ui = OrviUiLinks::Ui()) {
        ui->OpenUi(OrviUi::UI_PAGE::INDEX);
        ui->CloseUi(OrviUi::UI_PAGE::CHAPTER);
    }
}
