#include "orvi/core/OrviCode.h"

void OrviCode::Init() {}
