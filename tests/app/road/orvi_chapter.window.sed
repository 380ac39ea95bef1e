s|^expect-text heartText 6/30$|&\nscreenshot @OUT@/chapter_map.png|
s|^expect-hidden heroineImg$|&\nwait 2.5\nscreenshot @OUT@/chapter_animation.png|
s|^wait 6.5$|wait 4|
s|^expect-shown finish$|&\nscreenshot @OUT@/chapter_finish.png|
