// ArtistsManager: the relations screen — lists, profile, friendship actions and invitations.
#include "industry/ArtistsManager.h"

#include <algorithm>
#include <cmath>

#include "core/AlbumDataManager.h"
#include "core/ArtistsDatabase.h"
#include "core/AudienceTables.h"
#include "core/DailyStatDB.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/SongDataManager.h"
#include "core/Wallet.h"
#include "industry/ArtistListManager.h"
#include "industry/ArtistPackManager.h"
#include "industry/FeatsFromArtists.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"

namespace {

constexpr float kWidth = 984;
const ui::Color kTabOn{1, 1, 1, 1};
const ui::Color kTabOff{0.588f, 0.588f, 0.588f, 1};

std::string L(Game& g, const char* key, const char* english) { return LocalizationCont::UpdateTextStatic(g, key, english).ToString(); }

void Clear(ui::Node* content) {
    if (content) content->DestroyChildren();
}

// A bar: a track with a fill whose right edge follows the value.
ui::Node& Bar(ui::Node& parent, const std::string& name) {
    // Returns the fill, not the track, because later updates go to the fill. Callers reach the
    // track through Parent() to place it. The fill starts with both anchors at the left edge and
    // no size of its own, so it is empty until SetBar runs.
    ui::Node& track = parent.AddChild(name);
    track.Add<ui::Image>().SetColor(theme::kLine);
    ui::Node& fill = track.AddChild("Fill");
    fill.SetAnchors({0, 0}, {0, 1});
    fill.SetSizeDelta({0, 0});
    fill.Add<ui::Image>();
    return fill;
}

void SetBar(ui::Node* fill, float friendship) {
    if (!fill) return;
    // The value is clamped to 0..100 and becomes the right anchor: a friendship of 65 gives 0.65,
    // so the fill covers 65% of the track at whatever width the track has. The size delta has to
    // stay zero, or it would be added to the width set by the anchors.
    const float v = std::clamp(friendship, 0.0f, 100.0f) / 100.0f;
    fill->SetAnchors({0, 0}, {v, 1});
    fill->SetSizeDelta({0, 0});
    fill->Require<ui::Image>().SetColor(ArtistsManager::BarColour(friendship));
}

std::string FriendshipText(float f) { return NumberFormat::Format(f, "0.#"); }

}  // namespace

// ==================================================================== rules

std::vector<ArtistData> ArtistsManager::Listed(const Array<ArtistData>& roster, Tab tab, std::int64_t allListeners) {
    // A null roster gives an empty list. Otherwise the result holds copies, so changing them does
    // not change the roster.
    std::vector<ArtistData> out;
    if (roster.IsNull()) return out;
    const std::int64_t gate = FeatsFromArtists::FeeLimit(allListeners);
    for (const ArtistData& a : roster) {
        const float f = a.friendship;
        // Friends, from 80 up, are listed whatever their cost, in line with Fee, which asks
        // nothing from 80 up. The other two tabs also need a cost strictly below the gate. With a
        // gate of 5,000, an artist at 79.9 costing 4,999 is Neutral and one costing 5,000 is in no
        // tab.
        const bool pass = tab == Tab::Friends   ? f >= 80
                          : tab == Tab::Neutral ? f >= 50 && f < 80 && a.fitCost < gate
                                                : f < 50 && a.fitCost < gate;
        if (pass) out.push_back(a);
    }
    // Highest friendship first. The stable sort keeps artists of equal friendship in roster order,
    // so rows do not swap places between two fills of the same data.
    std::stable_sort(out.begin(), out.end(), [](const ArtistData& x, const ArtistData& y) { return x.friendship > y.friendship; });
    return out;
}

ArtistsManager::Chances ArtistsManager::ChancesOf(float f) {
    // Full friendship has fixed chances and skips the formula. The exact comparison works because
    // Changed clamps to exactly 100.
    if (f == 100) return {65, 30};
    if (!std::isfinite(f) || f < 0) f = 0;
    // The feat chance is the friendship over a divisor that shrinks as friendship grows, rounded
    // up; the album chance is 45% of that rounded number, rounded up again. At 50: 50 / 2.2 = 22.7
    // gives 23, then 23 * 0.45 = 10.35 gives 11. At 80: 80 / 1.7 = 47.06 gives 48 and the album
    // gets 22.
    const float d = f < 25 ? 6.5f : f < 40 ? 4.5f : f < 50 ? 3.2f : f < 60 ? 2.2f : f < 70 ? 1.95f : f < 80 ? 1.8f : f < 90 ? 1.7f
                    : f < 95 ? 1.65f : 1.6f;
    const auto feat = static_cast<std::int32_t>(std::ceil(f / d));
    return {feat, static_cast<std::int32_t>(std::ceil(static_cast<float>(feat) * 0.45f))};
}

ArtistsManager::Range ArtistsManager::GainRange(float f, bool message) {
    // The bounds of one gain before rounding. A message earns more than the other action in each
    // band, and both earn less as friendship rises. The bands here break at 50, 65 and 80, unlike
    // those of ChancesOf.
    if (f < 50) return message ? Range{0.60f, 0.85f} : Range{0.36f, 0.51f};
    if (f < 65) return message ? Range{0.35f, 0.65f} : Range{0.21f, 0.40f};
    if (f < 80) return message ? Range{0.25f, 0.45f} : Range{0.16f, 0.28f};
    return message ? Range{0.10f, 0.35f} : Range{0.07f, 0.22f};
}

