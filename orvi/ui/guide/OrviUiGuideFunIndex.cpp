/*
 * Puts the home screen's bottom menu buttons on the overlay as tutorial targets. Each target picks
 * its button through MenuBtn and passes it to Clickable, and its click handler opens the matching
 * page from INDEX and then calls Next.
 */
#include "orvi/ui/guide/OrviUiGuideFunIndex.h"

#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/OrviUiIndexBottomMenu.h"
#include "orvi/ui/OrviUiLinks.h"
#include "shell/Kelvaro.h"
#include "shell/SoundMgr.h"

namespace {

using P = OrviUi::UI_PAGE;

// Walks from the UI root to the menu and gives null as soon as one link is missing.
OrviUiIndexBottomMenu* Menu() {
    OrviUi* ui = OrviUiLinks::Ui();
    OrviUiIndex* index = ui ? ui->index.get() : nullptr;
    return index ? index->bottomMenu.get() : nullptr;
}

// Lets a target name just its button: pick is called only when the menu exists, so the lambdas
// need no null check of their own.
template <class F>
plat::Object* MenuBtn(F pick) {
    OrviUiIndexBottomMenu* menu = Menu();
    return menu ? ObjectOf(pick(*menu)) : nullptr;
}

int N(P page) { return static_cast<int>(page); }

}  // namespace

bool OrviUiGuideFunIndex::RunTarget(const std::string& key, const Params& params) {
    if (key == "StroyLineBtn")
        StroyLineBtn(params);
    else if (key == "LuckDrawBtn")
        LuckDrawBtn(params);
    else if (key == "CompanyBtn")
        CompanyBtn(params);
    else if (key == "ChapterBtn")
        ChapterBtn(params);
    else
        return false;
    return true;
}

// The menu calls this button loveBtn; the page it opens is STROY_LINE.
void OrviUiGuideFunIndex::StroyLineBtn(const Params& params) {
    Clickable(MenuBtn([](auto& m) { return m.loveBtn; }), params, [this] { StroyLineBtnClick(); });
}

void OrviUiGuideFunIndex::LuckDrawBtn(const Params& params) {
    Clickable(MenuBtn([](auto& m) { return m.luckDrawBtn; }), params, [this] { LuckDrawBtnClick(); });
}

void OrviUiGuideFunIndex::CompanyBtn(const Params& params) {
    Clickable(MenuBtn([](auto& m) { return m.companyBtn; }), params, [this] { CompanyBtnClick(); });
}

// The menu's name for the chapter button is barrierBtn.
void OrviUiGuideFunIndex::ChapterBtn(const Params& params) {
    Clickable(MenuBtn([](auto& m) { return m.barrierBtn; }), params, [this] { ChapterBtnClick(); });
}

void OrviUiGuideFunIndex::StroyLineBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OpenPage(N(P::STROY_LINE), N(P::INDEX));
    Next();
}

void OrviUiGuideFunIndex::LuckDrawBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OpenPage(N(P::LUCKDRAW), N(P::INDEX));
    Next();
}

void OrviUiGuideFunIndex::CompanyBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OpenPage(N(P::COMPANY), N(P::INDEX));
    Next();
}

void OrviUiGuideFunIndex::ChapterBtnClick() {
    OrviUiLinks::PlayBtnSound();
    // The background music is stopped before the chapter page opens; the other three buttons leave
    // it playing.
    if (Kelvaro::sound) Kelvaro::sound->StopBgMusic();
    OpenPage(N(P::CHAPTER), N(P::INDEX));
    Next();
}
