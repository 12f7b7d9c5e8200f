// screens: plays a fresh slot headlessly for some days, pressing what a player presses, and
// renders what is on screen into PNG files, to look at a screen without a window.
//   screens [--catalogue [--charted] | --menu] [--drafts N] [--posts N] [--feats] [--beats N] [--fans N] [--sales N]
//           [--keep DIR] DAYS OUT.png [NODE ...]
//     each NODE is pressed in turn after the days; each press is rendered as OUT.png.1.png,
//     OUT.png.2.png, ...; a NODE written "NODE=TEXT" types TEXT into that input field instead,
//     and "NODE@N" turns the wheel N notches over it (negative: down a list); --drafts writes
//     N song drafts into the slot (a long song list); --posts writes N posts on each social app,
//     with followers and fifteen close artists; --keep DIR plays in DIR and leaves the slot there
//     (open it with chartbound --data-dir DIR --slot 1); --feats gives listeners, money, friendships in
//     every band, two open feat requests, two drafts and an album; --beats puts N beats on sale
//     and two in the studio, with clients asking for them and a custom order in the marketplace's
//     inbox; --fans sets the slot's fans and --sales every release's copies sold (the wiki
//     page, the certifications of the next 1st);
//     --catalogue starts the slot with singles, albums and music videos already out (with
//     --charted they also hold places on the four services' charts, for DAYS 0); --menu starts on the
//     menu scene instead of slot 1's phone (no days are played there). A press that would land
//     on another node (the named one hidden or covered) is refused and named. Runs without a
//     display: QT_QPA_PLATFORM is "offscreen" unless set.
#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/AlbumDataManager.h"
#include "core/ArtistsDatabase.h"
#include "beats/ReruVeriDatabase.h"
#include "core/AudienceTables.h"
#include "core/FeatRequestDatabase.h"
#include "core/BeatDatabase.h"
#include "core/ReleasesDatabase.h"
#include "core/SocialPosts.h"
#include "core/SongDataManager.h"
#include "core/Wallet.h"
#include "desktop/Fonts.h"
#include "desktop/Renderer.h"
#include "desktop/TextEngine.h"
#include "platform/ui/Ui.h"
#include "shell/App.h"
#include "sim/Charts.h"
#include "support/Records.h"
#include "support/SampleSlot.h"
#include "tools/screens/Steps.h"

