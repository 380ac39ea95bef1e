/*
 * Wires the home's menu buttons and sends their clicks to the matching pages. Init sets captions
 * and handlers from two tables and starts with all markers off. Each click handler passes a small
 * function to OpenPage, which does the shared work around it: button sound, pausing the background
 * video and putting the live tip away. The love button's effect is separate and follows the
 * current story-line event.
 */
#include "suvex/ui/index/SuvexUiIndexMenu.h"

#include "shell/MyRawImgVideoPlayer.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/index/SuvexUiIndex.h"

void SuvexUiIndexMenu::Init() {
    LanguageSuvex language;
    struct Caption {
        // A reference to the member, so the loop can skip captions that are not linked.
        plat::Ref<plat::Text>& text;
        int index;
    };
    for (const Caption& c :
         {Caption{phoneBtnText, 3}, Caption{weiXinBtnText, 4}, Caption{memoryBtnText, 5}, Caption{shopBtnText, 6},
          Caption{wardrobeBtnText, 7}, Caption{bagBtnText, 8}, Caption{dailyBtnText, 9}})
        if (c.text) c.text->SetText(language.Index(c.index));
    struct Wiring {
        plat::Ref<plat::Button>& btn;
        // Being a member pointer, it lets one loop wire handlers that differ only in the method
        // called.
        void (SuvexUiIndexMenu::*click)();
    };
    // The lambda copies click out of w, because the table is gone after the loop while the handler
    // stays on the button.
    for (const Wiring& w :
         {Wiring{phoneBtn, &SuvexUiIndexMenu::PhoneBtnClick}, Wiring{weiXinBtn, &SuvexUiIndexMenu::WeiXinBtnClick},
          Wiring{memoryBtn, &SuvexUiIndexMenu::MemoryBtnClick}, Wiring{shopBtn, &SuvexUiIndexMenu::ShopBtnClick},
          Wiring{bagBtn, &SuvexUiIndexMenu::BagBtnClick}, Wiring{wardrobeBtn, &SuvexUiIndexMenu::WardrobeBtnClick},
          Wiring{dailyBtn, &SuvexUiIndexMenu::DailyBtnClick}, Wiring{calendarBtn, &SuvexUiIndexMenu::CalendarBtnClick},
          Wiring{loveBtn, &SuvexUiIndexMenu::LoveBtnClick}})
        if (w.btn) w.btn->onClick.Set(SelfRef(), [this, click = w.click] { (this->*click)(); });
    for (plat::Image* tip : {phoneTip.get(), weiXinTip.get(), memoryTip.get(), shopTip.get(), bagTip.get(),
                             wardrobeTip.get(), dailyBtnTip.get(), calendarTip.get(), loveBtnTip.get()})
        if (tip) tip->object()->SetActive(false);
    CloseLoveBtnEffect();
    // The calendar button gets its handler like the others but starts hidden, and nothing in this
    // class shows it again.
    calendarBtn->object()->SetActive(false);
}

void SuvexUiIndexMenu::Show() { object()->SetActive(true); }

void SuvexUiIndexMenu::Hide() { object()->SetActive(false); }

// Passing false leaves the effect as it is; switching it off is the job of CloseLoveBtnEffect.
void SuvexUiIndexMenu::CheckLoveBtnEffect(bool isOpen) {
    if (!isOpen || !loveBtnEffect) return;
    SuvexData* data = SuvexUiLinks::Data();
    const SuvexDataStroyLine* line = data ? data->stroyLine.get() : nullptr;
    const int state = line ? line->GetCurrentEventState() : -1;
    // Lit only for a current event in state 0 or 1: event 12 in state 1 lights it, state 2 or
    // event 0 turns it off. Without story-line data it goes dark too.
    loveBtnEffect->SetActive(line && line->GetCurrentEventID() != 0 && (state == 0 || state == 1));
}

// The effect sits under the love button, which a tutorial copy may outlive.
void SuvexUiIndexMenu::CloseLoveBtnEffect() {
    if (loveBtnEffect) loveBtnEffect->SetActive(false);
}

// The sound plays even when there is no root. The video is paused before the page opens over it,
// and the tip is hidden at once afterwards.
template <class Open>
void SuvexUiIndexMenu::OpenPage(Open&& open) {
    SuvexUiLinks::PlayBtnSound();
    SuvexUi* ui = SuvexUiLinks::Ui();
    SuvexUiIndex* index = ui ? ui->index.get() : nullptr;
    // Index and player are both optional here; the page still opens without them.
    if (index && index->videoBg) index->videoBg->Pause();
    if (!ui) return;
    open(*ui);
    if (index) index->LiveHideTip(true);
}

void SuvexUiIndexMenu::PhoneBtnClick() {
    OpenPage([](SuvexUi& ui) { ui.PhoneRecordShow(); });
}
void SuvexUiIndexMenu::WeiXinBtnClick() {
    OpenPage([](SuvexUi& ui) { ui.WeiXinRecordShow(); });
}
void SuvexUiIndexMenu::MemoryBtnClick() {
    OpenPage([](SuvexUi& ui) { ui.GalleryShow(); });
}
// The shop opens on its real-money tab: no tab flag set.
void SuvexUiIndexMenu::ShopBtnClick() {
    OpenPage([](SuvexUi& ui) { ui.ShopShow(0, 0, 0); });
}
void SuvexUiIndexMenu::BagBtnClick() {
    OpenPage([](SuvexUi& ui) { ui.BagShow(); });
}
void SuvexUiIndexMenu::WardrobeBtnClick() {
    OpenPage([](SuvexUi& ui) { ui.WardrobeShow(); });
}
void SuvexUiIndexMenu::DailyBtnClick() {
    OpenPage([](SuvexUi& ui) { ui.DailyShow(); });
}
void SuvexUiIndexMenu::CalendarBtnClick() {
    OpenPage([](SuvexUi& ui) { ui.CalendarOpen(); });
}
void SuvexUiIndexMenu::LoveBtnClick() {
    OpenPage([](SuvexUi& ui) { ui.StroyLineShow(); });
}
