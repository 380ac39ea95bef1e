#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Geometry.h"
#include "suvex/ui/SuvexUiLinks.h"

class SuvexUiGuidePage;

// What the target classes of the tutorial share: the call by target name,
// the copies of real controls placed over themselves on the guide page, and
// the effects around them. Each class lists its target operations in a
// table of exact names.
class SuvexUiGuideFunctionBase : public plat::Component {
public:
    using ObjList = std::vector<plat::Ref<plat::Object>>;
    using Params = std::optional<std::vector<std::string>>;

    // The page of the latest call, and the copies that call made.
    plat::Ref<SuvexUiGuidePage> guidePage;
    ObjList guideGameObjList;

    using Operation = std::function<void(const Params&)>;
    // One row of a class's table: a target name and its operation.
    template <class T>
    struct Entry {
        std::string_view name;
        void (T::*op)(const Params&);
    };

    virtual void Init() {}

    // One screen of the running Suvex UI (a member of it), or null.
    template <class Screen>
    static Screen* UiScreen(plat::Ref<Screen> SuvexUi::*screen) {
        SuvexUi* ui = SuvexUiLinks::Ui();
        return ui ? (ui->*screen).get() : nullptr;
    }

    // The copies the named target made; none without a page or for a name
    // that is no target of this class (letter case counts).
    std::optional<ObjList> GuideFunction(const std::string& name, const std::string& param, SuvexUiGuidePage* page);

protected:
    // The operation of that exact name in this class's table.
    virtual bool Find(const std::string& name, Operation& out) = 0;
    template <class T, size_t N>
    static bool FindIn(T* self, const Entry<T> (&table)[N], const std::string& name, Operation& out) {
        for (const Entry<T>& e : table)
            if (e.name == name) {
                out = [self, op = e.op](const Params& p) { (self->*op)(p); };
                return true;
            }
        return false;
    }

    // A copy of source under the page, over the source, at scale 1 unless
    // asked to keep the source's; null without the source, the canvas or a
    // page.
    plat::Object* CloneOver(plat::Object* source, bool keepScale = false);
    // The copy's button runs only click; a shown one counts as a way off
    // the page.
    void Click(plat::Object* clone, std::function<void()> click);
    // The common clickable target: a copy of source pressable through
    // click, with effects 1 and 2 at it; the copy, or null.
    plat::Object* ClickableCopy(plat::Object* source, const Params& params, std::function<void()> click,
                                float rotation1 = 0, float rotation2 = 0);
    // A copy made pressable its own way counts as a way off the page while
    // it and its pressed part are shown.
    void CountWayOff(plat::Object* clone, plat::Object* pressed);
    // No button of the copy does anything.
    static void DisplayOnly(plat::Object* clone);
    // Effects 1 and 2 of a two-effect target (at least two parameters).
    void TwoEffects(const Params& params, plat::Vec3 pos, float rotation1 = 0, float rotation2 = 0);
    // Effect 1 of a one-effect target (at least one parameter).
    void OneEffect(const Params& params, plat::Vec3 pos, float rotation = 0);
    void Effect(const std::string& name, plat::Vec3 pos, plat::Object* parent, float rotation = 0);
    void Append(plat::Object* clone);
    plat::Object* Page() const;

    // A flag parameter: "true" in any letter case; any other text is false.
    static bool Flag(const std::string& text);
    // An id parameter: a decimal integer; none (logged) for any other text.
    static std::optional<int> Id(const std::string& text);

    static plat::Vec3 PosOf(plat::Object* obj);
    static plat::Vec2 SizeOf(plat::Object* obj);
    // The second image of a depth-first walk of the shown widgets, the
    // object's own image counted first; null when there is none.
    static plat::Object* SecondImage(plat::Object* obj);
    // The first shown child in the same walk.
    static plat::Object* FirstChild(plat::Object* obj);
    static void TextsWhite(plat::Object* obj);
    // The canvas root, when it has a canvas.
    static plat::Object* CanvasRoot();
    // The end of a click: the page goes and the tutorial advances, or (for
    // the start pointers) checks the screen just opened.
    static void Leave();
    static void LeaveToCheck();

    template <class T>
    static plat::Object* ObjectOf(const plat::Ref<T>& widget) {
        return widget ? widget->object() : nullptr;
    }
};