namespace {
// Posts of every kind on the three social apps, an audience past the badges, and the first
// fifteen artists of the roster close enough to follow.
void WriteMarket(Game& g, int count) {
    const DateTime day(2024, 1, 1);
    const char* genres[] = {"Trap", "Drill", "Lo-Fi", "Boom Bap"};
    std::vector<BeatData> beats;
    std::vector<ReruVeriData> inbox;
    for (int i = 0; i < count + 2; ++i) {
        BeatData b(Text("Beat No. " + std::to_string(i + 1)), Text(genres[i % 4]), {40, 40}, 40, 40, 25 + (i * 13) % 70, day);
        if (i < count) {
            b.Status = Text("sale");
            b.Prices = Array<std::int32_t>{15 + 400 * i, 40 + 600 * i, 90 + 900 * i, 500 + 2000 * i};
            b.TotalPlays = 1300 * (i + 1);
            inbox.emplace_back(g.Random(), Text("user" + std::to_string(100 + i)),
                               Array<Text>{Text("Hi, I want to buy \"" + b.BeatName.ToString() + "\" for $" + std::to_string(b.Prices[3])), Text(""),
                                           Text(""), Text("")},
                               b.Prices[3], b.BeatName, 0, Text(""), day, day.AddDays(28));
        }
        beats.push_back(std::move(b));
    }
    inbox.emplace_back(g.Random(), Text("user77"),
                       Array<Text>{Text("Hi! I am interested in purchasing a custom beat for $500. Can you help?"), Text(""), Text(""), Text("")},
                       500, Text("%order%"), 45, Text("Trap"), day, day.AddDays(28));
    g.Get<BeatDatabase>().SaveBeats(Array<BeatData>(std::move(beats)));
    g.Get<ReruVeriDatabase>().SaveMessages(Array<ReruVeriData>(std::move(inbox)));
}

void WritePosts(Game& g, int count) {
    const DateTime today(2023, 1, 1);
    const std::int32_t kinds[] = {1, 2, 3, 4, 5, 10, -1};
    std::vector<InstPostReleased> photos;
    std::vector<TTsReleased> shorts;
    std::vector<TwitPostReleased> blog;
    for (int i = 0; i < count; ++i) {
        const DateTime day = today.AddDays(-(count - i) / 2);
        const std::int32_t kind = kinds[i % 7];
        const Text name(kind == -1 ? "" : "Night Drive");
        photos.emplace_back(name, 500, 137 * i + 40, day, kind, i, Text(kind == -1 ? "+" : ""));
        shorts.emplace_back(Text("Night Drive"), 1000, 1913 * i + 70, 0, day, 1 + i % 3, i);
        blog.emplace_back(Text(i % 2 ? "Night Drive" : "%custompost%"), 100, 921 * i + 10, day, 0, i,
                          Text(i % 2 ? "Night Drive is out now, turn it up <3" : "Studio all night. New sounds soon."));
    }
    g.Get<InstPostDatabase>().SaveInstPost(Array<InstPostReleased>(std::move(photos)));
    g.Get<TTsDatabase>().SaveTTs(Array<TTsReleased>(std::move(shorts)));
    g.Get<TwitPostDatabase>().SaveTwitPost(Array<TwitPostReleased>(std::move(blog)));
    auto& fans = g.Get<FansDatabase>();
    fans.FansInst = 312000;
    fans.FansTT = 64500;
    fans.FansTwit = 51200;
    fans.FansAmount = 500000;
    fans.SaveData();
    auto& roster = g.Get<ArtistsDatabase>();
    Array<ArtistData> artists = roster.LoadArtists();
    for (std::size_t k = 0; k < artists.Length() && k < 15; ++k) artists[k].friendship = 80;
    roster.SaveArtists(artists);
}

// Enough listeners for artists to ask and to be listed, money for their fees, friendships in
// every band, two open feat requests, two drafts and an album ready for a collaboration.
void WriteFeats(Game& g) {
    auto& listeners = g.Get<SpotifyListenersDB>();
    listeners.Load();
    listeners.AllListeners = 30000000;
    listeners.Save();
    auto& fans = g.Get<FansDatabase>();
    fans.LoadData();
    fans.FansAmount = 500000;
    fans.SaveData();
    g.Get<Wallet>().SetMoney(3000000);
    auto& roster = g.Get<ArtistsDatabase>();
    Array<ArtistData> artists = roster.LoadArtists();
    const float bands[] = {100, 92, 85, 74, 62, 45, 20, 5};
    for (std::size_t k = 0; k < artists.Length() && k < std::size(bands); ++k) artists[k].friendship = bands[k];
    roster.SaveArtists(artists);
    const DateTime today(2023, 1, 1);
    std::vector<FeatRequestData> requests;
    for (std::size_t k = 0; k < 2 && k < artists.Length(); ++k)
        requests.emplace_back(artists[k].artistName, today, today, today.AddDays(4), Text::Empty(), 0, Array<std::int64_t>{0, 0, 0, 0}, 0.0f,
                              0.0f, Text("null"));
    g.Get<FeatRequestDatabase>().SaveFeatRequests(Array<FeatRequestData>(std::move(requests)));
    auto& songs = g.Get<SongDataManager>();
    songs.LoadSongsFromFile();
    for (const char* name : {"Night Drive", "Paper Moons"}) songs.AddSong(records::Drafted({.name = name, .quality = 6, .created = today}));
    songs.SaveSongsToFile();
    g.Get<AlbumDataManager>().CreateAlbum(Text("Glass City"), Text("01.01.2023"), List<Text>{Text("Night Drive"), Text("Paper Moons")},
                                          List<Text>{Text("Pop"), Text("Pop")}, List<Text>{Text("Love"), Text("Love")}, Text("Not released"),
                                          Text::Empty(), Array<std::int32_t>{0, 0, 0, 0});
}

void Tick(App& a, int frames) {
    for (int i = 0; i < frames; ++i) a.ui().Tick(1.0f / 60);
}
// One step: a press, or "NODE=TEXT" typed into a field; a step that cannot be taken says why.
bool Step(App& a, const std::string& arg) {
    std::string error;
    const bool done = arg.find('=') != std::string::npos   ? screens::TypeInto(a.ui(), arg, error)
                      : arg.find('@') != std::string::npos ? screens::Wheel(a.ui(), arg, error)
                                                           : screens::Press(a.ui(), arg, error);
    if (!done) std::cerr << "screens: " << error << "\n";
    return done;
}
}  // namespace

