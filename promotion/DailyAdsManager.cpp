// DailyAdsManager: the ad-campaign app's panel switches, lists, set-up and figures.
#include "promotion/DailyAdsManager.h"

#include <algorithm>
#include <cstdlib>

#include "core/AlbumDataManager.h"
#include "core/Animations.h"
#include "core/CampaignData.h"
#include "core/Localization.h"
#include "core/MoneyText.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/Today.h"
#include "core/VideosReleased.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/Log.h"
#include "platform/Unicode.h"
#include "platform/ui/Ui.h"
#include "platform/ui/VirtualList.h"
#include "releases/ReleaseLists.h"

namespace {

// Ready() starts a label at this dark red and fades it over kFlashSeconds: the points caption ends
// at the grey below, the screenings line at white.
const ui::Color kFlashStart{0.682f, 0, 0, 1};
const ui::Color kPointsGrey{150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1};
const ui::Color kWhite{1, 1, 1, 1};
constexpr float kFlashSeconds = 0.5f;

// A table's rows; none for a null one.
template <class T>
const std::vector<T>& ItemsOf(const Array<T>& a) {
    // A static empty vector gives the null case something lasting to refer to. For a real table
    // the reference points into the array itself, so callers keep that array in a named local for
    // as long as they walk the rows or hold pointers to them.
    static const std::vector<T> none;
    return a.IsNull() ? none : a.Vec();
}

// The first row of that name wins, and null means the song is not in the table. The pointer leads
// into the table passed in, so it must not outlive it.
const SongReleased* FindReleased(const Array<SongReleased>& songs, const Text& name) {
    for (const auto& s : ItemsOf(songs))
        if (s.SongName == name) return &s;
    return nullptr;
}

// The genre a video's campaign is scored by: a music video's song's; a custom video, or a
// music video of no released song, is scored as a custom one.
Text VideoGenre(const Array<SongReleased>& songs, const Text& name, const Text& status) {
    // The song table is searched for a music video and for no other kind. A custom video that
    // shares a song's name therefore still gets "Custom", not that song's genre.
    const SongReleased* song = status == video_campaigns::kMusicVideo ? FindReleased(songs, name) : nullptr;
    return song ? song->Genre : Text("Custom");
}

// Name and kind have to match together, which lets a single and an album of the same name run
// separate campaigns. Looking up by name alone would mix them up.
const CampaignData* FindCampaign(const Array<CampaignData>& campaigns, const Text& name, std::string_view kind) {
    for (const auto& c : ItemsOf(campaigns))
        if (c.songName == name && c.status == kind) return &c;
    return nullptr;
}
CampaignData* FindCampaign(Array<CampaignData>& campaigns, const Text& name, std::string_view kind) {
    // The cast gives back the write access that the caller's own non-const table already has, so
    // one search serves both forms. UpdateSingleCampaign uses this form to edit a row in place
    // before it saves the table.
    return const_cast<CampaignData*>(FindCampaign(static_cast<const Array<CampaignData>&>(campaigns), name, kind));
}
bool HasCampaign(const Array<CampaignData>& campaigns, const Text& name, std::string_view kind) {
    return FindCampaign(campaigns, name, kind) != nullptr;
}

std::string Points(const std::array<std::int32_t, 3>& v) {
    return std::to_string(v[0]) + ", " + std::to_string(v[1]) + ", " + std::to_string(v[2]);
}

// A row's texts are found by position: the first is its title, the second its line.
std::vector<ui::Text*> RowTexts(ui::Node& row) {
    std::vector<ui::Text*> texts;
    row.CollectInChildren(texts);
    return texts;
}

ui::VirtualList& ListOn(ui::Node& content) {
    auto* list = content.Get<ui::VirtualList>();
    // The list component is added on the first call and found again on later ones. The row
    // callbacks set on it therefore survive a refill, which is why the Populate methods test
    // makeRow before they install them.
    if (!list) {
        list = &content.Add<ui::VirtualList>();
        list->rowHeight = 0;  // the template's own
    }
    return *list;
}

}  // namespace

// ---------------------------------------------------------------- the shared selection

