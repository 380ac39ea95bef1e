#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "shell/DataLoading.h"
#include "shell/DataMgr.h"

// What the Orvi media tests share: a temporary folder, real clips made with
// ffmpeg, and the data and packed folders of the download managers in it.
namespace orvimedia {

// A fresh folder under the system's temporary folder; empty on failure.
inline std::filesystem::path MakeTempDir(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    const char* made = mkdtemp(pattern.data());
    return made ? std::filesystem::path(made) : std::filesystem::path();
}

// A one-second clip of the given size and rate made with ffmpeg at path;
// false when it fails.
inline bool MakeClip(const std::string& path, std::string_view size = "64x36", int rate = 25) {
    const std::string cmd =
        "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=" + std::string(size) +
        ":rate=" + std::to_string(rate) + ":duration=1 -c:v mpeg4 -pix_fmt yuv420p '" + path + "'";
    return std::system(cmd.c_str()) == 0;
}

// Points the data and packed folders at DIR/data and DIR/packed and gives
// the data manager preferences and download records over DIR/data/prefs.db;
// the preferences are the caller's to keep.
inline std::unique_ptr<plat::Preferences> UseDataDirs(const std::filesystem::path& dir, DataMgr& dm) {
    const std::string data = (dir / "data").string(), packed = (dir / "packed").string();
    plat::Files::MakeDirs(data);
    plat::Files::MakeDirs(packed);
    plat::Files::SetDataDir(data);
    plat::Files::SetPackedDir(packed);
    auto prefs = std::make_unique<plat::Preferences>(plat::Files::Join(data, "prefs.db"));
    dm.prefs = prefs.get();
    dm.loading = std::make_unique<DataLoading>(*prefs);
    dm.loading->Init();
    return prefs;
}

}  // namespace orvimedia