// The sample's songs and albums on every service's charts, each with a movement of its own.
template <class Store>
void Place(Game& game, const Array<SongReleased>& songs, const Array<AlbumData>& albums) {
    auto& chart = game.Get<Store>();
    chart.Load();
    const int songPlaces[] = {2, 5, 9, 14, 20, 27, 35, 44, 61, 88};
    const int albumPlaces[] = {4, 30, 77};
    for (std::size_t k = 0; k < songs.Length() && k < std::size(songPlaces); ++k) {
        const auto at = static_cast<std::size_t>(songPlaces[k] - 1);
        if (at >= Store::kRows) continue;
        chart.NameChart[at] = songs[k].SongName;
        chart.NameArtist[at] = Text::Empty();
    }
    for (std::size_t k = 0; k < albums.Length() && k < std::size(albumPlaces); ++k) {
        const auto at = static_cast<std::size_t>(albumPlaces[k] - 1);
        if (at >= Store::kRows) continue;
        chart.NameChartALB[at] = albums[k].albumName;
        chart.NameArtistALB[at] = Text::Empty();
    }
    chart.Save();
}

void Chart(Game& game) {
    auto& releases = game.Get<ReleasesDatabase>();
    Array<SongReleased> songs = releases.LoadSongs();
    for (std::size_t k = 0; k < songs.Length(); ++k) {
        const auto status = static_cast<std::int32_t>(k % 4);
        songs[k].StatusChart = Array<std::int32_t>{status, status, status, status};
    }
    releases.SaveSongs(songs);
    auto& albumStore = game.Get<AlbumDataManager>();
    Array<AlbumData> albums = albumStore.Load();
    for (std::size_t k = 0; k < albums.Length(); ++k) albums[k].StatusChart = Array<std::int32_t>{0, 3, 1, 2};
    albumStore.Save(albums);
    Place<SpotChartDB>(game, songs, albums);
    Place<AppleChartDB>(game, songs, albums);
    Place<AmazonChartDB>(game, songs, albums);
    Place<YTmusChartDB>(game, songs, albums);
}

