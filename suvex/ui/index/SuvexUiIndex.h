#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/ui/Image.h"

class MyRawImgVideoPlayer;
class SuvexUiIndexGiftBag;
class SuvexUiIndexGirlInfo;
class SuvexUiIndexLive;
class SuvexUiIndexMenu;
class SuvexUiIndexMyInfo;
class SuvexUiIndexWeek;

// The Suvex home screen, under every page: a looping background video of
// the heroine's scene (a still picture while none shows) with the heroine
// badge, the menu, the stat bar, the day counter, the live notice and the
// gift bag over it. On the first entry a first-run video plays with the
// widgets hidden; then the background, the music and the tutorial start.
class SuvexUiIndex : public plat::Component {
public:
    // The background's name when the role's has no video row.
    static constexpr const char* DEFAULT_BG_VIDEO = "zjm01";

    plat::Ref<SuvexUiIndexGirlInfo> girlInfo;
    plat::Ref<SuvexUiIndexMenu> menu;
    plat::Ref<SuvexUiIndexMyInfo> myInfo;
    plat::Ref<SuvexUiIndexLive> live;
    plat::Ref<SuvexUiIndexWeek> week;
    plat::Ref<SuvexUiIndexGiftBag> giftBag;
    // Seen while no video shows a frame.
    plat::Ref<plat::Image> bgImg;
    // Cloned by Init from the registry's video template; none without it.
    plat::Ref<MyRawImgVideoPlayer> videoBg;
    bool isPlayFirstVideo = false;

    void Init();
    void Run(float time);
    void Show();
    void Hide();
    void UpdateUi();
    bool IsPlayFirstVideo() const { return isPlayFirstVideo; }
    // The first-run video when the role has one, else the home at once.
    void CheckFirstVideo();
    void PlayFirstVideo();
    // The player's end callback; also the start of the home without a
    // first-run video.
    void EndFirstVideo(int64_t frame);
    // Loads the role's background, left paused; no row or file: no change.
    void ChangeBgVideo();
    // On a 4:3 screen the clone keeps its size (z scale 1); elsewhere the
    // image is resized to the canvas width at 16:9 unless the canvas is 16:9.
    void FitBgVideo();
    // The file the background player was last given ("" before any).
    const std::string& BgVideoUrl() const { return bgUrl_; }

    // Puts the live notice's tip away through the root (at once or sliding).
    void LiveHideTip(bool immediately);

    // Forgets which missing pieces were logged.
    static void ResetMissing();

private:
    // The local file of a video row's name; "" without a row or file.
    static std::string VideoPath(const std::string& name);
    static std::string VideoPath(int videoID);
    // Loads a file into the player, paused; its picture shows from the
    // first frame on.
    void LoadBg(const std::string& path, bool loop);
    void ShowVideoImg(bool show);
    void ShowWidgets(bool show);
    void Tell(std::string_view call);

    std::string bgUrl_;
};
