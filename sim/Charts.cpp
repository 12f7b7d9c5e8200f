// Charts: chart stores, place tables, and the placement and push-down shared by songs,
// albums and the four services.
//
// Sections: stores - rules - place tables - release figures - engine (passes, placement,
// push-down) - the four services - the day's calls.
#include "sim/Charts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <string>

#include "core/DayState.h"
#include "core/Today.h"
#include "platform/Game.h"

// ---------------------------------------------------------------- stores

namespace {
// Ranks songs and albums on four services by the day's streams and keeps the result in chart
// stores of fixed length. A pass takes a release's streams, lowers them by age, looks up a place
// in the service's table and writes the release there, pushing weaker occupants down. Songs and
// albums run through the same templates, told apart by SongSide and AlbumSide. The rows hold only
// names and credits, while last place and movement live in the releases, which are found through
// DayState. Placements stay in memory until SaveAll writes the stores.
void Grow(Array<Text>& a, std::size_t rows) {
    if (!a.IsNull() && a.Length() >= rows) return;
    std::vector<Text> v(rows);
    if (!a.IsNull())
        for (std::size_t i = 0; i < a.Length(); ++i) v[i] = a[i];
    a = Array<Text>(std::move(v));
}
}  // namespace

// Brings the four arrays to the same row count, so the engine can index a row without checking.
// Missing rows are added as empty texts, existing ones keep their content, and longer arrays are
// left as they are.
void ChartArrays::EnsureRows(std::size_t rows) {
    Grow(NameChart, rows);
    Grow(NameArtist, rows);
    Grow(NameChartALB, rows);
    Grow(NameArtistALB, rows);
}

template <class R, std::size_t Rows>
void ChartStore<R, Rows>::Load() {
    if (auto r = this->ReadRecordOr("Error loading chart data: ")) {
        NameChart = std::move(r->NameChart);
        NameArtist = std::move(r->NameArtist);
        NameChartALB = std::move(r->NameChartALB);
        NameArtistALB = std::move(r->NameArtistALB);
        // A file with short or missing arrays still gives a whole chart.
        EnsureRows(Rows);
    } else {
        // Only the ChartArrays part of the store is replaced, which drops the rows of an earlier
        // load and leaves the rest of the store alone.
        static_cast<ChartArrays&>(*this) = ChartArrays{};
        EnsureRows(Rows);
    }
}

template <class R, std::size_t Rows>
void ChartStore<R, Rows>::Save() {
    this->WriteRecord(R(NameChart, NameArtist, NameChartALB, NameArtistALB));
}

template <class R, std::size_t Rows>
void ChartStore<R, Rows>::ClearData() {
    try {
        Load();
    } catch (const std::exception& e) {
        // Rethrowing would end every later day at this step, with the damaged file still there.
        this->game_.Logger().Warning("The chart table " + this->GetFilePath().filename().string() +
                                     " could not be read and starts empty: " + e.what());
    }
    // Whatever the load left is dropped, then full-length empty rows are saved, so file and memory
    // agree. The places and movement figures of the releases are not touched and can still be
    // compared with the next placement.
    static_cast<ChartArrays&>(*this) = ChartArrays{};
    EnsureRows(Rows);
    Save();
}

// The member functions are defined in this source file, so the stores have to be instantiated here
// to link. The row counts must agree with those of the service constants below: 50 for the first,
// 100 for the others.
template class ChartStore<SpotChartData, 50>;
template class ChartStore<AppleChartData, 100>;
template class ChartStore<AmazonChartData, 100>;
template class ChartStore<YTmusChartData, 100>;

// ---------------------------------------------------------------- rules

