// Fixtures: generated save tables of a late-game slot, the same on every run (fixed seed).
#include "Fixtures.h"

#include <array>
#include <string>

#include "platform/Random.h"

namespace fixtures {
namespace {

constexpr std::array kWords{"Midnight", "Glass", "Hearts", "Drive", "Neon", "River", "Summer", "Ghost", "Velvet",
                            "Echo", "Gold", "Rain", "City", "Fire", "Paper", "Moon", "Silent", "Wild", "Ocean", "Static"};
constexpr std::array kGenres{"Pop", "Hip-Hop", "R&B", "Rock", "Electronic", "Jazz", "Country", "Latin", "K-Pop", "Indie"};
constexpr std::array kThemes{"Love", "Heartbreak", "Party", "Money", "Friendship", "Freedom", "City", "Family"};
constexpr std::array kArtists{"Nova", "Lil Cipher", "Mara Vale", "The Lanterns", "DJ Okapi", "Juno Reyes", "Kasimir",
                              "Sol & Sable", "Tiny Giants", "Beyoncé Knowles-Fan", "Zeta", "Orrin"};

// Indexing relies on Range leaving out its upper bound: with the 20 words it has to give 0 to 19.
template <std::size_t N>
const char* Pick(RandomSource& r, const std::array<const char*, N>& from) {
    return from[static_cast<std::size_t>(r.Range(0, static_cast<std::int32_t>(N)))];
}

// The suffix uses the same i % 7 test as the remix flag in Releases, so there a row's title and
// flag agree; change both together.
Text Title(RandomSource& r, int i) {
    return Text(std::string(Pick(r, kWords)) + " " + Pick(r, kWords) + (i % 7 == 0 ? " (Remix)" : ""));
}

// Draws 0, 1 and 2 of ten give a name, about three rows in ten. Only those make the second draw,
// so the number of draws per row varies.
Text Feat(RandomSource& r) { return r.Range(0, 10) < 3 ? Text(Pick(r, kArtists)) : Text::Empty(); }

// Gives 0 up to just below the given number of millions: 40 tops out at 39,999,999, and 1 stays
// under a million. Widening before the multiplication matters, as 5000 millions would overflow 32
// bits.
std::int64_t Big(RandomSource& r, std::int32_t millions) {
    return static_cast<std::int64_t>(r.Range(0, millions)) * 1'000'000 + r.Range(0, 1'000'000);
}

}  // namespace

// Count only ends the loop and no draw depends on it, so a smaller table equals the first rows of
// a larger one. Adding or removing a draw shifts the values after it.
Array<SongReleased> Releases(int count) {
    SystemRandom r(20240301);
    std::vector<SongReleased> table;
    table.reserve(static_cast<std::size_t>(count));
    Text album, cover;
    int albumLeft = 0;
    for (int i = 0; i < count; ++i) {
        // No draw is made inside an open album. Otherwise two rows in three become singles, and
        // the third opens an album of 6 to 13 tracks, which the end of the table may cut short.
        const bool single = albumLeft == 0 && r.Range(0, 3) != 0;
        if (!single && albumLeft == 0) {
            albumLeft = r.Range(6, 14);
            album = Text(std::string(Pick(r, kWords)) + " Tapes Vol. " + std::to_string(i));
            cover = Text("2024" + std::to_string(100000000 + i) + "_" + std::to_string(r.Range(1, 40)));
        }
        const bool remix = i % 7 == 0;
        // Three rows share each release day, so row 300 falls 100 days after the first, on 10
        // April 2024.
        SongReleased s(Title(r, i), Text(Pick(r, kGenres)), Text(Pick(r, kThemes)),
                       DateTime(2024, 1, 1, 12, 0, 0).AddDays(i / 3), Big(r, 40),
                       {Big(r, 10), Big(r, 10), Big(r, 5), Big(r, 3)}, Big(r, 900),
                       single ? TextLiteral<"%singlestatus%">() : album,
                       remix ? TextLiteral<"Remixed">() : TextLiteral<"false">(),
                       r.Range(0, 2) ? TextLiteral<"true">() : TextLiteral<"false">(), Feat(r), Feat(r), r.Range(40, 101),
                       Feat(r), r.Range(0.0f, 5.0f), r.Range(0.0f, 10.0f));
        s.TotalStreamsPlat = {Big(r, 400), Big(r, 300), Big(r, 100), Big(r, 50)};
        s.DayStreams = {Big(r, 2), Big(r, 2), Big(r, 1), Big(r, 1)};
        // Drawn on its own, not summed from DayStreams, so the two need not agree.
        s.TotalDayStreams = Big(r, 6);
        s.sales = r.Range(0, 500000);
        s.salesDay = r.Range(0, 5000);
        s.AllIncome = Big(r, 5000);
        s.remainder = r.Range(0.0f, 1.0f);
        s.StatusChart = {r.Range(-1, 4), r.Range(-1, 4), r.Range(-1, 4), r.Range(-1, 4)};
        s.LastPlace = {r.Range(-1, 101), r.Range(-1, 101), r.Range(-1, 101), r.Range(-1, 101)};
        if (single) {
            // Most singles have a photo of their own; some have none.
            if (r.Range(0, 4)) s.CoverName = Text("2023" + std::to_string(200000000 + i) + "_" + std::to_string(r.Range(1, 40)));
        } else {
            s.CoverName = cover;
            s.SingleInALB = album;
            // At zero the next row may again be a single or open another album.
            --albumLeft;
        }
        table.push_back(std::move(s));
    }
    return Array<SongReleased>(std::move(table));
}

List<SongData> Drafts(int count) {
    SystemRandom r(20240302);
    auto list = List<SongData>::New();
    for (int i = 0; i < count; ++i) {
        const bool remix = i % 5 == 0;
        // Drawn ahead of the constructor call because the amount after the two names depends on
        // it: 0 without a first guest, otherwise 1000 to 89,999.
        const Text feat1 = Feat(r);
        list.Add(SongData(Title(r, i), Text(Pick(r, kGenres)), Text(Pick(r, kThemes)),
                          r.Range(0, 4) ? TextLiteral<"%singlestatus%">() : Text(std::string(Pick(r, kWords)) + " EP"),
                          r.Range(0.0f, 30.0f), remix ? TextLiteral<"true">() : TextLiteral<"false">(),
                          TextLiteral<"false">(), feat1, Feat(r), feat1.IsNullOrEmpty() ? 0 : r.Range(1000, 90000), 0,
                          r.Range(40, 101), r.Range(0.0f, 10.0f), {r.Range(0, 20), r.Range(0, 20)},
                          {r.Range(0, 3), r.Range(0, 3), r.Range(0, 3)},
                          {r.Range(0, 10), r.Range(0, 10), r.Range(0, 10), r.Range(0, 10)},
                          DateTime(2024, 1, 1).AddDays(i / 2).AddHours(r.Range(0, 24))));
    }
    return list;
}

}  // namespace fixtures
