/*
 * Shows one contact and reports a tap on it. SetData fills the face, name and head picture from
 * the config, and UpdateUi sets the dot from the message records; girlID and itemType must be set
 * before them. A tap goes through the current message screen to the list's SelectGirl, which calls
 * SetSelectSprite on the rows.
 */
#include "orvi/ui/message/OrviUiMessageGirlListItem.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/data/OrviDataMessageDef.h"
#include "orvi/ui/OrviUiIcons.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/message/OrviUiMessage.h"
#include "orvi/ui/message/OrviUiMessageGirlList.h"
#include "platform/content/Bundle.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"

namespace {

int HeroineID() {
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* base = config ? config->GetBase() : nullptr;
    return base ? base->heroineID : 0;
}

}  // namespace

plat::TexturePtr OrviUiMessageGirlListItem::IconPicture(const std::string& name) {
    // Returns before the lookup, so a character without an icon name is not reported as a missing
    // picture.
    if (name.empty()) return nullptr;
    ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
    plat::TexturePtr found = load ? load->GetIconResources(name) : nullptr;
    if (!found && load)
        if (plat::BundlePtr icons = load->GetIconResources()) found = icons->GetTexture(name);
    return OrviUiIcons::Found(found, "message picture " + name);
}

void OrviUiMessageGirlListItem::Init() {
    itemBtn->onClick.Set(SelfRef(), [this] { ItemBtnClick(); });
    Clear();
}

void OrviUiMessageGirlListItem::Clear() {
    icon->object()->SetActive(false);
    tipImg->object()->SetActive(false);
    nameText->SetText("");
    girlID = 0;
    itemType = ItemType::NULL_;
}

void OrviUiMessageGirlListItem::SetData() {
    // Set before the character lookup: a girl unknown to the config still gets a face, while her
    // name stays empty and her picture hidden, as Clear left them.
    bgImg->SetSprite(girlID == HeroineID() ? topSprite : normalSprite);
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* row = config ? config->GetCharacter(girlID) : nullptr;
    if (!row) return;
    nameText->SetText(row->name);
    // Without its picture the head stays hidden rather than a blank square.
    plat::TexturePtr picture = IconPicture(row->icon);
    icon->object()->SetActive(picture != nullptr);
    // The move gives picture away, so the null test has to come before it.
    icon->SetTexture(std::move(picture));
}

void OrviUiMessageGirlListItem::UpdateUi() {
    if (!tipImg) return;
    // Hidden first, so that missing records leave no stale dot.
    tipImg->object()->SetActive(false);
    OrviData* data = OrviUiLinks::Data();
    const OrviDataMessage* records = data ? data->message.get() : nullptr;
    if (!records) return;
    // One running entry is enough, whatever its place: ended, running, ended still shows the dot.
    bool running = false;
    if (itemType == ItemType::WEIXIN) {
        if (const auto* list = records->GetWeiXinList(girlID))
            for (const auto& chat : *list) running = running || chat.state == OrviDataMessageDef::WEIXIN_STATE_RUNING;
    } else if (itemType == ItemType::PHONE) {
        if (const auto* list = records->GetPhoneist(girlID))
            for (const auto& call : *list) running = running || call.state == OrviDataMessageDef::PHONE_STATE_RUNING;
    }
    tipImg->object()->SetActive(running);
}

bool OrviUiMessageGirlListItem::IsTipShown() const { return tipImg && tipImg->object()->activeSelf(); }

// Run on each row with the picked id, so the former pick returns to its own face by itself. With
// heroine 1 and pick 3, row 3 gets selectSprite, row 1 topSprite and row 2 normalSprite.
void OrviUiMessageGirlListItem::SetSelectSprite(int selectGirlID) {
    if (!bgImg) return;
    if (girlID == selectGirlID)
        bgImg->SetSprite(selectSprite);
    else
        bgImg->SetSprite(girlID == HeroineID() ? topSprite : normalSprite);
}

void OrviUiMessageGirlListItem::ItemBtnClick() {
    // Zero is the cleared state: such a row has no contact to open.
    if (girlID == 0) return;
    OrviUiMessage* message = OrviUiMessage::Current();
    if (message && message->girlList) message->girlList->SelectGirl(girlID);
}

// Sets both keys before the refresh, since SetData reads girlID and UpdateUi reads girlID and
// itemType.
void OrviUiMessageGirlListItem::SetWeiXinData(int id) {
    girlID = id;
    itemType = ItemType::WEIXIN;
    SetData();
    UpdateUi();
}

void OrviUiMessageGirlListItem::SetPhoneData(int id) {
    girlID = id;
    itemType = ItemType::PHONE;
    SetData();
    UpdateUi();
}

float OrviUiMessageGirlListItem::GetItemHeight() const {
    return bgImg ? plat::RectTransform::Of(bgImg->object())->height() : 0;
}

float OrviUiMessageGirlListItem::GetItemWidth() const {
    return bgImg ? plat::RectTransform::Of(bgImg->object())->width() : 0;
}