namespace charts {

// Better songs fade more slowly. The bounds are strict: exactly 8.5 and exactly 6.0 give 0.996,
// exactly 4.0 gives 0.995. The test against 4 must precede the one against 6, which would catch
// those songs too. The factors are float values widened to double; writing 0.997 as a double would
// be a slightly different number and could move a song that sits close to a bound.
double DecayFactor(float songOVR) {
    if (songOVR > 8.5f) return static_cast<double>(0.997f);
    if (songOVR < 4.0f) return static_cast<double>(0.994f);
    if (songOVR < 6.0f) return static_cast<double>(0.995f);
    return static_cast<double>(0.996f);
}

// Multiplies the streams by the factor raised to the days and drops the fraction. With 1,000,000
// streams, a factor of 0.996 and 10 days the result is about 960,712; with 0 days nothing is taken
// off.
std::optional<std::int64_t> Decay(std::int64_t streams, double factor, std::int32_t days) {
    const double product = static_cast<double>(streams) * std::pow(factor, static_cast<double>(days));
    // 2^63 and above (infinity too) has no 64-bit value; the conversion the rules come from
    // turns all of them into a value below every entry line.
    constexpr double kLimit = 9223372036854775808.0;
    // The check must come before the cast, since converting a double outside the 64-bit range is
    // undefined in C++. The upper test includes the limit because 2^63 does not fit, while -2^63
    // does.
    if (std::isnan(product) || product >= kLimit || product < -kLimit) return std::nullopt;
    return static_cast<std::int64_t>(product);
}

// Returns the first place, counted from 1, whose bound the value exceeds, or 0 for none. Being
// equal is not enough: 9,000,000 in the first song table fails at places 1 and 2 and gets place 3.
// The tables must fall from top to bottom for the first hit to be the best one. Entries of kNone
// are stepped over, so their places are never returned.
int FindPlace(std::int64_t v, std::span<const std::int64_t> table) {
    for (std::size_t k = 0; k < table.size(); ++k)
        if (table[k] != kNone && v > table[k]) return static_cast<int>(k) + 1;
    return 0;
}

// The credit starts with a comma, ready to follow an artist's name: one guest gives ", A", two
// give ", A, B". A second guest without a first gives an empty text.
Text FeatText(const SongReleased& song) {
    const bool f1 = !song.Feat1.IsNullOrEmpty();
    const bool f2 = !song.Feat2.IsNullOrEmpty();
    if (f1 && !f2) return ", " + song.Feat1;
    if (f1 && f2) return ", " + song.Feat1 + ", " + song.Feat2;
    return Text();
}

Text CollaborationText(const AlbumData& album) {
    if (album.CollaborateStatus.IsNullOrEmpty()) return Text();
    return ", " + album.CollaborateStatus;
}

}  // namespace charts

// ---------------------------------------------------------------- place tables