DailyAdsManager::Statics& DailyAdsManager::Selection(Game& game) { return game.Get<Statics>(); }

void DailyAdsManager::BuildTexts(Game& g) {
    auto& texts = Selection(g).LocalizeTexts;
    // With no language table loaded, the captions are taken from a fresh Statics, which restores
    // the English defaults. Name, kind, genre and screenings in the selection are left alone.
    if (!g.Get<LocalizationLoader::State>().localizedText) {
        texts = Statics{}.LocalizeTexts;
        return;
    }
    const auto local = [&g](std::string_view key, std::string_view english) { return LocalizationCont::UpdateTextStatic(g, key, english); };
    // The positions are a contract, since other code reads these captions by number: 0 heads the
    // remaining points, 1 the screenings, 2 and 3 caption a campaign's figures, and 4 and 5 are
    // the kind markers.
    texts[0] = local("DistributePoints", "Distribute points").ToString();
    texts[1] = local("Screenings", "Screenings").ToString();
    texts[2] = local("Auditions", "Auditions").ToString();
    texts[3] = LocalizationCont::FirstLetter(local("Views2", "Views")).ToString();
    // The two markers are lowercased because they appear in brackets after a name, as in "Name
    // (album)".
    texts[4] = unicode::ToLower(local("Album", "album").View());
    texts[5] = unicode::ToLower(local("Video", "video").View());
}

std::string DailyAdsManager::RowTitle(Game& game, const Text& name, const Text& kind) {
    const auto& texts = Selection(game).LocalizeTexts;
    const std::string shown = remix::Shown(name.View());
    if (kind == "album") return Fmt("{0}<color=#969696><size=80%> ({1})", shown, texts[4]);
    if (video_campaigns::IsVideo(kind.View())) return Fmt("{0}<color=#969696><size=80%> ({1})", shown, texts[5]);
    return shown;
}

// ---------------------------------------------------------------- the app's panel switches

bool DailyAdsManager::Shown(Panel p) const { return GameObj[p] && GameObj[p]->ActiveSelf(); }

void DailyAdsManager::Show(Panel p, bool on) {
    if (GameObj[p]) GameObj[p]->SetActive(on);
}

void DailyAdsManager::OnOffChoiceCampaign() {
    // One handler serves both directions: the panel now showing decides. From the list it opens
    // the kinds; from anywhere else it returns to the list.
    if (Shown(kList)) {
        Show(kKinds, true);
        Show(kList, false);
    } else {
        Show(kKinds, false);
        Show(kList, true);
    }
}

void DailyAdsManager::OnOffChoiceObj(const Text& Status) {
    if (Shown(kKinds)) {
        // The kind has to be stored before the list is filled, because PopulateSinglesList reads
        // it from the selection to choose its table. The rows are also complete before their panel
        // is shown.
        Selection(game()).status = Status;
        if (releases) {
            releases->ClearList();
            releases->PopulateSinglesList();
        }
        Show(kReleases, true);
        Show(kKinds, false);
    } else {
        Show(kReleases, false);
        Show(kKinds, true);
    }
}

void DailyAdsManager::OnOffSettingCampaign(const Text& name, const Text& kind) {
    // A click counts only while the release panel is showing, so a late one cannot replace the
    // pick after the panel has switched.
    if (!Shown(kReleases)) return;
    // Both values are set before the set-up panel is shown, since NewCampaign::OnEnable reads
    // them. For a video this narrows the kind: "video" from the kinds panel may become
    // "customvideo" here.
    Selection(game()).NameSong = name;
    Selection(game()).status = kind;
    game().Logger().Info("NameSong == " + name.ToString());
    Show(kNew, true);
    Show(kReleases, false);
}

void DailyAdsManager::OffSettingCampaign() {
    // Going back shows the release rows as they were last filled; nothing is loaded again on this
    // path.
    Show(kNew, false);
    Show(kReleases, true);
}

void DailyAdsManager::OnOffStatCampaign(const Text& name, const Text& kind) {
    if (!Shown(kList)) return;
    auto& s = Selection(game());
    // CampaignStat::OnEnable finds its campaign by this name and kind, so they must be in place
    // before the figures panel is shown.
    s.NameSong = name;
    s.status = kind;
    Show(kFigures, true);
    Show(kList, false);
}

