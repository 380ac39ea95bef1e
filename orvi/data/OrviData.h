#pragma once

#include <memory>

#include "orvi/data/OrviDataActivity.h"
#include "orvi/data/OrviDataBag.h"
#include "orvi/data/OrviDataChapter.h"
#include "orvi/data/OrviDataCharacter.h"
#include "orvi/data/OrviDataCharacterWardrobe.h"
#include "orvi/data/OrviDataDaily.h"
#include "orvi/data/OrviDataGift.h"
#include "orvi/data/OrviDataGirl.h"
#include "orvi/data/OrviDataGuide.h"
#include "orvi/data/OrviDataInvitation.h"
#include "orvi/data/OrviDataMail.h"
#include "orvi/data/OrviDataMessage.h"
#include "orvi/data/OrviDataMoonCard.h"
#include "orvi/data/OrviDataPlotCopy.h"
#include "orvi/data/OrviDataRank.h"
#include "orvi/data/OrviDataRole.h"
#include "orvi/data/OrviDataShop.h"
#include "orvi/data/OrviDataSign.h"
#include "orvi/data/OrviDataStroy.h"
#include "orvi/data/OrviDataStroyLine.h"
#include "orvi/data/OrviDataVideo.h"
#include "orvi/data/OrviDataWardrobe.h"

// The Orvi player model: one record per domain, written by the reply
// methods and read by the screens. A new login builds a new one.
class OrviData {
public:
    std::unique_ptr<OrviDataRole> role;
    std::unique_ptr<OrviDataGirl> girl;
    std::unique_ptr<OrviDataPlotCopy> plotCopy;
    std::unique_ptr<OrviDataVideo> video;
    std::unique_ptr<OrviDataBag> bag;
    std::unique_ptr<OrviDataDaily> daily;
    std::unique_ptr<OrviDataShop> shop;
    std::unique_ptr<OrviDataSign> sign;
    std::unique_ptr<OrviDataActivity> activity;
    std::unique_ptr<OrviDataMessage> message;
    std::unique_ptr<OrviDataStroyLine> stroyLine;
    std::unique_ptr<OrviDataStroy> stroy;
    std::unique_ptr<OrviDataCharacter> character;
    std::unique_ptr<OrviDataMail> mail;
    std::unique_ptr<OrviDataGift> gift;
    std::unique_ptr<OrviDataRank> rank;
    std::unique_ptr<OrviDataWardrobe> wardrobe;
    std::unique_ptr<OrviDataCharacterWardrobe> characterWardrobe;
    std::unique_ptr<OrviDataChapter> chapter;
    std::unique_ptr<OrviDataGuide> guide;
    std::unique_ptr<OrviDataInvitation> invitation;
    std::unique_ptr<OrviDataMoonCard> moonCard;

    // Creates every record in field order and initialises it.
    void Init();
    // Clears every record in field order.
    void Clear();
};
