s|^expect-shown guide/page/tipBgImg/clickTip$|&\nwait 0.5\nscreenshot @OUT@/guide_welcome.png|
s|^expect-shown guide/page/roleImg$|&\nscreenshot @OUT@/guide_settlement.png|
s|^expect-shown guide/page/stroyLineItem1002$|&\nscreenshot @OUT@/guide_item.png|
s|^expect-text guide/page/tipBgImg/tipText 去公司看看她吧$|&\nwait 0.3\nscreenshot @OUT@/guide_home.png|
