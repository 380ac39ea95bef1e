/*
 * Lists the characters as cards, each with a compose button below it, in a scrolling area.
 * CreateList() makes both on every Open(), and Clear() destroys them and restores the scroll
 * measures that Init() recorded. A card click only hides the panel and keeps the list, while the
 * back button closes it and drops the list. The card and button lists are filled in step, so the
 * same index in both belongs to one character.
 */
#include "orvi/ui/company/OrviUiCompanyCharacter.h"

#include <string>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/ui/OrviUiCard.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/company/OrviUiCompany.h"
#include "orvi/ui/company/OrviUiCompanyCharacterComposeBtn.h"
#include "orvi/ui/company/OrviUiCompanyIndex.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace {

using D = ConfigDefOrvi;

// Builds a copy of the template and returns its T component, or null with a log line. A copy that
// lacks the component is destroyed, so nothing stray stays under the parent. The template must not
// be null.
template <class T>
T* Make(const plat::TemplatePtr& tpl, plat::Object* parent, plat::Vec3 position) {
    std::string error;
    plat::Object* made = tpl->Instantiate(parent, position, OrviUiLinks::Assets(), &error);
    T* component = made ? made->GetComponent<T>() : nullptr;
    if (!component) {
        plat::Log("OrviUiCompanyCharacter: " + tpl->name() + " not built: " + error);
        if (made) made->Destroy();
    }
    return component;
}

}  // namespace

void OrviUiCompanyCharacter::Init() {
    backBtn->onClick.Set(plat::RefOf(this), [this] { BackBtnClick(); });
    using Kind = OrviUiMyInfo::MyInfoItemType;
    myInfo->Init();
    myInfo->SetData(Kind::MONEY, Kind::DIAMOND, Kind::PIECE);
    // Recorded before the Close() below, because its Clear() sets the content to these values.
    if (plat::RectTransform* content = cardScroll ? cardScroll->Content() : nullptr) {
        scrollPos = content->localPosition();
        scrollWidth = content->width();
        scrollHeight = content->height();
    }
    Close();
}

void OrviUiCompanyCharacter::Open() {
    Clear();
    object()->SetActive(true);
    CreateList();
}

void OrviUiCompanyCharacter::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiCompanyCharacter::Clear() {
    if (plat::RectTransform* content = cardScroll ? cardScroll->Content() : nullptr) {
        content->SetLocalPosition(scrollPos);
        content->SetSize(scrollWidth, scrollHeight);
    }
    for (auto& card : cardList)
        if (card) {
            // The video icon is stopped while the card still exists, before its object is
            // destroyed.
            card->VideoIconStopAndClear();
            card->object()->Destroy();
        }
    for (auto& btn : composeBtnList)
        if (btn) btn->object()->Destroy();
    cardList.clear();
    composeBtnList.clear();
}