namespace {

using charts::kNone;

// Entry k is the bound for place k + 1. The last bound equals the service's entry line, here
// 865,000, so a value above the line finds a place. Changing one of the two means changing the
// other.
constexpr std::array<std::int64_t, 50> kSpotSongs{
    10250000, 9000000, 8400000, 7800000, 7200000, 6700000, 6200000, 5800000, 5400000, 5000000,
    4800000,  4600000, 4400000, 4200000, 4000000, 3800000, 3600000, 3400000, 3200000, 3100000,
    3000000,  2900000, 2800000, 2700000, 2600000, 2500000, 2400000, 2300000, 2200000, 2100000,
    2000000,  1900000, 1800000, 1700000, 1600000, 1550000, 1500000, 1450000, 1400000, 1350000,
    1300000,  1250000, 1200000, 1150000, 1100000, 1050000, 1000000, 950000,  900000,  865000,
};

// Every album bound of the first service is 11 times the song bound of its place.
constexpr std::array<std::int64_t, 50> kSpotAlbums = [] {
    // Worked out at compile time, from 10,250,000 * 11 = 112,750,000 for the first place down to
    // 865,000 * 11 = 9,515,000, the album line of the service.
    std::array<std::int64_t, 50> a{};
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = kSpotSongs[i] * 11;
    return a;
}();

constexpr std::array<std::int64_t, 100> kAppleSongs{
    2501000, 2196000, 2054000, 1903200, 1752800, 1634800, 1512800, 1415200, 1317600, 1220000,
    1171200, 1122400, 1073600, 1024800, 976000,  927200,  878400,  829600,  780800,  756400,
    732000,  707600,  683200,  658800,  634400,  610000,  585600,  561200,  536800,  512400,
    488000,  463600,  439200,  414800,  390400,  378200,  366000,  353800,  341600,  329300,
    317200,  305000,  292800,  280600,  268400,  256200,  244000,  231800,  219600,  211060,
    208000,  205000,  200000,  195000,  190000,  185000,  180000,  175000,  172000,  170000,
    168000,  165000,  163000,  160000,  158000,  155000,  152000,  150000,  147000,  145000,
    143000,  140000,  137000,  135000,  132000,  130000,  128000,  126000,  124000,  122000,
    120000,  118000,  116000,  114000,  112000,  110000,  108000,  106000,  104000,  102000,
    100000,  98000,   96000,   94000,   92000,   90000,   88000,   87000,   86000,   85000,
};

// Written out in full because the bounds are not all 11 times the song's: place 17 has 9,652,400,
// where the product would be 9,662,400. Place 45 has no bound, so a sum of 2,900,000 misses place
// 44 and gets 46. An album can still reach place 45 by being pushed down.
constexpr std::array<std::int64_t, 100> kAppleAlbums{
    27511000, 24156000, 22594000, 20935200, 19280800, 17982800, 16640800, 15567200, 14493600, 13420000,
    12883200, 12346400, 11809600, 11272800, 10736000, 10199200, 9652400,  9105600,  8568800,  8314400,
    8060000,  7805600,  7551200,  7296800,  7042400,  6788000,  6533600,  6279200,  6024800,  5636400,
    5368000,  5103600,  4839200,  4574800,  4310400,  4150200,  3990000,  3829800,  3669600,  3496300,
    3289200,  3172000,  3100000,  2952400,  kNone,    2818200,  2684000,  2550600,  2417200,  2321660,
    2288000,  2255000,  2200000,  2145000,  2090000,  2035000,  1980000,  1925000,  1892000,  1870000,
    1848000,  1815000,  1793000,  1760000,  1738000,  1705000,  1672000,  1650000,  1617000,  1595000,
    1573000,  1540000,  1507000,  1485000,  1452000,  1430000,  1408000,  1386000,  1364000,  1342000,
    1320000,  1298000,  1276000,  1254000,  1232000,  1210000,  1188000,  1166000,  1144000,  1122000,
    1100000,  1078000,  1056000,  1034000,  1012000,  990000,   968000,   957000,   946000,   935000,
};

// Place 30 has no bound: 205,000 streams miss place 29 at 211,101 and go to place 31.
constexpr std::array<std::int64_t, 100> kAmazonSongs{
    1035412, 905755, 845288, 784822, 724355, 673154, 622074, 583054, 544034, 502640,
    482534,  462427, 442321, 422215, 402112, 382802, 362749, 342696, 322643, 311237,
    299831,  288425, 277019, 265613, 254207, 242800, 231394, 219988, 211101, kNone,
    200656,  191003, 181350, 171696, 162043, 155222, 150792, 145261, 141459, 136874,
    132288,  127702, 123117, 118531, 110397, 105054, 100628, 95701,  91311,  86926,
    85796,   84667,  82409,  80151,  77893,  75635,  73377,  71119,  70792,  70040,
    69216,   67980,  67156,  65920,  65096,  63860,  62624,  61800,  60564,  59640,
    58816,   57680,  56444,  55520,  54384,  53560,  52640,  51832,  50944,  50104,
    49440,   48536,  47792,  46968,  46144,  45320,  44496,  43672,  42848,  42024,
    41200,   40376,  39552,  38728,  37904,  37080,  36256,  35844,  35432,  35020,
};

// Places 29 and 30 have no bound, so a sum of 2,300,000 goes from missing place 28 straight to
// place 31.
constexpr std::array<std::int64_t, 100> kAmazonAlbums{
    11389532, 9963305, 9298168, 8633031, 7967894, 7404694, 6842814, 6413594, 5984374, 5529040,
    5307874,  5086707, 4865541, 4644375, 4423232, 4200822, 3989239, 3777656, 3566073, 3423607,
    3281141,  3138675, 2996209, 2853743, 2711277, 2568800, 2426344, 2322111, kNone,   kNone,
    2207216,  2101033, 1994850, 1888666, 1782483, 1707442, 1658712, 1597871, 1556059, 1505614,
    1455168,  1404722, 1354277, 1303831, 1214367, 1155594, 1106908, 1058221, 1009441, 960178,
    943756,   927334,  905289,  883244,  861199,  839154,  817109,  795064,  780712,  770440,
    761376,   747780,  738716,  725120,  716056,  702460,  688864,  679800,  666204,  656040,
    646976,   634480,  620884,  610720,  598224,  589160,  578240,  570152,  560384,  551144,
    543840,   533896,  525712,  516648,  507584,  498520,  489456,  480392,  471328,  462264,
    453200,   444136,  435072,  426008,  416944,  407880,  398816,  394284,  389752,  385220,
};

constexpr std::array<std::int64_t, 100> kYTmusSongs{
    882853, 775089, 724082, 671830, 619778, 577084, 534390, 499574, 464758, 429940,
    413389, 396838, 380287, 363736, 344128, 327302, 309731, 292161, 274590, 267510,
    260430, 253351, 246271, 239191, 232111, 215540, 206081, 198501, 189042, 180379,
    172064, 163584, 155104, 146624, 138144, 133921, 129698, 125475, 121252, 116973,
    112772, 107765, 103492, 99018,  94645,  90437,  86120,  81803,  77485,  74504,
    73424,  72365,  70600,  68835,  67070,  65305,  63540,  61775,  60616,  60010,
    59304,  58245,  57539,  56448,  55784,  54275,  53704,  52938,  51891,  51135,
    50529,  49400,  48421,  47505,  46656,  45900,  45224,  44532,  43840,  43136,
    42400,  41712,  41024,  40336,  39648,  38960,  38272,  37584,  36900,  36006,
    35300,  34654,  33828,  33226,  32400,  31740,  31200,  30890,  30400,  30005,
};

// Places 39, 40, 44 and 45 have no bound. A sum of 1,200,000 misses place 38 at 1,234,575 and gets
// place 41.
constexpr std::array<std::int64_t, 100> kYTmusAlbums{
    9711383, 8525979, 7968902, 7380130, 6817558, 6341724, 5888290, 5490314, 5112338, 4729340,
    4540779, 4365218, 4183157, 4001096, 3785408, 3600322, 3406041, 3213771, 3020489, 2942610,
    2864730, 2787861, 2700869, 2621910, 2552221, 2360940, 2266891, 2183511, 2075474, 1984169,
    1891844, 1799424, 1706144, 1613764, 1521384, 1472891, 1426678, 1234575, kNone,   kNone,
    1139492, 1095653, 1045095, kNone,   kNone,   994807,  947320,  899083,  852335,  819044,
    807264,  796015,  776600,  756080,  737220,  718355,  694260,  685505,  667776,  660110,
    652344,  640695,  632929,  621888,  613624,  597025,  589544,  582602,  570581,  561885,
    555219,  543400,  532831,  522555,  513216,  504900,  497464,  489852,  482840,  474976,
    466000,  459832,  452864,  445376,  438368,  431440,  424592,  418368,  405900,  396066,
    388300,  381874,  372108,  365786,  356400,  349140,  343200,  339790,  334400,  330055,
};

// Gives each service a plain function pointer to its own store, seen as the common ChartArrays.
// The engine can then work on any of the four without knowing the store's type.
template <class Store>
ChartArrays& ArraysOf(Game& game) {
    return game.Get<Store>();
}

using AlbumLog = ChartService::AlbumLog;
const ChartService kSpot{0, 50, 865000, 9515000, 100000, kSpotSongs, kSpotAlbums, true, AlbumLog::Full, &ArraysOf<SpotChartDB>};
const ChartService kApple{1, 100, 85000, 935000, 100000, kAppleSongs, kAppleAlbums, false, AlbumLog::OneLine, &ArraysOf<AppleChartDB>};
// An album that is out of this chart is marked 105, where the other services use 100000. Both lie
// below the last row, so a return to the chart counts as a rise.
const ChartService kAmazon{2, 100, 35020, 385220, 105, kAmazonSongs, kAmazonAlbums, false, AlbumLog::None, &ArraysOf<AmazonChartDB>};
const ChartService kYTmus{3, 100, 30005, 330055, 100000, kYTmusSongs, kYTmusAlbums, false, AlbumLog::None, &ArraysOf<YTmusChartDB>};

// ---------------------------------------------------------------- release figures

// The day's streams on platform p; a release lacking the entry counts 0.
std::int64_t StreamsOn(const SongReleased& song, std::size_t p) {
    if (song.DayStreams.IsNull() || song.DayStreams.Length() <= p) return 0;
    return song.DayStreams[p];
}

// A chart figure about to be written; a missing or short array is rebuilt to four entries,
// the new ones -1 (never charted), before the write.
std::int32_t& Figure(Game& game, Array<std::int32_t>& a, std::size_t p, const Text& name) {
    // Returns a reference into the array, so a caller can read the old figure and write the new
    // one through it. It has to be used before the same array is rebuilt. An array of 2 entries
    // asked for index 3 grows to 4, keeping the first two.
    if (a.IsNull() || a.Length() <= p) {
        std::vector<std::int32_t> v(std::max<std::size_t>(4, p + 1), -1);
        if (!a.IsNull())
            for (std::size_t i = 0; i < a.Length(); ++i) v[i] = a[i];
        a = Array<std::int32_t>(std::move(v));
        game.Logger().Warning("The release " + name.ToString() + " lacked some of its chart figures; they start from -1");
    }
    return a[p];
}

// Gives the row counted from 0, unlike FindPlace, which counts from 1. The array must have at
// least `rows` entries; the engine gets its arrays from Arrays(), which sees to that.
std::optional<std::size_t> FirstRow(const Array<Text>& names, std::size_t rows, const Text& name) {
    for (std::size_t j = 0; j < rows; ++j)
        if (names[j] == name) return j;
    return std::nullopt;
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    // An addition overflows only when both numbers have the same sign, so the sign of b alone
    // tells which end to stop at.
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
    return r;
}

}  // namespace

