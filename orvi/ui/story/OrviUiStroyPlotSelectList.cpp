/*
 * Turns the choices of a story step into buttons made from one template, placed by the scene type,
 * each given its choice, the step's next id and the story. CreateList destroys the earlier buttons
 * first and does not show the list; Open does that. The story must be set before CreateList, which
 * reads the scene type from it and passes it on to the buttons.
 */
#include "orvi/ui/story/OrviUiStroyPlotSelectList.h"

#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/story/OrviUiStroy.h"
#include "orvi/ui/story/OrviUiStroyPlotSelectListBtn.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

void OrviUiStroyPlotSelectList::Init() { Close(true); }

void OrviUiStroyPlotSelectList::Open() { object()->SetActive(true); }

void OrviUiStroyPlotSelectList::Close(bool isClear) {
    if (isClear) Clear();
    object()->SetActive(false);
}

bool OrviUiStroyPlotSelectList::IsOpen() const { return object()->activeSelf(); }

bool OrviUiStroyPlotSelectList::Holds(const OrviUiStroyPlotSelectListBtn* btn) const {
    // A button that is gone leaves a null entry, which would match a null argument; the inner test
    // makes null count as not held.
    for (const auto& ref : btnList)
        if (ref.get() == btn) return btn != nullptr;
    return false;
}

void OrviUiStroyPlotSelectList::Clear() {
    for (auto& ref : btnList)
        if (OrviUiStroyPlotSelectListBtn* btn = ref.get()) btn->object()->Destroy();
    btnList.clear();
}

void OrviUiStroyPlotSelectList::CreateList(const ConfigDefOrvi::OrviStory* step) {
    Clear();
    if (!step || step->textselect.empty()) return;
    if (!btnObj) {
        plat::Log("OrviUiStroyPlotSelectList: no button template");
        return;
    }
    const int sceneType = stroy ? stroy->GetSceneType() : 1;
    const float n = static_cast<float>(step->textselect.size());
    float h = 0;
    for (size_t k = 0; k < step->textselect.size(); ++k) {
        std::string error;
        plat::Object* obj = btnObj->Instantiate(object(), {0, 0, 0}, OrviUiLinks::Assets(), &error);
        OrviUiStroyPlotSelectListBtn* btn = obj ? obj->GetComponent<OrviUiStroyPlotSelectListBtn>() : nullptr;
        if (!btn) {
            // A choice whose button can't be made is skipped, but its place stays empty, since
            // positions follow k and not the number of buttons made.
            plat::Log("OrviUiStroyPlotSelectList: " + (error.empty() ? "no button in the template" : error));
            if (obj) obj->Destroy();
            continue;
        }
        // Named by place, so each button can be found by its name.
        obj->SetName(obj->name() + "_" + std::to_string(k));
        // Every button is made from the one template: the first one's height
        // is the step between them.
        if (btnList.empty()) h = btn->GetHeight();
        plat::RectTransform* rect = plat::RectTransform::Of(obj);
        const float i = static_cast<float>(k);
        if (sceneType == 1) {
            // Three buttons of height 100 get y = 150, 50 and -50, the first choice on top. The
            // row below uses the same steps along x: -150, -50 and 50.
            rect->SetLocalPosition(0, n * h / 2 - i * h, 0);
        } else if (sceneType == 2) {
            rect->SetLocalPosition(-n * h / 2 + i * h, 0, 0);
            rect->SetLocalEulerAngles({0, 0, 90});
        }
        // Init comes before SetStroyData because it empties the text, the next id and the type
        // that SetStroyData fills.
        btn->Init();
        btn->stroy = stroy;
        btn->SetStroyData(&step->textselect[k], step->nextid);
        btnList.push_back(plat::RefOf(btn));
    }
}