void OrviUiCompanyCharacter::CreateList() {
    const ConfigOrvi* config = OrviUiLinks::Config();
    plat::RectTransform* content = cardScroll ? cardScroll->Content() : nullptr;
    auto list = config ? config->GetCharacterList() : std::nullopt;
    if (!list || list->empty() || !cardObj || !composeBtnObj || !content) return;
    const D::OrviBase* base = config->GetBase();
    const int heroineID = base ? base->heroineID : 0;

    std::vector<const D::OrviCharacter*> rows = *list;
    // Moves the first non-heroine row with top set to 1 to the front; the others keep their order,
    // so 3, 5, 8 with 8 on top becomes 8, 3, 5. The loop has to end here, since the row list has
    // just been changed.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->id != heroineID && rows[i]->top == 1) {
            const D::OrviCharacter* top = rows[i];
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
            rows.insert(rows.begin(), top);
            break;
        }

    // The measures come from the first card and button made.
    float W = 0, H = 0, w = 0, h = 0;
    bool measured = false;
    int column = 0;
    float x = 0, y = -20, total = 0;
    for (const D::OrviCharacter* row : rows) {
        if (row->id == heroineID) continue;
        OrviUiCard* card = Make<OrviUiCard>(cardObj, content->object(), {0, 0, 0});
        if (!card) return;
        OrviUiCompanyCharacterComposeBtn* btn =
            Make<OrviUiCompanyCharacterComposeBtn>(composeBtnObj, content->object(), {0, 0, 0});
        if (!btn) {
            // A card without its button is removed, as it is not yet in cardList and Clear() would
            // not find it. Pairs already made stay listed.
            card->object()->Destroy();
            return;
        }
        if (!measured) {
            // The card's scale is applied by hand, as it is set on the card only further down. The
            // sizes then serve for all later cards.
            W = card->GetWidth() * CARD_SCALE.x;
            H = card->GetHeight() * CARD_SCALE.y;
            w = btn->GetWidth();
            h = btn->GetHeight();
            // Four cards with gaps of 50 take 4W + 150, and half of that, 2W + 75, is taken from
            // the middle. With a scroll width of 1000 and W = 200, a row starts at 25 and the next
            // card is at 275. The wrap below has to use the same start.
            x = scrollWidth / 2 - 25 - 2 * W - 50;
            measured = true;
        }
        // Named by character for automation.
        card->object()->SetName(std::string("card_") + std::to_string(row->id));
        btn->object()->SetName(std::string("composeBtn_") + std::to_string(row->id));
        plat::RectTransform* cardRect = plat::RectTransform::Of(card->object());
        cardRect->SetLocalScale(CARD_SCALE);
        cardRect->SetLocalPosition(x, y, 0);
        card->Init();
        card->clickFun.Set(plat::RefOf(this), [this](OrviUiCard* clicked) { CardClick(clicked); });
        card->SetData(row, true, true, true, true, true, true);
        cardList.push_back(plat::RefOf(card));

        // Centred under the card and 20 below its bottom edge: with W = 200 and w = 120 the button
        // starts 40 to the right of the card's x.
        plat::RectTransform::Of(btn->object())->SetLocalPosition(x + W / 2 - w / 2, y - H - 20, 0);
        btn->Init();
        // The IDs and the number are set before UpdateUi(), so the button's first refresh already
        // has its character's values.
        btn->ID = row->id;
        btn->composeID = row->composs;
        btn->equipID = row->broke;
        btn->equipNum = row->number;
        btn->UpdateUi();
        composeBtnList.push_back(plat::RefOf(btn));

        // One row is the card, a gap of 20, the button and another 20: H = 300 and h = 60 give
        // 400, so the second row starts at -420.
        const float u = H + h + 40;
        // Counted at the first card of a row, so a part-filled last row gets its full height.
        if (column == 0) total += u;
        if (++column == ROW_COUNT) {
            y -= u;
            x = scrollWidth / 2 - 25 - 2 * W - 50;
            column = 0;
        } else {
            x += W + 50;
        }
    }
    // The extra 20 is the margin above the first row. A list that fits keeps the recorded height.
    if (total + 20 > content->height()) content->SetSize(scrollWidth, total + 20);
    plat::Log(std::string("OrviUiCompanyCharacter : ") + std::to_string(cardList.size()) + " cards, content " +
              std::to_string(static_cast<int>(content->width())) + "x" +
              std::to_string(static_cast<int>(content->height())));
    for (auto& btn : composeBtnList)
        if (btn) btn->UpdateUi();
}

void OrviUiCompanyCharacter::UpdateUi() {
    UpdateRoleInfo();
    for (auto& card : cardList)
        if (card) card->UpdateUi();
    for (auto& btn : composeBtnList)
        if (btn) btn->UpdateUi();
}

// Refreshes the one card with this ID, but all the compose buttons. The search ends at the first
// match; an ID not listed still updates the money line and the buttons.
void OrviUiCompanyCharacter::UpdateUi(int characterID) {
    UpdateRoleInfo();
    for (auto& card : cardList)
        if (card && card->GetID() == characterID) {
            card->UpdateUi();
            break;
        }
    for (auto& btn : composeBtnList)
        if (btn) btn->UpdateUi();
}

void OrviUiCompanyCharacter::UpdateRoleInfo() { myInfo->UpdateUi(); }

// Pauses the videos of all cards, not just the clicked one, as the whole list is about to be
// hidden. PlayCardVideoIcon() starts them again.
void OrviUiCompanyCharacter::CardClick(OrviUiCard* card) {
    if (!card) return;
    for (auto& c : cardList)
        if (c) c->VideoIconPause();
    if (OrviUiCompany* company = OrviUiCompany::Of(object())) company->OpenCharacterInfo(card->GetID());
    // The cards stay for the way back.
    object()->SetActive(false);
}

void OrviUiCompanyCharacter::PlayCardVideoIcon() {
    for (auto& card : cardList)
        if (card) card->VideoIconPlay();
}

// Skips empty references; null when the list has not been built or holds no card.
OrviUiCard* OrviUiCompanyCharacter::GetFirstCard() const {
    for (const auto& card : cardList)
        if (card) return card.get();
    return nullptr;
}

// The heroine panel is opened before this one closes. Close() destroys the cards, so the next
// visit has to go through Open().
void OrviUiCompanyCharacter::BackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (OrviUiCompany* company = OrviUiCompany::Of(object()))
        if (company->index) company->index->Open();
    Close();
}
