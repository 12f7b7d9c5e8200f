// The ad-campaign app driven as a player does: the releases of the last 28 days it offers, a
// single and a video campaign under one name kept apart, the refusals and the figures of a
// new campaign, an edit that keeps the totals, and the kind markers in another language.
#include <gtest/gtest.h>

#include "core/AlbumDataManager.h"
#include "core/CampaignData.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/ReleasesDatabase.h"
#include "core/Today.h"
#include "core/VideosReleased.h"
#include "platform/ui/Ui.h"
#include "promotion/DailyAdsManager.h"
#include "support/Records.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// The fixed day that dates in these tests are counted back from; 28 days before it is 13.05.2024,
// the last day still inside the offer window.
const DateTime kToday(2024, 6, 10);
// The budget entry groups thousands with a no-break space, so an expected text with an ordinary
// space would not match it.
const std::string kNbsp = "\u00A0";
// The set-up of a new campaign and the page of a running one lay out their points, budget and
// release line under the same names, so a test picks the panel by its prefix alone.
constexpr const char* kBody = "Ads/NewCampaign/Body/Content/";
constexpr const char* kFigures = "Ads/Figures/Body/Content/";

// The default album text makes the song a single; an album's name there makes it a track of that
// album. A negative daysAgo dates the song ahead of kToday.
SongReleased Song(const std::string& name, int daysAgo, const std::string& genre = "Pop", const std::string& album = "%singlestatus%") {
    return records::Released({.name = name, .genre = genre, .date = kToday.AddDays(-daysAgo), .album = album});
}

// Only the status "true" counts as released here: "false" and "teaser" keep a recent video out of
// the offer. No genre is set, so the genre shown for a video has to come from elsewhere.
VideosReleased Video(const std::string& name, int daysAgo, const std::string& status = "true") {
    VideosReleased v;
    v.VideoName = Text(name);
    v.ReleaseStatus = Text(status);
    v.TypeVideo = Text("Music");
    v.ReleaseDate = kToday.AddDays(-daysAgo);
    return v;
}

// The three lists run in parallel, one entry per track, with the same genre for each track, so the
// album's genre is not in doubt whichever track it is read from.
AlbumData Album(const std::string& name, int daysAgo, const std::string& status, std::vector<std::string> tracks, const std::string& genre) {
    List<Text> names = List<Text>::New(), genres = List<Text>::New(), themes = List<Text>::New();
    for (const auto& t : tracks) {
        names.Add(Text(t));
        genres.Add(Text(genre));
        themes.Add(Text("Love"));
    }
    AlbumData a(Text(name), Text("01.05.2024"), names, genres, themes, Text(status), Text(""), Array<std::int32_t>{0, 0, 0, 0});
    // The age has to be set here: the date text given above is the same for each album and lies 40
    // days before kToday, which would put them all outside the 28 days.
    a.ReleaseDate = kToday.AddDays(-daysAgo);
    return a;
}

// The defaults are the row that a $1,000 single campaign for a Rap song gets with the ideal
// points. An index is one less than its points, so {5, 2, 0} is {6, 3, 1}; 1,000 x 125 gives the
// screenings, and 100 / 550 x 125,000 rounded up gives 22,728 auditions.
struct Figures {
    std::int32_t efficiency = 100;
    std::array<std::int32_t, 3> perfect{6, 3, 1};
    std::array<std::int32_t, 3> index{5, 2, 0};
    std::int64_t screenings = 125'000, auditions = 22'728, allScreenings = 0, allAuditions = 0, costs = 1'000, allCosts = 0, statusEff = 0;
};
// Builds both the rows a test starts from and the rows it expects, which are compared whole.
// Several figures in a row share one type, so a swapped pair would still compile: the daily
// figures come first, then the totals, then the costs.
CampaignData Campaign(const std::string& name, const std::string& kind, const Figures& f = {}) {
    return CampaignData(Text(name), f.efficiency, Array<std::int32_t>{f.perfect[0], f.perfect[1], f.perfect[2]},
                        Array<std::int32_t>{f.index[0], f.index[1], f.index[2]}, f.screenings, f.auditions, f.allScreenings, f.allAuditions,
                        f.costs, f.allCosts, f.statusEff, Text(kind), 0);
}

