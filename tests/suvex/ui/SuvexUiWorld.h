#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Texture.h"
#include "shell/ConfigLanguage.h"
#include "shell/SceneTip.h"
#include "shell/SceneTipPage1.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/ui/SuvexUi.h"
#include "tests/support/tcp/RequestText.h"
#include "tests/suvex/core/SuvexRootFixture.h"

namespace suvexui {

// The Suvex STROY scene of game 1 open over the test bench, with the
// overlays' templates, error texts "E<n>;" and pictures of known sizes: the
// attribute icons 40 wide, the digits 20 wide.
class SuvexUiWorld : public suvextest::SuvexRootFixture {
protected:
    void SetUp() override {
        SuvexRootFixture::SetUp();
        if (HasFatalFailure()) return;
        root = &OpenAndWait();
        ASSERT_TRUE(root->ui);
        ui = root->ui.get();
        nlohmann::json rows = nlohmann::json::array();
        for (int i = 1; i <= 60; ++i) {
            std::string text = std::to_string(i);
            text.insert(text.begin(), 'E');
            text += ';';
            rows.push_back(Row(4, 3, i, text));
        }
        for (auto& extra : extraLanguage) rows.push_back(extra);
        PutLanguage(rows);
        SuvexResources& r = *root->resources;
        for (const char* name : {"金币", "水晶", "心情男", "心情女", "体力", "精力", "魅力", "好感度", "活力", "修养"})
            r.eventDescIconSpriteList.push_back(Picture(name, 40, 40));
        for (const char* name : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+", "-"})
            r.prizeNumberSpriteList.push_back(Picture(name, 20, 30));
    }

    // The requests of one kind the server got from frame `from` on, once
    // everything sent before has arrived, as text.
    template <class Request>
    std::vector<std::string> Requests(const std::string& head, size_t from) {
        const size_t end = Settled();
        std::vector<std::string> out;
        const auto frames = loginServer.Frames();
        for (size_t i = from; i < end && i < frames.size(); ++i)
            if (frames[i].protocol == Request::PROTOCOL)
                out.push_back(testsupport::DescribeRequest<Request>(head, frames[i].bytes));
        return out;
    }

    static nlohmann::json Row(int scene, int page, int index, const std::string& text) {
        return {{"scene", scene}, {"page", page}, {"index", index}, {"language", text}};
    }
    void PutLanguage(const nlohmann::json& rows) {
        Kelvaro::resourcesMgr->load->SaveConfig(ConfigLanguage::TABLE_NAME, testbench::ConfigTable(rows));
        Kelvaro::configMgr->language->Analytical();
    }
    static plat::TexturePtr Picture(const std::string& name, int w, int h) {
        auto t = std::make_shared<plat::Texture>();
        t->name = name;
        t->width = w;
        t->height = h;
        t->rgba.assign(static_cast<size_t>(w) * h * 4, 0xff);
        return t;
    }

    SceneTip& Tip() const { return *shell.scenes().tip; }
    std::string Tip1Text() const {
        SceneTip* tip = shell.scenes().tip.get();
        return tip && tip->tipPage1 && tip->tipPage1->tipText ? tip->tipPage1->tipText->text() : std::string();
    }

    // Rows added to the language table by a fixture before SetUp.
    std::vector<nlohmann::json> extraLanguage;
    Suvex* root = nullptr;
    SuvexUi* ui = nullptr;
};

}  // namespace suvexui
