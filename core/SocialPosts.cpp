// SocialPosts: adding a post to its table.
#include "core/SocialPosts.h"

#include <vector>

namespace {
template <class Store, class R>
bool Append(Store& store, R post) {
    auto posts = store.Load();
    // The number comes from the table just loaded and replaces any ID the caller set: after 0, 1
    // and 4 comes 5.
    post.ID = social::NextId(posts);
    // A null table starts as an empty list, so the first post can be saved.
    std::vector<R> rows = posts.IsNull() ? std::vector<R>{} : posts.Vec();
    rows.push_back(std::move(post));
    return store.Save(Array<R>(std::move(rows)));
}
}  // namespace

bool InstPostDatabase::Add(InstPostReleased post) { return Append(*this, std::move(post)); }
bool TTsDatabase::Add(TTsReleased post) { return Append(*this, std::move(post)); }
bool TwitPostDatabase::Add(TwitPostReleased post) { return Append(*this, std::move(post)); }
