/*
 * Builds the grid of one character's skins and turns a chosen row into a skin change command. Open
 * stores the character, fills the grid and shows the card; a row's click comes back through
 * ChangeSkin, which sends a picture skin at once and passes a video skin through the ui's download
 * overlay first. Init has to run before Open, because it takes the content measures that the grid
 * is laid out from and that Clear restores. Run feeds the frame time, without which a selection
 * lock would not expire.
 */
#include "orvi/ui/company/OrviUiCompanyCharacterWardrobe.h"

#include <limits>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiCard.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiLoadingRes.h"
#include "orvi/ui/company/OrviUiCompanyCharacterWardrobeItem.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace {

// Both an empty name and "0" stand for a level step without a skin of that kind.
bool IsSkinName(const std::string& name) { return !name.empty() && name != "0"; }

OrviUiLoadingRes* Overlay() {
    OrviUi* ui = OrviUiLinks::Ui();
    return ui && ui->loadingRes ? ui->loadingRes.get() : nullptr;
}

}  // namespace

void OrviUiCompanyCharacterWardrobe::Init() {
    card->Init();
    closeBtn->onClick.Set(SelfRef(), [this] { Close(); });
    // Taken while the content still has its original size. CreateItem places the columns by
    // scrollWidth and may make the content taller, and Clear puts these values back.
    if (plat::RectTransform* content = itemScroll ? itemScroll->Content() : nullptr) {
        scrollPos = content->localPosition();
        scrollWidth = content->width();
        scrollHeight = content->height();
    }
    // Comes after the measures: Clear writes them to the content, and before they are read they
    // are still 0.
    Close();
}

void OrviUiCompanyCharacterWardrobe::Open(int id, int level) {
    // Goes first because Clear also zeroes characterID and characterLevel; after the assignments
    // it would wipe the new character.
    Clear();
    characterID = id;
    characterLevel = level;
    object()->SetActive(true);
    CreateItem();
    UpdateCard();
}

void OrviUiCompanyCharacterWardrobe::Close() {
    Clear();
    object()->SetActive(false);
}

bool OrviUiCompanyCharacterWardrobe::IsOpen() const { return object()->activeSelf(); }

void OrviUiCompanyCharacterWardrobe::Clear() {
    card->VideoIconStopAndClear();
    card->object()->SetActive(false);
    if (plat::RectTransform* content = itemScroll ? itemScroll->Content() : nullptr) {
        content->SetLocalPosition(scrollPos);
        content->SetSize(scrollWidth, scrollHeight);
    }
    for (const auto& item : itemList)
        if (item) item->object()->Destroy();
    itemList.clear();
    characterID = 0;
    characterLevel = 0;
    // Drops a running lock, so a reopened panel accepts a selection at once.
    startSelectTime = 0;
    // A video skin still downloading is no longer wanted.
    ++loadRun_;
}

void OrviUiCompanyCharacterWardrobe::UpdateUi() {
    for (const auto& item : itemList)
        if (item) item->UpdateUi();
    UpdateCard();
}

void OrviUiCompanyCharacterWardrobe::UpdateCard() {
    if (!card) return;
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* row = config ? config->GetCharacter(characterID) : nullptr;
    // Clear hides the card, so this is what brings it back on Open; without a config row it stays
    // hidden.
    card->object()->SetActive(row != nullptr);
    if (row) card->SetData(row, false, true, false, false, false, false);
}

void OrviUiCompanyCharacterWardrobe::Run(float time) {
    now = time;
    if (startSelectTime == 0) return;
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* base = config ? config->GetBase() : nullptr;
    const float interval = base ? base->wardrobeSelectInterval : 0;
    // With an interval of 2, a selection made at time 10 is released by the first Run at 12 or
    // later. Without a base config the interval is 0 and the next Run releases it.
    if (time - startSelectTime >= interval) startSelectTime = 0;
}

std::vector<OrviUiCompanyCharacterWardrobe::WardrobeStruct> OrviUiCompanyCharacterWardrobe::SkinList(
    const ConfigOrvi& config, int id) {
    std::vector<WardrobeStruct> list;
    const auto* row = config.GetCharacter(id);
    if (!row) return list;
    for (const auto& step : row->levelUplist) {
        // Both entries of a step carry the same level. A step of level 5 with icon "a" and
        // videoIcon "0" adds only {5, "a"}; with videoIcon "b" it adds {5, "b"} after it.
        if (IsSkinName(step.icon)) list.push_back({step.level, step.icon});
        if (IsSkinName(step.videoIcon)) list.push_back({step.level, step.videoIcon});
    }
    return list;
}

