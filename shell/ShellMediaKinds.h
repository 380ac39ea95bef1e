#pragma once

namespace plat {
class ComponentRegistry;
}

// Registers the template kinds of the video players ("MyRawImgVideoPlayer",
// "MyVideoPlayer") and of the platform players they sit beside
// ("VideoPlayer", "AudioSource", when not registered yet).
void RegisterShellMediaKinds(plat::ComponentRegistry& registry);
