/*
 * Provides the fixture for the daily page tests: a screen root, seven config rows and the page
 * instantiated from its packed template. SetUp fills the rows before it instantiates the page and
 * runs Init, since the buttons take their gains and costs from them. Tests then click by object
 * path, step frames with RunAt and read the queued change tips through Changes.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/ui/OrviUiRoleInfoChangeTip.h"
#include "orvi/ui/daily/OrviUiDaily.h"
#include "orvi/ui/daily/OrviUiDailyBtn.h"
#include "tests/orvi/ui/OrviGameConnection.h"
#include "tests/orvi/ui/OrviUiWorld.h"

namespace dailytest {

using Page = OrviUi::UI_PAGE;
using Stat = OrviDataRoleDef::RoleType;
using Row = ConfigOrvi::D::OrviDaily;

// One orvi_daily row whose gain fields all differ, so a wrong field shows.
inline Row DailyRow(int type, int power) {
    // The tens digit tells the field and the units digit the row: type 4 has health 44 and gCharm
    // 54.
    Row row;
    row.gid = 2;
    row.type = type;
    row.favor = 10 + type;
    row.heart = 20 + type;
    row.talent = 30 + type;
    row.health = 40 + type;
    row.gCharm = 50 + type;
    row.gHeart = 60 + type;
    row.gHot = 70 + type;
    row.power = power;
    return row;
}

// The screen root with the packed daily page over seven routine rows.
class DailyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto& rows = world.config().daily.Data;
        rows.emplace();
        // Costs run from 5 for type 1 to 35 for type 7, and type n lands at index n - 1.
        for (int type = 1; type <= 7; ++type) rows->push_back(DailyRow(type, type * 5));
        ASSERT_TRUE(world.BuildUi()) << world.lastError;
        ASSERT_TRUE(world.UseTemplate("orvi_ui_daily")) << world.lastError;
        std::string error;
        plat::Object* obj = world.app.assets()
                                .FindTemplate("orvi_ui_daily")
                                ->Instantiate(world.ui->object(), {0, 0, 0}, &world.app.assets(), &error);
        ASSERT_TRUE(obj) << error;
        // As first sibling the page draws beneath the others, so a tip can appear over it.
        obj->SetAsFirstSibling();
        daily = obj->GetComponent<OrviUiDaily>();
        world.ui->daily = plat::RefOf(daily);
        daily->Init();
        // Forgets calls recorded during set-up.
        world.calls.clear();
    }

    // The checked at() throws on a bad index instead of reading past the list.
    OrviUiDailyBtn& Btn(size_t n) { return *daily->btnList.at(n); }
    bool Shown(plat::Component* c) { return c && c->object()->IsActiveInTree(); }
    bool Shown(plat::Object* o) { return o && o->IsActiveInTree(); }
    std::string Text(std::string_view path) { return world.app.TextOf(path); }
    plat::Input::Result Click(std::string_view path) { return world.app.Click(path); }
    // The frame step of the screen root at that time.
    void RunAt(float time) { world.ui->Run(time); }
    // The queued change tips as stat:value.
    std::vector<std::string> Changes() {
        std::vector<std::string> out;
        // Reads the queue without emptying it, so repeated calls see the same tips until the page
        // clears them.
        for (const auto& c : world.tip->roleInfoChangeTip->dataList)
            out.push_back(std::to_string(static_cast<int>(c.roleType)) + ":" + std::to_string(c.value));
        return out;
    }

    orviuitest::OrviUiWorld world;
    OrviUiDaily* daily = nullptr;
};

}  // namespace dailytest
