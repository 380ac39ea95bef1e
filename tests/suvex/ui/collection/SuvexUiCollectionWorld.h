/*
 * Sets up the world the gallery and wardrobe tests run in, on top of the story tests' scene. The
 * constructor adds the texts before SetUp starts the scene. SetUp then starts the music and
 * empties the video table, so a test sees only the rows it puts in. Tests fill the config and
 * player data through the helpers, open a page and read back its parts, the music, the mask and
 * the sent requests.
 */
#pragma once

#include <string>
#include <vector>

#include "net/protocol/GameProtocolClient.h"
#include "platform/ui/RectTransform.h"
#include "shell/SceneWaitMask.h"
#include "shell/SoundMgr.h"
#include "suvex/data/SuvexDataEquip.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/data/SuvexDataVideo.h"
#include "suvex/data/SuvexDataWardrobe.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "tests/suvex/ui/story/SuvexUiStroyStage.h"

namespace collectiontest {

using VideoRow = ConfigDefSuvex::SuvexVideo;

// The name is built from the id, so rows with different ids never share a file. A test that needs
// a certain file overwrites name afterwards, as the wardrobe does.
inline VideoRow Row(int id, int type, int price = 0, int money = 0, int itemid = 0, int itemnum = 0) {
    VideoRow v;
    v.id = id;
    v.videotype = type;
    v.name = "suvex_video_" + std::to_string(id);
    v.price = price;
    v.money = money;
    v.itemid = itemid;
    v.itemnum = itemnum;
    v.title = "回憶" + std::to_string(id);
    v.desc = "未解鎖";
    v.size = 1.5f;
    return v;
}

// The Suvex scene with the gallery's and the wardrobe's texts, a music clip
// playing, and helpers over the video table, the owned lists and the frames
// the server received.
class CollectionWorld : public stroytest::StroyWorld {
protected:
    // Each <?> is a slot for a value: with a price of 60 the first text reads 花費60鑽石解鎖？ on the buy
    // page. Inside the class, Row means the base's text row, which is why tests spell out
    // collectiontest::Row for a video row.
    CollectionWorld() {
        extraLanguage.push_back(Row(1, 0, 3, "花費<?>鑽石解鎖？"));
        extraLanguage.push_back(Row(1, 0, 4, "花費<?>金幣解鎖？"));
        extraLanguage.push_back(Row(4, 4, 1, "解鎖主線回憶需要<?>鑽石"));
        extraLanguage.push_back(Row(4, 4, 2, "主線回憶已解鎖"));
        extraLanguage.push_back(Row(4, 4, 3, "回憶下載失敗"));
        extraLanguage.push_back(Row(4, 4, 4, "使用<?>個<?>解鎖？"));
    }
    using stroytest::StroyWorld::Row;

    void SetUp() override {
        StroyWorld::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so the failure has to be
        // checked before the scene's objects are used.
        if (HasFatalFailure()) return;
        Cache("suvex_voice_mirrin_1");
        SoundMgr& sound = *Kelvaro::sound;
        sound.SetBgMusic(
            Kelvaro::resourcesMgr->load->GetResources("suvex_voice_mirrin_1")->GetAudioClip("suvex_voice_mirrin_1"));
        sound.PlayBgMusic();
        config->videoInfo.Data = std::vector<VideoRow>{};
    }

    void Videos(std::vector<VideoRow> rows) { config->videoInfo.Data = std::move(rows); }
    // A video row's file on the device (version 0, path cached).
    void OnDevice(const std::string& name, const std::string& path) {
        Kelvaro::resourcesMgr->load->SaveVideo(name, path);
    }
    void Own(std::vector<int> ids) { root->data->viedo->videoList = std::move(ids); }
    // Replaces the whole list, so the player holds this one item; a count of 0 still leaves an
    // entry in it.
    void Items(int id, int count) {
        root->data->equip->equipList.clear();
        SuvexDataEquipItem item;
        item.ID = id;
        item.count = count;
        root->data->equip->equipList.push_back(item);
    }
    bool Music() const { return Kelvaro::sound->bgMusic && Kelvaro::sound->bgMusic->IsPlaying(); }
    bool MaskOpen() const {
        SceneWaitMask* mask = SuvexUiLinks::WaitMask();
        return mask && mask->mask && mask->mask->IsActiveInTree();
    }
    bool Tip1Open() const { return Tip().tipPage1 != nullptr; }
    // Reads the part's own flag, so a part under a hidden parent still counts as shown; a null
    // part counts as hidden.
    static bool On(const plat::Component* c) { return c && c->object()->activeSelf(); }
    static plat::Vec3 Pos(plat::Component* c) { return plat::RectTransform::Of(c->object())->localPosition(); }

    size_t Mark() { return Settled(); }
    bool Called(const std::string& call) const {
        for (const auto& c : calls)
            if (c == call) return true;
        return false;
    }
};

}  // namespace collectiontest
