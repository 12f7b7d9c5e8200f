// MusicAwardsManager: the year-end music awards screen. It comes up in place of the home page
// on the first day of a new year and names the year of the ceremony; leaving it marks the
// ceremony as seen for that new year and reopens the phone.
#pragma once

#include "platform/ui/Widgets.h"

class MusicAwardsManager : public ui::Component {
public:
    ui::Text* yearText = nullptr;

    // The year of the ceremony: the preference "YearAwards", 2024 when it was never set.
    static int Year(Game& game);
    // Leaves the ceremony: "NewYearAwards" becomes 1 and the phone scene loads again.
    void NextBack();
    // Lays the screen out on its panel and returns its component.
    static MusicAwardsManager& Build(ui::Node& panel);

protected:
    void OnEnable() override;
};
