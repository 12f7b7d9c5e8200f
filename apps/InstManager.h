// InstManager: the photo-feed app — posts, followers and following over the name and the bio,
// the artist's posts newest first as photo tiles three to a row (a caption by post kind, the
// photo, the likes so far), the following list, and the custom photo post for 20 energy, with
// or without a photo from the gallery.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "apps/SocialApp.h"
#include "core/SocialPosts.h"
#include "platform/Array.h"

class InstManager : public SocialApp {
public:
    InstManager() : SocialApp(social_app::kPhotos, 0, false) {}

    ui::Text* FollowersText = nullptr;
    ui::Text* PostsText = nullptr;
    std::array<ui::Node*, 3> Scenes{};  // the main panel, the new-post panel, the following panel

    Array<InstPostReleased> SavedPosts;
    std::vector<const InstPostReleased*> order;  // into SavedPosts, newest first
    std::int64_t AllPosts = 0;
    std::int64_t views = 0;  // the reach of the custom post being made

    // A photo still loading into a tile waits this grey.
    static inline const ui::Color kLoadingGrey{0.9254902f, 0.9254902f, 0.9254902f, 1};

    // 2 the following list, -2 back from it; 0 the new-post panel, anything else back from it.
    void OnOffScenes(int i);
    // A custom post: 1 asks the gallery for its photo, anything else posts without one.
    void CreateInstPostCustom(int i);
    // Deletes the whole post table; the list shows it the next time the app opens.
    void ClearAllPostsInst();
    // True while a post waits for its photo.
    bool Picking() const { return picking_; }

    std::size_t PostCount() const override { return order.size(); }

    static InstManager& Build(ui::Node& screen, float width, float top, std::function<void()> back);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void BindPost(ui::Node& tile, std::size_t index) override;
    bool HandleFirst() const override { return true; }
    std::size_t PerRow() const override { return 3; }

private:
    void WriteHeader();
    void ReloadPosts();
    void Rebuild();
    void PhotoPicked(std::int32_t id, const Text& cover);
    ui::Sequence LoadTilePhoto(ui::Node* tile, Text cover);

    bool picking_ = false;
    std::vector<ui::Text*> texts_;
};