void DailyAdsManager::OffStatCampaign() {
    Show(kFigures, false);
    // CampaignList fills itself again in OnEnable, so callers that change or end a campaign save
    // the table before they come here.
    Show(kList, true);
}

void DailyAdsManager::OnOffHelp(int i) { Show(kHelp, i == 1); }

void DailyAdsManager::Swap(Panel hide, Panel show) {
    Show(hide, false);
    Show(show, true);
}

// ---------------------------------------------------------------- the campaign list

void CampaignList::ClearList2() {
    rows_.clear();
    if (contentContainer2) ListOn(*contentContainer2).SetCount(0);
}

void CampaignList::PopulateCampaigns() {
    if (!contentContainer2 || !songPrefab2) return;
    Game& g = game();
    rows_.clear();
    // The rows copy what they need from this table, so it can go once they are built. The
    // efficiency is carried over only when statusEff is 1: a campaign with efficiency 80 and
    // statusEff 0 shows "?%", and "80%" once it is 1.
    const Array<CampaignData> campaigns = g.Get<CampaignDatabase>().LoadCampaigns();
    for (const auto& c : ItemsOf(campaigns))
        rows_.push_back({c.songName, c.status, DailyAdsManager::RowTitle(g, c.songName, c.status),
                         c.statusEff == 1 ? std::optional<std::int32_t>(c.efficiency) : std::nullopt});
    ui::VirtualList& list = ListOn(*contentContainer2);
    // The callbacks are installed once and read rows_ whenever they run, so a refill needs no new
    // ones. They hold this panel's pointer, which ties their use to its lifetime.
    if (!list.makeRow) {
        list.makeRow = [this](ui::Node& parent, const std::string& name) -> ui::Node& {
            ui::Node& row = songPrefab2(parent, name);
            if (auto* b = row.Get<ui::Button>())
                b->onClick.AddListener([this, &row] {
                    // The list may show one row node for different campaigns over time, so the
                    // position is looked up at the click and not remembered from when the row was
                    // made. A row without a position, or one past the end of the data, is ignored.
                    const auto at = ListOn(*contentContainer2).IndexOf(row);
                    if (!at || *at >= rows_.size() || !app) return;
                    app->OnOffStatCampaign(rows_[*at].name, rows_[*at].kind);
                });
            return row;
        };
        list.bindRow = [this](ui::Node& row, std::size_t i) {
            const Row& r = rows_.at(i);
            const auto texts = RowTexts(row);
            if (texts.empty()) {
                game().Logger().Error("The campaign row " + row.Path() + " has no text for its title");
            } else {
                texts[0]->SetText(r.title);
                if (texts.size() > 1) texts[1]->SetText(r.efficiency ? std::to_string(*r.efficiency) + "%" : "?%");
            }
            std::vector<ui::Slider*> sliders;
            row.CollectInChildren(sliders);
            // Until a charge was paid the meter shows the template's empty value, also on a row
            // that showed another campaign before.
            if (!sliders.empty()) sliders[0]->SetValueWithoutNotify(r.efficiency ? static_cast<float>(*r.efficiency) : 0.0f);
        };
    }
    auto scope = ui().Building();
    // The count follows the filling of rows_, because bindRow reads rows_ by position and at()
    // throws for one that is not there.
    list.SetCount(rows_.size());
    if (emptyNote) emptyNote->SetActive(rows_.empty());
}

// ---------------------------------------------------------------- the release list

void CampaignReleases::ClearList() {
    rows_.clear();
    if (contentContainer) ListOn(*contentContainer).SetCount(0);
}

