// FeatsFromArtists, the screen: the inbox of open requests, the request form with its title
// and fee, the artist's refusal, the cover choice and the acceptance.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/Animations.h"
#include "core/ArtistsDatabase.h"
#include "core/AudienceTables.h"
#include "core/DailyStatDB.h"
#include "core/FeatRequestDatabase.h"
#include "core/GalleryManager.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/NotificationManager.h"
#include "core/PersonSwitch.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "core/TitleRule.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "industry/ArtistListManager.h"
#include "industry/FeatLaunch.h"
#include "industry/FeatsFromArtists.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"

namespace {

constexpr float kWidth = 984;
const ui::Color kFlashRed{0.682f, 0, 0, 1};
const ui::Color kLabelGrey{0.588f, 0.588f, 0.588f, 1};

std::string L(Game& g, const char* key, const char* english) { return LocalizationCont::UpdateTextStatic(g, key, english).ToString(); }

// Returns a pointer into roster, so it is good only while the caller keeps that array alive;
// NextCover and CreateFeat both hold it in a local for this reason. A null array and an unknown
// name both give nullptr, and the first of two equal names wins.
const ArtistData* FindArtist(const Array<ArtistData>& roster, const std::string& name) {
    if (roster.IsNull()) return nullptr;
    for (const ArtistData& a : roster)
        if (a.artistName == name) return &a;
    return nullptr;
}

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

// ==================================================================== rules

std::string FeatsFromArtists::FeeText(const std::string& typed) {
    // Everything but the digits is dropped, a minus sign included, so "12a3" is formatted as 123
    // and a fee can't be typed as negative. OnEnable runs this on each change of the fee field and
    // writes the result back when it differs.
    std::string digits;
    for (char c : typed)
        if (c >= '0' && c <= '9') digits += c;
    // Nothing left, or more digits than a 64-bit fee holds: "0".
    const auto fee = NumberFormat::TryParseInt64(digits);
    return fee ? ArtistListManager::BoundText(*fee) : "0";
}

// Has three outcomes that callers tell apart: a number, zero for a field with no digits, and
// nullopt for text with any other character in it. "$1 200" reads as 1200, "" and "$" as 0, "-5"
// as nullopt.
std::optional<std::int64_t> FeatsFromArtists::ReadFee(const std::string& text) {
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '$' || Blank(c)) continue;
        // The narrow no-break spaces of a French grouping, should one be pasted in.
        if (static_cast<unsigned char>(c) == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0) {
            // 0xC2 0xA0 is one no-break space in UTF-8. Both bytes must be skipped together, or
            // the 0xA0 would reach the digit test below and make the whole fee unreadable.
            ++i;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        digits += c;
    }
    if (digits.empty()) return 0;
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // Too many digits still count as a number, the largest one, so the fee limits judge it rather
    // than the parser.
    if (ec == std::errc::result_out_of_range) return std::numeric_limits<std::int64_t>::max();
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return v;
}

// The fee must stay within both limits, so the smaller one decides. With 17,000 listeners and an
// artist fee of 101 the limits are 17000 / 85 = 200 and 1.3 * 101 = 131.3, rounded up to 132:
// asking 132 passes, 133 doesn't. Negative figures count as zero, which leaves 0 as the only
// accepted fee. The limits are float products, so very large figures are not exact to the unit.
bool FeatsFromArtists::FeeAccepted(std::int64_t asked, std::int64_t allListeners, std::int64_t artistFee) {
    const auto byListeners = static_cast<std::int64_t>(std::ceil(static_cast<float>(std::max<std::int64_t>(0, allListeners)) / 85.0f));
    const auto byFee = static_cast<std::int64_t>(std::ceil(1.3f * static_cast<float>(std::max<std::int64_t>(0, artistFee))));
    return asked >= 0 && asked <= byListeners && asked <= byFee;
}

// ==================================================================== screen

std::string FeatsFromArtists::RefusalText(Game& game, const Text& artist) {
    return artist.ToString() + " " + L(game, "RefuseCollaborate", "refused to collaborate with you") + kFrown;
}

// The view changes of this screen go through here, which keeps the inbox, form, refusal and cover
// views from showing together. Views that were never built are skipped, and a null argument hides
// all four.
void FeatsFromArtists::ShowOnly(ui::Node* view) {
    for (ui::Node* v : {InboxObject, ReleaseObject, FeatFalse, CoverScene})
        if (v) v->SetActive(v == view);
}

