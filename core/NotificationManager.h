// Notifications: the newest notice of the career in one line with a badge counting the
// others, the full list, posting premieres, tours and awards, and the daily expiry.
#pragma once

#include <array>

#include "core/NotificationData.h"
#include "platform/ui/Widgets.h"

class NotificationManager : public ui::Component {
public:
    struct Statics {
        ui::Text* LastNotifiStat = nullptr;
        ui::Text* AmountNotifisStat = nullptr;
        std::array<Text, 3> LocalizeTexts;
    };

    ui::Text* LastNotifi = nullptr;
    ui::Text* AmountNotifis = nullptr;
    ui::Text* AllNotifis = nullptr;
    ui::Node* emptyNote = nullptr;  // shown with the full list while it holds no notice

    static void NewNotifiRelease(Game& game, const Text& name, DateTime releaseDate);
    static void NewNotifiTour(Game& game, const Text& text, DateTime date);
    // Appends to the list the awards check has loaded; it saves the list itself.
    static void NewNotifiAwards(Game& game, List<NotificationData>& notifis, const Text& text, DateTime date);
    static void DelOldNotifi(Game& game);
    static void UpdateLastNotifi(Game& game);
    void UpdateAllNotifis();

    // The line a notice shows on the given day.
    static std::string Line(Game& game, const NotificationData& n, DateTime today);
    static std::string Badge(std::size_t count);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};
