// FeatsFromArtists: feat requests that roster artists send the player — the daily draw of
// new requests, the badge counting open ones, and the release of an accepted feat single on
// its day. The inbox, the request form and the acceptance belong to the same component.
#pragma once

#include <cstdint>
#include <vector>

#include "industry/FeatRequestData.h"
#include "platform/DateTime.h"
#include "platform/Text.h"
#include "platform/ui/Widgets.h"

class Game;
class TimeManager;

class FeatsFromArtists : public ui::Component {
public:
    // What every instance shares: the instances that carry a badge, and the last count.
    struct Statics {
        std::vector<FeatsFromArtists*> badges;
        std::int32_t AmountFeatsInt = 0;
    };

    ui::Text* AmountFeats = nullptr;    // badge: the number of open requests
    TimeManager* timeManager = nullptr;  // the day state, for the current date
    std::int32_t AmountFeatsInt = 0;

    // The number of requests without a song (the open ones), shown on every badge; returns it.
    static std::int32_t UpdateTextAmount(Game& game);
    // The accepted request of that artist becomes a released single dated today, featuring
    // the artist, and goes to the top of the catalogue lists; the request is removed. Does
    // nothing when the artist has no request or the request carries no song. True when released.
    static bool ReleaseFeat(Game& game, const Text& nameArtist, DateTime today);
    // Roster artists whose fee is below a sixtieth of the monthly listeners may send a
    // request, the better they like the player the likelier.
    static void filtrationArtists(Game& game, DateTime today);
    // Removes every open request whose last day has passed (as when the inbox is shown).
    static void RemoveExpired(Game& game, DateTime today);

    // The friendship threshold out of 240 for the daily draw.
    static int Threshold(float friendship);
    // The fee limit for a request: ceil(listeners / 60) in single precision.
    static std::int64_t FeeLimit(std::int64_t allListeners);
    // What the badge counts: a request still without a song (a missing song counts as none).
    static bool WithoutSong(const FeatRequestData& request) { return request.NameSong.IsNullOrEmpty(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowAmount(std::int32_t amount);
};