// Rebuilds the rows from the stored table instead of patching them, so it has to be called after a
// request is removed or accepted for the inbox to match. Requests that already have their song
// stay in the table but get no row.
void FeatsFromArtists::ListRequests() {
    if (!contentContainer) return;
    contentContainer->DestroyChildren();
    const auto requests = game().Get<FeatRequestDatabase>().LoadFeatRequests();
    const std::string until = L(game(), "FeatRequestUntil", "Answer by");
    // Counts the rows shown, not the requests read. Row names therefore run without gaps, and the
    // empty note appears even when the table still holds accepted requests.
    std::size_t i = 0;
    for (const auto& r : requests) {
        if (!WithoutSong(r)) continue;
        ui::Node& row = contentContainer->AddChild("Row" + std::to_string(i++));
        row.SetSizeDelta({kWidth, theme::kRowHeight});
        kit::Card(row);
        ui::Text& name = kit::Label(row, "Name", r.NameArtist.ToString(), theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
        name.wrap = false;
        name.autoSize = true;
        name.node().Place({0, 0.5f}, {theme::kSpace5, 24}, {kWidth - 2 * theme::kSpace5 - 60, 56}, {0, 0.5f});
        ui::Text& date = kit::Label(row, "Until", until + " " + r.DeleteDate.ToString("dd.MM.yyyy"), theme::kCaption, theme::kTextSecondary,
                                    ui::TextAnchor::MiddleLeft);
        date.node().Place({0, 0.5f}, {theme::kSpace5, -32}, {kWidth - 2 * theme::kSpace5 - 60, 44}, {0, 0.5f});
        kit::Icon(row, "Open", "fa:chevron-right", 40, theme::kTextSecondary).node().Place({1, 0.5f}, {-theme::kSpace5, 0}, {40, 40}, {1, 0.5f});
        // The click comes long after this loop, when requests and r are gone, so the handler keeps
        // its own copy of the name. The name is also the key by which the later steps find the
        // request again.
        const Text artist = r.NameArtist;
        row.Add<ui::Button>().onClick.AddListener([this, artist] { NextSceneFeat(artist); });
    }
    if (emptyNote) emptyNote->SetActive(i == 0);
}

// Opens the form for one artist. The name goes to the preferences because NextCover and CreateFeat
// take no artist argument and read it from there; it is written before the energy check, so it
// changes even when the form doesn't open. Energy is only checked here and is spent in CreateFeat.
void FeatsFromArtists::NextSceneFeat(const Text& nameArtist) {
    Game& g = game();
    hand_over::kSelectedName.Write(g.Prefs(), nameArtist.ToString());
    auto& wallet = g.Get<Wallet>();
    if (wallet.energy() < kEnergy) {
        wallet.FlashEnergy(0.5f);
        return;
    }
    // Clearing without notifying keeps the fee listener quiet. It would otherwise turn the empty
    // text into "0" and the field would no longer be empty.
    for (ui::InputField* input : {NameSong, YourPrice})
        if (input) input->SetTextWithoutNotify("");
    if (artistLine) artistLine->SetText(nameArtist.ToString());
    if (SongTitleExists) SongTitleExists->SetActive(false);
    ShowOnly(ReleaseObject);
}

// Serves both the form's back button and CreateFeat when the request is gone, so the list is read
// again. The typed title and fee stay in the fields until NextSceneFeat clears them.
void FeatsFromArtists::BackSceneFeat() {
    ShowOnly(InboxObject);
    ListRequests();
}

// Nothing has been stored or paid at this point, so going back only swaps the view. The title and
// fee are still in their fields, and NextCover checks them afresh on the next try.
void FeatsFromArtists::BackCover() { ShowOnly(ReleaseObject); }

void FeatsFromArtists::OffFeatFalse() {
    ShowOnly(InboxObject);
    ListRequests();
}

// A refusal is final for this request: it leaves the table at once, before the player presses OK.
// The badges and the hidden inbox are refreshed here as well, so neither still counts it. The
// artist may ask again later, since the daily draw skips only names that have a request in the
// table.
void FeatsFromArtists::Refuse(const Text& artist) {
    Game& g = game();
    if (FalseText) FalseText->SetText(RefusalText(g, artist));
    ShowOnly(FeatFalse);
    g.Get<FeatRequestDatabase>().RemoveFeatRequest(artist);
    UpdateTextAmount(g);
    ListRequests();
}

void FeatsFromArtists::TitleNotice() {
    if (!SongTitleExists) return;
    SongTitleExists->SetActive(true);
    // The node goes in as a coroutine parameter, not a capture: parameters live in the coroutine's
    // frame, while captures would die with this temporary lambda at the first wait. The reference
    // is resolved again after the three seconds because the node may have been destroyed by then.
    StartSequence([](ui::NodeRef ref) -> ui::Sequence {
        co_await ui::Seconds(3.0f);
        if (ui::Node* n = ref.Get()) n->SetActive(false);
    }(SongTitleExists->Ref()));
}

// Checks the deal and opens the cover choice; it takes no energy and pays nothing. The fee is
// judged before the title, and the two fail differently: a bad fee loses the request, a bad or
// taken title leaves the form open for another try.
void FeatsFromArtists::NextCover() {
    Game& g = game();
    auto& fans = g.Get<FansDatabase>();
    fans.LoadData();
    g.Logger().Info("fansAmount: " + std::to_string(fans.FansAmount));
    const std::string selected = hand_over::kSelectedName.Read(g.Prefs());
    g.Logger().Info("SelectedName Load: " + selected);
    const auto roster = g.Get<ArtistsDatabase>().LoadArtists();
    const ArtistData* artist = FindArtist(roster, selected);
    auto& listeners = g.Get<SpotifyListenersDB>();
    listeners.Load();
    const auto asked = ReadFee(YourPrice ? YourPrice->GetText() : std::string());
    // An artist missing from the roster and an unreadable fee end in the same refusal as a fee
    // that is too high. An empty field reads as 0 and passes for any artist in the roster.
    if (!artist || !asked || !FeeAccepted(*asked, listeners.AllListeners, artist->fitCost)) return Refuse(Text(selected));

    const std::string title = titles::Trim(NameSong ? NameSong->GetText() : std::string());
    switch (titles::CheckText(title)) {
        case titles::Check::Empty:
        case titles::Check::Invalid:
            if (NameSong) NameSong->SetTextWithoutNotify(title);
            // The fade ends on the grey that Field gave this label, so the flash leaves no lasting
            // change.
            if (textToChange) StartSequence(Animations::ColorFade(*textToChange, kFlashRed, kLabelGrey, 0.5f));
            return;
        case titles::Check::Ok: break;
    }
    auto& drafts = g.Get<SongDataManager>();
    drafts.LoadSongsFromFile();
    // Accepted titles are compared as well because such a single enters the release table only on
    // its release day; until then neither the drafts nor the releases would show its title as
    // taken.
    if (IsSongNameTaken(drafts, g.Get<ReleasesDatabase>(), Text(title), g.Get<FeatRequestDatabase>().AcceptedTitles())) return TitleNotice();
    if (NameSong) NameSong->SetTextWithoutNotify(title);
    ShowOnly(CoverScene);
}

// Closes the deal: checks again, simulates the launch, stores the result in the request, then
// takes the energy and pays the fee. A cover of 1 asks for a photo, any other value goes without.
// The fee limits and the title's uniqueness are not tested again here, so this must be reached
// through NextCover, which alone shows the cover view.
void FeatsFromArtists::CreateFeat(int cover) {
    Game& g = game();
    auto& wallet = g.Get<Wallet>();
    if (wallet.energy() < kEnergy) {
        wallet.FlashEnergy(0.5f);
        return;
    }
    const std::string selected = hand_over::kSelectedName.Read(g.Prefs());
    const auto asked = ReadFee(YourPrice ? YourPrice->GetText() : std::string());
    const std::string title = titles::Trim(NameSong ? NameSong->GetText() : std::string());
    auto& fans = g.Get<FansDatabase>();
    fans.LoadData();
    const auto roster = g.Get<ArtistsDatabase>().LoadArtists();
    const ArtistData* artist = FindArtist(roster, selected);
    auto& listeners = g.Get<SpotifyListenersDB>();
    listeners.Load();
    auto& db = g.Get<FeatRequestDatabase>();
    auto requests = db.LoadFeatRequests();
    // This iterator points into requests, and the edits below go through it into that local array.
    // Nothing may add or remove entries there before SaveFeatRequests writes the array back.
    auto request = requests.IsNull() ? requests.end()
                                     : std::find_if(requests.begin(), requests.end(), [&](const FeatRequestData& r) { return r.NameArtist == selected; });
    if (!artist || !asked || request == requests.end() || !WithoutSong(*request) || titles::CheckText(title) != titles::Check::Ok) {
        // The request went meanwhile (or the form no longer holds a deal): back to the inbox.
        g.Logger().Warning("The feat request of " + selected + " can no longer be accepted");
        return BackSceneFeat();
    }

    auto& profile = g.Get<PlayerProfileDB>();
    profile.Load();
    // The inputs are matched by position, so their order must follow the fields of
    // feat_launch::Inputs. The artist's own fitCost feeds the launch; the fee the player asked for
    // only reaches the wallet and the daily figures.
    const feat_launch::Result launch = feat_launch::Simulate(
        g.Random(), {fans.FansAmount, artist->fitCost, listeners.AllListeners, profile.LevelComplexity, profile.FailureStatus, profile.FailureLevel});
    auto& log = g.Logger();
    log.Info("ChancesHit[0] = " + std::to_string(launch.chancesHit));
    log.Info("hitchance = " + std::to_string(launch.hit) + " / hitchance2 = " + std::to_string(launch.hit2) +
             " / LoseChance = " + std::to_string(launch.lose) + " / chanceFailure = " + std::to_string(launch.chanceFailure));
    log.Info("Spotify: " + std::to_string(launch.streams[0]) + ", Apple: " + std::to_string(launch.streams[1]) +
             ", Amazon: " + std::to_string(launch.streams[2]) + ", YTmusic: " + std::to_string(launch.streams[3]));
    // The failure state carries over from launch to launch, so it has to be saved or the next
    // launch would start from the old one.
    profile.FailureStatus = launch.failureStatus;
    profile.FailureLevel = launch.failureLevel;
    profile.Save();

    request->NameSong = Text(title);
    request->StreamsSong = launch.allStreams;
    request->Streams = Array<std::int64_t>(std::vector<std::int64_t>(launch.streams.begin(), launch.streams.end()));
    request->UnbaffListns = launch.listenerFactor;
    request->SongOVR = launch.rating;
    // Counted from the answer-by date, not from today: a request open until the 10th with a draw
    // of 5 comes out on the 15th, however early the player accepts.
    request->ReleaseDate = request->DeleteDate.AddDays(launch.releaseAfterExpiry);
    g.Logger().Info("ReleaseDate: " + request->ReleaseDate.ToString());
    NotificationManager::NewNotifiRelease(g, request->NameSong, request->ReleaseDate);
    db.SaveFeatRequests(requests);
    wallet.SubtractEnergy(kEnergy);
    wallet.AddMoney(*asked);
    g.Get<DailyStatDB>().Book(&DailyStat::Other, *asked);
    UpdateTextAmount(g);

    // Without a photo the screen closes at once. With one, Leave waits for the picker's callback,
    // so the cover view stays in place behind it.
    if (cover != 1) return Leave();
    // Whatever the pick gives (a photo, a cancel, a refusal, an unreadable file), the deal ends
    // here: the request keeps "null" unless a photo was stored.
    StartSequence(g.Get<GalleryManager>().PickCoverThen(*this, 1, [this, selected](const Text& name) {
        Game& game = this->game();
        game.Logger().Info("Cover:" + name.ToString());
        auto& store = game.Get<FeatRequestDatabase>();
        // The table is loaded anew because the array used above is gone when the picker answers
        // and the stored one may have changed. Only the cover is altered, and if the request has
        // gone meanwhile nothing is written.
        auto table = store.LoadFeatRequests();
        if (!table.IsNull())
            for (auto& r : table)
                if (r.NameArtist == selected) {
                    r.CoverName = name.IsNullOrEmpty() ? TextLiteral<"null">() : name;
                    store.SaveFeatRequests(table);
                    break;
                }
        Leave();
    }));
}

void FeatsFromArtists::ClearRequests() {
    game().Get<FeatRequestDatabase>().ClearAllFeatRequests();
    UpdateTextAmount(game());
    ListRequests();
}

// Puts the views back to the inbox before hiding the panel, then sends the main controller to menu
// 0. The controller is looked up by name, and without it the menu simply stays as it is.
void FeatsFromArtists::Leave() {
    Game& g = game();
    ShowOnly(InboxObject);
    if (panel) panel->SetActive(false);
    if (ui::Node* c = node().ui().Find("Controller"))
        if (auto* controller = c->Get<ScenesController>()) controller->NextMenu(0);
    OnOffPersonSt(g, 1);
}

// ==================================================================== building

namespace {

ui::Node& Header(ui::Node& view, const char* key, const char* english, std::function<void()> back) {
    ui::Node& header = view.AddChild("Header");
    header.Place({0.5f, 1}, {0, 0}, {1080, 176}, {0.5f, 1});
    ui::Button& b = kit::IconButton(header, "Back", "fa:arrow-left", theme::kTouch);
    b.node().Place({0, 0.5f}, {theme::kMargin + theme::kTouch / 2, 0}, {theme::kTouch, theme::kTouch});
    b.onClick.AddListener(std::move(back));
    ui::Text& t = kit::LocalLabel(header, "Title", key, english, theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    t.bold = true;
    t.wrap = false;
    t.autoSize = true;
    // The title starts after the margin, the button and a gap; taking those and a second margin
    // from the 1080 makes it end exactly one margin short of the right edge.
    t.node().Place({0, 0.5f}, {theme::kMargin + theme::kTouch + theme::kSpace3, 0}, {1080 - 2 * theme::kMargin - theme::kTouch - theme::kSpace3, 80},
                   {0, 0.5f});
    return header;
}

// Places a label with its input box below. y is the label's top, measured down from the parent's
// top: at -400 the 44-high label ends at -444 and the box starts at -456. labelOut may be null and
// is used for the title, whose label NextCover flashes.
ui::InputField& Field(ui::Node& parent, const std::string& name, float y, const char* labelKey, const char* label, const char* hintKey,
                      const char* hint, ui::Text** labelOut) {
    ui::Text& l = kit::LocalLabel(parent, name + "Label", labelKey, label, theme::kCaption, kLabelGrey, ui::TextAnchor::MiddleLeft);
    l.node().Place({0.5f, 1}, {0, y}, {kWidth, 44}, {0.5f, 1});
    if (labelOut) *labelOut = &l;
    ui::Node& box = parent.AddChild(name);
    box.Place({0.5f, 1}, {0, y - 56}, {kWidth, theme::kTouch}, {0.5f, 1});
    return kit::InputBox(box, hintKey, hint, theme::kBody, theme::kTextSecondary);
}

}  // namespace

// Adds the component to host, builds the four views under it and stores pointers to the parts that
// the methods need. The button handlers hold plain pointers to the component, so they rely on it
// living as long as its nodes. AmountFeats stays unset here, which keeps this instance out of the
// badge list in Awake.
FeatsFromArtists& FeatsFromArtists::Build(ui::Node& host) {
    auto& s = host.Add<FeatsFromArtists>();
    s.panel = &host;
    host.Add<ui::Image>().SetColor(theme::kBackground);
    FeatsFromArtists* self = &s;

    // The inbox.
    ui::Node& inbox = kit::Fill(host, "Inbox");
    Header(inbox, "FeatRequestsTitle", "Feat requests", [&host] { host.SetActive(false); });
    // The 176 is the height of the bar made by Header; the two have to change together or the list
    // slides under the bar.
    ui::Node& list = kit::Fill(inbox, "List", 0, 0, 0, 176);
    s.contentContainer = &kit::ScrollColumn(list, theme::kCardGap, {theme::kMargin, theme::kMargin, 0, theme::kMargin});
    ui::Text& empty = kit::LocalLabel(inbox, "Empty", "NoFeatRequests", "No requests yet. Artists who like you ask for a feat now and then.",
                                      theme::kBody, theme::kTextSecondary);
    empty.node().Place({0.5f, 1}, {0, -240}, {kWidth, 160}, {0.5f, 1});
    s.emptyNote = &empty.node();
    s.InboxObject = &inbox;

    // The request form.
    ui::Node& form = kit::Fill(host, "Form");
    Header(form, "FeatRequestTitle", "Feat request", [self] { self->BackSceneFeat(); });
    ui::Text& who = kit::Label(form, "Artist", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    who.bold = true;
    who.wrap = false;
    who.autoSize = true;
    who.node().Place({0.5f, 1}, {0, -200}, {kWidth, 64}, {0.5f, 1});
    s.artistLine = &who;
    ui::Text& about = kit::LocalLabel(form, "About", "FeatRequestAbout",
                                      "wants you on a single. Name the song and your fee: ask too much and the deal is off.",
                                      theme::kCaption, theme::kTextSecondary, ui::TextAnchor::UpperLeft);
    about.node().Place({0.5f, 1}, {0, -272}, {kWidth, 96}, {0.5f, 1});
    s.NameSong = &Field(form, "SongName", -400, "FeatSongTitle", "Song title", "FeatSongHint", "Title of the single", &s.textToChange);
    s.NameSong->characterLimit = static_cast<int>(titles::kLimit);
    s.YourPrice = &Field(form, "YourPrice", -600, "FeatYourFee", "Your fee ($)", nullptr, "0", nullptr);
    // The 75 is plain text, while the checks and the charge use kEnergy, so a new cost has to be
    // changed in both places and in the translations.
    ui::Text& cost = kit::LocalLabel(form, "EnergyCost", "FeatEnergyCost", "Recording the feat takes 75 energy.", theme::kCaption,
                                     theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    cost.node().Place({0.5f, 1}, {0, -800}, {kWidth, 44}, {0.5f, 1});
    ui::Button& next = kit::PrimaryButton(form, "Next", "Next", "Next");
    next.node().Place({0.5f, 0}, {0, theme::kSpace5 + theme::kPrimaryButton / 2}, {kWidth, theme::kPrimaryButton});
    next.onClick.AddListener([self] { self->NextCover(); });
    ui::Node& taken = form.AddChild("TitleExists");
    // The 60 is half the notice's height, which leaves one kSpace5 between its lower edge and the
    // top of the Next button.
    taken.Place({0.5f, 0}, {0, theme::kSpace5 * 2 + theme::kPrimaryButton + 60}, {kWidth, 120});
    kit::Card(taken, theme::kRaised);
    kit::LocalLabel(taken, "Text", "SongTitleExists", "A song with this title already exists", theme::kBody, theme::kWarning).node().SetStretch();
    taken.SetActive(false);
    s.SongTitleExists = &taken;
    s.ReleaseObject = &form;

    // The artist's refusal.
    ui::Node& refusal = kit::Fill(host, "Refusal");
    ui::Text& no = kit::Label(refusal, "Text", "", theme::kHeading, theme::kText);
    no.node().Place({0.5f, 0.5f}, {0, 120}, {kWidth, 240});
    s.FalseText = &no;
    ui::Button& ok = kit::PrimaryButton(refusal, "Ok", "Ok", "OK");
    ok.node().Place({0.5f, 0.5f}, {0, -120}, {kWidth, theme::kPrimaryButton});
    ok.onClick.AddListener([self] { self->OffFeatFalse(); });
    s.FeatFalse = &refusal;

    // The cover choice.
    ui::Node& coverView = kit::Fill(host, "Cover");
    Header(coverView, "FeatCoverTitle", "Cover", [self] { self->BackCover(); });
    ui::Text& q = kit::LocalLabel(coverView, "Question", "FeatCoverQuestion", "Give the single a cover from your photos?", theme::kBody,
                                  theme::kText);
    q.node().Place({0.5f, 1}, {0, -260}, {kWidth, 120}, {0.5f, 1});
    ui::Button& pick = kit::PrimaryButton(coverView, "PickCover", "FeatPickCover", "Choose a photo");
    pick.node().Place({0.5f, 1}, {0, -460}, {kWidth, theme::kPrimaryButton});
    pick.onClick.AddListener([self] { self->CreateFeat(1); });
    ui::Button& none = kit::SecondaryButton(coverView, "NoCover", "FeatNoCover", "No cover");
    none.node().Place({0.5f, 1}, {0, -620}, {kWidth, theme::kPrimaryButton});
    none.onClick.AddListener([self] { self->CreateFeat(0); });
    s.CoverScene = &coverView;

    // The views fill the same area, so all but one must be hidden before the screen is used. The
    // rows are not made here; OnEnable lists them.
    s.ShowOnly(&inbox);
    return s;
}
