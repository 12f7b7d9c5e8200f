// FansManager: the fan counter, "Fans: " and the artist's total over every platform. It shows
// the stored total when it comes up and again after every day.
#pragma once

#include <cstdint>

#include "platform/DateTime.h"
#include "platform/ui/Widgets.h"

class FansManager : public ui::Component {
public:
    std::int64_t fansAmount = 0;  // the shown total
    ui::Text* FansText = nullptr;  // may be absent
    ui::Button* ButtonClear = nullptr;

    // Loads the stored total and writes the text.
    void UpdateText();
    // Gives the starting split of `amount` new fans and shows the new total.
    void AddFans(std::int64_t amount);
    // Stores the shown total as the artist's total.
    void SaveFansData();
    void ClearFans();

    static FansManager& Build(ui::Node& parent);

protected:
    void OnEnable() override;

private:
    ui::Sequence FollowDays();
    DateTime shownDay_;
};