// The app on a canvas of its own, on 10.06.2024, with the tables given.
struct Ads {
    // The order of these three matters: the canvas is built from the game and the driver from the
    // canvas, and they are destroyed in reverse.
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};

    // Language, date and tables are all in place before the app is built, so its first screen
    // already reflects them.
    explicit Ads(std::vector<SongReleased> songs, std::vector<CampaignData> campaigns = {}, std::vector<AlbumData> albums = {},
                 std::vector<VideosReleased> videos = {}, const char* language = nullptr) {
        Game& g = t.game();
        // A null language leaves the game's own setting alone; otherwise the preference must be
        // stored before the loader runs.
        if (language) {
            g.Prefs().SetString("Language", language);
            LocalizationLoader::LoadLocalization(g);
        }
        SetToday(g, kToday);
        g.Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>(std::move(songs)));
        g.Get<CampaignDatabase>().SaveCampaigns(Array<CampaignData>(std::move(campaigns)));
        g.Get<AlbumDataManager>().Save(Array<AlbumData>(std::move(albums)));
        g.Get<VideosDatabase>().SaveVideos(Array<VideosReleased>(std::move(videos)));
        {
            // The inner braces end the building scope before the layout and the first tick run.
            auto scope = u.Building();
            DailyAdsManager::Build(kit::Fill(u.SceneRoot(), "Ads"), 788, 84, [] {});
        }
        u.RunLayout();
        d.Tick();
    }
    Game& g() { return t.game(); }
    // Reads the database anew on each call, so a check sees what was stored and not what the
    // screen shows. A copy taken earlier does not follow later changes.
    std::vector<CampaignData> Table() { return g().Get<CampaignDatabase>().LoadCampaigns().Vec(); }
    DailyAdsManager::Statics& Selection() { return DailyAdsManager::Selection(g()); }

    // Adds a tick after the press so that the screen it opens is up to date. A test that must see
    // the state right after the press calls the driver directly.
    void Press(const std::string& path) {
        d.Press(path);
        d.Tick();
    }
    // The release list of a kind, from the campaign list.
    std::vector<std::string> Offered(const char* kind) {
        // Works only from the campaign list and ends on the release list, so a second call needs
        // two presses of Back first. It gives the bare names; Titles gives them with their kind
        // markers.
        Press("Ads/Campaigns/New");
        Press(std::string("Ads/Kinds/") + kind);
        std::vector<std::string> names;
        for (const auto& r : d.Node("Ads/Releases").Require<CampaignReleases>().Rows()) names.push_back(r.name.ToString());
        return names;
    }
    // Any panel name but "Campaigns" reads the release list. The titles keep their rich-text tags,
    // unlike what a player sees.
    std::vector<std::string> Titles(const char* panel) {
        std::vector<std::string> titles;
        if (std::string(panel) == "Campaigns")
            for (const auto& r : d.Node("Ads/Campaigns").Require<CampaignList>().Rows()) titles.push_back(r.title);
        else
            for (const auto& r : d.Node("Ads/Releases").Require<CampaignReleases>().Rows()) titles.push_back(r.title);
        return titles;
    }
    std::string Shown(const std::string& path) { return d.Node(path).Require<ui::Text>().GetText(); }
    // The boxes run from 0: total auditions, total screenings, total cost, auditions a day,
    // screenings a day, efficiency. A video counts views in place of auditions.
    std::string Figure(int k) { return Shown(std::string(kFigures) + "Stats/Stat" + std::to_string(k) + "/Value"); }
    // The choice counts from 1, and the sign of presses picks the button. A refused press goes
    // unnoticed here, so points have to be taken from one choice before they are given to another
    // once all ten are spent.
    void Points(const char* panel, int choice, int presses) {
        const std::string at = std::string("Ads/") + panel + "/Body/Content/Choice" + std::to_string(choice) + (presses > 0 ? "/Next" : "/Previous");
        for (int k = 0; k < std::abs(presses); ++k) Press(at);
    }
};