// ---------------------------------------------------------------- engine

// What songs and albums put into the shared placement.
struct ChartEngine::SongSide {
    using Release = SongReleased;
    // A reference to the pointer itself, because Push hands the search over to a displaced release
    // by assigning through it.
    static Release*& Current(ChartEngine& e) { return e.song; }
    static std::int32_t Days(const ChartEngine& e) { return e.DaysDiff; }
    static const Text& Name(const Release& r) { return r.SongName; }
    static Array<Text>& Names(ChartArrays& a) { return a.NameChart; }
    static Array<Text>& Credits(ChartArrays& a) { return a.NameArtist; }
    static Text Credit(const Release& r) { return charts::FeatText(r); }
    static std::int64_t Strength(ChartEngine& e, const Release& r) { return StreamsOn(r, e.service_.p); }
    static Release* Occupant(ChartEngine& e, const Text& name) {
        // Filled only when no pass has lent an index. The pointer returned leads into LoadedSongs,
        // not into the index, so it stays good after `own` is gone.
        std::optional<SongNameIndex> own;
        return e.LoadedSong(e.SongIndex(own), name);
    }
    static void MissingOccupant(ChartEngine& e) {
        if (e.service_.warnMissingSong) e.game_.Logger().Warning("SONG = NULL!!!!");
    }
    static void Placed(ChartEngine&, bool, std::int32_t, int) {}
};

