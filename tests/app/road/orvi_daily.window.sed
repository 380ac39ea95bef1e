s|^expect-shown daily/btnList/daily0/progressBg$|&\nscreenshot @OUT@/daily_running.png|
s|^quit$|click daily/backBtn\nwait 0.3\nclick topMenu/setBtn\nwait 0.3\nexpect-shown gameSet\nscreenshot @OUT@/game_set.png\nquit|