void CampaignReleases::PopulateSinglesList() {
    if (!contentContainer || !songPrefab) return;
    Game& g = game();
    const Text status = DailyAdsManager::Selection(g).status;
    // The limit itself still counts: on 29 March it falls on 1 March, and a release of 1 March is
    // offered while one of 28 February is not.
    const DateTime filterDate = Today(g).AddDays(-28);
    const Array<CampaignData> campaigns = g.Get<CampaignDatabase>().LoadCampaigns();
    rows_.clear();
    if (status == "single") {
        const Array<SongReleased> songs = g.Get<ReleasesDatabase>().LoadSongs();
        // A single must be recent, carry the exact single marker in albumStatus, have no
        // collaboration, and have no campaign of kind "single" yet. The rows come newest first
        // from the sorted pointers, which lead into songs.
        for (const SongReleased* s : release_lists::Sorted(songs, release_lists::kNewestFirst))
            if (s->ReleaseDate >= filterDate && s->albumStatus == "%singlestatus%" && s->Collaborate.IsNullOrEmpty() &&
                !HasCampaign(campaigns, s->SongName, "single"))
                rows_.push_back({s->SongName, DailyAdsManager::RowTitle(g, s->SongName, status), release_lists::Date(s->ReleaseDate), status});
    } else if (status == "album") {
        const Array<AlbumData> albums = g.Get<AlbumDataManager>().Load();
        // Albums stay in table order, unlike the singles and videos, and must have the status
        // "Released". A campaign for a single of the same name does not hide an album.
        for (const auto& a : ItemsOf(albums))
            if (a.ReleaseDate >= filterDate && a.releasedStatus == "Released" && !HasCampaign(campaigns, a.albumName, "album"))
                rows_.push_back({a.albumName, DailyAdsManager::RowTitle(g, a.albumName, status), release_lists::Date(a.ReleaseDate), status});
    } else if (video_campaigns::IsVideo(status.View())) {
        const Array<VideosReleased> videos = g.Get<VideosDatabase>().LoadVideos();
        std::vector<const VideosReleased*> out;
        // CampaignOf gives a negative number when this video has no campaign. It gets the whole
        // video table as well as the video, not just a name to compare.
        for (const auto& v : ItemsOf(videos))
            if (v.ReleaseStatus == "true" && v.ReleaseDate >= filterDate && video_campaigns::CampaignOf(campaigns, videos, v) < 0)
                out.push_back(&v);
        // Newest first; the stable sort keeps videos of one date in table order, so the list does
        // not reshuffle between openings.
        std::stable_sort(out.begin(), out.end(), [](const VideosReleased* a, const VideosReleased* b) { return a->ReleaseDate > b->ReleaseDate; });
        for (const VideosReleased* v : out) {
            // The kind is worked out per video and kept in the row, because one list mixes music
            // videos and custom ones. A click passes on this kind, not the general one from the
            // kinds panel.
            const Text kind = video_campaigns::StatusFor(*v);
            rows_.push_back({v->VideoName, DailyAdsManager::RowTitle(g, v->VideoName, kind), release_lists::Date(v->ReleaseDate), kind});
        }
    }
    ui::VirtualList& list = ListOn(*contentContainer);
    // Same arrangement as in the campaign list: the callbacks are installed once, look up rows_
    // when they run, and find a row's position at the click.
    if (!list.makeRow) {
        list.makeRow = [this](ui::Node& parent, const std::string& name) -> ui::Node& {
            ui::Node& row = songPrefab(parent, name);
            if (auto* b = row.Get<ui::Button>())
                b->onClick.AddListener([this, &row] {
                    const auto at = ListOn(*contentContainer).IndexOf(row);
                    if (!at || *at >= rows_.size() || !app) return;
                    app->OnOffSettingCampaign(rows_[*at].name, rows_[*at].kind);
                });
            return row;
        };
        list.bindRow = [this](ui::Node& row, std::size_t i) {
            const auto texts = RowTexts(row);
            if (texts.empty()) {
                game().Logger().Error("The release row " + row.Path() + " has no text for its title");
                return;
            }
            texts[0]->SetText(rows_.at(i).title);
            if (texts.size() > 1) texts[1]->SetText(rows_.at(i).line);
        };
    }
    auto scope = ui().Building();
    list.SetCount(rows_.size());
    // A kind that none of the branches above knows leaves rows_ empty, so it also ends at this
    // note.
    if (emptyNote) emptyNote->SetActive(rows_.empty());
}

// ---------------------------------------------------------------- targeting

