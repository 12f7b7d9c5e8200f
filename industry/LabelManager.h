// LabelManager: what a signed label contract changes — the production discount and the
// multipliers of streaming income, concert income and promotion (1 without a contract) —
// and the daily draw of new offers by fan tier.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/DateTime.h"

class Game;
class RandomSource;

class LabelManager {
public:
    static float CalculateDiscounts(Game& game);
    static float CalculateLabelStreams(Game& game);
    static float CalculateLabelConcerts(Game& game);
    static float CalculatePromo(Game& game);

    // One try at a new offer dated currentDate: 2 chances in 150, terms by the fan tier,
    // nothing when a label of the drawn name is already in the table.
    static void AddLabel(Game& game, DateTime currentDate);

    using Names = std::array<std::string_view, 10>;
    static constexpr Names namesTier1{"Melodia Sounds", "Harmony Records", "Rhythm Sounds", "Urban Records", "Echo Beats",
                                      "Serenity Avenue", "Rhythmix Muse", "Melodic Garden", "Tempo Symphony", "Sonic Records"};
    static constexpr Names namesTier2{"Radiant Audio", "Zenith Group", "Aurora Rec", "Vitality Music", "Nexus Prod",
                                      "Pulse Skyline", "Sonic Studios", "Sonorous mp3", "Crescendo Prod", "Beat Collective"};
    static constexpr Names namesTier3{"Echo Label", "Velvet Label", "Vibrant Vibes", "Lunar Label", "Melodic Studios",
                                      "Cadence Note", "Serenade Manor", "Blue Creations", "Nuclear Records", "Warp Audio"};
    static constexpr Names namesTier4{"XL Audio", "Wind-Up Label", "Verve Group", "Anti-Muse", "Merge Blade",
                                      "Matador Group", "Astralwerx", "Mute Music", "4AT", "TurboRex Label"};
    static constexpr Names namesTier5{"Polydor Lines", "Island Audio", "Republic Music", "Atlantic Label", "Capital Label",
                                      "BNG Rights", "ESI Group", "Warner Group", "Sony Records", "Universal Group"};

    // The terms of one fan tier: the ranges of its draws (upper bound excluded) and the
    // factors of its prepayment.
    struct Tier {
        int number;  // 1..5
        const Names* names;
        std::array<int, 2> promotion, discount, incomeStreams, incomeConcerts, studio;
        float divisor, perEP, perLP, perSingle, singlesFactor;
    };
    // The quotas of a term: the LP quota, then the EP and singles quotas its LP count allows.
    struct Quotas {
        int lps, eps, singles;
    };
    static Quotas DrawQuotas(RandomSource& rnd, int years);
    // The tier of a fan count; none at 15,000 fans or fewer. The counts between two tiers'
    // ranges (100,000, 1,000,000 and 10,000,000) belong to the lower tier.
    static std::optional<Tier> TierOf(std::int64_t fans);
    // The advance for the drawn quotas and term, in single precision as the contract screen
    // shows it; held at the largest 32-bit amount when the formula goes beyond.
    static std::int64_t Prepayment(std::int64_t fans, const Tier& tier, int years, int lps, int eps, int singles);
};
