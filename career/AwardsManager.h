// AwardsManager: the sales certifications of releases and albums, checked on a month's
// first day.
#pragma once

#include "core/NotificationData.h"

class Game;

class AwardsManager {
public:
    struct Statics {
        List<NotificationData> Notifis = List<NotificationData>::New();
    };
    // Certifications come with the career features; until then nothing is certified and
    // the notification table is left as it is.
    static void UpdateAwards(Game& game);
};
