#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Geometry.h"

class OrviUiGuidePage;

// What the screen target sets share: the copies of the current lookup, the
// overlay page, the copy placement and the two forms a target takes.
class OrviUiGuideFunBase : public plat::Component {
public:
    using ObjList = std::vector<plat::Ref<plat::Object>>;
    using Params = std::optional<std::vector<std::string>>;

    ObjList guideGameObjList;
    plat::Ref<OrviUiGuidePage> guidePage;

    void Init() {}
    // The copies the target made; none without a page or for a name that is
    // no target of the set.
    std::optional<ObjList> Fun(const std::string& key, const std::string& param, OrviUiGuidePage* page);

protected:
    // Runs the target of that name; false when there is none.
    virtual bool RunTarget(const std::string& key, const Params& params) = 0;

    // A copy of the widget over it, under the page; null without a widget or
    // a canvas.
    plat::Object* CreateObj(plat::Object* widget);
    // Copy with the click handler on its button and the markers of
    // parameters 1 and 2 at it.
    plat::Object* Clickable(plat::Object* widget, const Params& params, std::function<void()> click);
    // Copy with the marker of parameter 1 at the copy, moved by offset.
    plat::Object* Display(plat::Object* widget, const Params& params, plat::Vec3 offset = {0, 0, 0});
    void Marker(const std::string& name, plat::Vec3 pos);
    static plat::Vec3 PosOf(const plat::Object* obj);
    // The tutorial's next step; the last thing a click handler does.
    static void Next();
    static void OpenPage(int open, int close);
};

template <class T>
plat::Object* ObjectOf(const plat::Ref<T>& widget) {
    return widget ? widget->object() : nullptr;
}
