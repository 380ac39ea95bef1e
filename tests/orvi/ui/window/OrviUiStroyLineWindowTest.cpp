/*
 * Shows the packed story line, and then the reward popup on top of it, in a real window and checks
 * that neither picture is blank. The rows for events, equipment and unlocked ids are written into
 * the config and the role's data first; the two templates are then instantiated under the stage's
 * ui, which finds their components, initialises and opens the page. Both pictures come from the
 * same stage, one after the other, so the second pass builds on what the first left open. Each is
 * also saved as a PNG in the temp folder for a look by eye.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "orvi/ui/story/OrviUiStroyLine.h"
#include "orvi/ui/story/OrviUiStroyLineItem.h"
#include "orvi/ui/story/OrviUiStroyLinePictures.h"
#include "orvi/ui/story/OrviUiStroySettlement.h"
#include "platform/backend/DesktopBackend.h"
#include "tests/orvi/ui/OrviHomeStage.h"
#include "tests/platform/backend/desktop/XvfbDisplay.h"

namespace {

using Row = ConfigDefOrvi::OrviStroyLine;

// Builds one row of the story line for game 2. previous holds the ids of the events before it,
// separated by commas, and is empty for the first event; the icon name comes from the id, so 1001
// gives "ev1001".
Row Event(int index, int id, const char* tip, const char* previous, int day, int favor, int heart) {
    Row row;
    row.gid = 2;
    row.index = index;
    row.ID = id;
    row.tip = tip;
    row.icon = "ev" + std::to_string(id);
    row.previousID = previous;
    row.stroyType = 1;
    row.day = day;
    row.favor = favor;
    row.heart = heart;
    return row;
}

// Samples the window every 16 pixels: many colours and little pure black.
void ExpectNotBlank(const plat::Texture& shot) {
    std::set<int> colours;
    int black = 0, samples = 0;
    // Rows are read from the top here without a flip, since a count over the whole window does not
    // depend on the direction.
    for (int y = 4; y < shot.height; y += 16)
        for (int x = 4; x < shot.width; x += 16) {
            size_t i = (static_cast<size_t>(y) * shot.width + x) * 4;
            int r = shot.rgba[i], g = shot.rgba[i + 1], b = shot.rgba[i + 2];
            // Packs five bits a channel into one key: 255, 128, 0 becomes 31, 16, 0 and so 32256.
            colours.insert((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
            black += r + g + b < 24;
            ++samples;
        }
    EXPECT_GT(colours.size(), 40u);
    EXPECT_LT(black, samples / 10);
}

class OrviUiStroyLineWindow : public desktop_test::WindowSuite {};

// The packed story line of six events in three columns, then the reward
// popup over it, in a 1280x720 window with the launcher's pictures.
TEST_F(OrviUiStroyLineWindow, TheTimelineAndTheRewardPopupShow) {
    plat::DesktopBackend::Options o;
    o.width = 1280;
    o.height = 720;
    o.renderDriver = "software";
    o.deviceAudio = false;
    std::string error;
    auto win = plat::DesktopBackend::Create(o, &error);
    ASSERT_TRUE(win) << error;
    {
        OrviHomeStage stage(win->CanvasRoot(), "", false);
        ASSERT_TRUE(stage.ui) << stage.error;
        Kelvaro::resourcesMgr->lab->assets = &stage.assets;
        plat::TexturePtr girl = stage.assets.FindTexture("orvi_index_girl");
        // Answers each icon name with the same picture, so names such as "ev1001" need no file.
        // The lambda holds its own reference to the texture.
        OrviUiStroyLinePictures::Current().iconTexture = [girl](std::string_view) { return girl; };
        ConfigOrvi& config = Kelvaro::configMgr->Orvi<ConfigOrviGame>()->store;
        // The index gives the column: one event in the first, two in the second, three in the
        // third. Event 1005 follows both 1002 and 1003, so two lines meet there.
        config.stroyLineInfo.Data =
            std::vector<Row>{Event(1, 1001, "初遇", "", 1, 5, 0),          Event(2, 1002, "公園散步", "1001", 2, 0, 3),
                             Event(2, 1003, "來電", "1001", 2, 8, 0),      Event(3, 1004, "海邊約會", "1002", 3, 12, 0),
                             Event(3, 1005, "雨夜", "1002,1003", 3, 0, 6), Event(3, 1006, "告白", "1003", 4, 0, 0)};
        ConfigOrvi::D::OrviEventInfo event;
        event.gid = 2;
        event.id = 1002;
        event.tile = "公園散步";
        config.eventInfo.Data = std::vector<ConfigOrvi::D::OrviEventInfo>{event};
        ConfigOrvi::D::OrviEquip chocolate;
        chocolate.gid = 2;
        chocolate.id = 1002;
        chocolate.name = "巧克力";
        chocolate.icon = "chocolate";
        config.equip.Data = std::vector<ConfigOrvi::D::OrviEquip>{chocolate};
        // Events 1004 and 1006 are left out, which puts locked and unlocked events side by side in
        // the third column.
        const std::vector<int> unlocked{1001, 1002, 1003, 1005};
        stage.orvi->data->stroyLine->SaveStroyLine(1002, 0, &unlocked);
        stage.orvi->data->role->money = 1200;
        stage.orvi->data->role->diamond = 300;

        for (const char* name : {"orvi_ui_stroy_line", "orvi_ui_stroy_settlement"}) {
            auto tpl = stage.assets.FindTemplate(name);
            ASSERT_TRUE(tpl) << name;
            ASSERT_TRUE(tpl->Instantiate(stage.ui->object(), {0, 0, 0}, &stage.assets, &error)) << error;
        }
        // Both templates were instantiated under the ui's object, so a search through its children
        // finds their components. The references are set before Init and OpenUi.
        stage.ui->stroyLine = plat::RefOf(stage.ui->object()->GetComponentInChildren<OrviUiStroyLine>());
        stage.ui->stroySettlement = plat::RefOf(stage.ui->object()->GetComponentInChildren<OrviUiStroySettlement>());
        stage.ui->Init();
        stage.ui->OpenUi(OrviUi::UI_PAGE::STROY_LINE);
        // Four items, not one for each of the six rows.
        ASSERT_EQ(stage.ui->stroyLine->itemList.size(), 4u);

        // Nothing is closed between the passes, so the reward pass draws the popup over the
        // timeline.
        for (const char* name : {"timeline", "reward"}) {
            SCOPED_TRACE(name);
            if (std::string(name) == "reward") {
                QuonGamePexoDLL::Reward reward;
                reward.crystal = 20;
                reward.money = 500;
                reward.favor = 3;
                stage.ui->StroySettlementOpen();
                // 1002 is the id of the chocolate row as well as of an event, and both rows were
                // filled in above.
                stage.ui->StroySettlementSetData(&reward, {{1002, 2}}, 1002, 1002);
            }
            for (int i = 0; i < 12; ++i) win->RunFrame();
            plat::Texture shot;
            ASSERT_TRUE(win->CaptureFrame(&shot, &error)) << error;
            std::string file =
                (std::filesystem::temp_directory_path() / ("kelvaro-orvi-stroy-line-" + std::string(name) + ".png"))
                    .string();
            EXPECT_TRUE(win->Screenshot(file, &error)) << error;
            std::cout << "screenshot " << file << "\n";
            ExpectNotBlank(shot);
        }
        // The pictures are shared through Current(), so the lambda and the texture it holds are
        // dropped while the stage still exists.
        OrviUiStroyLinePictures::Current() = {};
    }
    // The stage has already gone with the block above; the window follows, and then the destroyed
    // objects are freed.
    win.reset();
    plat::Object::FreeDestroyed();
}

}  // namespace
