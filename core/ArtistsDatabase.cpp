// The artist rosters: load with defaults, save, clear, and the built-in artists.
#include "core/ArtistsDatabase.h"

// Supplies the built-in artists and keeps a roster in its file. A load that finds no file draws a
// default roster, saves it and reads it back, so a first load goes through the same decoding as
// later ones. The defaults combine two parallel tables with a random friendship per artist, so a
// roster has to be saved to keep its friendships. A failed read ends in an empty roster and a
// raised flag.
const std::array<std::string_view, ArtistRoster::kDefaultCount> ArtistRoster::kDefaultNames{
    "Velvet Dynamo",   "Orrin Flux",       "Marlo Quartz",    "Sable Ruckus",     "Tavi Monsoon",   "Lux Corrigan",
    "Breezy Halloway", "DJ Parsnip",       "Nova Brightwater", "Little Cinder",   "Ozzo Kade",      "Rhea Solstice",
    "Big Tamarind",    "Pim Lark",         "Cass Juniper",    "Yung Thimble",     "Dario Vantane",  "Mira Coldfront",
    "Kip Hollowell",   "Saffi Rune",       "Atlas Marquee",   "Zeph Arcadia",     "Lady Ferrule",   "Nico Tundra",
    "Hollis Brae",     "Quinn Obsidian",   "Remy Slowburn",   "Tilly Kazoo",      "Boone Marrow",   "Fen Sparrowhawk",
    "Dot Pebblecake",  "Wren Alloy",       "Gus Lanternfish", "Ivo Crumb",        "Lettie Vapor",   "Koa Meridian",
    "Stellan Drift",   "Bexley Roan",      "Mace Tangerine",  "Vivi Parallax",    "Odie Gravel",    "Nell Thistlewood",
    "Ronan Halcyon",   "Suki Bramble",     "Jem Foxglove",    "Cato Riverside",   "Ari Nightjar",   "Elio Cascade",
    "Trix Calder",     "Sonny Basalt",     "Pip Wanderly",    "Lolo Ember",       "Rook Sterling",  "Maisie Kettle",
    "Taz Pennywhistle", "Bram Oakhurst",   "Dessa Lumen",     "Flint Hargrove",   "Ozzie Marmalade", "Juno Quickfall",
    "Kairo Blaze",     "Selene Vargo",     "Thane Oxide",     "Amara Skyline",    "Lenny Copperwick", "Dahlia Crown",
    "Magnus Everglow", "Tova Ripple",      "Cyrus Monolith",  "Essie Wildmere",   "Zara Thunderkin", "Orion Vesper",
    "Ludo Gale"};

// Fees pair with kDefaultNames by index: the first, 190000, is Velvet Dynamo's and the last,
// 240000, is Ludo Gale's. Insert, remove or reorder in both tables together; a list that is too
// short still compiles and leaves zero fees at the end.
const std::array<std::int64_t, ArtistRoster::kDefaultCount> ArtistRoster::kDefaultFees{
    190000, 150000, 615000, 310000, 435000, 820000, 530000, 335000, 255000, 37000,
    131000, 590000, 650000, 12500,  83000,  64000,  58000,  340000, 300000, 97000,
    950000, 840000, 660000, 570000, 240000, 410000, 380000, 190000, 15000,  4000,
    3500,   29000,  105000, 3500,   9500,   270000, 220000, 80000,  110000, 330000,
    6000,   24000,  110000, 77000,  15000,  102000, 155000, 270000, 255000, 225000,
    17000,  21000,  42000,  36000,  23000,  9000,   45000,  45000,  14500,  76000,
    295000, 195000, 410000, 660000, 150000, 910000, 920000, 120000, 450000, 215000,
    590000, 810000, 240000};

Array<ArtistData> ArtistRoster::DefaultRoster(Game& game) {
    std::vector<ArtistData> rows;
    rows.reserve(kDefaultCount);
    // One random draw per row, in row order, so a change of order changes which draw each artist
    // gets.
    for (std::size_t i = 0; i < kDefaultCount; ++i)
        rows.emplace_back(Text(kDefaultNames[i]), kDefaultFees[i], game.Random().Range(50, 73));
    return Array<ArtistData>(std::move(rows));
}

Array<ArtistData> ArtistRoster::LoadArtists() {
    // Cleared first, so the flag speaks for this call and not for an earlier failure.
    lastLoadFailed_ = false;
    const auto path = GetFilePath();
    if (!tables::TableExists(game_, path)) {
        game_.Logger().Warning(kTexts.notFound);
        // Held in a variable because a second DefaultRoster call could draw other friendships than
        // the ones just tried.
        Array<ArtistData> defaults = DefaultRoster(game_);
        // A failed write is not retried: this call's roster is the unsaved defaults.
        if (!SaveArtists(defaults)) return defaults;
    }
    try {
        auto table = tables::ReadTable(game_, path, [](std::span<const std::uint8_t> b) { return nrbf::DecodeArray<ArtistData>(b); });
        // A read that yields no table without throwing falls out of the try block and counts as a
        // failure too.
        if (table) return std::move(*table);
    } catch (const std::exception& e) {
        game_.Logger().Error(std::string(kTexts.loadError) + e.what());
    }
    lastLoadFailed_ = true;
    return Array<ArtistData>(std::vector<ArtistData>{});
}

bool ArtistRoster::SaveArtists(const Array<ArtistData>& artists) {
    if (!Save(artists)) return false;
    game_.Logger().Info("Artist data saved successfully.");
    return true;
}

bool ArtistRoster::InitializeDefaultData() { return SaveArtists(DefaultRoster(game_)); }
