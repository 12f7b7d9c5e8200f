// PreloadManager: the release catalogue of the streaming-service pages. A release that comes
// out today is put at the top of every catalogue list that is on the phone.
#pragma once

#include <functional>
#include <vector>

class Game;
struct SongReleased;
struct AlbumData;

class PreloadManager {
public:
    struct Statics {
        // The catalogue lists of the pages now on the phone; each takes a new single or album.
        std::vector<std::function<void(const SongReleased&)>> singleLists;
        std::vector<std::function<void(const AlbumData&)>> albumLists;
    };
    static void AddSingle(Game& game, const SongReleased& single);
    static void AddAlbum(Game& game, const AlbumData& album);
};
