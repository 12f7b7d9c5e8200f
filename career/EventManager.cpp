// EventManager: the kinds of events, their money amounts and the badge (the day's draw is EventDraw's).
#include "career/EventManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "career/EventData.h"
#include "career/EventDraw.h"
#include "core/AudienceTables.h"
#include "core/Localization.h"
#include "platform/Format.h"
#include "platform/Game.h"

namespace {

// An amount taken to a whole number of the record's 32 bits; beyond them it is held at the largest.
std::int32_t ToAmount(double v) {
    // The negated test also catches NaN, which fails the comparison, so it becomes 0 along with
    // zero and negative amounts.
    if (!(v > 0)) return 0;
    return static_cast<std::int32_t>(std::min<double>(v, std::numeric_limits<std::int32_t>::max()));
}

template <std::size_t N>
std::int32_t FirstIndex(const std::array<Text, N>& texts, const Text& t) {
    // A text found in no slot gives -1; for equal texts the lowest index wins.
    auto it = std::find(texts.begin(), texts.end(), t);
    return it == texts.end() ? -1 : static_cast<std::int32_t>(it - texts.begin());
}

}  // namespace

// clang-format off
const std::array<EventManager::Kind, EventManager::kKinds> EventManager::kKindTable{{
    // name key, name, description key, description, fans above, chance, energy, effect, money kind, money direction, icon
    {"Interview", "INTERVIEW", "InterviewDesc", "Go to an interview.", 100000, 7, 60, 1, -1, -1, 0},
    {"Podcast", "PODCAST", "PodcastDesc", "Go on a podcast.", 100000, 8, 50, 1, -1, -1, 0},
    {"OpenMic", "OPEN MIC", "OpenMicDesc", "Go to an open mic.", -1, 14, 40, 0, -1, -1, 1},
    {"FanMeeting", "FAN-MEETING", "FanMeetingDesc", "Meet with fans.", 500, 19, 40, 3, -1, -1, 4},
    {nullptr, "IG LIVE", "IGliveDesc", "Go live on IG.", -1, 21, 10, 0, -1, -1, 0},
    {nullptr, "TICTOC LIVE", "TTliveDesc", "Go live on TT.", -1, 21, 10, 0, -1, -1, 0},
    {"GamingStream", "GAMING STREAM", "GamingStreamDesc", "Play games on stream.", -1, 21, 10, 0, -1, -1, 0},
    {"Concert", "CONCERT", "ConcertDesc", "You are invited to perform at a concert.", 35000, 9, 75, 2, 0, 1, 1},
    {"PrivateConcert", "PRIVATE CONCERT", "PrivateConcertDesc", "You are invited to perform at a private concert.", 35000, 8, 60, 2, 1, 1, 1},
    {"TVshow", "TV SHOW", "TVshowDesc", "You are invited to a TV show.", 250000, 12, 50, 2, 2, 1, 0},
    {"ADcontract", "AD CONTRACT", "ADcontractDesc", "Advertising contract.\n<color=#710005><size=85%>(risky for reputation)", 100000, 8, 25, 2, 3, 1, 3},
    {"FreeConcert", "FREE CONCERT", "FreeConcertDesc", "You have been offered to host a free concert.", 50000, 9, 75, 3, -1, -1, 4},
    {"Charity", "CHARITY", "CharityDesc", "Invest in charity.", 250000, 9, 0, 3, 4, 0, 4},
    {"Billboard", "BILLBOARD", "BillboardDesc", "Invest in advertising.", 50000, 9, 0, 1, 5, 0, 0},
    {"InsultArtist", "INSULT THE ARTIST", "InsultArtistDesc", "Insult the artist.\n<color=#710005><size=85%>(risky for reputation)", 3000, 7, 10, 1, -1, -1, 0},
    {"Conflict", "CONFLICT", "ConflictDesc", "Initiate a conflict.\n<color=#710005><size=85%>(risky for reputation)", 3000, 6, 20, 1, -1, -1, 0},
    {"HelpHomeless", "HELP THE HOMELESS", "HelpHomelessDesc", "Help a homeless person.", -1, 18, 0, 3, 6, 0, 4},
}};
// clang-format on

EventManager::Statics::Statics() {
    // These texts stand until LocalizeTexts replaces them. Slot k belongs to row k of kKindTable,
    // and offers are stored with that index, so reordering the rows would change the meaning of
    // saved tables.
    for (std::size_t k = 0; k < kKinds; ++k) {
        NameEvent[k] = Text(kKindTable[k].name);
        Description[k] = Text(kKindTable[k].desc);
    }
    // Kind::effect indexes this list, 0 to 3, so LocalizeTexts has to fill it in the same order.
    DescText = {Text("+hype"), Text("++hype"), Text("money"), Text("+rep")};
}

