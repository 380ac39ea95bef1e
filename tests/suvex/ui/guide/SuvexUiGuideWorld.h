/*
 * Puts a tutorial layer on top of another screen fixture, which supplies the UI, the shell, the
 * login server and the list of recorded calls. A test fills the guide table and the list of
 * screens to be reported as shown, drives the guide, then reads back what the page made, which
 * calls were recorded and which finished steps went to the server. The config pointer is shared by
 * the helpers that write rows, so it has to be fetched again after a table is put and before new
 * rows are set. The screen query hook outlives a single test and is therefore cleared on the way
 * out.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "net/OutStream.h"
#include "net/protocol/GameProtocolClient.h"
#include "net/protocol/MessageForm.h"
#include "platform/ui/Color.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/ConfigSuvexGame.h"
#include "suvex/data/SuvexDataGuideDef.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/guide/SuvexUiGuide.h"
#include "suvex/ui/guide/SuvexUiGuidePage.h"
#include "suvex/ui/index/SuvexUiIndex.h"
#include "suvex/ui/index/SuvexUiIndexMenu.h"
#include "suvex/ui/info/SuvexUiIndexGirlInfo.h"

namespace guidetest {

using G = SuvexDataGuideDef;
using GuideRow = ConfigDefSuvex::SuvexGuide;

// Builds one guide row with the mask switched on; fields not set here keep the row type's
// defaults. The target and its click flag can be left out for steps that point at nothing.
inline GuideRow Step(int guide, int skip, int page, std::string target = {}, bool targetClick = false) {
    GuideRow r;
    r.guide = guide;
    r.skip = skip;
    r.page = page;
    r.target = std::move(target);
    r.isTargetClick = targetClick;
    r.isMask = 1;
    return r;
}

// The tutorial over one of the Suvex screen fixtures: a Suvex base row, the
// home as after its first video, and a stand-in that answers the screens
// named in `shown` as shown.
template <class Base>
class GuideWorld : public Base {
protected:
    // The base fixture must come first, because the guide and the home screen are reached through
    // the UI it builds. The recorded calls are cleared last, so what the set-up itself triggers
    // does not count in a test.
    void SetUp() override {
        Base::SetUp();
        // A failed ASSERT in the base set-up only leaves that function, so without this check the
        // code below would go on with a UI that may not exist.
        if (this->HasFatalFailure()) return;
        BaseRow();
        ASSERT_NE(config, nullptr);
        ASSERT_TRUE(this->ui->guide);
        guide = this->ui->guide.get();
        this->ui->index->menu->Show();
        this->ui->index->girlInfo->Show();
        // The hook looks the query up in the list each time it is asked, so a test can add or
        // remove screens halfway through. Queries have to match an entry exactly.
        SuvexUi::Answer() = [this](std::string_view q) {
            return std::find(shown.begin(), shown.end(), std::string(q)) != shown.end();
        };
        this->calls.clear();
    }
    // The hook captured this fixture, so it is cleared before the base is torn down; left in
    // place, it would later read a destroyed object.
    void TearDown() override {
        SuvexUi::Answer() = nullptr;
        Base::TearDown();
    }

    // The Suvex base row of story 1; again after a table is put, which
    // loads the whole config anew.
    void BaseRow() {
        // The pointer is fetched afresh on each call. A null result leaves the table untouched,
        // and the assertion in the set-up reports it.
        config = ConfigSuvexGame::Current();
        if (!config) return;
        ConfigDefSuvex::SuvexBase base;
        base.storyID = 1;
        config->basicInfo.Data = std::vector<ConfigDefSuvex::SuvexBase>{base};
    }
    // Replaces the whole guide table of the config held at the moment. Rows set before a table is
    // put would be lost with the reload, so the order is table, base row, guide rows.
    void Rows(std::vector<GuideRow> rows) { config->guideInfo.Data = std::move(rows); }
    SuvexUiGuidePage* Page() const { return guide->guidePage.get(); }
    SuvexUiIndexMenu& Menu() const { return *this->ui->index->menu; }

    // The guides the client reported as finished from `from` on.
    std::vector<int> Saved(size_t from) {
        namespace P = GameProtocolClient;
        // The protocol list starts at the given frame, so entry i belongs to frame from + i. With
        // from = 5, entry 2 is read from frame 7.
        std::vector<int> protocols = this->SentUntilMarker(from);
        auto frames = this->loginServer.Frames();
        std::vector<int> out;
        for (size_t i = 0; i < protocols.size(); ++i) {
            if (protocols[i] != P::CS_PlayerGuideStep::PROTOCOL) continue;
            DedudPexoDLL::OutStream s(frames[from + i].bytes);
            // Two shorts stand before the message's fields in the frame. Both have to be read off
            // first, or the step would be taken from the wrong bytes.
            s.ReadShort();
            s.ReadShort();
            P::CS_PlayerGuideStep m;
            netform::ReadFields(s, m);
            out.push_back(m.step);
        }
        return out;
    }
    // Compares the whole recorded string, arguments included, so a call recorded as "X true" is
    // not counted under "X".
    size_t Count(std::string_view call) const {
        return static_cast<size_t>(std::count(this->calls.begin(), this->calls.end(), std::string(call)));
    }
    // A null object gives NotShown, so the result of a name lookup can be passed straight in
    // without a check.
    plat::Input::Result Press(plat::Object* obj) {
        auto& app = this->shell.app();
        return obj ? app.backend().input().Click(app.canvas(), *obj) : plat::Input::Result::NotShown;
    }
    // What the page made, by name, in order.
    std::vector<std::string> Made() const {
        std::vector<std::string> out;
        if (Page())
            for (const auto& obj : Page()->guideObjList)
                if (obj) out.push_back(obj->name());
        return out;
    }
    // Returns the first object with that name, or null when there is no page or no match. Empty
    // entries in the list are skipped.
    plat::Object* Made(const std::string& name) const {
        if (Page())
            for (const auto& obj : Page()->guideObjList)
                if (obj && obj->name() == name) return obj.get();
        return nullptr;
    }
    static plat::Vec3 World(plat::Object* obj) { return plat::RectTransform::Of(obj)->WorldPosition(); }
    static plat::Vec3 PosOf(plat::Object* obj) { return plat::RectTransform::Of(obj)->localPosition(); }
    // Every shown text label under obj is white.
    static bool AllTextsWhite(plat::Object* obj) {
        // Starts as true and can only turn false, so one label of another colour decides the
        // result, and an object without any text counts as white.
        bool white = true;
        obj->Walk(
            [&white](plat::Object& o) {
                if (auto* text = o.GetComponent<plat::Text>()) white = white && text->color() == plat::Color::White();
                return true;
            },
            true);
        return white;
    }
    static float TurnOf(plat::Object* obj) { return plat::RectTransform::Of(obj)->localEulerAngles().y; }

    // Set by BaseRow and not owned here.
    ConfigSuvex* config = nullptr;
    SuvexUiGuide* guide = nullptr;
    // Screens the stand-in answers as shown ("SuvexUiBag.IsShow").
    std::vector<std::string> shown;
};

}  // namespace guidetest