struct ChartEngine::AlbumSide {
    using Release = AlbumData;
    static Release*& Current(ChartEngine& e) { return e.album; }
    static std::int32_t Days(const ChartEngine& e) { return e.DaysDiffAlb; }
    static const Text& Name(const Release& r) { return r.albumName; }
    static Array<Text>& Names(ChartArrays& a) { return a.NameChartALB; }
    static Array<Text>& Credits(ChartArrays& a) { return a.NameArtistALB; }
    static Text Credit(const Release& r) { return charts::CollaborationText(r); }
    // Summed anew from the tracks at each comparison. An album that is not released counts 0 and
    // so gives way to any contender.
    static std::int64_t Strength(ChartEngine& e, const Release& r) { return e.CalculateAll(r); }
    static Release* Occupant(ChartEngine& e, const Text& name) {
        auto& albums = e.game_.Get<DayState>().LoadedAlbums;
        if (albums.IsNull()) return nullptr;
        for (auto& a : albums)
            if (a.albumName == name) return &a;
        return nullptr;
    }
    static void MissingOccupant(ChartEngine& e) { e.game_.Logger().Warning("ALBUM = NULL!!!!"); }
    // Called after the new status is set and before LastPlace is updated, so the status logged is
    // the new one; for a first entry that is 0.
    static void Placed(ChartEngine& e, bool first, std::int32_t status, int place) {
        Log& log = e.game_.Logger();
        switch (e.service_.albumLog) {
            case AlbumLog::Full:
                log.Info("ALBstatusChart = " + std::to_string(status));
                if (first) log.Info("CREATING ALB CHART3");
                else log.Info("CREATING ALB CHART2 / Currentplace = " + std::to_string(place));
                log.Info("CREATING ALB CHART");
                break;
            case AlbumLog::OneLine:
                if (!first) log.Info("Album.StatusChart[1] 2 = " + std::to_string(status));
                break;
            case AlbumLog::None:
                break;
        }
    }
};

// Hands the pass's index to the lookups until the pass ends, however it ends.
class ChartEngine::IndexScope {
public:
    // A null index leaves an outer pass's index in force. Only the pointer is kept, so the index
    // must live until the scope ends.
    IndexScope(ChartEngine& e, const SongNameIndex* index) : e_(e), outer_(e.songIndex_) {
        if (index) e.songIndex_ = index;
    }
    ~IndexScope() { e_.songIndex_ = outer_; }
    // A copy would restore the outer index too early, while the pass is still running.
    IndexScope(const IndexScope&) = delete;
    IndexScope& operator=(const IndexScope&) = delete;

private:
    ChartEngine& e_;
    const SongNameIndex* outer_;
};

ChartEngine::ChartEngine(Game& game, const ChartService& service, std::int32_t initialDays)
    : DaysDiff(initialDays), DaysDiffAlb(initialDays), game_(game), service_(service) {}

// Outside a pass the index is built into the caller's optional, and the returned reference points
// there, so `own` must live as long as the reference is used. That build goes through all loaded
// songs, which is why passes lend one index to many lookups.
const SongNameIndex& ChartEngine::SongIndex(std::optional<SongNameIndex>& own) {
    return songIndex_ ? *songIndex_ : own.emplace(game_.Get<DayState>().LoadedSongs);
}

SongReleased* ChartEngine::LoadedSong(const SongNameIndex& index, const Text& name) {
    auto& songs = game_.Get<DayState>().LoadedSongs;
    if (songs.IsNull()) return nullptr;
    const auto row = index.Find(name);
    // The row is checked against the present length, so an index made from a longer list cannot
    // lead past the end.
    return row && *row < songs.Length() ? &songs[*row] : nullptr;
}

ChartArrays& ChartEngine::Arrays() {
    ChartArrays& a = service_.arrays(game_);
    // Placing before the store's first load, or after a short file, still finds whole rows.
    a.EnsureRows(service_.rows);
    return a;
}