TEST(DailyAds, OnlyTheReleasesOfTheLast28DaysWithoutACampaignAreOffered) {
    // Each name tries one rule. Running is out because its single has a campaign, while Mid stays
    // because its campaign is an album's. Edge, at 28 days, is the last one in and Old, at 29, the
    // first one out. Track belongs to an album.
    Ads a({Song("Soon", -3), Song("Running", 5), Song("Mid", 10), Song("Edge", 28), Song("Old", 29), Song("Track", 4, "Pop", "LP"),
           [] {
               SongReleased s = Song("Collab", 2);
               // Recent and a single like the others, so this field alone keeps the song off the
               // list.
               s.Collaborate = Text("Mira");
               return s;
           }()},
          {Campaign("Running", "single"), Campaign("Mid", "album")},
          {Album("LP", 3, "Released", {"Track"}, "Pop"), Album("Draft", 1, "Not released", {"X"}, "Pop"), Album("Old LP", 40, "Released", {"Y"}, "Pop")},
          {Video("Clip", 2), Video("Made", 1, "false"), Video("Mid [Teaser]", 1, "teaser"), Video("Edge", 28), Video("Old clip", 29)});
    // A single dated ahead is in the table already and passes the date filter.
    EXPECT_EQ(a.Offered("Single"), (std::vector<std::string>{"Soon", "Mid", "Edge"}));
    EXPECT_EQ(a.Shown("Ads/Releases/List/Content/Row2/Line"), "13.05.2024");
    a.Press("Ads/Releases/Header/Back");
    a.Press("Ads/Kinds/Header/Back");
    // Edge is offered here as well as under Single: sharing a name does not hide either one.
    EXPECT_EQ(a.Offered("Video"), (std::vector<std::string>{"Clip", "Edge"}));
    EXPECT_EQ(a.Titles("Releases")[0], "Clip<color=#969696><size=80%> (video)");
    a.Press("Ads/Releases/Header/Back");
    a.Press("Ads/Kinds/Header/Back");
    EXPECT_EQ(a.Offered("Album"), (std::vector<std::string>{"LP"}));
    EXPECT_EQ(a.Titles("Releases")[0], "LP<color=#969696><size=80%> (album)");
    // A tap opens the set-up of that release.
    a.Press("Ads/Releases/List/Content/Row0");
    EXPECT_TRUE(a.d.Visible("Ads/NewCampaign"));
    // The set-up names the release without its kind marker, and the genre is that of the album's
    // track.
    EXPECT_EQ(a.Shown(std::string(kBody) + "Release/Text"), "LP / Pop");
}

TEST(DailyAds, ASingleAndItsVideoRunApartUnderOneName) {
    // A status of 1 lets the stored efficiency show; the video's campaign keeps the default 0 and
    // reads "?%" although its row holds 100.
    Figures charged;
    charged.statusEff = 1;
    charged.efficiency = 87;
    // A name holding the kind marker's colour tag is still a single's, and shows the tag as typed.
    Ads a({Song("Song", 3, "Rap"), Song("Blue<color=#969696> (video)", 4, "Jazz")},
          {Campaign("Song", "single", charged), Campaign("Song", "video"), Campaign("Blue<color=#969696> (video)", "single")}, {},
          {Video("Song", 2)});
    // The "<" in the typed name is wrapped so that the tag shows as text, while the video's marker
    // is a live tag. The third title therefore ends in "(video)" without being one.
    EXPECT_EQ(a.Titles("Campaigns"),
              (std::vector<std::string>{"Song", "Song<color=#969696><size=80%> (video)", "Blue<noparse><</noparse>color=#969696> (video)"}));
    EXPECT_EQ(a.Shown("Ads/Campaigns/List/Content/Row0/Percent"), "87%");
    EXPECT_EQ(a.Shown("Ads/Campaigns/List/Content/Row1/Percent"), "?%");
    EXPECT_EQ(a.d.Node("Ads/Campaigns/List/Content/Row0/Efficiency").Require<ui::Slider>().Value(), 87);

    a.Press("Ads/Campaigns/List/Content/Row1");
    // The video was given no genre; Rap is that of the song with the same name.
    EXPECT_EQ(a.Shown(std::string(kFigures) + "Release/Text"), "Song (video) / Rap");
    EXPECT_EQ(a.Shown(std::string(kFigures) + "Stats/Stat3/Caption"), "Views");
    EXPECT_EQ(a.Figure(3), "?/d");
    // The video's budget is screened at 250 a dollar.
    EXPECT_EQ(a.Shown(std::string(kFigures) + "Screenings/Text"), "Screenings: 250 000/d");
    a.Press("Ads/Figures/Header/Back");
    a.Press("Ads/Campaigns/List/Content/Row0");
    EXPECT_EQ(a.Shown(std::string(kFigures) + "Release/Text"), "Song / Rap");
    EXPECT_EQ(a.Shown(std::string(kFigures) + "Stats/Stat0/Caption"), "Auditions");
    EXPECT_EQ(a.Figure(5), "87%");
    a.Press("Ads/Figures/Header/Back");
    a.Press("Ads/Campaigns/List/Content/Row2");
    // The kind comes from the stored row. Reading it from the title would take this single for a
    // video, and would also cut the name by which its genre is found.
    EXPECT_EQ(a.Selection().status.ToString(), "single");
    EXPECT_EQ(a.Selection().NameSong.ToString(), "Blue<color=#969696> (video)");
    EXPECT_EQ(a.Selection().Genre.ToString(), "Jazz");
    a.Press("Ads/Figures/Header/Back");

    // Ending the video's campaign leaves the single's.
    a.Press("Ads/Campaigns/List/Content/Row1");
    a.Press(std::string(kFigures) + "EndPlace/End");
    EXPECT_TRUE(a.d.Visible("Ads/Campaigns"));
    const auto table = a.Table();
    // The campaign to end has to be matched by name and kind together; by name alone the single's
    // would go too. The others keep their order.
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].status.ToString(), "single");
    EXPECT_EQ(table[0].songName.ToString(), "Song");
    EXPECT_EQ(table[1].songName.ToString(), "Blue<color=#969696> (video)");
    EXPECT_EQ(a.Titles("Campaigns").size(), 2u);
    // With its campaign gone, the video is offered again; the single is not.
    EXPECT_EQ(a.Offered("Video"), (std::vector<std::string>{"Song"}));
}

