#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Slot.h"
#include "platform/core/Task.h"
#include "platform/core/Texture.h"

namespace plat {
class HttpClient;
}

// Fetches one remote image (activity banners) from the resource server's
// config folder and hands it over as a texture.
class LoadingUrl : public plat::Component {
public:
    using LoadingFunction = plat::Slot<plat::TexturePtr, const std::string&>;

    LoadingFunction loadingComplete;
    LoadingFunction loadingFail;
    std::string loadingUrl;
    std::string originalUrl;
    plat::TexturePtr loadingTexture;
    bool isLoading = false;

    // The client requests go through (set by LoadingMgr.Init).
    plat::HttpClient* http = nullptr;

    void Init() { isLoading = false; }
    // An empty url fails at once with no texture and no address.
    void StartLoadingTexture(const std::string& url);
    bool IsLoading() const { return isLoading; }

    // The base of remote images: the stored address, or the config folder of
    // the resource address when none was stored yet.
    static std::string BaseAddress();
    // base joined as a path with the relative one, each segment
    // percent-encoded and a query string kept; empty when a segment is "." or
    // "..", or when no file name is left.
    static std::string BuildUrl(const std::string& base, const std::string& relative);

private:
    plat::Task LoadingTexture(std::string url, std::string original);
    int running_ = 0;
};
