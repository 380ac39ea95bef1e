#include "shell/SceneWaitMask.h"

#include "platform/core/FrameLoop.h"
#include "platform/template/Template.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesMgr.h"

namespace {

plat::Ref<plat::Text> ChildText(plat::Object* mask, const char* name) {
    plat::Object* node = mask->FindDeep(name);
    return node ? plat::RefOf(node->GetComponent<plat::Text>()) : plat::Ref<plat::Text>();
}

std::string TipOrDefault(const std::string& tip) { return tip.empty() ? SceneWaitMask::DEFAULT_TIP : tip; }

}  // namespace

void SceneWaitMask::SetData(plat::Object* parent, float z) {
    root = plat::RefOf(parent);
    posZ = z;
}

bool SceneWaitMask::Build() {
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    if (!lab || !lab->waitMaskObj || !root) return false;
    plat::Object* obj = lab->waitMaskObj->Instantiate(root.get(), {0, 0, posZ}, lab->assets);
    if (!obj) return false;
    waitStringCount = 0;
    startWaitTime = plat::FrameLoop::Current().Now();
    mask = plat::RefOf(obj);
    waitText = ChildText(obj, "WaitText");
    tipText = ChildText(obj, "TipText");
    return true;
}

void SceneWaitMask::Open(const std::string& tip) {
    if (!mask) {
        if (!Build()) return;
        if (waitText) waitText->SetText("");
        if (tipText) tipText->SetText(TipOrDefault(tip));
    } else if (tipText) {
        tipText->SetText(TipOrDefault(tip));
    }
}

void SceneWaitMask::OpenOnlyMask() {
    if (!mask && !Build()) return;
    if (waitText) waitText->object()->SetActive(false);
    if (tipText) tipText->object()->SetActive(false);
}

void SceneWaitMask::Run(float time) {
    if (!waitText || time - startWaitTime < 1.0f) return;
    startWaitTime = time;
    waitStringCount += 1;
    std::string dots;
    if (waitStringCount > 6)
        waitStringCount = 0;
    else
        dots.assign(static_cast<size_t>(waitStringCount), '.');
    waitText->SetText(dots);
}

void SceneWaitMask::Clear() {
    waitText.reset();
    tipText.reset();
    if (mask) mask->Destroy();
    mask.reset();
}