TEST(DailyAds, ACampaignStartsOnlyWithTenPointsAndABudget) {
    Figures other;
    other.costs = 500;
    other.screenings = 62'500;
    const ui::Color darkRed{0.682f, 0, 0, 1};
    Ads a({Song("Beat", 1, "Rap"), Song("Other", 2)}, {Campaign("Other", "single", other)});
    // A look at another campaign leaves its budget in the selection; a new one starts from its own entry.
    a.Press("Ads/Campaigns/List/Content/Row0");
    a.Press("Ads/Figures/Header/Back");
    EXPECT_EQ(a.Offered("Single"), (std::vector<std::string>{"Beat"}));
    a.Press("Ads/Releases/List/Content/Row0");
    EXPECT_EQ(a.Shown(std::string(kBody) + "Release/Text"), "Beat / Rap");
    // Each choice starts at its floor of 1 point, so 3 of the 10 are already spent.
    EXPECT_EQ(a.Shown(std::string(kBody) + "Points/Text"), "Distribute points: 7");

    a.Points("NewCampaign", 1, 5);
    a.Points("NewCampaign", 2, 1);
    EXPECT_EQ(a.Shown(std::string(kBody) + "Points/Text"), "Distribute points: 1");
    // Pressed through the driver, without the extra tick, to read the warning colour at once; it
    // is back to grey within 0.6 seconds. With 6 + 2 + 1 points one is still left, so nothing is
    // stored.
    a.d.Press(std::string(kBody) + "StartPlace/Start");
    EXPECT_EQ(a.d.ColorOf(std::string(kBody) + "Points/Text"), darkRed);
    a.d.Wait(0.6f);
    EXPECT_EQ(a.d.ColorOf(std::string(kBody) + "Points/Text"), (ui::Color{150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1}));
    EXPECT_EQ(a.Table().size(), 1u);

    a.Points("NewCampaign", 2, 1);
    EXPECT_EQ(a.Shown(std::string(kBody) + "Choice2/Value"), "3");
    EXPECT_EQ(a.Shown(std::string(kBody) + "Points/Text"), "Distribute points: 0");
    // With the ten points spent, the empty budget is what stops the start, and the warning moves
    // to the screenings line. The 500 seen in the other campaign does not count as an entry.
    a.d.Press(std::string(kBody) + "StartPlace/Start");
    EXPECT_EQ(a.d.ColorOf(std::string(kBody) + "Screenings/Text"), darkRed);
    EXPECT_EQ(a.Table().size(), 1u);

    const std::string entry = std::string(kBody) + "Budget/Input";
    a.d.Type(entry, "1234567");
    EXPECT_EQ(a.d.Node(entry).Require<ui::InputField>().GetText(), "$1" + kNbsp + "000" + kNbsp + "000");
    EXPECT_EQ(a.Shown(std::string(kBody) + "Screenings/Text"), "Screenings: 125 000 000/d");
    // Type replaces the whole entry; added to the million already there, these digits would have
    // stayed at the cap.
    a.d.Type(entry, "1000");
    EXPECT_EQ(a.d.Node(entry).Require<ui::InputField>().GetText(), "$1" + kNbsp + "000");
    a.Press(std::string(kBody) + "StartPlace/Start");
    EXPECT_TRUE(a.d.Visible("Ads/Campaigns"));
    EXPECT_EQ(a.Titles("Campaigns"), (std::vector<std::string>{"Other", "Beat"}));
    const auto table = a.Table();
    ASSERT_EQ(table.size(), 2u);
    Figures made;
    // The new row goes to the end and equals the defaults throughout, with totals of 0 and nothing
    // charged yet.
    EXPECT_EQ(table[1], Campaign("Beat", "single", made));
    EXPECT_EQ(table[0], Campaign("Other", "single", other));
}

