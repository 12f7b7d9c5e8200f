// PreloadManager: the release catalogue lists.
#include "releases/PreloadManager.h"

#include "core/SongReleased.h"
#include "platform/Game.h"
#include "releases/AlbumData.h"

void PreloadManager::AddSingle(Game& game, const SongReleased& single) {
    for (const auto& list : game.Get<Statics>().singleLists) list(single);
}

void PreloadManager::AddAlbum(Game& game, const AlbumData& album) {
    for (const auto& list : game.Get<Statics>().albumLists) list(album);
}
