/*
 * Draws a chapter's numeral from sprites and forwards a press to the index. SetData stores the
 * number, rebuilds the numeral and refreshes the lock; UpdateUi alone is enough when only the
 * unlock state has changed.
 */
#include "orvi/ui/chapter/OrviUiChapterBtn.h"

#include "orvi/core/Orvi.h"
#include "orvi/core/OrviResources.h"
#include "orvi/data/OrviDataChapter.h"
#include "orvi/ui/OrviUiIcons.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/chapter/OrviUiChapter.h"
#include "orvi/ui/chapter/OrviUiChapterIndex.h"
#include "orvi/ui/chapter/OrviUiChapterParts.h"
#include "platform/ui/RectTransform.h"

using P = OrviUiChapterParts;

void OrviUiChapterBtn::Init() {
    btn->onClick.Set(SelfRef(), [this] { BtnClick(); });
    chapter = 0;
}

void OrviUiChapterBtn::SetData(int chapterNumber) {
    chapter = chapterNumber;
    CreateChapterImg();
    // The numeral's images were just created, so the lock moves after them in sibling order to
    // stay on top.
    lockImg->object()->SetAsLastSibling();
    UpdateUi();
}

void OrviUiChapterBtn::CreateChapterImg() {
    // Old images go first, even when the checks below then leave the button without a numeral.
    P::DestroyAll(chapterImgList);
    Orvi* orvi = Orvi::Current();
    OrviResources* res = orvi ? orvi->resources.get() : nullptr;
    if (chapter <= 0 || !res || !res->img) return;
    std::vector<plat::TexturePtr> sprites;
    for (const std::string& piece : P::NumeralPieces(chapter))
        sprites.push_back(OrviUiIcons::FindSprite(res->chapterNumSpriteList, piece));
    // The row is centred on the face: x from the face's centre, y half the
    // face's height down from its top edge.
    plat::Object* face = btnImg ? btnImg->object() : object();
    chapterImgList = P::MakeImageRow(face, sprites, 0);
}

void OrviUiChapterBtn::UpdateUi() {
    OrviDataChapter* data = P::ChapterData();
    // Missing chapter data counts as locked, the same as in BtnClick.
    P::Show(lockImg.get(), !(data && data->IsUnlockChapter(chapter)));
}

void OrviUiChapterBtn::BtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviDataChapter* data = P::ChapterData();
    // Asks the data again instead of reading the lock image; a locked chapter still gives the
    // click sound.
    if (!data || !data->IsUnlockChapter(chapter)) return;
    if (OrviUiChapter* screen = P::Chapter())
        if (screen->index) screen->index->SelectChapter(this);
}

float OrviUiChapterBtn::GetWidth() const {
    plat::RectTransform* rt = P::Rect(btnImg.get());
    return rt ? rt->width() : 0;
}

float OrviUiChapterBtn::GetHeight() const {
    plat::RectTransform* rt = P::Rect(btnImg.get());
    return rt ? rt->height() : 0;
}
