// TwitManager: the microblog — the name and handle with the one line of following and
// followers, the bio, the artist's posts newest first (the text, its comments and likes worked
// out from its views and its song's rating, the views, the name and the date), the following
// list, and the player's own text post for 20 energy.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "apps/SocialApp.h"
#include "core/SocialPosts.h"
#include "platform/Array.h"
#include "platform/List.h"

class TwitManager : public SocialApp {
public:
    TwitManager() : SocialApp(social_app::kMicroblog, 1, true) {}

    ui::Text* FollowersText = nullptr;   // the one line of following and followers
    ui::Node* NewPostScene = nullptr;
    ui::Node* FollowingScene = nullptr;
    ui::InputField* inputField = nullptr;
    ui::Text* publishText = nullptr;

    std::array<std::string, 3> LocalizeTexts;  // following, followers, the publish button
    Array<TwitPostReleased> TwitPosts;
    std::vector<const TwitPostReleased*> order;  // into TwitPosts, newest first
    Array<SongReleased> SavedSongs;
    List<SongData> drafts;
    int AmountFollowing = 0;

    // 1 the new-post panel, 2 the following list, -2 back from it, -1 the new post dropped.
    void OnOffNewPost(int i);
    // Publishes what the new-post field holds.
    void CreateCustomPost();
    void ClearAllPostsTwit();
    // Removes every row of the list (it is built again when the app shows).
    void ClearContentContainer();

    std::size_t PostCount() const override { return order.size(); }

    static TwitManager& Build(ui::Node& screen, float width, float top, std::function<void()> back);

protected:
    void Awake() override;
    void OnEnable() override;
    void BindPost(ui::Node& row, std::size_t index) override;
    std::string FollowingHandle(const std::string& handle) const override { return "@" + handle; }
    void PageRowAdded(std::size_t index) override;

private:
    void WriteHeader();
    void ReloadPosts();
    ui::Color placeholderColor_{};
    std::vector<ui::Text*> texts_;
};