TEST(DailyAds, AnEditKeepsTheTotalsAndShowsQuestionMarksUntilTheNextCharge) {
    Figures f;
    f.efficiency = 68;
    // Differs on purpose from the {6, 3, 1} Rap has now, so that the save below shows which of the
    // two it uses.
    f.perfect = {5, 4, 1};  // as the campaign was scored when it started
    f.index = {2, 3, 2};
    f.auditions = 15'455;
    f.allScreenings = 250'000;
    f.allAuditions = 27'816;
    f.allCosts = 2'000;
    f.statusEff = 1;
    Ads a({Song("Hit", 5, "Rap")}, {Campaign("Hit", "single", f)});
    a.Press("Ads/Campaigns/List/Content/Row0");
    // Shortened figures are cut, not rounded: 15,455 reads 15.4K.
    EXPECT_EQ((std::vector<std::string>{a.Figure(0), a.Figure(1), a.Figure(2), a.Figure(3), a.Figure(4), a.Figure(5)}),
              (std::vector<std::string>{"27.8K", "250K", "$2.00K", "15.4K/d", "125K/d", "68%"}));
    EXPECT_EQ(a.Shown(std::string(kFigures) + "Choice2/Value"), "4");
    EXPECT_EQ(a.Shown(std::string(kFigures) + "Points/Text"), "Distribute points: 0");
    EXPECT_EQ(a.d.Node(std::string(kFigures) + "Budget/Input").Require<ui::InputField>().GetText(), "$1" + kNbsp + "000");

    // From (3, 4, 3) to (6, 3, 1) and a budget of 2,000.
    a.Points("Figures", 3, -2);
    a.Points("Figures", 2, -1);
    a.Points("Figures", 1, 3);
    a.d.Type(std::string(kFigures) + "Budget/Input", "2000");
    a.Press(std::string(kFigures) + "SavePlace/Save");
    EXPECT_TRUE(a.d.Visible("Ads/Campaigns"));
    // Copied from the old row, so the totals and the old profile are expected to stay. The
    // efficiency of 100 comes from scoring 6, 3, 1 against the genre's present profile, not
    // against the stored {5, 4, 1}.
    Figures saved = f;
    saved.efficiency = 100;
    saved.index = {5, 2, 0};
    saved.costs = 2'000;
    saved.screenings = 250'000;
    saved.auditions = 45'455;  // ceil(100 / 550 x 250,000) in single precision
    // Back to 0, which hides the efficiency and the daily auditions behind question marks although
    // both are stored; the totals still show.
    saved.statusEff = 0;
    ASSERT_EQ(a.Table().size(), 1u);
    EXPECT_EQ(a.Table()[0], Campaign("Hit", "single", saved));
    EXPECT_EQ(a.Shown("Ads/Campaigns/List/Content/Row0/Percent"), "?%");
    a.Press("Ads/Campaigns/List/Content/Row0");
    EXPECT_EQ(a.Figure(0), "27.8K");
    EXPECT_EQ(a.Figure(3), "?/d");
    EXPECT_EQ(a.Figure(5), "?%");
}

