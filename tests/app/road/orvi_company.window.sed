s|^expect-text company/index/statPanel/levelUpMoneyText x20$|&\nwait 1\nscreenshot @OUT@/company_index.png|
s|^expect-hidden composeBtn_12$|&\nwait 1\nscreenshot @OUT@/company_roster.png|