// Rounds to tenths, with exact halves going to the even tenth: 0.36 becomes 0.4 and 0.52 becomes
// 0.5. The lowest bound in GainRange, 0.07, becomes 0.1, so a raise does not round away to
// nothing.
float ArtistsManager::OneDecimal(float raw) { return NumberFormat::RoundHalfEven(raw * 10.0f) / 10.0f; }

float ArtistsManager::Changed(float f, float by) {
    // A non-finite friendship restarts from 0, since clamping would let a NaN through. The clamp
    // also makes the top exact: 99.9 plus 0.4 is stored as 100, which the equality tests in Raise
    // and ChancesOf rely on.
    if (!std::isfinite(f)) f = 0;
    return std::clamp(f + by, 0.0f, 100.0f);
}

std::int64_t ArtistsManager::Fee(std::int64_t fitCost, float f, bool album) {
    // Free from 80 up, full cost up to 30, and in between the cost divided by friendship / 30. A
    // cost of 1,000 at 45 is 1,000 / 1.5, floored to 666. An album costs twelve times the floored
    // fee, here 7,992, however many tracks it has. A negative cost counts as 0.
    if (f >= 80) return 0;
    const std::int64_t cost = std::max<std::int64_t>(0, fitCost);
    const std::int64_t fee = f <= 30 ? cost : static_cast<std::int64_t>(std::floor(static_cast<float>(cost) / (f / 30.0f)));
    return album ? 12 * fee : fee;
}

bool ArtistsManager::AttachFeat(SongData& song, const ArtistData& artist) {
    // Takes the first free place and leaves the song untouched, returning false, when both are
    // filled or the artist already holds the first. The price stored is the artist's own cost, not
    // the reduced fee the player pays.
    if (song.Feat1.IsNullOrEmpty()) {
        song.Feat1 = artist.artistName;
        song.FeatPrice1 = artist.fitCost;
    } else if (song.Feat2.IsNullOrEmpty() && song.Feat1 != artist.artistName) {
        song.Feat2 = artist.artistName;
        song.FeatPrice2 = artist.fitCost;
    } else {
        return false;
    }
    // Each guest takes 30 points from what is left, stopping at 0: a share of 100 goes to 70 with
    // the first guest and 40 with the second.
    song.YourShare = std::max(0, song.YourShare - 30);
    return true;
}

bool ArtistsManager::AttachAlbumTrack(SongData& song, const ArtistData& artist) {
    // Differs from AttachFeat in order and in share: the album's artist goes into the first place
    // and an earlier guest moves to the second. A track with no guest loses 50 points. One already
    // at 70 with a guest loses 33 and ends at 37.
    if (song.Feat1.IsNullOrEmpty()) {
        song.Feat1 = artist.artistName;
        song.FeatPrice1 = artist.fitCost;
        song.YourShare = std::max(0, song.YourShare - 50);
    } else if (song.Feat2.IsNullOrEmpty() && song.Feat1 != artist.artistName) {
        // The earlier guest and price must be copied to the second place before the first is
        // overwritten, or they would be lost.
        song.Feat2 = song.Feat1;
        song.FeatPrice2 = song.FeatPrice1;
        song.Feat1 = artist.artistName;
        song.FeatPrice1 = artist.fitCost;
        song.YourShare = std::max(0, song.YourShare - 33);
    } else {
        return false;
    }
    return true;
}

ui::Color ArtistsManager::BarColour(float f) {
    if (auto c = ArtistListManager::FriendshipColor(f)) return *c;
    return {0.18f, 0.647f, 0.023f, 1};  // 90 to below 100: between the two greens around it
}


// ==================================================================== screen

void ArtistsManager::Awake() {
    Game& g = game();
    // The other methods read these texts by position, so the order must not change: 0 to 2 label
    // the chances, 3 and 4 are the free and the paid yes, 5 and 6 ask for a song or an album, 7
    // and 8 state the artist's share.
    LocalizationTxt = {L(g, "Feat", "Feat"),
                       L(g, "Album", "Album"),
                       L(g, "Chance", "Chance"),
                       L(g, "ArtistAgreeCollab", "agrees to collaborate with you"),
                       L(g, "ArtistAgreeCollabMoney", "agrees to collaborate with you for"),
                       L(g, "ChooseSongInvite", "Choose a song you would like to invite"),
                       L(g, "ChooseAlbumInvite", "Choose a ready album you would like to invite"),
                       L(g, "ReceiveSongRevenue", "will receive 30% of the song's revenue"),
                       L(g, "ReceiveAlbumRevenue", "will receive 50% of the album revenue")};
}

void ArtistsManager::OnEnable() {
    // Each opening starts at the lists, whichever view was left showing. The adder is hidden
    // separately because Show does not manage it.
    if (adderView_) adderView_->SetActive(false);
    Show(listView_);
    PopulateNeutral();
}

void ArtistsManager::Show(ui::Node* view) {
    // Makes the given view the only visible one of the four. The adder is not among them, as it
    // lies over the lists instead of replacing them.
    for (ui::Node* v : {listView_, profileView_, resultView_, pickerView_})
        if (v) v->SetActive(v == view);
}

