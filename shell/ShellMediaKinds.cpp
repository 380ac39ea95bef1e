#include "shell/ShellMediaKinds.h"

#include "platform/media/AudioSource.h"
#include "platform/media/VideoPlayer.h"
#include "platform/template/ComponentRegistry.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/MyVideoPlayer.h"

void RegisterShellMediaKinds(plat::ComponentRegistry& registry) {
    if (!registry.Find("VideoPlayer")) registry.Register<plat::VideoPlayer>("VideoPlayer");
    if (!registry.Find("AudioSource")) registry.Register<plat::AudioSource>("AudioSource");
    if (!registry.Find("MyRawImgVideoPlayer"))
        registry.Register<MyRawImgVideoPlayer>("MyRawImgVideoPlayer").Field("videoImg", &MyRawImgVideoPlayer::videoImg);
    if (!registry.Find("MyVideoPlayer")) registry.Register<MyVideoPlayer>("MyVideoPlayer");
}