int main(int argc, char** argv) {
    screens::DefaultToOffscreen();
    QApplication app(argc, argv);
    bool catalogue = false, charted = false, menu = false;
    bool feats = false;
    int drafts = 0, posts = 0, beats = 0;
    std::string keep;  // a data folder to play in and leave behind, for the desktop program to open
    long long fans = -1, sales = -1;
    for (; argc > 1 && std::string(argv[1]).starts_with("--"); --argc, ++argv) {
        const std::string option = argv[1];
        if (option == "--catalogue") catalogue = true;
        else if (option == "--charted") charted = true;
        else if (option == "--menu") menu = true;
        else if (option == "--feats") feats = true;
        else if (option == "--drafts" && argc > 2) {
            drafts = std::atoi(argv[2]);
            --argc;
            ++argv;
        } else if (option == "--keep" && argc > 2) {
            keep = argv[2];
            --argc;
            ++argv;
        } else if (option == "--posts" && argc > 2) {
            posts = std::atoi(argv[2]);
            --argc;
            ++argv;
        } else if (option == "--beats" && argc > 2) {
            beats = std::atoi(argv[2]);
            --argc;
            ++argv;
        } else if ((option == "--fans" || option == "--sales") && argc > 2) {
            (option == "--fans" ? fans : sales) = std::atoll(argv[2]);
            --argc;
            ++argv;
        } else {
            argc = 0;  // unknown: the usage below
            break;
        }
    }
    if (argc < 3) {
        std::cerr << "usage: screens [--catalogue [--charted] | --menu] [--drafts N] [--posts N] [--feats] [--beats N] [--fans N] [--sales N] [--keep DIR] DAYS OUT.png [NODE ...]\n";
        return 2;
    }
    auto fonts = desktop::LoadFonts();
    const auto dir = !keep.empty() ? std::filesystem::path(keep)
                                   : std::filesystem::temp_directory_path() / ("chartbound-screens-" + std::to_string(QCoreApplication::applicationPid()));
    GameOptions o;
    o.dataDir = dir;
    o.assetsDir = CHARTBOUND_SOURCE_ASSETS;
    int status = 0;
    {
        App a(std::move(o), AppOptions{menu ? 0 : 1});
        auto text = std::make_shared<desktop::TextEngine>(fonts, std::filesystem::path(CHARTBOUND_SOURCE_ASSETS));
        a.ui().SetTextMeasurer(std::make_unique<desktop::QtTextMeasurer>(text));
        desktop::Renderer renderer(text, CHARTBOUND_SOURCE_ASSETS, &a.game().Logger());
        if (catalogue) {
            SampleSlot slot;
            slot.singles = 8;
            slot.albums = 2;
            slot.tracksPerAlbum = 6;
            slot.campaigns = 2;
            slot.videos = 6;
            slot.Write(a.game());
            if (charted) Chart(a.game());
        }
        if (drafts > 0) {
            auto& songs = a.game().Get<SongDataManager>();
            songs.LoadSongsFromFile();
            for (int k = 0; k < drafts; ++k)
                songs.AddSong(records::Drafted({.name = "Draft " + std::to_string(k + 1),
                                                .quality = static_cast<float>((k * 37) % 100) / 10.0f,
                                                .created = DateTime(2024, 1, 1).AddDays(k)}));
            songs.SaveSongsToFile();
        }
        if (posts > 0) WritePosts(a.game(), posts);
        if (feats) WriteFeats(a.game());
        if (beats > 0) WriteMarket(a.game(), beats);
        if (fans >= 0) {  // the slot's fans, as the wiki page and the awards read them
            auto& f = a.game().Get<FansDatabase>();
            f.LoadData();
            f.FansYT = fans;  // the total is the platforms' sum, as each day recounts it
            f.FansAmount = fans;
            f.SaveData();
        }
        if (sales >= 0) {  // every release has sold this many (the certifications of the next 1st)
            auto& db = a.game().Get<ReleasesDatabase>();
            auto songs = db.LoadSongs();
            for (auto& song : songs) song.sales = sales;
            db.SaveSongs(songs);
        }
        a.Start();
        a.ScreenResized(900, 1600);
        Tick(a, 3);
        for (int d = 0; !menu && d < std::atoi(argv[1]); ++d) {
            if (ui::Node* s = a.ui().FindDeep("DaySummary"); s && s->ActiveInHierarchy()) Step(a, "DaySummary/Card/Close");
            Step(a, "NextDay");
            Tick(a, 3);
        }
        renderer.RenderImage(a.ui(), QSize(450, 800), 2).save(argv[2]);
        for (int i = 3; i < argc; ++i) {
            const std::string arg = argv[i];
            if (!Step(a, arg)) status = 1;
            Tick(a, 40);
            renderer.RenderImage(a.ui(), QSize(450, 800), 2).save(QString::fromUtf8(argv[2]) + "." + QString::number(i - 2) + ".png");
        }
    }
    if (keep.empty()) std::filesystem::remove_all(dir);
    return status;
}