void OrviUiCompanyCharacterWardrobe::CreateItem() {
    const ConfigOrvi* config = OrviUiLinks::Config();
    plat::RectTransform* content = itemScroll ? itemScroll->Content() : nullptr;
    if (!config || !itemObj || !content || !config->GetCharacter(characterID)) return;
    const std::vector<WardrobeStruct> skins = SkinList(*config, characterID);
    float w = 0;
    float h = 0;
    float x0 = 0;
    float x = 0;
    float y = 0;
    float total = 0;
    int column = 0;
    for (size_t i = 0; i < skins.size(); ++i) {
        std::string error;
        plat::Object* obj = itemObj->Instantiate(content->object(), {x, y, 0}, OrviUiLinks::Assets(), &error);
        auto* item = obj ? obj->GetComponentInChildren<OrviUiCompanyCharacterWardrobeItem>() : nullptr;
        if (!item) {
            plat::Log("OrviUiCompanyCharacterWardrobe: skin row not built: " + error);
            if (obj) obj->Destroy();
            return;
        }
        // Named by the skin, so a script can find the row.
        obj->SetName(skins[i].icon);
        if (i == 0) {
            // The measures come from the first row, then it takes its place.
            w = item->GetWidth();
            h = item->GetHeight();
            // Centres three columns with gaps of 10. With scrollWidth 400 and w 100, x0 is 200 -
            // 100 - 50 - 10 = 40 and the columns start at 40, 150 and 260; the last ends at 360,
            // which leaves 40 on the right too.
            x0 = x = scrollWidth / 2 - w - w / 2 - 10;
        }
        if (auto* rect = plat::RectTransform::Of(obj)) {
            rect->SetLocalScale(1);
            rect->SetLocalPosition(x, y, 0);
        }
        // Set before SetData, which looks up the skin picture through this reference and leaves
        // the row without name and picture if it is null.
        item->wardrobe = plat::RefOf(this);
        item->Init();
        item->SetData(characterID, characterLevel, skins[i].icon, skins[i].level);
        itemList.push_back(plat::RefOf(item));
        // Counted at the first column only, so a line that is not full still adds its whole
        // height: 4 skins with h 200 give 2 lines and a total of 420.
        if (column == 0) total += h + 10;
        if (++column == 3) {
            y -= h + 10;
            x = x0;
            column = 0;
        } else {
            x += w + 10;
        }
    }
    // The content only ever grows here; the next Clear shrinks it back to the height Init
    // measured.
    if (total > content->height()) content->SetSize(scrollWidth, total);
}

plat::TexturePtr OrviUiCompanyCharacterWardrobe::FindIconSprite(const std::string& name) const {
    for (const auto& sprite : itemIconSpriteList)
        if (sprite && sprite->name == name) return sprite;
    return nullptr;
}

void OrviUiCompanyCharacterWardrobe::SelectItem(OrviUiCompanyCharacterWardrobeItem* item) {
    if (!item || !IsCanSelectItem()) return;
    // A frame clock still at 0 would read as no lock.
    startSelectTime = now > 0 ? now : std::numeric_limits<float>::min();
    // Repaints all rows, so the earlier choice loses its mark in the same pass.
    for (const auto& row : itemList)
        if (row && row->itemImg) row->itemImg->SetSprite(row.get() == item ? selectSprite : normalSprite);
}

void OrviUiCompanyCharacterWardrobe::ChangeSkin(OrviUiCompanyCharacterWardrobeItem* item) {
    if (!item) return;
    // A lock that is still held stops only the highlight here, not the command. ItemBtnClick tests
    // the lock before it calls.
    SelectItem(item);
    CommandOrvi* command = OrviUiLinks::Command();
    if (!item->isVideoSkin) {
        if (command) command->ChangeCharacterSkin(item->characterID, item->iconName);
        return;
    }
    OrviUiLoadingRes* overlay = Overlay();
    if (!overlay) {
        plat::Log("OrviUiCompanyCharacterWardrobe: no download overlay");
        return;
    }
    // The row may be gone when the download ends: the call keeps its values.
    const unsigned run = ++loadRun_;
    const int id = item->characterID;
    const std::string name = item->iconName;
    // The overlay belongs to the ui, not to this panel, so its callbacks are put in order before
    // LoadingRes starts the download.
    overlay->loadingStartFun.Clear();
    overlay->loadingCompleteFun.Set(SelfRef(), [this, run, id, name] { VideoSkinLoaded(run, id, name); });
    overlay->loadingFailFun.Set(SelfRef(), [] { DropLoadingCallbacks(); });
    overlay->LoadingRes({name}, {}, {}, true);
}

void OrviUiCompanyCharacterWardrobe::DropLoadingCallbacks() {
    if (OrviUiLoadingRes* overlay = Overlay()) {
        overlay->loadingCompleteFun.Clear();
        overlay->loadingFailFun.Clear();
    }
}

void OrviUiCompanyCharacterWardrobe::VideoSkinLoaded(unsigned run, int id, const std::string& name) {
    DropLoadingCallbacks();
    // If run 3 is loading and the panel closes, Clear moves loadRun_ to 4 and the finished
    // download changes no skin. A second video choice outdates the first in the same way.
    if (run != loadRun_) return;
    if (CommandOrvi* command = OrviUiLinks::Command()) command->ChangeCharacterVideoSkin(id, name);
}