void ArtistsManager::Populate(Tab tab) {
    Game& g = game();
    // The tab is remembered so that the lists can be refilled on the same tab after the adder
    // closes.
    tab_ = tab;
    Clear(listContent_);
    auto& listeners = g.Get<SpotifyListenersDB>();
    // The listener total sets the fee gate in Listed, so it is loaded afresh before AllListeners
    // is read.
    listeners.Load();
    const auto listed = Listed(g.Get<ArtistsDatabase>().LoadArtists(), tab, listeners.AllListeners);
    for (int k = 0; k < 3; ++k)
        if (tabs_[k]) tabs_[k]->SetColor(k == static_cast<int>(tab) ? kTabOn : kTabOff);
    // The note and the tab colours are set before the check for the row container, so they are
    // right even when there is nowhere to put rows.
    if (emptyNote_) emptyNote_->SetActive(listed.empty());
    if (!listContent_) return;
    std::size_t i = 0;
    for (const ArtistData& a : listed) {
        ui::Node& row = listContent_->AddChild("Row" + std::to_string(i++));
        row.SetSizeDelta({kWidth, theme::kRowHeight});
        kit::Card(row);
        ui::Text& name = kit::Label(row, "Name", a.artistName.ToString(), theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
        name.wrap = false;
        name.autoSize = true;
        name.node().Place({0, 0.5f}, {theme::kSpace5, 28}, {kWidth - 2 * theme::kSpace5 - 140, 56}, {0, 0.5f});
        ui::Text& value = kit::Label(row, "Friendship", FriendshipText(a.friendship), theme::kCaption, theme::kTextSecondary,
                                     ui::TextAnchor::MiddleRight);
        value.node().Place({1, 0.5f}, {-theme::kSpace5, 28}, {130, 56}, {1, 0.5f});
        ui::Node& fill = Bar(row, "Bar");
        fill.Parent()->Place({0, 0.5f}, {theme::kSpace5, -36}, {kWidth - 2 * theme::kSpace5, 20}, {0, 0.5f});
        SetBar(&fill, a.friendship);
        // The click handler outlives the local list, so it keeps its own copy of the name. A row
        // number would not do, since the list is filtered and sorted and does not match the
        // roster's rows. The name must be stored before ShowProfile runs, because the profile
        // reads it back.
        const Text artist = a.artistName;
        row.Add<ui::Button>().onClick.AddListener([this, artist] {
            SelectedArtist(artist);
            ShowProfile();
        });
    }
}

// The selection is kept as a name in the preferences, not as a pointer or row. The profile, the
// actions and the pickers each look it up again through Selected.
void ArtistsManager::SelectedArtist(const Text& name) { hand_over::kSelectedName.Write(game().Prefs(), name.ToString()); }

std::optional<ArtistData> ArtistsManager::Selected(Array<ArtistData>& roster, std::size_t* row) {
    const std::string name = hand_over::kSelectedName.Read(game().Prefs());
    // Each call reloads the roster into the caller's array, and the first artist of the stored
    // name wins. The returned value is a copy: to change the artist, edit the roster at the
    // reported row and save the roster, as Raise and Lower do. When nobody matches, the row is
    // left as it was.
    roster = game().Get<ArtistsDatabase>().LoadArtists();
    if (roster.IsNull()) return std::nullopt;
    for (std::size_t i = 0; i < roster.Length(); ++i)
        if (roster[i].artistName == name) {
            if (row) *row = i;
            return roster[i];
        }
    return std::nullopt;
}

void ArtistsManager::SetButton(ui::Node* button, bool on) {
    if (button) button->Require<ui::Button>().SetInteractable(on);
}

void ArtistsManager::ShowFriendship(float f) {
    SetBar(barFill_, f);
    if (friendshipText_) friendshipText_->SetText(FriendshipText(f) + " / 100");
    // Besides drawing, this refreshes the chances that Collaborate draws against. It must run
    // after every change of friendship, or the next invitation would be judged by the old value.
    chances = ChancesOf(f);
    const std::string& chance = LocalizationTxt[2];
    if (chanceFeat_) chanceFeat_->SetText(LocalizationTxt[0] + "\n<size=35><color=#CCFFD0>" + chance + " " + std::to_string(chances.feat) + "%");
    if (chanceAlbum_)
        chanceAlbum_->SetText(LocalizationTxt[1] + "\n<size=35><color=#CCFFD0>" + chance + " " + std::to_string(chances.album) + "%");
}

void ArtistsManager::ShowProfile() {
    Game& g = game();
    Show(profileView_);
    Array<ArtistData> roster;
    const auto artist = Selected(roster);
    if (name_) name_->SetText(hand_over::kSelectedName.Read(g.Prefs()));
    if (notice_) notice_->SetActive(false);
    if (!artist) {
        // Nobody of that name (the roster changed under the profile): nothing to act on.
        ShowFriendship(0);
        SetButton(featButton_, false);
        SetButton(albumButton_, false);
        return;
    }
    g.Logger().Info("Slider Friendship: " + NumberFormat::ToString(artist->friendship));
    g.Logger().Info("artist.friendship: " + NumberFormat::ToString(artist->friendship) + "\nArtistName: " + artist->artistName.ToString());
    ShowFriendship(artist->friendship);
    // Each invitation has its own flag per save slot, which Collaborate sets to 1. A song
    // invitation therefore leaves the album button usable, and the other way round.
    SetButton(featButton_, hand_over::kFeatInvited.Read(g.Prefs(), g.Slot()) != 1);
    SetButton(albumButton_, hand_over::kAlbumInvited.Read(g.Prefs(), g.Slot()) != 1);
}

void ArtistsManager::Notice() {
    if (!notice_) return;
    notice_->SetActive(true);
    game().Logger().Info("Включение объекта");
    // The lambda captures nothing and takes what it needs as parameters. Parameters are copied
    // into the coroutine and last through the three-second wait, while captures would go with the
    // temporary lambda. The node is held by a reference that is checked after the wait, in case it
    // has been destroyed meanwhile.
    StartSequence([](ui::NodeRef ref, Game* g) -> ui::Sequence {
        co_await ui::Seconds(3.0f);
        if (ui::Node* n = ref.Get()) n->SetActive(false);
        g->Logger().Info("Выключение объекта");
    }(notice_->Ref(), &game()));
}

void ArtistsManager::Raise(std::int32_t energy, bool message) {
    Game& g = game();
    Array<ArtistData> roster;
    std::size_t row = 0;
    if (!Selected(roster, &row)) return;
    // A reference into the roster, so saving the roster saves the change.
    ArtistData& a = roster[row];
    // Tested before the energy, so a best friend brings up the notice and costs nothing, even when
    // the wallet is short of energy.
    if (a.friendship == 100) return Notice();
    auto& wallet = g.Get<Wallet>();
    if (wallet.energy() < energy) return wallet.FlashEnergy(0.5f);
    // The range is chosen from the friendship before the gain. A message at 60 draws from 0.35 to
    // 0.65; a draw of 0.52 is rounded to 0.5 and the friendship becomes 60.5. The rounded gain is
    // what is applied and logged.
    const Range r = GainRange(a.friendship, message);
    const float gain = OneDecimal(g.Random().Range(r.low, r.high));
    a.friendship = Changed(a.friendship, gain);
    g.Get<ArtistsDatabase>().SaveArtists(roster);
    g.Logger().Info("artist.friendship: " + NumberFormat::ToString(a.friendship) + " / roundedValue: " + NumberFormat::ToString(gain));
    ShowFriendship(a.friendship);
    wallet.SubtractEnergy(energy);
}

void ArtistsManager::Lower(std::int32_t energy, float low, float high) {
    Game& g = game();
    Array<ArtistData> roster;
    std::size_t row = 0;
    if (!Selected(roster, &row)) return;
    ArtistData& a = roster[row];
    auto& wallet = g.Get<Wallet>();
    if (wallet.energy() < energy) return wallet.FlashEnergy(0.5f);
    const float loss = OneDecimal(g.Random().Range(low, high));
    // The bounds are sizes of the loss, so the drawn value is negated here. There is no early exit
    // at the bottom of the scale: at 0 the energy is still spent and the friendship stays 0.
    a.friendship = Changed(a.friendship, -loss);
    g.Get<ArtistsDatabase>().SaveArtists(roster);
    g.Logger().Info("artist.friendship: " + NumberFormat::ToString(a.friendship) + " / roundedValue: " + NumberFormat::ToString(loss));
    ShowFriendship(a.friendship);
    wallet.SubtractEnergy(energy);
}

void ArtistsManager::Collaborate(bool album) {
    Game& g = game();
    const hand_over::SlotIntKey& invited = album ? hand_over::kAlbumInvited : hand_over::kFeatInvited;
    if (invited.Read(g.Prefs(), g.Slot()) == 1) return;  // today's invitation of this kind is made
    Array<ArtistData> roster;
    const auto artist = Selected(roster);
    if (!artist) return;
    // These are the chances shown on the profile, set by the last ShowFriendship, not worked out
    // again here.
    const std::int32_t chance = album ? chances.album : chances.feat;
    // The draw starts at 1 and must be below the chance, so a chance of 0 or 1 means a certain
    // refusal. A friendship of 6 gives 6 / 6.5, rounded up to 1, and is refused; 7 gives 2 and can
    // be accepted on a draw of 1.
    const bool accepted = g.Random().Range(1, 106) < chance;
    const std::string name = artist->artistName.ToString();
    const std::string& choose = LocalizationTxt[album ? 6 : 5];
    const std::string& revenue = LocalizationTxt[album ? 8 : 7];
    // Remembered for the Next button, which opens the album or the song picker by it.
    resultAlbum_ = album;
    bool next = false;
    std::string text;
    if (!accepted) {
        text = FeatsFromArtists::RefusalText(g, artist->artistName);
    } else if (artist->friendship >= 80) {
        text = name + " " + LocalizationTxt[3] + FeatsFromArtists::kSmile + "\n<size=45><color=#D9D9D9>" + choose + " " + name + ". (" + name + " " + revenue + ")";
        next = true;
    } else {
        // The fee is only quoted here. Nothing is paid until a song or album is picked, when
        // FeatReady or AlbumReady works it out again and calls Pay.
        const std::int64_t fee = Fee(artist->fitCost, artist->friendship, album);
        text = name + " " + LocalizationTxt[4] + " $" + NumberFormat::Format(fee, "N0") + "\n<size=45><color=#D9D9D9>" + choose + " " + name +
               ". (" + name + " " + revenue + ")";
        next = g.Get<Wallet>().money() >= fee;
    }
    if (resultText_) resultText_->SetText(text);
    if (resultNext_) {
        // A refusal hides Next. An acceptance the player cannot afford shows it greyed out, so the
        // price can still be read.
        resultNext_->SetActive(accepted);
        SetButton(resultNext_, next);
    }
    // Written for a refusal as well as an acceptance, so either answer uses up the invitation of
    // this kind.
    invited.Write(g.Prefs(), g.Slot(), 1);
    SetButton(album ? albumButton_ : featButton_, false);
    Show(resultView_);
}

void ArtistsManager::OffResult() { ShowProfile(); }
// Leaving the picker without choosing does not give the invitation back: its flag was set when the
// artist answered, and the profile turns the button off by it.
void ArtistsManager::OffPicker() { ShowProfile(); }
void ArtistsManager::BackToList() {
    Show(listView_);
    PopulateNeutral();
}

namespace {
ui::Node& PickerRow(ui::Node& content, std::size_t i, const std::string& title) {
    ui::Node& row = content.AddChild("Row" + std::to_string(i));
    row.SetSizeDelta({kWidth, theme::kTouch});
    kit::Card(row);
    ui::Text& t = kit::Label(row, "Name", title, theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
    t.wrap = false;
    t.autoSize = true;
    t.node().Place({0, 0.5f}, {theme::kSpace5, 0}, {kWidth - 2 * theme::kSpace5, 56}, {0, 0.5f});
    return row;
}
}  // namespace

void ArtistsManager::OnSongsList() {
    Game& g = game();
    Show(pickerView_);
    if (pickerTitle_) pickerTitle_->SetText(LocalizationTxt[5]);
    Clear(pickerContent_);
    auto& drafts = g.Get<SongDataManager>();
    drafts.LoadSongsFromFile();
    const std::string artist = hand_over::kSelectedName.Read(g.Prefs());
    std::size_t i = 0;
    if (pickerContent_ && !drafts.songsList.IsNull())
        for (const SongData& s : drafts.songsList) {
            // Leaves out songs whose second place is filled and songs this artist is already on.
            // For each song that remains, AttachFeat finds a place.
            if (!s.Feat2.IsNullOrEmpty() || s.Feat1 == artist) continue;
            const Text name = s.songName;
            PickerRow(*pickerContent_, i++, name.ToString()).Add<ui::Button>().onClick.AddListener([this, name] { FeatReady(name); });
        }
    // The count covers rows made, not drafts loaded, so the note also appears when there are songs
    // but none can take this artist.
    if (pickerEmpty_) pickerEmpty_->node().SetActive(i == 0);
}

void ArtistsManager::OnAlbumsList() {
    Game& g = game();
    Show(pickerView_);
    if (pickerTitle_) pickerTitle_->SetText(LocalizationTxt[6]);
    Clear(pickerContent_);
    const auto albums = g.Get<AlbumDataManager>().Load();
    std::size_t i = 0;
    if (pickerContent_ && !albums.IsNull())
        for (const AlbumData& a : albums) {
            const int tracks = a.songNames.IsNull() ? 0 : a.songNames.Count();
            g.Logger().Info("releasedStatus: " + a.releasedStatus.ToString() + " / trackCount: " + std::to_string(tracks) +
                            " / CollaborateStatus: " + a.CollaborateStatus.ToString());
            // An album qualifies when it is unreleased, has at least one track and has no
            // collaborator yet. The log line above comes before this test, so it covers rejected
            // albums too.
            if (a.releasedStatus != "Not released" || tracks == 0 || !a.CollaborateStatus.IsNullOrEmpty()) continue;
            const Text name = a.albumName;
            PickerRow(*pickerContent_, i++, name.ToString()).Add<ui::Button>().onClick.AddListener([this, name] { AlbumReady(name); });
        }
    if (pickerEmpty_) pickerEmpty_->node().SetActive(i == 0);
}

namespace {
void LogFeats(Game& g, const SongData& s) {
    g.Logger().Info("song.Feat1: " + s.Feat1.ToString() + " / song.FeatPrice1: " + std::to_string(s.FeatPrice1) + " / song.YourShare: " +
                    std::to_string(s.YourShare));
    g.Logger().Info("song.Feat2: " + s.Feat2.ToString() + " / song.FeatPrice2: " + std::to_string(s.FeatPrice2) + " / song.YourShare: " +
                    std::to_string(s.YourShare));
}

// The fee is paid before anything is attached: short money flashes the wallet and changes nothing.
bool Pay(Game& g, std::int64_t fee) {
    // Close friends have a fee of 0 and pass without touching the wallet or the day's statistics.
    // A fee that is paid is booked in full as other spending.
    if (fee <= 0) return true;
    auto& wallet = g.Get<Wallet>();
    if (wallet.money() < fee) {
        g.Logger().Warning("Not enough money!");
        wallet.FlashMoney(0.5f);
        return false;
    }
    wallet.SpendMoney(fee);
    g.Get<DailyStatDB>().Book(&DailyStat::OtherSpend, fee);
    return true;
}
}  // namespace

void ArtistsManager::FeatReady(const Text& songName) {
    Game& g = game();
    Array<ArtistData> roster;
    const auto artist = Selected(roster);
    if (!artist) return;
    auto& drafts = g.Get<SongDataManager>();
    drafts.LoadSongsFromFile();
    if (drafts.songsList.IsNull()) return;
    auto it = std::find_if(drafts.songsList.begin(), drafts.songsList.end(), [&](const SongData& s) { return s.songName == songName; });
    if (it == drafts.songsList.end()) return;
    // The artist is attached to a copy first. A song with no room is thus found before any money
    // is spent, and a failed payment leaves the draft as it was. Only after both succeed does the
    // copy replace the draft.
    SongData changed = *it;
    if (!AttachFeat(changed, *artist)) return ShowProfile();
    // On short money the picker stays open, so the player can still choose or go back.
    if (!Pay(g, Fee(artist->fitCost, artist->friendship, false))) return;
    *it = changed;
    LogFeats(g, *it);
    drafts.SaveSongsToFile();
    ShowProfile();
}

void ArtistsManager::AlbumReady(const Text& albumName) {
    Game& g = game();
    Array<ArtistData> roster;
    const auto artist = Selected(roster);
    if (!artist) return;
    auto& store = g.Get<AlbumDataManager>();
    auto albums = store.Load();
    if (albums.IsNull()) return;
    auto album = std::find_if(albums.begin(), albums.end(), [&](const AlbumData& a) { return a.albumName == albumName; });
    // Released or taken by another artist since the picker was filled: nothing to pay for.
    if (album == albums.end() || album->releasedStatus != "Not released" || !album->CollaborateStatus.IsNullOrEmpty()) return ShowProfile();
    if (!Pay(g, Fee(artist->fitCost, artist->friendship, true))) return;
    // The artist's name in this field marks the album as taken, which is what the picker and the
    // check above look for.
    album->CollaborateStatus = artist->artistName;
    g.Logger().Info("CollaborateStatus: " + artist->artistName.ToString());
    store.Save(albums);
    auto& drafts = g.Get<SongDataManager>();
    drafts.LoadSongsFromFile();
    if (!album->songNames.IsNull() && !drafts.songsList.IsNull())
        for (const Text& track : album->songNames) {
            auto it = std::find_if(drafts.songsList.begin(), drafts.songsList.end(), [&](const SongData& s) { return s.songName == track; });
            // The album lists its tracks by name only. One that is no longer among the drafts is
            // passed over, and the rest are still credited.
            if (it == drafts.songsList.end()) continue;
            // The result is ignored on purpose of the loop: a track with two guests, or with this
            // artist already first, keeps its credits and share while the other tracks are
            // changed. The fee does not depend on how many tracks accept.
            AttachAlbumTrack(*it, *artist);
            LogFeats(g, *it);
        }
    drafts.SaveSongsToFile();
    ShowProfile();
}

// ==================================================================== building

namespace {

ui::Node& ViewHeader(ui::Node& view, const char* key, const char* english, std::function<void()> back) {
    ui::Node& header = view.AddChild("Header");
    header.Place({0.5f, 1}, {0, 0}, {1080, 176}, {0.5f, 1});
    ui::Button& b = kit::IconButton(header, "Back", "fa:arrow-left", theme::kTouch);
    b.node().Place({0, 0.5f}, {theme::kMargin + theme::kTouch / 2, 0}, {theme::kTouch, theme::kTouch});
    b.onClick.AddListener(std::move(back));
    // With no key the header has only its back button, leaving room for a title set at run time,
    // such as the artist's name or the picker's prompt.
    if (key) {
        ui::Text& t = kit::LocalLabel(header, "Title", key, english, theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
        t.bold = true;
        t.wrap = false;
        t.autoSize = true;
        t.node().Place({0, 0.5f}, {theme::kMargin + theme::kTouch + theme::kSpace3, 0},
                       {1080 - 2 * theme::kMargin - theme::kTouch - theme::kSpace3, 80}, {0, 0.5f});
    }
    return header;
}

ui::Button& Action(ui::Node& parent, const std::string& name, const char* key, const char* english, int energy, ui::Vec2 at) {
    ui::Button& b = kit::SecondaryButton(parent, name, key, english);
    b.node().Place({0.5f, 1}, at, {480, 136}, {0.5f, 1});
    ui::Node& label = b.node().At("Label");
    label.Place({0.5f, 0.5f}, {0, 20}, {440, 56});
    std::string cost = LocalizationCont::UpdateTextStatic(b.game(), "RelationsEnergy", "{0} energy").ToString();
    // The number goes in where the translation has its placeholder; a translation without one is
    // shown unchanged. The energy given here is only displayed, so it must be kept equal to what
    // the button's handler spends.
    if (const auto at0 = cost.find("{0}"); at0 != std::string::npos) cost.replace(at0, 3, std::to_string(energy));
    kit::Label(b.node(), "Cost", cost, theme::kTiny, theme::kTextSecondary).node().Place({0.5f, 0.5f}, {0, -32}, {440, 40});
    return b;
}

}  // namespace

ArtistsManager& ArtistsManager::Build(ui::Node& panel) {
    panel.Add<ui::Image>().SetColor(theme::kBackground);
    // The component is added before any of its views exist, so the pointers it keeps are filled in
    // one by one below, and its methods test them before use.
    auto& s = panel.Add<ArtistsManager>();
    ArtistsManager* self = &s;

    // The lists.
    ui::Node& list = kit::Fill(panel, "List");
    ui::Node& listHeader = ViewHeader(list, "RelationsTitle", "Relations", [&panel] { panel.SetActive(false); });
    // ViewHeader sizes the title for one button on the left. This header has a second one on the
    // right, so the title is narrowed to keep clear of both.
    listHeader.At("Title").SetSizeDelta({1080 - 2 * theme::kMargin - 2 * (theme::kTouch + theme::kSpace3), 80});
    ui::Button& fromPack = kit::IconButton(listHeader, "FromPack", "fa:user-plus", theme::kTouch);
    fromPack.node().Place({1, 0.5f}, {-theme::kMargin - theme::kTouch / 2, 0}, {theme::kTouch, theme::kTouch});
    ui::Node& tabs = list.AddChild("Tabs");
    tabs.Place({0.5f, 1}, {0, -184}, {kWidth, theme::kTouch}, {0.5f, 1});
    // Each row is the node's name, the translation key and the English text. The row's position is
    // cast to Tab on a click and compared with the tab in Populate, so the rows must keep the
    // order of that enum.
    constexpr const char* kTabNames[3][3] = {{"Friends", "RelationsFriends", "Friends"},
                                              {"Neutral", "RelationsNeutral", "Neutral"},
                                              {"Angry", "RelationsAngry", "Angry"}};
    for (int k = 0; k < 3; ++k) {
        ui::Node& tab = tabs.AddChild(kTabNames[k][0]);
        const float w = (kWidth - 2 * theme::kSpace2) / 3;
        tab.Place({0, 0.5f}, {static_cast<float>(k) * (w + theme::kSpace2) + w / 2, 0}, {w, theme::kTouch});
        kit::Card(tab, theme::kRaised, theme::kTouch / 2);
        ui::Text& label = kit::LocalLabel(tab, "Label", kTabNames[k][1], kTabNames[k][2], theme::kBody, kTabOff);
        label.wrap = false;
        label.autoSize = true;
        label.node().SetStretch();
        tab.Add<ui::Button>().onClick.AddListener([self, k] { self->Populate(static_cast<Tab>(k)); });
        s.tabs_[k] = &label;
    }
    ui::Node& rows = kit::Fill(list, "Rows", 0, 0, 0, 184 + theme::kTouch + theme::kSpace3);
    s.listContent_ = &kit::ScrollColumn(rows, theme::kCardGap, {theme::kMargin, theme::kMargin, 0, theme::kMargin});
    ui::Text& empty = kit::LocalLabel(list, "Empty", "RelationsEmpty", "Nobody here yet. More listeners bring more artists your way.",
                                      theme::kBody, theme::kTextSecondary);
    empty.node().Place({0.5f, 1}, {0, -360}, {kWidth, 160}, {0.5f, 1});
    s.emptyNote_ = &empty.node();
    s.listView_ = &list;

    // The profile.
    ui::Node& profile = kit::Fill(panel, "Profile");
    ViewHeader(profile, nullptr, nullptr, [self] { self->BackToList(); });
    ui::Text& name = kit::Label(profile.At("Header"), "Name", "", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    name.bold = true;
    name.wrap = false;
    name.autoSize = true;
    name.node().Place({0, 0.5f}, {theme::kMargin + theme::kTouch + theme::kSpace3, 0},
                      {1080 - 2 * theme::kMargin - theme::kTouch - theme::kSpace3, 80}, {0, 0.5f});
    s.name_ = &name;
    kit::LocalLabel(profile, "FriendshipLabel", "Friendship", "Friendship", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft)
        .node()
        .Place({0.5f, 1}, {0, -200}, {kWidth, 44}, {0.5f, 1});
    ui::Text& value = kit::Label(profile, "FriendshipValue", "", theme::kCaption, theme::kText, ui::TextAnchor::MiddleRight);
    value.node().Place({0.5f, 1}, {0, -200}, {kWidth, 44}, {0.5f, 1});
    s.friendshipText_ = &value;
    ui::Node& fill = Bar(profile, "Bar");
    fill.Parent()->Place({0.5f, 1}, {0, -256}, {kWidth, 28}, {0.5f, 1});
    s.barFill_ = &fill;
    for (int k = 0; k < 2; ++k) {
        ui::Node& card = profile.AddChild(k == 0 ? "FeatChance" : "AlbumChance");
        // The centres are shifted so that the outer edges line up with the other rows: a quarter
        // of the width plus half a space, plus half the card, comes to 492, half of 984. The gap
        // left in the middle is two spaces wide.
        card.Place({0.5f, 1}, {(k == 0 ? -1 : 1) * (kWidth / 4 + theme::kSpace2 / 2), -316}, {kWidth / 2 - theme::kSpace2, 200}, {0.5f, 1});
        kit::Card(card);
        ui::Text& t = kit::Label(card, "Text", "", theme::kHeading, theme::kText);
        t.node().SetStretch();
        (k == 0 ? s.chanceFeat_ : s.chanceAlbum_) = &t;
    }
    Action(profile, "Compliment", "RelationsCompliment", "Compliment", 20, {-252, -548}).onClick.AddListener([self] { self->ComplimentAdd(); });
    Action(profile, "Message", "RelationsMessage", "Message", 30, {252, -548}).onClick.AddListener([self] { self->MessageAdd(); });
    Action(profile, "Badmouth", "RelationsBadmouth", "Badmouth", 10, {-252, -708}).onClick.AddListener([self] { self->BadmouthSubtract(); });
    Action(profile, "Insult", "RelationsInsult", "Insult", 20, {252, -708}).onClick.AddListener([self] { self->InsultSubtract(); });
    ui::Button& feat = kit::PrimaryButton(profile, "InviteFeat", "RelationsInviteFeat", "Invite to a song");
    feat.node().Place({0.5f, 1}, {0, -904}, {kWidth, theme::kPrimaryButton}, {0.5f, 1});
    feat.onClick.AddListener([self] { self->CollaborateFeat(); });
    s.featButton_ = &feat.node();
    ui::Button& album = kit::PrimaryButton(profile, "InviteAlbum", "RelationsInviteAlbum", "Invite to an album");
    album.node().Place({0.5f, 1}, {0, -1060}, {kWidth, theme::kPrimaryButton}, {0.5f, 1});
    album.onClick.AddListener([self] { self->CollaborateAlbum(); });
    s.albumButton_ = &album.node();
    ui::Text& daily = kit::LocalLabel(profile, "Daily", "RelationsOncePerDay", "One song and one album invitation a day.", theme::kCaption,
                                      theme::kTextSecondary);
    daily.node().Place({0.5f, 1}, {0, -1210}, {kWidth, 44}, {0.5f, 1});
    ui::Node& notice = profile.AddChild("Notice");
    notice.Place({0.5f, 0}, {0, theme::kSpace5 + 60}, {kWidth, 120});
    kit::Card(notice, theme::kRaised);
    kit::LocalLabel(notice, "Text", "RelationsBestFriends", "You are already best friends", theme::kBody, theme::kMoney).node().SetStretch();
    notice.SetActive(false);
    s.notice_ = &notice;
    s.profileView_ = &profile;

    // An invitation's answer.
    ui::Node& result = kit::Fill(panel, "Result");
    ui::Node& card = result.AddChild("Card");
    card.Place({0.5f, 0.5f}, {0, 120}, {kWidth, 640});
    kit::Card(card, theme::kRaised);
    ui::Text& text = kit::Label(card, "Text", "", theme::kHeading, theme::kText);
    text.node().Place({0.5f, 0.5f}, {0, 0}, {kWidth - 2 * theme::kSpace5, 560});
    s.resultText_ = &text;
    ui::Button& next = kit::PrimaryButton(result, "Next", "Next", "Next");
    next.node().Place({0.5f, 0.5f}, {0, -320}, {kWidth, theme::kPrimaryButton});
    // The flag is read at the click, not now, so one button serves both kinds of invitation.
    next.onClick.AddListener([self] { self->resultAlbum_ ? self->OnAlbumsList() : self->OnSongsList(); });
    s.resultNext_ = &next.node();
    ui::Button& close = kit::SecondaryButton(result, "Close", "Close", "Close");
    close.node().Place({0.5f, 0.5f}, {0, -480}, {kWidth, theme::kPrimaryButton});
    close.onClick.AddListener([self] { self->OffResult(); });
    s.resultView_ = &result;

    // The song or album picker.
    ui::Node& picker = kit::Fill(panel, "Picker");
    ViewHeader(picker, nullptr, nullptr, [self] { self->OffPicker(); });
    ui::Text& title = kit::Label(picker.At("Header"), "Title", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
    title.node().Place({0, 0.5f}, {theme::kMargin + theme::kTouch + theme::kSpace3, 0},
                       {1080 - 2 * theme::kMargin - theme::kTouch - theme::kSpace3, 120}, {0, 0.5f});
    s.pickerTitle_ = &title;
    ui::Node& items = kit::Fill(picker, "Items", 0, 0, 0, 184);
    s.pickerContent_ = &kit::ScrollColumn(items, theme::kCardGap, {theme::kMargin, theme::kMargin, 0, theme::kMargin});
    ui::Text& none = kit::LocalLabel(picker, "Empty", "RelationsNothingToPick", "Nothing to choose: make a song or an album first.",
                                     theme::kBody, theme::kTextSecondary);
    none.node().Place({0.5f, 1}, {0, -260}, {kWidth, 120}, {0.5f, 1});
    s.pickerEmpty_ = &none;
    s.pickerView_ = &picker;

    // The custom pack's artists this career lacks, over the lists.
    ui::Node& adder = kit::Fill(panel, "FromPack");
    ArtistPackManager::BuildAdder(adder);
    // Hidden before the handler below is added, so this first hiding does not set off a refill.
    adder.SetActive(false);
    s.adderView_ = &adder;
    fromPack.onClick.AddListener([&adder] { adder.SetActive(true); });
    // Back from it: the artists it brought in join the lists.
    adder.Add<kit::WhenHidden>([self] {
        // Refills the tab the player was on. The check skips the work when the adder is hidden
        // while the screen itself is not enabled.
        if (self->IsEnabled()) self->Populate(self->tab_);
    });

    // Leaves the lists as the only visible view, since the profile, result and picker were not
    // hidden as they were built.
    s.Show(&list);
    return s;
}