// ---------------------------------------------------------------- the offers

bool EventManager::Offered(const Kind& kind, std::int64_t fans, int draw) {
    // The fan limit is strict: at exactly 100,000 fans no Interview is offered; at 100,001 it is
    // when the draw is 1 to 7, a 7 % chance. A limit of -1 passes even with 0 fans.
    return fans > kind.fansAbove && draw <= kind.chance;
}

void EventManager::AddNewEvent(Game& game) { event_draw::AddNewEvent(game); }

// Finds the kind and the effect by comparing texts, so both must come from the current Statics;
// another wording is stored as index -1. A money kind below 0 skips GenerateIncome and so takes no
// random draw.
EventData EventManager::MakeEvent(Game& game, const Text& nameEvent, const Text& desc, std::int32_t EnergyCost, std::int32_t i,
                                  std::int32_t m, std::int32_t im) {
    const std::int32_t amount = i >= 0 ? GenerateIncome(game, i) : 0;
    const auto& s = game.Get<Statics>();
    return EventData(FirstIndex(s.NameEvent, nameEvent), FirstIndex(s.DescText, desc), EnergyCost, amount, m, im);
}

void EventManager::AddEvent(Game& game, const Text& nameEvent, const Text& desc, std::int32_t EnergyCost, std::int32_t i,
                            std::int32_t m, std::int32_t im) {
    auto& db = game.Get<EventDatabase>();
    auto table = db.Load();
    table.Vec().push_back(MakeEvent(game, nameEvent, desc, EnergyCost, i, m, im));
    db.Save(table);
}

// Rounds up: 1,234 becomes 1,300 and 234 becomes 240, while 1,000 and 100 stay as they are.
std::int32_t EventManager::RoundAmount(std::int32_t a) {
    if (a > 1000) return ToAmount(std::ceil(static_cast<float>(a) / 100.0f) * 100.0);
    if (a > 100) return ToAmount(std::ceil(static_cast<float>(a) / 10.0f) * 10.0);
    return a;
}

std::int32_t EventManager::GenerateIncome(Game& game, std::int32_t i) {
    // A failed reload keeps the count the draw has just read.
    event_draw::LoadFans(game);
    // A negative count can only come from a damaged table; it earns and costs like none.
    const float fans = static_cast<float>(std::max<std::int64_t>(0, game.Get<FansDatabase>().FansAmount));
    // Lowest and highest share of the fan count, one row per money kind 0 to 5. A Concert, kind 0,
    // with 50,000 fans draws roughly 300 to 370, which RoundAmount then takes up to tens.
    static constexpr std::array<std::array<float, 2>, 6> kShares{
        {{0.006f, 0.0074f}, {0.004f, 0.005f}, {0.0035f, 0.0051f}, {0.004f, 0.025f}, {0.016f, 0.036f}, {0.02f, 0.04f}}};
    std::int32_t a = 0;
    if (i >= 0 && i <= 5) {
        const auto& r = kShares[static_cast<std::size_t>(i)];
        a = ToAmount(std::ceil(game.Random().Range(r[0], r[1]) * fans));
    } else if (i == 6) {
        // Kind 6 adds a base of 100 to 500 to its small share, so it costs something even with no
        // fans; 10,000 fans add about 10 to 22.
        const std::int32_t b = game.Random().Range(100, 501);
        a = ToAmount(static_cast<double>(b) + std::ceil(game.Random().Range(0.001f, 0.0022f) * fans));
    } else {
        return 0;
    }
    return RoundAmount(a);
}

// ---------------------------------------------------------------- badge

std::string EventManager::UpdateEventsText(Game& game) {
    const auto events = game.Get<EventDatabase>().Load();
    const std::string text = Fmt("{0} ({1})", LocalizationCont::UpdateTextStatic(game, "Events", "EVENTS").ToString(),
                                 std::to_string(events.Length()));
    // The badge is optional: with none registered the text is still built and returned.
    if (ui::Text* badge = game.Get<Statics>().EventTxt) badge->SetText(text);
    return text;
}

// One component class serves the badge, the list and the detail, told apart by which members are
// set. The badge registers before the update so that UpdateEventsText writes to it.
void EventManager::OnEnable() {
    if (AmountEventsText) {
        game().Get<Statics>().EventTxt = AmountEventsText;
        UpdateEventsText(game());
    }
    if (contentContainer) PopulateSongList();
    LoadEvent();
}

void EventManager::OnDestroy() {
    auto& s = game().Get<Statics>();
    // Clears the shared pointer only while it still names this badge, so a badge registered later
    // keeps its place.
    if (AmountEventsText && s.EventTxt == AmountEventsText) s.EventTxt = nullptr;
}