// Each way out that finds no place goes through StatusCheck, so a song that has faded leaves the
// row it held. Take 1,000,000 streams on the first service, a factor of 0.996 and 10 days: about
// 960,712 is left, which beats the bound of 950,000 at place 48.
void ChartEngine::PlaceSong(SongReleased& Song, int DaysDifference, const SongNameIndex* songs) {
    // A release without a name cannot stand in a row nor be found from one.
    if (Song.SongName.IsNull()) return;
    const IndexScope scope(*this, songs);
    // Set before any placing, since Generate and Push take their release from here. A push may
    // leave it on another song.
    song = &Song;
    DaysDiff = DaysDifference;
    const std::int64_t s = StreamsOn(Song, service_.p);
    // The day's own streams must pass the line first, before any ageing; exactly the line is still
    // out.
    if (s <= service_.songLine) return StatusCheck(Song);
    const auto v = charts::Decay(s, charts::DecayFactor(Song.SongOVR), DaysDiff);
    if (!v || *v <= service_.songLine) return StatusCheck(Song);
    const int place = charts::FindPlace(*v, service_.songTable);
    if (place == 0) return StatusCheck(Song);
    // Places count from 1, rows from 0.
    GeneretePlace(place - 1);
}

void ChartEngine::PlaceAlbums() { PlaceAlbums(SongNameIndex(game_.Get<DayState>().LoadedSongs)); }

void ChartEngine::PlaceAlbums(const SongNameIndex& songs) {
    auto& statics = game_.Get<DayState>();
    if (statics.LoadedAlbums.IsNull()) return;
    // One index serves all albums of the pass, both for summing their tracks and for weighing the
    // occupants they meet.
    const IndexScope scope(*this, &songs);
    for (AlbumData& a : statics.LoadedAlbums) {
        // Skipped altogether: neither the rows nor the figures of such an album change.
        if (!(a.releasedStatus == "Released") || a.albumName.IsNull()) continue;
        // Set anew for each album, because the push of the one before may have left it on an album
        // it displaced.
        album = &a;
        const std::int64_t sum = CalculateAll(a);
        if (sum <= service_.albumLine) {
            StatusCheckALB(a);
            continue;
        }
        // An album released yesterday gives 0, so its sum is not lowered; one released 5 days ago
        // gives 4.
        DaysDiffAlb = (Today(game_) - a.ReleaseDate).Days() - 1;
        const auto v = charts::Decay(sum, static_cast<double>(0.996f), DaysDiffAlb);
        // A sum that has no 64-bit value or has sunk to the line is treated like one without a
        // place.
        const int place = v && *v > service_.albumLine ? charts::FindPlace(*v, service_.albumTable) : 0;
        if (place == 0) StatusCheckALB(a);
        else GeneretePlaceALB(place - 1);
    }
}

// Adds up the day's streams of the album's tracks on this service, stopping at the largest 64-bit
// value instead of wrapping round. Outside a pass it builds an index of its own once for the whole
// sum.
std::int64_t ChartEngine::CalculateAll(const AlbumData& Album) {
    if (!(Album.releasedStatus == "Released") || Album.songNames.IsNull()) return 0;
    if (game_.Get<DayState>().LoadedSongs.IsNull()) return 0;
    std::optional<SongNameIndex> own;
    const SongNameIndex& index = SongIndex(own);
    std::int64_t sum = 0;
    for (int k = 0; k < Album.songNames.Count(); ++k) {
        const Text& name = Album.songNames[static_cast<std::size_t>(k)];
        if (name.IsNull()) continue;
        // A track missing from the loaded songs adds nothing.
        if (const SongReleased* s = LoadedSong(index, name)) sum = SaturatingAdd(sum, StreamsOn(*s, service_.p));
    }
    return sum;
}

// A quick test before the row search: false means the name is in no row, true means the search is
// worth doing. The names are kept as a set that is rebuilt only when the rows have changed, so a
// run of releases outside the chart costs one lookup each instead of a walk through all rows.
bool ChartEngine::RowNames::MayHold(const Array<Text>& names, std::size_t rows, const Text& name) {
    // A null name stands for any empty row.
    if (name.IsNull()) return true;
    bool same = held_.size() == rows;
    if (same && names.Length() >= rows) {
        // The chart's rows are the very texts held: one comparison of the two runs.
        same = Text::SameObjects(std::span<const Text>(held_), std::span<const Text>(names.Vec().data(), rows));
    } else {
        // Compares which text objects stand in the rows, not their letters. A row given an equal
        // text of another object only causes a rebuild, never a wrong answer.
        for (std::size_t j = 0; same && j < rows; ++j) same = held_[j].Identity() == names[j].Identity();
    }
    // The set holds views of the texts in held_, so the two must be renewed together.
    if (!same) {
        held_.assign(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(rows));
        set_.clear();
        for (const Text& t : held_)
            if (!t.IsNull()) set_.insert(t.View());
    }
    return set_.count(name.View()) > 0;
}