void TargetingPanel::ShowPoints(int i) {
    // The selector number must be 0 to 2, as at() throws for others; a label that was not set is
    // skipped.
    if (ui::Text* t = displayText.at(static_cast<std::size_t>(i))) t->SetText(std::to_string(selectors.Value(i)));
}

void TargetingPanel::UpdateTotalPoints() {
    if (TotalPointsTxt)
        TotalPointsTxt->SetText(DailyAdsManager::Selection(game()).LocalizeTexts[0] + ": " + std::to_string(targeting::kPoints - TotalPoints()));
}

// Overwrites PerfectEff with the profile for the selection's genre, so the genre must be set
// first, which both OnEnable methods see to.
void TargetingPanel::DatabaseGenres() { targeting::DatabaseGenres(DailyAdsManager::Selection(game()).Genre.View(), PerfectEff); }

void TargetingPanel::CalculateEfficiency() {
    auto& log = game().Logger();
    // The positions are kept beside the points because a campaign stores positions, while the
    // score is taken from the points they stand for.
    indexes = selectors.currentIndex;
    const auto p = selectors.Points();
    DatabaseGenres();
    std::array<std::int32_t, 3> d{};
    // The differences serve the log alone: a profile of 4, 3, 2 against points 5, 3, 1 logs 1, 0,
    // 1. The score below is computed from profile and points directly, so DatabaseGenres has to
    // run before both.
    for (std::size_t k = 0; k < 3; ++k) d[k] = std::abs(PerfectEff[k] - p[k]);
    log.Info(Fmt("difference1 = {0} / difference2 = {1} / difference3 = {2}", std::to_string(d[0]), std::to_string(d[1]), std::to_string(d[2])));
    efficiency = targeting::Efficiency(PerfectEff, p);
    log.Info(Fmt("efficiency = {0}%", std::to_string(efficiency)));
}

void TargetingPanel::Rescreen(const std::string& t, bool logged) {
    Game& g = game();
    auto& s = DailyAdsManager::Selection(g);
    if (logged) g.Logger().Info("newValue: " + t);
    const std::int64_t amount = targeting::BudgetAmount(t);
    if (budget) {
        // Regrouped, with the caret kept after the digits the player typed before it.
        const bool edit = budget->GetText() == t;
        targeting::BudgetEntry shown = edit ? targeting::RegroupedEntry(t, budget->Caret(), budget->TextBeforeEdit(),
                                                                        budget->CaretBeforeEdit())
                                            : targeting::RegroupedEntry(t, t.size());
        // Set without notifying, so that putting in the grouped text does not count as another
        // edit and start this method again.
        budget->SetTextWithoutNotify(std::move(shown.text), shown.caret);
    }
    // The count depends on the kind as well as the amount, so the selection's status must be
    // current. The result is shared: Ready(), DailyAuditions() and DailyCosts() read it from the
    // selection.
    s.screenings = targeting::Screenings(amount, s.status.View());
    if (logged) g.Logger().Info(Fmt("Screenings: {0}", std::to_string(s.screenings)));
    if (Screenings) Screenings->SetText(targeting::ScreeningsText(s.LocalizeTexts[1], s.screenings));
}

void TargetingPanel::RescreenEntry() {
    if (budget && !budget->GetText().empty()) {
        // A budget left from an earlier visit is counted anew, since the same amount can give
        // other screenings for another kind.
        Rescreen(budget->GetText(), false);
        return;
    }
    // Nothing typed here is no budget, whatever another panel left in the selection.
    auto& s = DailyAdsManager::Selection(game());
    s.screenings = 0;
    if (Screenings) Screenings->SetText(targeting::ScreeningsText(s.LocalizeTexts[1], 0));
}

bool TargetingPanel::Ready() {
    // Points are checked first and must match exactly. If both points and budget are missing, only
    // the points caption flashes, and the screenings line follows on a later try.
    if (TotalPoints() != targeting::kPoints) {
        if (TotalPointsTxt) StartSequence(Animations::ColorFade(*TotalPointsTxt, kFlashStart, kPointsGrey, kFlashSeconds));
        return false;
    }
    if (DailyAdsManager::Selection(game()).screenings == 0) {
        if (Screenings) StartSequence(Animations::ColorFade(*Screenings, kFlashStart, kWhite, kFlashSeconds));
        return false;
    }
    return true;
}