// The budget as a player types it, key by key at the caret: each key regroups the entry with
// the caret after the digits typed and screens the budget anew. Cleared, the entry reads $0
// with the caret after it, so the next digit is the budget's first.
TEST(DailyAds, TheBudgetFollowsEachKeyWithTheCaretAfterWhatWasTyped) {
    Ads a({Song("Hit", 5, "Rap"), Song("New", 2, "Rap")}, {Campaign("Hit", "single")});
    a.Press("Ads/Campaigns/List/Content/Row0");
    const std::string entry = std::string(kFigures) + "Budget/Input";
    auto& field = a.d.Node(entry).Require<ui::InputField>();
    ASSERT_EQ(field.GetText(), "$1" + kNbsp + "000");
    struct Step {
        const char* keys;
        std::string shown;
        std::size_t caret;
        const char* screenings;
    };
    // The steps build on each other, each starting from the entry the last one left. Backspace on
    // "$1 000" leaves 100, and 100 x 125 is 12,500 screenings; three more empty it to $0, where
    // the 5 replaces the 0 and does not follow it.
    for (const Step& s : {Step{"\b", "$100", 4, "Screenings: 12 500/d"}, Step{"\b\b\b", "$0", 2, "Screenings: 0/d"},
                          Step{"5", "$5", 2, "Screenings: 625/d"}, Step{"0", "$50", 3, "Screenings: 6 250/d"},
                          Step{"\b", "$5", 2, "Screenings: 625/d"}}) {
        // Keys go in at the caret, unlike Type, so a caret left in the wrong place shows up in the
        // next step's text.
        a.d.Keys(entry, s.keys);
        EXPECT_EQ(field.GetText(), s.shown) << s.keys;
        EXPECT_EQ(field.Caret(), s.caret) << s.keys;
        EXPECT_EQ(a.Shown(std::string(kFigures) + "Screenings/Text"), s.screenings) << s.keys;
    }
    field.Unfocus();
    a.Press(std::string(kFigures) + "SavePlace/Save");
    ASSERT_EQ(a.Table().size(), 1u);
    // The row takes the plain number of the last step, without the sign or the grouping.
    EXPECT_EQ(a.Table()[0].costs, 5);

    // A first campaign's budget of 10 is 10.
    a.Press("Ads/Campaigns/New");
    a.Press("Ads/Kinds/Single");
    a.Press("Ads/Releases/List/Content/Row0");
    a.Points("NewCampaign", 1, 5);
    a.Points("NewCampaign", 2, 2);
    const std::string first = std::string(kBody) + "Budget/Input";
    a.d.Keys(first, "1");
    // The caret stands after "$1", so the 0 typed next makes 10; before the 1 it would be lost as
    // a leading zero.
    EXPECT_EQ(a.d.Node(first).Require<ui::InputField>().Caret(), 2u);
    a.d.Keys(first, "0");
    EXPECT_EQ(a.d.Node(first).Require<ui::InputField>().GetText(), "$10");
    EXPECT_EQ(a.Shown(std::string(kBody) + "Screenings/Text"), "Screenings: 1 250/d");
    a.Press(std::string(kBody) + "StartPlace/Start");
    ASSERT_EQ(a.Table().size(), 2u);
    EXPECT_EQ(a.Table()[1].songName, "New");
    EXPECT_EQ(a.Table()[1].costs, 10);
}

TEST(DailyAds, TranslatedKindMarkersStillTellTheKinds) {
    // All three kinds run under one name, and the stored kinds stay in English while the markers
    // are translated, so a kind told by the English marker would fail here. The album takes Rap
    // from its track, the single and the video take Pop from the song.
    Ads a({Song("Ночь", 3), Song("Луна", 4, "Rap", "Ночь")}, {Campaign("Ночь", "album"), Campaign("Ночь", "single"), Campaign("Ночь", "video")},
          {Album("Ночь", 4, "Released", {"Луна"}, "Rap")}, {Video("Ночь", 2)}, "ru");
    EXPECT_EQ(a.Titles("Campaigns"), (std::vector<std::string>{"Ночь<color=#969696><size=80%> (альбом)", "Ночь",
                                                               "Ночь<color=#969696><size=80%> (видео)"}));
    const struct {
        const char* row;
        const char* header;
        const char* caption;
    } rows[] = {{"Row0", "Ночь (альбом) / Rap", "Прослушивания"}, {"Row1", "Ночь / Pop", "Прослушивания"}, {"Row2", "Ночь (видео) / Pop", "Просмотры"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        a.Press(std::string("Ads/Campaigns/List/Content/") + r.row);
        EXPECT_EQ(a.Shown(std::string(kFigures) + "Release/Text"), r.header);
        EXPECT_EQ(a.Shown(std::string(kFigures) + "Stats/Stat3/Caption"), r.caption);
        // Each round has to end on the campaign list, where the next row is pressed.
        a.Press("Ads/Figures/Header/Back");
    }
}

}  // namespace
