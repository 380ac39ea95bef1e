// The download overlay: its percentage text, the progress summed over the
// files of a run, the two page kinds and the end of a run over a local
// resource server.
#include <string>
#include <vector>

#include "suvex/ui/story/SuvexUiLoadingWardrobePage.h"
#include "tests/suvex/ui/story/SuvexUiStroyStage.h"

namespace {

using stroytest::StroyWorld;
using List = std::vector<std::string>;

// Percent takes a fraction, multiplies it by 100 and cuts the text after five characters instead
// of rounding: 0.123456 becomes 12.3456 and shows 12.34. The cut matters near the end, where
// 0.999999 shows 99.99 and not 100. A short value gets no padding, so 0.05 is plain 5.
TEST(SuvexUiLoadingPercent, GeneralFormatCutToFiveCharacters) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},   {0.123456f, "12.34"}, {1.0f / 3, "33.33"},  {0.5f, "50"},
        {1, "100"}, {0.05f, "5"},         {0.999999f, "99.99"},
    };
    for (const Case& c : cases) EXPECT_EQ(SuvexUiLoadingPage::Percent(c.value), c.text) << c.value;
}

class SuvexUiLoadingTest : public StroyWorld {
protected:
    SuvexUiLoading& Overlay() { return *ui->loading; }
    // Has to be called before a run is started, because a run with nothing to fetch calls
    // loadingComplete from inside StartLoading.
    void Hook() {
        Overlay().loadingComplete = [this] { ++complete; };
        Overlay().loadingFail = [this] { ++fail; };
    }
    // Pages of either kind under the canvas root.
    int PagesOnCanvas() const {
        int n = 0;
        // A destroyed page can still be listed among the children, so IsAlive decides whether it
        // counts. Without that check a page that has just been closed would look like one left
        // behind.
        for (const auto& child : shell.lab().canvasRoot->children())
            if (child->IsAlive() &&
                (child->GetComponent<SuvexUiLoadingPage>() || child->GetComponent<SuvexUiLoadingWardrobePage>()))
                ++n;
        return n;
    }
    int complete = 0, fail = 0;
};

TEST_F(SuvexUiLoadingTest, ProgressSumsOverThreeFilesFrameByFrame) {
    Serve();
    Remote("suvex_voice_mirrin_1");
    // Holding the answer back keeps the run open and its page alive while the readings below are
    // fed to Tally by hand.
    server->Hold("/AndroidResGG2p4/suvex_voice_mirrin_1");
    Hook();
    const List audio{"suvex_voice_mirrin_1"};
    ASSERT_TRUE(Kelvaro::loadingMgr->loadingRes->IsLoadingRes(nullptr, &audio, nullptr));
    Overlay().StartLoading(nullptr, &audio, nullptr);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->progressText->text(), "加载中0%");
    EXPECT_EQ(Overlay().loadingCount, 1);

    // The readings of three files as the manager gives them, frame by frame:
    // a finished file reads 1 once and 0 after; a drop means a new file.
    Overlay().loadingCount = 3;
    struct Step {
        float fraction;
        const char* text;
        float fill;
    };
    // The fill is (files finished + reading of the current file) / 3. The 0 after the first 1 adds
    // nothing, so the bar stays at 1/3, and 0.25 then gives 1.25 / 3 = 41.66%. The drop from 0.5
    // to 0.25 counts the second file as finished although no 1 was read for it: 2.25 / 3 = 75%.
    // The last 1 makes 3 / 3.
    const Step steps[] = {
        {0.5f, "加载中16.66%", 0.5f / 3},
        {1, "加载中33.33%", 1.0f / 3},
        {0, "加载中33.33%", 1.0f / 3},
        {0.25f, "加载中41.66%", 1.25f / 3},
        {0.5f, "加载中50%", 0.5f},
        {0.25f, "加载中75%", 0.75f},
        {1, "加载中100%", 1},
    };
    for (const Step& s : steps) {
        // The steps depend on each other: Tally compares a reading with the ones before it, so
        // reordering the table changes the expected texts.
        Overlay().Tally(s.fraction);
        EXPECT_EQ(Page()->progressText->text(), s.text) << s.fraction;
        EXPECT_FLOAT_EQ(Page()->progressBar->fillAmount(), s.fill) << s.fraction;
    }
    // Nothing counted shows 0, not a division by zero.
    Overlay().loadingCount = 0;
    Overlay().Tally(0.5f);
    EXPECT_EQ(Page()->progressText->text(), "加载中0%");

    // The real download now ends. The run completes on the manager's word and not on the tallied
    // sum, since loadingCount was left at 0 above.
    server->Release("/AndroidResGG2p4/suvex_voice_mirrin_1");
    ASSERT_TRUE(RunUntil([&] { return complete == 1; }));
    EXPECT_EQ(fail, 0);
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(PagesOnCanvas(), 0);
    EXPECT_TRUE(Kelvaro::resourcesMgr->load->CheckResources("suvex_voice_mirrin_1"));
}