std::int64_t TargetingPanel::DailyAuditions() {
    // Uses the efficiency member as it stands, so CalculateEfficiency() must run first; otherwise
    // it would be the initial 100 or the result for an earlier choice.
    return targeting::Auditions(efficiency, DailyAdsManager::Selection(game()).screenings);
}

std::int64_t TargetingPanel::DailyCosts() {
    auto& s = DailyAdsManager::Selection(game());
    // The cost is worked back from the screenings, not taken from the typed amount, so what is
    // stored matches the screenings bought.
    return targeting::Costs(s.screenings, s.status.View());
}

// ---------------------------------------------------------------- a new campaign

void NewCampaign::OnEnable() {
    Game& g = game();
    auto& s = DailyAdsManager::Selection(g);
    // The selectors keep their positions from the last visit, so the labels are drawn from them
    // and not set to a starting value.
    for (int i = 0; i < 3; ++i) ShowPoints(i);
    UpdateTotalPoints();
    const Array<SongReleased> songs = g.Get<ReleasesDatabase>().LoadSongs();
    bool known = true;
    if (s.status == "single") {
        if (const SongReleased* song = FindReleased(songs, s.NameSong)) s.Genre = song->Genre;
    } else if (s.status == "album") {
        const Array<AlbumData> albums = g.Get<AlbumDataManager>().Load();
        const AlbumData* album = AlbumDataManager::Find(albums, s.NameSong);
        // An album is scored by the first of its genres. An unknown album, or one with no genres,
        // gets an empty genre, and the checks run in this order so that a null list is not read.
        s.Genre = album && !album->songGenres.IsNull() && album->songGenres.Count() > 0 ? album->songGenres[0] : Text("");
    } else if (video_campaigns::IsVideo(s.status.View())) {
        s.Genre = VideoGenre(songs, s.NameSong, s.status);
    } else {
        // For an unknown kind the title and the genre log are skipped, while the budget is still
        // counted.
        known = false;
    }
    if (known && SongName) SongName->SetText(remix::Shown(s.NameSong.View()) + " / " + s.Genre.ToString());
    RescreenEntry();
    if (known) g.Logger().Info("Genre: " + s.Genre.ToString());
}

void NewCampaign::Next(int i) {
    // False means the selector did not move, so the labels are already right.
    if (!selectors.Next(i)) return;
    ShowPoints(i);
    UpdateTotalPoints();
}

void NewCampaign::Previous(int i) {
    if (!selectors.Previous(i)) return;
    ShowPoints(i);
    UpdateTotalPoints();
    game().Logger().Info("currentIndex:" + std::to_string(selectors.currentIndex[static_cast<std::size_t>(i)]));
}

void NewCampaign::NewSingleCampaign() {
    if (!Ready()) return;
    Game& g = game();
    auto& s = DailyAdsManager::Selection(g);
    // The order matters: the efficiency feeds the auditions, and both are needed for the row added
    // below.
    CalculateEfficiency();
    const std::int64_t auditions = DailyAuditions();
    const std::int64_t costs = DailyCosts();
    auto& db = g.Get<CampaignDatabase>();
    Array<CampaignData> campaigns = db.LoadCampaigns();
    if (HasCampaign(campaigns, s.NameSong, s.status.View())) {
        // One campaign per release and kind: the running one is edited, never doubled.
        g.Logger().Warning("A " + s.status.ToString() + " campaign for " + s.NameSong.ToString() + " runs already");
    } else {
        // The new campaign goes at the end of a copy of the table, and a null table starts as an
        // empty one. Profile and positions are copied into arrays of their own, so later moves of
        // the selectors do not reach the saved row.
        std::vector<CampaignData> v(ItemsOf(campaigns));
        v.emplace_back(s.NameSong, efficiency, Array<std::int32_t>(std::vector<std::int32_t>(PerfectEff.begin(), PerfectEff.end())),
                       Array<std::int32_t>(std::vector<std::int32_t>(indexes.begin(), indexes.end())), s.screenings, auditions, 0, 0, costs,
                       0, 0, s.status, 0);
        g.Logger().Info(Fmt("New campaign: {0} ({1}), efficiency {2}% against {3} with {4}; {5} screenings, {6} auditions a day",
                            s.NameSong.ToString(), s.status.ToString(), std::to_string(efficiency), Points(PerfectEff), Points(selectors.Points()),
                            std::to_string(s.screenings), std::to_string(auditions)));
        db.SaveCampaigns(Array<CampaignData>(std::move(v)));
    }
    // The list is shown whether a campaign was added or one was running already. It loads the
    // table as it opens, so saving comes first.
    if (app) app->Swap(DailyAdsManager::kNew, DailyAdsManager::kList);
}

