// TTsManager: the short-video app — followers, total views and the name with its handle, the
// artist's clips newest first, three to a row, and the following list. It only shows: the
// clips are made by the promotion steps and grown by the day.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "apps/SocialApp.h"
#include "core/SocialPosts.h"
#include "platform/Array.h"

class TTsManager : public SocialApp {
public:
    TTsManager() : SocialApp(social_app::kShorts, -1, false) {}

    ui::Text* FollowersText = nullptr;
    ui::Text* AllViewsText = nullptr;
    std::array<ui::Node*, 2> Scenes{};  // the main panel, the following panel

    Array<TTsReleased> SavedPosts;
    std::vector<const TTsReleased*> order;  // into SavedPosts, newest first
    std::int64_t Allviews = 0;

    // 1 opens the following list, -1 closes it; anything else does nothing.
    void OnOffScene(int i);
    // Deletes the whole clip table; the list shows it the next time the app opens.
    void ClearAllTTs();

    std::size_t PostCount() const override { return order.size(); }

    static TTsManager& Build(ui::Node& screen, float width, float top, std::function<void()> back);

protected:
    void OnEnable() override;
    void BindPost(ui::Node& tile, std::size_t index) override;
    std::size_t PerRow() const override { return 3; }

private:
    std::vector<ui::Text*> texts_;
};
