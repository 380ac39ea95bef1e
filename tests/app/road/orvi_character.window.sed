s|^expect-text equipList/equip2/levelText Lv:2$|&\nwait 0.5\nscreenshot @OUT@/character_page.png|
s|^expect-text equipTip/body/expText 40%$|&\nscreenshot @OUT@/character_tip.png|
s|^expect-hidden c12_2/usingIcon$|&\nwait 0.5\nscreenshot @OUT@/character_skins.png|
