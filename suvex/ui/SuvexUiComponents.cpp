#include "suvex/ui/SuvexUiComponents.h"

#include "platform/template/ComponentRegistry.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiPrizeTipItem.h"
#include "suvex/ui/info/SuvexUiInfoComponents.h"
#include "suvex/ui/info/SuvexUiRoleInfo.h"

void RegisterSuvexUiComponents(plat::ComponentRegistry& registry) {
    if (!registry.Find("SuvexUi")) registry.Register<SuvexUi>("SuvexUi").Field("roleInfo", &SuvexUi::roleInfo);
    if (!registry.Find("SuvexUiPrizeTipItem"))
        registry.Register<SuvexUiPrizeTipItem>("SuvexUiPrizeTipItem")
            .Field("img", &SuvexUiPrizeTipItem::img)
            .Field("equipItem", &SuvexUiPrizeTipItem::equipItem);
    RegisterSuvexUiInfoComponents(registry);
}
