s|^expect-text gift802/nameText .*$|&\nscreenshot @OUT@/gift_shelf.png|
s|^expect-shown giftVideoBag/panel/videoPlayer$|&\nwait 0.3\nscreenshot @OUT@/gift_video.png|
s|^wait 3$|wait 2.7|
s|^screenshot /tmp/kelvaro_orvi_gift.png$|screenshot @OUT@/gift_after_payment.png|
s|^screenshot /tmp/kelvaro_orvi_moon_card.png$|screenshot @OUT@/moon_card.png|
