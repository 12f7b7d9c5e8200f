// SocialPosts: adding a post to its table.
#include "core/SocialPosts.h"

#include <vector>

namespace {
template <class Store, class R>
void Append(Store& store, R post) {
    auto posts = store.Load();
    post.ID = social::NextId(posts);
    std::vector<R> rows = posts.IsNull() ? std::vector<R>{} : posts.Vec();
    rows.push_back(std::move(post));
    store.Save(Array<R>(std::move(rows)));
}
}  // namespace

void InstPostDatabase::Add(InstPostReleased post) { Append(*this, std::move(post)); }
void TTsDatabase::Add(TTsReleased post) { Append(*this, std::move(post)); }
void TwitPostDatabase::Add(TwitPostReleased post) { Append(*this, std::move(post)); }
