// AwardsManager: the sales certifications — the monthly check that certifies songs and albums
// and posts their notices, and the certifications screen: singles and albums, each with its
// gold, platinum and diamond lists and counts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "career/AwardsData.h"
#include "core/AlbumData.h"
#include "core/NotificationData.h"
#include "core/SongReleased.h"
#include "platform/ui/Widgets.h"

class Game;
class SongNameIndex;

class AwardsManager : public ui::Component {
public:
    struct Statics {
        List<AwardsData> savedAwards = List<AwardsData>::New();
        List<std::int64_t> albumSales = List<std::int64_t>::New();
        List<NotificationData> Notifis = List<NotificationData>::New();
    };
    // The check of a month's first day over the day's released songs (TimeManager's table as
    // the day reloaded it). `songs`, when given, finds the album tracks in that table. A
    // certification table that cannot be read skips the check (logged), so nothing is
    // certified twice and the history is not written over.
    static void UpdateAwards(Game& game, const SongNameIndex* songs = nullptr);
    // The featured artists of a song as its certification keeps them.
    static Text FeatsTXT(const SongReleased& song);
    // The count texts of a slot's certifications: [0..2] singles gold, platinum (summed),
    // diamond; [3..5] the albums'.
    static std::array<std::int32_t, 6> Counts(const Array<AwardsData>& awards);

    // ---- the screen
    ui::Node* ContentContainer = nullptr;
    ui::Node* ContentContainer2 = nullptr;
    std::array<ui::Node*, 2> ContObj{};
    std::array<ui::Text*, 3> Amounts{};
    ui::Image* SinglesButton = nullptr;
    ui::Image* AlbumsButton = nullptr;
    ui::Node* emptyNote = nullptr;  // shown while the tab shown holds no certification
    std::array<std::int32_t, 6> AmountsInt{};
    std::int32_t statusCont2 = 0;
    std::string LocalazeText = "by";

    void OnSingle();
    void OnALB();
    void PopulateAwards();
    void PopulateAwardsALB();
    void UpdateAmountsTXT(int a, int b, int c);

    static AwardsManager& Build(ui::Node& panel);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Populate(std::int32_t type, ui::Node& container, std::size_t countsAt);
    void AddRow(ui::Node& container, certs::Level level, const AwardsData& award, const Text& cover);
    void ShowEmpty(std::size_t countsAt);
    Array<AwardsData> LoadAwards;
    Array<SongReleased> LoadSongs;
    Array<AlbumData> LoadAlbums;
    std::string artist_;
    int rows_ = 0;  // rows made so far, to name each row anew
};