TEST_F(SuvexUiLoadingTest, NothingToFetchCompletesInsideTheStartAndLeavesNoPage) {
    Hook();
    const List audio{"suvex_voice_mirrin_1"};
    // The row is still at version 0 from SetUp, so a cached bundle is enough for IsLoadingRes to
    // report that nothing is to be fetched.
    Cache("suvex_voice_mirrin_1");
    EXPECT_FALSE(Kelvaro::loadingMgr->loadingRes->IsLoadingRes(nullptr, &audio, nullptr));
    Overlay().StartLoading(nullptr, &audio, nullptr);
    // No frame has run since StartLoading, so the callback must have come from within that call.
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(Page(), nullptr);
    plat::Object::FreeDestroyed();
    EXPECT_EQ(PagesOnCanvas(), 0);
}

TEST_F(SuvexUiLoadingTest, TheBarSwitchLeavesOnlyThePicture) {
    // The switch is read from the config while the page is being set up, so it is changed before
    // StartLoading.
    config->basicInfo.Data->front().isCloseGameLoadingBar = 1;
    Serve();
    Remote("suvex_face_mirrin");
    server->Hold("/AndroidResGG2p4/suvex_face_mirrin");
    // With a single picture in the list the page has no other one to show, which makes the name
    // check below certain.
    root->resources->loadingBgTextureList.push_back(Picture("loading_bg", 64, 36));
    Hook();
    const List pictures{"suvex_face_mirrin"};
    ASSERT_TRUE(Kelvaro::loadingMgr->loadingRes->IsLoadingRes(nullptr, nullptr, &pictures));
    Overlay().StartLoading(nullptr, nullptr, &pictures);
    ASSERT_NE(Page(), nullptr);
    EXPECT_TRUE(Page()->bgImg->object()->activeSelf());
    EXPECT_EQ(Page()->bgImg->texture()->name, "loading_bg");
    EXPECT_FALSE(Page()->progressText->object()->activeSelf());
    EXPECT_FALSE(Page()->progressBar->object()->activeSelf());
    EXPECT_FALSE(Page()->progressBarBg->object()->activeSelf());
    server->Release("/AndroidResGG2p4/suvex_face_mirrin");
    ASSERT_TRUE(RunUntil([&] { return complete == 1; }));
}

TEST_F(SuvexUiLoadingTest, TheWardrobePageKeepsItsTextAndAFailureEndsTheRun) {
    Serve();
    Remote("suvex_voice_mirrin_1");
    Remote("suvex_voice_mirrin_2");
    // The first file arrives slowly, so several frames see it partly loaded and the bar can be
    // read. The second answers 404 and ends the run through loadingFail.
    server->SlowBody("/AndroidResGG2p4/suvex_voice_mirrin_1", 2048, 5);
    server->FailWithStatus("/AndroidResGG2p4/suvex_voice_mirrin_2", 404);
    Hook();
    const List audio{"suvex_voice_mirrin_1", "suvex_voice_mirrin_2"};
    ASSERT_TRUE(Kelvaro::loadingMgr->loadingRes->IsLoadingRes(nullptr, &audio, nullptr));
    Overlay().StartLoadingWardrobeRes(nullptr, &audio);
    EXPECT_EQ(Page(), nullptr) << "only the wardrobe page";
    // A plain pointer, valid only as long as the overlay keeps the page. The loop below therefore
    // looks at loadingWardrobePage again before each use.
    SuvexUiLoadingWardrobePage* page = Overlay().loadingWardrobePage.get();
    ASSERT_NE(page, nullptr);
    std::vector<std::string> texts;
    float fill = 0;
    // The page is gone once the run has failed, so text and fill are gathered while it lives, and
    // fill keeps the last reading.
    ASSERT_TRUE(RunUntil([&] {
        if (Overlay().loadingWardrobePage) {
            texts.push_back(page->progressText->text());
            fill = page->progressBar->fillAmount();
        }
        return fail == 1;
    }));
    EXPECT_EQ(complete, 0);
    ASSERT_FALSE(texts.empty());
    // Unlike the download page, this text has no percentage in it, so it must read the same in
    // every frame.
    for (const std::string& t : texts) EXPECT_EQ(t, "换装资源加载中");
    EXPECT_GT(fill, 0) << "the bar moved with the first file";
    EXPECT_EQ(Overlay().loadingWardrobePage.get(), nullptr);
    EXPECT_EQ(PagesOnCanvas(), 0);
}

}  // namespace