// Marks the song as out of the chart and empties its row. The rows below do not move up, and
// StatusChart keeps its value, so a later return is not taken for a first entry.
void ChartEngine::StatusCheck(SongReleased& Song) {
    Figure(game_, Song.LastPlace, service_.p, Song.SongName) = kSongOut;
    // Song is the `song` of the pass; its own name is read so that a call outside a pass
    // never follows a pointer into an older LoadedSongs.
    ChartArrays& a = Arrays();
    if (!songRows_.MayHold(a.NameChart, service_.rows, Song.SongName)) return;
    if (auto j = FirstRow(a.NameChart, service_.rows, Song.SongName)) {
        // Name and credit are cleared together; a credit left behind would stand beside an empty
        // name.
        a.NameChart[*j] = Text();
        a.NameArtist[*j] = Text();
    }
}

void ChartEngine::StatusCheckALB(AlbumData& Album) {
    // The out mark is the service's own, where songs share one constant.
    Figure(game_, Album.LastPlace, service_.p, Album.albumName) = service_.albumOutPlace;
    ChartArrays& a = Arrays();
    if (!albumRows_.MayHold(a.NameChartALB, service_.rows, Album.albumName)) return;
    if (auto j = FirstRow(a.NameChartALB, service_.rows, Album.albumName)) {
        a.NameChartALB[*j] = Text();
        a.NameArtistALB[*j] = Text();
    }
}

// The named calls for songs and albums lead into the same three templates. The argument is a row
// from 0 up to the last one, not a place.
void ChartEngine::GeneretePlace(int i) { Generate<SongSide>(i); }
void ChartEngine::CreateChart(int i, SongReleased& Song) { Create<SongSide>(i, Song); }
void ChartEngine::Redefinition(int i) { Push<SongSide>(i); }
void ChartEngine::GeneretePlaceALB(int i) { Generate<AlbumSide>(i); }
void ChartEngine::CreateChartALB(int i, AlbumData& Album) { Create<AlbumSide>(i, Album); }
void ChartEngine::RedefinitionALB(int i) { Push<AlbumSide>(i); }

// Puts the current release at row i. An empty row, or one that already bears its name, is simply
// written; another occupant starts a push.
template <class S>
void ChartEngine::Generate(int i) {
    typename S::Release* r = S::Current(*this);
    if (!r) return;
    ChartArrays& a = Arrays();
    Array<Text>& names = S::Names(a);
    const auto row = static_cast<std::size_t>(i);
    const Text held = names[row];
    // The old row is emptied first, so a release never stands in two rows. When it climbs from row
    // 10 to row 4, the gap at row 10 also stops the push at the latest. When it falls, its old row
    // stays empty.
    if (auto j = FirstRow(names, service_.rows, S::Name(*r))) {
        names[*j] = Text();
        S::Credits(a)[*j] = Text();
    }
    if (held.IsNull() || held == S::Name(*r)) Create<S>(i, *r);
    else Push<S>(i);
}

// Writes the release into row i and works out how it moved. The previous place must be read before
// it is overwritten, so `last` is set at the very end. The references `status` and `last` lead
// into two different arrays, so fetching the second cannot spoil the first.
template <class S>
void ChartEngine::Create(int i, typename S::Release& r) {
    ChartArrays& a = Arrays();
    const auto row = static_cast<std::size_t>(i);
    S::Names(a)[row] = S::Name(r);
    S::Credits(a)[row] = S::Credit(r);
    std::int32_t& status = Figure(game_, r.StatusChart, service_.p, S::Name(r));
    std::int32_t& last = Figure(game_, r.LastPlace, service_.p, S::Name(r));
    // -1 means never charted: the first entry gets 0 instead of a direction.
    const bool first = status == -1;
    if (first) {
        status = 0;
    } else if (S::Days(*this) > 0) {
        // A smaller place is better, so a positive difference is a rise: from 10 to 4 gives 6 and
        // status 3. The same place gives 2 and a fall gives 1. With a day count of 0 or less the
        // status stays as it was.
        const std::int64_t d = static_cast<std::int64_t>(last) - (i + 1);
        status = d > 0 ? 3 : d == 0 ? 2 : 1;
    }
    S::Placed(*this, first, status, i + 1);
    last = i + 1;
}