// ---------------------------------------------------------------- a running campaign

void CampaignStat::OnEnable() {
    Game& g = game();
    auto& s = DailyAdsManager::Selection(g);
    Array<CampaignData> campaigns = g.Get<CampaignDatabase>().LoadCampaigns();
    // The pointer leads into campaigns, which therefore has to stay in place until PopulateStat
    // and LoadIndexes are done with it.
    const CampaignData* c = FindCampaign(campaigns, s.NameSong, s.status.View());
    if (!c) {
        g.Logger().Warning("No " + s.status.ToString() + " campaign for " + s.NameSong.ToString());
        return;
    }
    const Array<SongReleased> songs = g.Get<ReleasesDatabase>().LoadSongs();
    const auto& texts = s.LocalizeTexts;
    std::string caption;
    std::string header;
    // The kind decides the caption of the audition labels: singles and albums use the auditions
    // text, videos the views text.
    if (c->status == "single") {
        if (const SongReleased* song = FindReleased(songs, s.NameSong)) s.Genre = song->Genre;
        header = remix::Shown(s.NameSong.View()) + " / " + s.Genre.ToString();
        caption = texts[2];
    } else if (c->status == "album") {
        const Array<AlbumData> albums = g.Get<AlbumDataManager>().Load();
        const AlbumData* album = AlbumDataManager::Find(albums, s.NameSong);
        // Here an album takes its genre from its first song, looked up among the released songs.
        if (album && !album->songNames.IsNull() && album->songNames.Count() > 0)
            if (const SongReleased* first = FindReleased(songs, album->songNames[0])) s.Genre = first->Genre;
        header = remix::Shown(s.NameSong.View()) + " (" + texts[4] + ") / " + s.Genre.ToString();
        caption = texts[2];
    } else if (video_campaigns::IsVideo(c->status.View())) {
        s.Genre = VideoGenre(songs, s.NameSong, c->status);
        header = remix::Shown(s.NameSong.View()) + " (" + texts[5] + ") / " + s.Genre.ToString();
        caption = texts[3];
    }
    // An empty header marks a kind that no branch knew; title and captions then stay as they are,
    // while the figures below are still filled.
    if (!header.empty()) {
        if (SongName2) SongName2->SetText(header);
        for (ui::Text* t : auditText)
            if (t) t->SetText(caption);
    }
    PopulateStat(*c);
    LoadIndexes(*c);
}

void CampaignStat::PopulateStat(const CampaignData& c) {
    const auto count = [](std::int64_t v) { return money_text::CompactAmount(static_cast<float>(v)); };
    const bool charged = c.statusEff == 1;
    // The order is that of statText: total auditions, screenings and costs, then daily auditions,
    // daily screenings and efficiency. The daily screenings are shown at once, but auditions and
    // efficiency stay "?" until statusEff is 1.
    const std::array<std::string, 6> shown{count(c.allAuditions),
                                           count(c.allScreenings),
                                           "$" + count(c.allCosts),
                                           charged ? count(c.auditions) + "/d" : "?/d",
                                           count(c.screenings) + "/d",
                                           charged ? std::to_string(c.efficiency) + "%" : "?%"};
    for (std::size_t k = 0; k < shown.size(); ++k)
        if (statText[k]) statText[k]->SetText(shown[k]);
}

