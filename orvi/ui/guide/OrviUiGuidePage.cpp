/*
 * Draws one tutorial step over the game: tip box, role picture, target copies, markers and voice.
 * The page has to be opened before SetData, because Open clears whatever an earlier step built.
 * SetData then fills it from a config row, and what the targets and CreateEffect make is gathered
 * in objList, which Clear destroys. A step moves on from a target's own click or, when isBgClick
 * is set, from a press on the background.
 */
#include "orvi/ui/guide/OrviUiGuidePage.h"

#include <charconv>
#include <optional>

#include "hux/Hux_UtilString.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/guide/OrviUiGuide.h"
#include "orvi/ui/guide/OrviUiGuideFun.h"
#include "platform/content/Bundle.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"

namespace {

// Strict parse: "12" gives 12, while "12px", " 12", an empty text or an overflowing value gives
// nullopt.
std::optional<int> ToInt(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<float> ToFloat(const std::string& text) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

void Show(plat::Component* widget, bool shown) {
    if (widget) widget->object()->SetActive(shown);
}

OrviUiGuide* Guide() {
    OrviUi* ui = OrviUiLinks::Ui();
    return ui ? ui->guide.get() : nullptr;
}

}  // namespace

// The widgets bgBtn and tipText must be set by now, as both are used without a null test. Close
// comes last so that the page starts hidden and empty.
void OrviUiGuidePage::Init() {
    if (clickTip) clickTip->SetText("點擊屏幕繼續");
    if (!sound) sound = plat::RefOf(object()->AddComponent<plat::AudioSource>());
    sound->SetLoop(false);
    bgBtn->onClick.Set(SelfRef(), [this] { BgBtnClick(); });
    Close();
}

void OrviUiGuidePage::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiGuidePage::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiGuidePage::Clear() {
    Show(tipBgImg.get(), false);
    tipText->SetText("");
    Show(clickTip.get(), false);
    Show(roleImg.get(), false);
    if (sound) {
        // Stopped and emptied, so a step without a voice does not go on with the last one.
        sound->Stop();
        sound->SetClip(nullptr);
    }
    // A copy clicked now goes too; its handler touches nothing after this.
    for (auto& obj : objList)
        if (obj) obj->Destroy();
    objList.clear();
    isBgClick = false;
}

// False means the step cannot be played: none of its targets was found and the background does not
// react either. A null row, or a page closed by a waiting target, counts as handled and gives
// true.
bool OrviUiGuidePage::SetData(const ConfigDefOrvi::OrviGuide* row) {
    if (!row) return true;
    // Set before CreateTip, which reads it to decide whether to show the click hint.
    isBgClick = row->isbgclick == 1;
    CreateTip(row->tip);
    CreateRole(row->role);
    // Copied because a target may call Close, and Clear resets the member.
    const bool bgClick = isBgClick;
    bool found = CreateTarget(row->target, row->scene);
    // A target that waits for its panel took the step off the screen.
    if (!IsOpen()) return true;
    // Nothing on the overlay could move this step on.
    if (!found && !bgClick) return false;
    // Left to the end, so a step that waits or fails plays no voice.
    CreateSound(row->sound);
    return true;
}

// Reads "w,h,x,y,text". A row with fewer than five pieces or a bad number leaves the box hidden,
// as Clear left it.
void OrviUiGuidePage::CreateTip(const std::string& tip) {
    if (tip.empty() || !tipBgImg) return;
    auto pieces = Hux_UtilString::CutString(Hux_UtilString::DelEmptyEnter(tip), ',');
    if (!pieces || pieces->size() < 5) return;
    auto w = ToInt((*pieces)[0]), h = ToInt((*pieces)[1]), x = ToInt((*pieces)[2]), y = ToInt((*pieces)[3]);
    if (!w || !h || !x || !y) return;
    plat::RectTransform* box = plat::RectTransform::Of(tipBgImg->object());
    box->SetSize(static_cast<float>(*w), static_cast<float>(*h));
    box->SetLocalPosition(static_cast<float>(*x), static_cast<float>(*y), 0);
    // The text area is 40 smaller than the box each way: a 400 by 200 box holds a 360 by 160 text.
    plat::RectTransform::Of(tipText->object())->SetSize(static_cast<float>(*w - 40), static_cast<float>(*h - 40));
    tipText->SetText((*pieces)[4]);
    // For a box 200 high the hint goes to y -118, which is half the height plus 18 below the
    // centre.
    if (isBgClick && clickTip) {
        // The hint sits on the box's lower edge.
        plat::RectTransform::Of(clickTip->object())->SetLocalPosition(0, -static_cast<float>(*h) / 2 - 18, 0);
        Show(clickTip.get(), true);
    }
    Show(tipBgImg.get(), true);
}

// Reads "name,scale,x,y". The first sprite with that name is used at its own pixel size times the
// scale; an unknown name leaves the picture hidden.
void OrviUiGuidePage::CreateRole(const std::string& role) {
    if (role.empty() || !roleImg) return;
    auto pieces = Hux_UtilString::CutString(Hux_UtilString::DelEmptyEnter(role), ',');
    if (!pieces || pieces->size() < 4) return;
    auto scale = ToFloat((*pieces)[1]);
    auto x = ToInt((*pieces)[2]), y = ToInt((*pieces)[3]);
    if (!scale || !x || !y) return;
    const std::string& name = (*pieces)[0];
    for (const plat::TexturePtr& sprite : roleSpriteList) {
        if (!sprite || sprite->name != name) continue;
        roleImg->SetSprite(sprite);
        plat::RectTransform* rect = plat::RectTransform::Of(roleImg->object());
        rect->SetSize(static_cast<float>(sprite->width), static_cast<float>(sprite->height));
        rect->SetLocalScale({*scale, *scale, 1});
        rect->SetLocalPosition(static_cast<float>(*x), static_cast<float>(*y), 0);
        Show(roleImg.get(), true);
        return;
    }
}

// Reads entries like "FirstNode(a,b);BackBtn()", and an entry without a bracket is skipped.
// Returns false only if at least one target was named and none was found, so a step with no target
// passes.
bool OrviUiGuidePage::CreateTarget(const std::string& target, int scene) {
    OrviUiGuide* guide = Guide();
    OrviUiGuideFun* fun = guide ? guide->fun.get() : nullptr;
    if (target.empty() || !fun) return true;
    auto entries = Hux_UtilString::CutString(Hux_UtilString::DelEmptyEnter(target), ';');
    if (!entries) return true;
    bool named = false;
    bool found = false;
    for (const std::string& entry : *entries) {
        size_t open = entry.find('(');
        if (open == std::string::npos) continue;
        std::string name = entry.substr(0, open);
        // Takes what lies between the opening bracket and the last character: "FirstNode(a,b)" has
        // 14 characters and its bracket at 9, so 14 - 9 - 2 = 3 characters, "a,b".
        std::string param = entry.size() > open + 1 ? entry.substr(open + 1, entry.size() - open - 2) : "";
        named = true;
        auto made = fun->RunFun(scene, name, param);
        if (!made) {
            plat::Log("OrviUiGuidePage: no target " + name + " on scene " + std::to_string(scene));
            continue;
        }
        found = true;
        // The page now holds these objects in objList, so the next Clear destroys them.
        for (auto& obj : *made) objList.push_back(obj);
    }
    // One target found is enough for the step to be played.
    return found || !named;
}

void OrviUiGuidePage::CreateSound(const std::string& name) {
    if (name.empty() || !sound) return;
    ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
    plat::BundlePtr bundle = load ? load->GetResources(name) : nullptr;
    if (!bundle) return;
    sound->Stop();
    // The same name finds both the bundle and the clip inside it.
    plat::AudioClipPtr clip = bundle->GetAudioClip(name);
    sound->SetClip(clip);
    if (clip) sound->Play();
}

// Builds a marker from the first template with this name. An unknown name does nothing, and a
// failed build is logged without stopping the step.
void OrviUiGuidePage::CreateEffect(const std::string& name, plat::Vec3 pos, plat::Object* parent, float rotationY) {
    if (!parent) return;
    for (const plat::TemplatePtr& tpl : effectList) {
        if (!tpl || tpl->name() != name) continue;
        std::string error;
        plat::Object* marker = tpl->Instantiate(parent, pos, OrviUiLinks::Assets(), &error);
        if (!marker) {
            plat::Log("OrviUiGuidePage: marker " + name + " not built: " + error);
            return;
        }
        plat::RectTransform* rect = plat::RectTransform::Of(marker);
        // Scale, position and rotation are set after building, so the template's own values do not
        // count.
        rect->SetLocalScale(1);
        rect->SetLocalPosition(pos);
        rect->SetLocalEulerAngles({0, rotationY, 0});
        // Listed so that Clear removes the marker along with the step.
        objList.push_back(marker->SelfRef());
        return;
    }
}

void OrviUiGuidePage::BgBtnClick() {
    // Without this test a press beside the target would skip a step that asks for a click on it.
    if (!isBgClick) return;
    if (OrviUiGuide* guide = Guide()) guide->NextGuide();
}
