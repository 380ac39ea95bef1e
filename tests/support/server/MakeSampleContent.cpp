// Builds the sample content set from its description into a folder laid out
// as the resource server serves it, with the manifest the game server reads:
//   kelvaro-make-sample-content [--videos-from DIR] [--ffmpeg PROGRAM] DESCRIPTION OUT_DIR
// --videos-from takes the videos (<name>.mp4) from DIR instead of making them.
#include <cstdio>
#include <string>

#include "tests/support/content/SampleContent.h"

int main(int argc, char** argv) {
    testbench::SampleContentOptions options;
    std::string paths[2];
    int given = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--videos-from" || arg == "--ffmpeg") && i + 1 < argc) {
            (arg == "--ffmpeg" ? options.ffmpeg : options.videosFrom) = argv[++i];
        } else if (!arg.starts_with("--") && given < 2) {
            paths[given++] = arg;
        } else {
            given = -1;
            break;
        }
    }
    if (given != 2) {
        std::fprintf(stderr,
                     "usage: kelvaro-make-sample-content [--videos-from DIR] [--ffmpeg PROGRAM] DESCRIPTION OUT_DIR\n");
        return 2;
    }
    std::string error;
    if (!testbench::BuildSampleContent(paths[0], paths[1], options, &error)) {
        std::fprintf(stderr, "kelvaro-make-sample-content: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