// N is the entry seeking a row (the current release), O the occupant of row i. Each step
// goes one row lower, so the walk ends at the last row.
template <class S>
void ChartEngine::Push(int i) {
    typename S::Release* n = S::Current(*this);
    if (!n) return;
    ChartArrays& a = Arrays();
    Array<Text>& names = S::Names(a);
    const auto row = static_cast<std::size_t>(i);
    // Found by the name in the row, as the chart keeps no link to the release itself.
    typename S::Release* o = S::Occupant(*this, names[row]);
    if (!o) {
        // The row names nothing loaded: it counts as empty.
        S::MissingOccupant(*this);
        return Create<S>(i, *n);
    }
    const bool lastRow = row + 1 >= service_.rows;
    // The day's plain streams are compared here, not the aged figure that chose the place. On a
    // tie the newcomer takes the row. Example: 90 seeks a row held by 100, with 80 below it and
    // then an empty row; it passes the 100, takes the row of the 80, and the 80 moves to the empty
    // one.
    if (S::Strength(*this, *n) < S::Strength(*this, *o)) {
        // With no row left the seeker gets no row at all, only the mark of a release pushed off.
        if (lastRow) Figure(game_, n->LastPlace, service_.p, S::Name(*n)) = kPushedOff;
        else if (!names[row + 1].IsNull()) Push<S>(i + 1);
        else Create<S>(i + 1, *n);
        return;
    }
    if (lastRow) {
        Create<S>(i, *n);
        // The row now bears the newcomer's name, so the mark in its LastPlace is what tells that
        // the old occupant dropped out.
        Figure(game_, o->LastPlace, service_.p, S::Name(*o)) = kPushedOff;
    } else if (!names[row + 1].IsNull()) {
        Create<S>(i, *n);
        // The displaced release becomes the one that seeks a row, since the next step reads it
        // from there.
        S::Current(*this) = o;
        Push<S>(i + 1);
    } else {
        // An empty row below ends the walk: the occupant moves down one and the newcomer takes its
        // row.
        Create<S>(i + 1, *o);
        Create<S>(i, *n);
    }
}

// ---------------------------------------------------------------- the four services

SpotChartManager::SpotChartManager(Game& game) : ChartEngine(game, kSpot, 1) {}
// Apart from their constants the services differ in the day count they begin with: 1 for the
// first, 0 here and for the next two. It holds until a pass sets its own, and with 0 a release
// that has charted before keeps its status.
AppleChartManager::AppleChartManager(Game& game) : ChartEngine(game, kApple, 0) {}
AmazonChartManager::AmazonChartManager(Game& game) : ChartEngine(game, kAmazon, 0) {}
YTmusChartManager::YTmusChartManager(Game& game) : ChartEngine(game, kYTmus, 0) {}

// ---------------------------------------------------------------- the day's calls

void ChartsDay::ClearAll(Game& game) {
    // Empties the rows of all four charts and saves them empty. It has to run before the day's
    // placements, as it would wipe them.
    game.Get<SpotChartDB>().ClearData();
    game.Get<AppleChartDB>().ClearData();
    game.Get<AmazonChartDB>().ClearData();
    game.Get<YTmusChartDB>().ClearData();
}

// Builds the song index once and lends it to all four services.
void ChartsDay::AlbumCharts(Game& game) { AlbumCharts(game, SongNameIndex(game.Get<DayState>().LoadedSongs)); }

void ChartsDay::AlbumCharts(Game& game, const SongNameIndex& songs) {
    game.Get<SpotChartManager>().ChartSpotALB(songs);
    game.Get<AppleChartManager>().ChartAppleALB(songs);
    game.Get<AmazonChartManager>().ChartAmazonALB(songs);
    game.Get<YTmusChartManager>().ChartYTmusALB(songs);
}

// Without a lent index each occupant met in a push costs an index of its own, so a loop over many
// songs should use the overload that takes one.
void ChartsDay::SongCharts(Game& game, SongReleased& song, int daysDifference) {
    game.Get<SpotChartManager>().ChartSpot(song, daysDifference);
    game.Get<AppleChartManager>().ChartApple(song, daysDifference);
    game.Get<AmazonChartManager>().ChartAmazon(song, daysDifference);
    game.Get<YTmusChartManager>().ChartYTmus(song, daysDifference);
}

// The index must be made from the present LoadedSongs, since its rows are used as positions in
// that list.
void ChartsDay::SongCharts(Game& game, SongReleased& song, int daysDifference, const SongNameIndex& songs) {
    game.Get<SpotChartManager>().ChartSpot(song, daysDifference, songs);
    game.Get<AppleChartManager>().ChartApple(song, daysDifference, songs);
    game.Get<AmazonChartManager>().ChartAmazon(song, daysDifference, songs);
    game.Get<YTmusChartManager>().ChartYTmus(song, daysDifference, songs);
}

// Placing changes only the stores in memory, so this comes after the last song and album; later
// changes would be missing from the files.
void ChartsDay::SaveAll(Game& game) {
    game.Get<SpotChartDB>().Save();
    game.Get<AppleChartDB>().Save();
    game.Get<AmazonChartDB>().Save();
    game.Get<YTmusChartDB>().Save();
}
