// TwitPostsCreator: the microblog posts.
#include "promotion/TwitPostsCreator.h"

bool TwitPostsCreator::CreateTwitPosts(Game&, const Text&, const Text&) { return false; }
bool TwitPostsCreator::CreateTwitPostsALB(Game&, const Text&, const Text&) { return false; }
void TwitPostsCreator::CreateTwPostCustom(Game&, const Text&, DateTime) {}
void TwitPostsCreator::ClearAllTwitPost(Game&) {}
