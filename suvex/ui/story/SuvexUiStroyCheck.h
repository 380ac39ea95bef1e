#pragma once

#include <string>
#include <vector>

#include "suvex/config/ConfigDefSuvex.h"

// Lists, each name once in first-use order, the videos, sounds and pictures
// the lines of a dialogue table need.
class SuvexUiStroyCheck {
public:
    using List = std::vector<std::string>;
    using Line = ConfigDefSuvex::SuvexStory;

    List videoList;
    List audioList;
    List pictureList;

    void Init() {}
    // Per line: the video; the music, voice and sound; the background, then
    // the faces. Empty names are skipped.
    void CheckResList(const std::vector<Line>& lines);
    const List& GetVideoList() const { return videoList; }
    const List& GetAudioList() const { return audioList; }
    const List& GetPictureList() const { return pictureList; }
    // Videos, then sounds, then pictures.
    List GetResList() const;
    static bool IsHaved(const List& list, const std::string& name);

private:
    static void Add(List& list, const std::string& name);
};
