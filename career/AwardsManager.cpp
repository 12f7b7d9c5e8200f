// AwardsManager: the monthly certification check.
#include "career/AwardsManager.h"

void AwardsManager::UpdateAwards(Game&) {}