void CampaignStat::LoadIndexes(const CampaignData& c) {
    // Positions from the table; a damaged one starts its selector at 1 point.
    for (std::size_t k = 0; k < 3; ++k) {
        // A missing or short array gives 0, and the clamp keeps other values within 0 to 8: a
        // stored 12 becomes 8, a -1 becomes 0.
        const std::int32_t at = !c.indexEff.IsNull() && c.indexEff.Length() > k ? c.indexEff[k] : 0;
        selectors.currentIndex[k] = std::clamp(at, 0, 8);
    }
    for (int i = 0; i < 3; ++i) ShowPoints(i);
    if (budget) {
        // The stored cost goes in without notifying, so Screening2 is called by hand. That
        // replaces the screenings another panel left in the selection with this campaign's, and
        // Ready() then judges the right budget.
        budget->SetTextWithoutNotify(targeting::FormatNumber(std::to_string(c.costs)));
        Screening2(budget->GetText());
    }
    UpdateTotalPoints();
    game().Logger().Info(Fmt("TotalPoints: {0} / positions {1}", std::to_string(TotalPoints()), Points(selectors.currentIndex)));
}

void CampaignStat::NextStat(int i) {
    if (selectors.Next(i)) {
        ShowPoints(i);
        UpdateTotalPoints();
        game().Logger().Info("worked");
    }
    // Logged whether or not the selector moved; "worked" before it marks a real step.
    game().Logger().Info("currentIndex: " + std::to_string(selectors.currentIndex[static_cast<std::size_t>(i)]));
}

void CampaignStat::PreviousStat(int i) {
    if (selectors.Previous(i)) {
        ShowPoints(i);
        UpdateTotalPoints();
        game().Logger().Info("worked");
    }
    game().Logger().Info("currentIndex: " + std::to_string(selectors.currentIndex[static_cast<std::size_t>(i)]));
}

void CampaignStat::UpdateSingleCampaign() {
    if (!Ready()) return;
    Game& g = game();
    auto& s = DailyAdsManager::Selection(g);
    // As for a new campaign, the efficiency has to be current before the auditions are worked out
    // from it.
    CalculateEfficiency();
    const std::int64_t auditions = DailyAuditions();
    const std::int64_t costs = DailyCosts();
    auto& db = g.Get<CampaignDatabase>();
    Array<CampaignData> campaigns = db.LoadCampaigns();
    // The pointer edits the loaded table in place, so the whole table is saved after the last
    // change and its other rows go back unchanged.
    if (CampaignData* c = FindCampaign(campaigns, s.NameSong, s.status.View())) {
        // The running totals and the profile it started with stay; the new figures show once charged.
        c->efficiency = efficiency;
        c->indexEff = Array<std::int32_t>(std::vector<std::int32_t>(indexes.begin(), indexes.end()));
        c->costs = costs;
        // Back to 0, which makes the list and the figures show "?" for the efficiency again.
        c->statusEff = 0;
        c->screenings = s.screenings;
        c->auditions = auditions;
        g.Logger().Info(Fmt("Campaign changed: {0} ({1}), efficiency {2}% with {3}; {4} screenings, {5} auditions a day", s.NameSong.ToString(),
                            s.status.ToString(), std::to_string(efficiency), Points(selectors.Points()), std::to_string(s.screenings),
                            std::to_string(auditions)));
        db.SaveCampaigns(campaigns);
    } else {
        g.Logger().Warning("No " + s.status.ToString() + " campaign for " + s.NameSong.ToString() + " to change");
    }
    if (app) app->OffStatCampaign();
}

void CampaignStat::ClearCampaign() {
    Game& g = game();
    auto& s = DailyAdsManager::Selection(g);
    auto& db = g.Get<CampaignDatabase>();
    const Array<CampaignData> campaigns = db.LoadCampaigns();
    // With no matching campaign nothing is saved and the figures panel stays open.
    if (!HasCampaign(campaigns, s.NameSong, s.status.View())) return;
    // Name and kind together pick the campaign to remove, so one of another kind under the same
    // name stays. The shortened table is saved before the list opens and loads it.
    db.SaveCampaigns(db.DeleteCampaignFromArray(campaigns, s.NameSong, s.status));
    if (app) app->OffStatCampaign();
}
