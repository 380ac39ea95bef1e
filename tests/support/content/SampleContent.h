#pragma once

#include <string>

namespace testbench {

// The sample content set, built from one description (a JSON file; the format
// is in docs/sample-content.md): config tables, bundles of templates,
// sprites, clips, stories and texts, and videos made with ffmpeg. The output
// folder is laid out as the resource server serves it:
//   AndroidConfigGG2p5/<table>   a config bundle per table
//   AndroidResGG2p4/<bundle>     every other bundle
//   VideoCS/<video>.mp4
//   manifest.json                every item: tables, bundles, then videos
// The three folders are emptied first, so they hold exactly what the
// description lists; other files of the output folder are left alone.
struct SampleContentOptions {
    // Take each video from this folder (<name>.mp4) instead of making it.
    std::string videosFrom;
    // The ffmpeg program, looked up on PATH unless it holds a '/'.
    std::string ffmpeg = "ffmpeg";
};

inline constexpr const char* kConfigFolder = "AndroidConfigGG2p5";
inline constexpr const char* kBundleFolder = "AndroidResGG2p4";
inline constexpr const char* kVideoFolder = "VideoCS";

// False with *error naming the place (e.g. "bundles[2].sprites[0].art:
// unknown art \"blob\"") when the description is unreadable or wrong, a video
// cannot be made or a file cannot be written; nothing is written when the
// description is wrong.
bool BuildSampleContent(const std::string& descriptionPath, const std::string& outDir,
                        const SampleContentOptions& options, std::string* error);

}  // namespace testbench
