s|^wait-until-hidden WaitMask$|&\nscreenshot @OUT@/wardrobe_home_before.png|
s|^expect-text item_2/buyBtn/buyBtnText 500$|&\nwait 0.5\nscreenshot @OUT@/wardrobe_page.png|
s|^expect-shown index$|&\nwait 0.5\nscreenshot @OUT@/wardrobe_home_after.png|
