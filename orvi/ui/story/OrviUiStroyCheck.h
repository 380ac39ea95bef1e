#pragma once

#include <string>
#include <vector>

#include "orvi/config/ConfigDefOrvi.h"

// Collects the distinct videos, sounds and pictures a story's steps name, for
// the download check before the story plays.
class OrviUiStroyCheck {
public:
    using List = std::vector<std::string>;
    using Step = ConfigDefOrvi::OrviStory;

    List videoList;
    List audioList;
    List pictureList;

    void Init() {}
    // Refills the lists from the steps in order: the video, then the music,
    // voice and sound, then the background and the faces; each name once.
    void Check(const std::vector<Step>& steps);
    static bool IsHaved(const List& list, const std::string& name);
    const List& GetVideoList() const { return videoList; }
    const List& GetAudioList() const { return audioList; }
    const List& GetPictureList() const { return pictureList; }
    // Videos first, then sounds, then pictures.
    List GetResList() const;
    void Clear();

private:
    static void Add(List& list, const std::string& name);
};
