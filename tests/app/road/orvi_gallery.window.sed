s|^expect-shown gallery/videoList$|&\nscreenshot @OUT@/gallery_memory.png|
s|^click videoItem_23/selectBtn$|&\nwait 0.2\nscreenshot @OUT@/gallery_quon.png|
s|^expect-shown galleryVideoBackBtn$|&\nwait 0.8\nscreenshot @OUT@/gallery_video.png|
s|^wait 4$|wait 3.2|
