// TopSongsManager: the phone's top-songs widget — the five songs streamed most today with
// their all-time streams, the latest single and the latest released album with their dates
// and covers. It is made again each time it shows and writes nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/AlbumData.h"
#include "core/SongReleased.h"
#include "platform/Array.h"
#include "platform/ui/Widgets.h"

class Game;

class TopSongsManager : public ui::Component {
public:
    // ------------------------------------------------------------ rules
    // At most five songs, most streamed today first (ties keep table order).
    static std::vector<const SongReleased*> TopFive(const Array<SongReleased>& songs);
    // The latest single ("%singlestatus%", latest ReleaseDate, the earlier in the table on a tie).
    static const SongReleased* LatestSingle(const Array<SongReleased>& songs);
    // The latest album that is "Released" (on a tie, the earlier in the table).
    static const AlbumData* LatestAlbum(const Array<AlbumData>& albums);
    // The compact count of the widget (single precision).
    static std::string FormatStreams(Game& game, float streams);
    // A row's second text: the name and the streams in the smaller grey type.
    static std::string RowLine(Game& game, const SongReleased& song);

    // ------------------------------------------------------------ screen objects
    std::function<ui::Node&(ui::Node& parent, const std::string& name)> rowTemplate;
    ui::Node* contentContainer = nullptr;
    ui::Node* emptyNote = nullptr;  // shown in place of the rows while nothing is out
    ui::Text* lastReleaseNameText = nullptr;
    ui::Text* lastReleaseDateText = nullptr;
    ui::Text* lastReleaseNameText2 = nullptr;
    ui::Text* lastReleaseDateText2 = nullptr;
    ui::Image* CoverSingle = nullptr;
    ui::Image* CoverAlbum = nullptr;

protected:
    void OnEnable() override;

private:
    void ShowTopFive(const Array<SongReleased>& songs);
    void ShowLatestSingle(const Array<SongReleased>& songs);
    void ShowLatestAlbum(const Array<AlbumData>& albums);
    // The release's cover, or the default cover made from its title.
    void ShowCover(ui::Image* image, const Text& title, const Text& cover);
};
