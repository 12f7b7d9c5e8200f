// FeatsFromArtists: feat requests that roster artists send the player — the daily draw of
// new requests, the badge counting open ones, and the release of an accepted feat single on
// its day. The inbox, the request form and the acceptance belong to the same component.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/FeatRequestData.h"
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

    // ------------------------------------------------------------ the inbox and the form
    // The fee typed so far, digits only, in thousands groups ("1 250 000"); "0" when none is
    // left or they are more than a 64-bit fee holds. Every fee input of the game regroups by it.
    static std::string FeeText(const std::string& typed);
    // The asked fee: the text without "$" and blanks as a whole number; 0 when blank, the
    // largest number when too long (any limit refuses it), nullopt when it is not a number.
    static std::optional<std::int64_t> ReadFee(const std::string& text);
    // Whether the artist takes the asked fee: at most ceil(listeners / 85) and at most
    // ceil(1.3 x the artist's fee).
    static bool FeeAccepted(std::int64_t asked, std::int64_t allListeners, std::int64_t artistFee);
    static constexpr std::int32_t kEnergy = 75;
    // The faces after an artist's answer, kept whole on one line (a no-break space before, a
    // word joiner inside).
    static constexpr const char* kSmile = "\u00A0:\u2060)";
    static constexpr const char* kFrown = "\u00A0:\u2060(";
    // "<artist> refused to collaborate with you :(", on the inbox and on relations alike.
    static std::string RefusalText(Game& game, const Text& artist);

    void NextSceneFeat(const Text& nameArtist);
    void BackSceneFeat();
    void NextCover();
    void BackCover();
    void CreateFeat(int cover);
    void OffFeatFalse();
    // Deletes the whole request table; no button offers it.
    void ClearRequests();
    // Destroys every row and lists the open requests.
    void ListRequests();
    // Builds the inbox, the request form, the refusal and the cover choice on the panel.
    static FeatsFromArtists& Build(ui::Node& panel);

    ui::Node* contentContainer = nullptr;
    ui::Node* emptyNote = nullptr;
    ui::InputField* NameSong = nullptr;
    ui::InputField* YourPrice = nullptr;
    ui::Node* SongTitleExists = nullptr;
    ui::Text* textToChange = nullptr;
    ui::Text* artistLine = nullptr;
    ui::Node* FeatFalse = nullptr;
    ui::Text* FalseText = nullptr;
    ui::Node* ReleaseObject = nullptr;
    ui::Node* CoverScene = nullptr;
    ui::Node* InboxObject = nullptr;
    ui::Node* panel = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowAmount(std::int32_t amount);
    void ShowOnly(ui::Node* view);
    void Refuse(const Text& artist);
    void TitleNotice();
    void Leave();
};
