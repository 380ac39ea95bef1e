/*
 * Shows and hides one page object, which Init leaves hidden.
 */
#include "suvex/ui/store/SuvexUiEquip.h"

void SuvexUiEquip::Init() { Hide(); }

void SuvexUiEquip::Show() { object()->SetActive(true); }

void SuvexUiEquip::Hide() { object()->SetActive(false); }
