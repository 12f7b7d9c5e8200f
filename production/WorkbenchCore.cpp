// WorkbenchCore: the shared core of the two workbenches.
//
// Sections: the draft on the bench - showing and leaving - bars and purchases - the release
// and delete buttons - building.
#include "production/WorkbenchCore.h"

#include <algorithm>
#include <vector>

#include "core/AlbumDataManager.h"
#include "core/Animations.h"
#include "core/ColorsManager.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/Panels.h"
#include "core/SaveUpgradeData.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "core/VideosReleased.h"
#include "core/Wallet.h"
#include "industry/FeatsPanel.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"
#include "production/CreatorLayout.h"
#include "production/ProductionRules.h"
#include "core/StudioDatabase.h"

namespace {

// The albumStatus that marks a draft as a single. A draft with another status is treated as an
// album's track, and RemoveDraft passes that status on as the album to take the song out of.
constexpr const char* kSingleStatus = "%singlestatus%";

constexpr float kWidth = 984;
constexpr float kHeader = WorkbenchCore::kHeaderHeight;
constexpr float kInfo = 120;
constexpr float kQuality = 220;
constexpr float kBarRow = 132;
// Taken off the bar's width only on rows that can be bought: 984 - 220 - kSpace4 is left for the
// bar, against the full 984 elsewhere.
constexpr float kBuyWidth = 220;

// Entry i of a stored array, 0 when the array is null or too short.
int EntryOr0(const Array<std::int32_t>& a, std::size_t i) { return !a.IsNull() && i < a.Length() ? a[i] : 0; }

}  // namespace

// ---------------------------------------------------------------- the draft on the bench

void WorkbenchCore::FindAgain(Game& game, BenchState& state) {
    const SongData* d = game.Get<SongDataManager>().FindSong(state.LoadedsongName);
    state.hasLoaded = d != nullptr;
    // On a miss LoadedSong keeps the values of the draft before it, so hasLoaded has to be tested
    // before the copy is read.
    if (d) state.LoadedSong = *d;
}

// Looks the draft up by name on each call instead of keeping a pointer, since the table can be
// read from its file again or lose entries in between. While hasLoaded is false the table is not
// searched, so a draft saved later under that name is seen only after FindAgain has run.
SongData* WorkbenchCore::Draft() const {
    const auto& s = State();
    return s.hasLoaded ? game().Get<SongDataManager>().FindSong(s.LoadedsongName) : nullptr;
}

bool WorkbenchCore::HasDraft() const { return Draft() != nullptr; }

// Works on the stored table and the preferences alone, without a bench object, and does nothing
// beyond the reload and an error line when the title is unknown. It does not touch a BenchState,
// so a bench still showing the draft keeps its copy until FindAgain.
bool WorkbenchCore::RemoveDraft(Game& game, const std::string& songName, bool withVideo, std::span<const char* const> suffixes) {
    auto& drafts = game.Get<SongDataManager>();
    auto& log = game.Logger();
    drafts.LoadSongsFromFile();
    auto& list = drafts.songsList;
    std::size_t at = 0;
    bool found = false;
    // The index is kept because RemoveAt needs it. The search stops at the first entry with the
    // title, so one call removes at most one draft.
    if (!list.IsNull())
        for (; at < static_cast<std::size_t>(list.Count()); ++at)
            if (list[at].songName == songName) {
                found = true;
                break;
            }
    if (!found) {
        log.Error("Song '" + songName + "' not found.");
        return false;
    }
    // Copied before RemoveAt: afterwards the index refers to another entry or to none, and the
    // album step below still needs the status.
    const Text albumStatus = list[at].albumStatus;
    // The draft's music video goes with it; a custom video of the same title stays.
    if (withVideo) game.Get<VideosDatabase>().DeleteVideo(Text(songName), Text(VideosReleased::kMusicType));
    Preferences& prefs = game.Prefs();
    hand_over::ClearSongOnBench(prefs);
    list.RemoveAt(at);
    drafts.SaveSongsToFile();
    for (const char* suffix : suffixes) prefs.DeleteKey(songName + suffix);
    // A single stands in no album's list, so only a track has an album entry to take out.
    if (albumStatus != kSingleStatus) game.Get<AlbumDataManager>().RemoveSongFromAlbum(albumStatus, Text(songName));
    log.Info("Song '" + songName + "' removed successfully.");
    return true;
}

// ---------------------------------------------------------------- showing and leaving

const std::string& WorkbenchCore::Localized(Caption caption) const {
    // The first four captions are counted from the front and the last two from the back, so each
    // kind can have its own number of bar captions between them. With nine texts, ForSure is t[7]
    // and DeleteThisSong t[8]. The span needs at least six entries for the captions to be
    // distinct, and an empty one would be indexed out of range.
    const std::span<const std::string> t = Texts();
    switch (caption) {
        case Caption::Release: return t[0];
        case Caption::NotASingle: return t[1];
        case Caption::AddToAlbum: return t[2];
        case Caption::ConvertToSingle: return t[3];
        case Caption::ForSure: return t[t.size() - 2];
        case Caption::DeleteThisSong: break;
    }
    return t[t.size() - 1];
}

void WorkbenchCore::LoadTexts(std::span<const LocalText> table, std::span<std::string> texts) {
    // Stops at the shorter of the two spans; texts beyond the table's end keep what they held.
    for (std::size_t i = 0; i < table.size() && i < texts.size(); ++i)
        texts[i] = LocalizationCont::UpdateTextStatic(game(), table[i].key, table[i].english).ToString();
}

void WorkbenchCore::Awake() {
    LoadLocalizeTexts();
    // Read once, before a purchase can start the pulse, so that BuyPoints hands the animation the
    // true rest position and not one caught in mid-movement. OVRobj must be linked by now, or
    // StartPos stays at its default.
    if (OVRobj) StartPos = OVRobj->LocalPosition();
}

bool WorkbenchCore::OpenSelected() {
    // Registered under this object as owner; OnDisable and OnDestroy remove it by the same owner,
    // so the captured pointer is not called after the bench is gone.
    ui().PushBackHandler(this, [this] { return Back(); });
    SaverDel = 0;
    if (TextDeleteButton) TextDeleteButton->SetText(Localized(Caption::DeleteThisSong));
    Game& g = game();
    // Must come before FindAgain, which searches only the table in memory and would miss what was
    // saved to the file since the last read.
    g.Get<SongDataManager>().LoadSongsFromFile();
    // Before any pick the bench shows a placeholder title of its own, not an empty one.
    const std::string name = hand_over::kSelectedSongName.ReadOr(g.Prefs(), "DefaultSongName");
    if (SongNameText) SongNameText->SetText(name);
    currentSongName = name;
    auto& s = State();
    s.LoadedsongName = name;
    FindAgain(g, s);
    if (!s.hasLoaded) g.Logger().Warning("Song '" + name + "' not found.");
    return s.hasLoaded;
}

// Unlike OpenSelected, this does not read the file again. The pointer returned is to the state's
// copy, not to the table's entry: the next FindAgain or write overwrites what it points to, and
// changes meant for the file have to go through Draft().
const SongData* WorkbenchCore::TakeName(const std::string& songName) {
    currentSongName = songName;
    // The values come from the draft of that name, so the name and the bars never disagree.
    auto& s = State();
    s.LoadedsongName = songName;
    FindAgain(game(), s);
    return s.hasLoaded ? &s.LoadedSong : nullptr;
}

// Changes the table in memory only; the callers save it to the file. The state's copy is refreshed
// in the same step so that it does not lag behind the table.
void WorkbenchCore::WriteQuality() {
    if (!QualityKnown()) return;
    if (SongData* d = Draft()) {
        d->SongOVR = Quality();
        State().LoadedSong = *d;
    }
}

void WorkbenchCore::OnDisable() {
    ui().RemoveBackHandlers(this);
    // Both checks guard the save as well as the write: without a draft or a trusted quality the
    // file is left as it is.
    if (HasDraft() && QualityKnown()) {
        WriteQuality();
        game().Get<SongDataManager>().SaveSongsToFile();
    }
    if (TextDeleteButton) TextDeleteButton->SetText(Localized(Caption::DeleteThisSong));
    SaverDel = 0;
}

void WorkbenchCore::OnDestroy() {
    ui().RemoveBackHandlers(this);
    // Returns before the log line, so that line appears only when a quality is really written. If
    // OnDisable has already stored the same quality, writing it again changes nothing.
    if (!HasDraft() || !QualityKnown()) return;
    game().Logger().Info("SongOVR saved: " + NumberFormat::ToString(Quality()));
    WriteQuality();
    game().Get<SongDataManager>().SaveSongsToFile();
}

// Virtual, and called by both the back handler and the header's button, so an override in a kind
// changes both ways out.
bool WorkbenchCore::Back() {
    Leave();
    return true;
}

// The label comes first because the feats panel and the release screen go by the title shown; the
// stored name stands in when no label is linked.
std::string WorkbenchCore::ReleaseTitle() const { return SongNameText ? SongNameText->GetText() : currentSongName; }

void WorkbenchCore::AlbumChanged() {
    // The album popup changed the draft in the table, so the state's copy is stale. This also
    // renews hasLoaded, which Draft() depends on when the buttons are chosen next.
    FindAgain(game(), State());
    ShowReleaseButtons();
}

void WorkbenchCore::ShowReleaseRating(float rating) {
    // Set before shown, because ShowQuality reads the figure back through Quality(). The draft
    // itself is not written here; that waits for the next StoreBar or for the bench to be left.
    SetQuality(rating);
    ShowQuality();
}

void WorkbenchCore::Leave() {
    // A set onLeave replaces the switch to the song list panel altogether. Nothing is saved here:
    // the quality is stored by OnDisable and OnDestroy.
    if (onLeave) onLeave();
    else NextSceneManager::NextSceneSt(game(), Panel(), panels::kSongList);
}

std::function<void()> WorkbenchCore::BackToPhone(ui::Ui& ui) {
    // Holds the Ui by reference, so the Ui must outlive the returned function. The flag is set
    // before the scene is loaded so that it is already there when the phone scene starts.
    return [&ui] {
        ui.game().Get<scenes::PhoneReturn>().openSongList = true;
        ui.LoadScene(scenes::kPhone);
    };
}

WorkbenchCore::Readings WorkbenchCore::ReadSkillsAndStudio() {
    Game& g = game();
    Readings r;
    // Skills and studio are read in separate try blocks, so a failure in one still leaves the
    // other usable.
    try {
        auto& skills = g.Get<SaveUpgradeData>();
        skills.Load();
        r.lyrics = skills.UpgradePoints;
        r.flow = skills.UpgradePoints2;
        r.voice = skills.UpgradePoints3;
        r.production = skills.UpgradePoints4;
        // Set last: if anything above throws, the flag stays false and tells the caller not to
        // trust the numbers, which may still be 0.
        r.skillsRead = true;
    } catch (const std::exception& e) {
        g.Logger().Error(std::string("Skills could not be read: ") + e.what());
    }
    try {
        auto& studio = g.Get<StudioDatabase>();
        studio.LoadData();
        r.studioOVR = studio.StudioOVR;
        r.studioRead = true;
    } catch (const std::exception& e) {
        g.Logger().Error(std::string("Home studio could not be read: ") + e.what());
    }
    return r;
}

// ---------------------------------------------------------------- bars and purchases

void WorkbenchCore::ShowBar(std::size_t k, const std::string& caption, std::string_view separator, int points) {
    const Bar& bar = BarAt(k);
    // The slider takes a share from 0 to 1: 45 points give 0.45, and 130 would be held at 1. Only
    // the slider is clamped; the colour and the text get the points as they are. The value is set
    // without notifying, so showing a bar does not count as a change made by the player.
    if (bar.slider) bar.slider->SetValueWithoutNotify(std::clamp(static_cast<float>(points) / 100.0f, 0.0f, 1.0f));
    if (bar.fill) bar.fill->SetColor(ColorsManager::ApplyColorUpg(points));
    if (bar.value) bar.value->SetText(production::BarText(caption, separator, points));
}

void WorkbenchCore::ShowCosts(int first, int second) {
    // The label always reads what the next press costs.
    for (const auto& [k, points] : {std::pair{0, first}, std::pair{1, second}})
        if (ui::Text* label = BarAt(static_cast<std::size_t>(k)).cost) label->SetText(std::to_string(production::CalculateEnergyCost(points)));
}

// Changes the caller's points in place and touches neither the draft nor the file; a caller that
// gets true still has to store the new value, as StoreBar does. On false the points and the energy
// are unchanged.
bool WorkbenchCore::BuyPoints(int& p, production::GainRange gain, std::size_t k, const char* tag) {
    using production::kMaxBarPoints;
    const Bar& bar = BarAt(k);
    Game& g = game();
    auto& wallet = g.Get<Wallet>();
    // Priced at the value before the gain, which is the figure the label showed for this press.
    const int cost = production::CalculateEnergyCost(p, g.Logger());
    bool bought = false;
    if (wallet.energy() >= cost && p < kMaxBarPoints) {
        wallet.SubtractEnergy(cost);
        // The full cost is paid even when the cap cuts the gain: at 97 points a draw of 5 gives
        // 100, not 102.
        p = std::min(p + g.Random().Range(gain.low, gain.high + 1), kMaxBarPoints);
        const int next = production::CalculateEnergyCost(p);
        if (bar.cost) bar.cost->SetText(std::to_string(next));
        // The logged result is three tenths of the points, so 40 points log 12; the figure called
        // rounded is the next press's cost as CalculateEnergyCost returns it.
        g.Logger().Info(std::string("points") + tag + ": " + std::to_string(p) + ", result" + tag + ": " +
                        NumberFormat::ToString(static_cast<double>(p) * 0.3) + ", rounded" + tag + ": " + std::to_string(next));
        if (OVRobj) StartSequence(Animations::ScaleAnimation(*OVRobj, {1, 1, 1}, StartPos, 1.3f, 0.08f));
        bought = true;
    }
    // Stands outside the purchase, so a bar that was already full before the press is locked too,
    // as is one that this press filled.
    if (p >= kMaxBarPoints && bar.buy) bar.buy->SetInteractable(false);
    return bought;
}

// The draft has to be the table's own entry, as Draft() returns it: the save writes the table, so
// points put into a separate copy would not reach the file. The entry must be 0 or 1.
void WorkbenchCore::StoreBar(SongData& draft, std::size_t entry, int points) {
    // The new array is built from the old one before replacing it, so an entry that exists
    // survives: {40} becomes {40, 0}, and a null array becomes {0, 0}.
    if (draft.PointsUpg.IsNull() || draft.PointsUpg.Length() < 2)
        draft.PointsUpg = Array<std::int32_t>(std::vector<std::int32_t>{EntryOr0(draft.PointsUpg, 0), EntryOr0(draft.PointsUpg, 1)});
    draft.PointsUpg[entry] = points;
    // Quality() is taken as it stands, so the kind must have worked out the new quality from the
    // bought points before calling.
    draft.SongOVR = Quality();
    State().LoadedSong = draft;
    game().Get<SongDataManager>().SaveSongsToFile();
}

void WorkbenchCore::ShowQuality() {
    if (!SongTextOVR) return;
    const float q = Quality();
    SongTextOVR->SetText(NumberFormat::Format(q, "F1"));
    // The figure keeps one decimal in its text, while the colour goes by the band QualityBand
    // makes of it, on the same colour scale as the bars.
    SongTextOVR->SetColor(ColorsManager::ApplyColorUpg(production::QualityBand(q)));
}

// ---------------------------------------------------------------- the release and delete buttons

void WorkbenchCore::ShowReleaseButtons() {
    const SongData* d = Draft();
    const bool single = d && d->albumStatus == kSingleStatus;
    // Without a draft both flags are false, so the captions fall back to the single's pair while
    // both buttons are switched off below. A track keeps its album button on, since that is where
    // it is converted to a single.
    const bool track = d && !single;
    if (TextButtonRelease[0]) TextButtonRelease[0]->SetText(Localized(track ? Caption::NotASingle : Caption::Release));
    if (TextButtonRelease[1]) TextButtonRelease[1]->SetText(Localized(track ? Caption::ConvertToSingle : Caption::AddToAlbum));
    // A button that cannot be pressed looks quiet: a plain line and a dimmed caption.
    auto set = [](ui::Button* button, ui::Text* caption, bool on) {
        if (!button) return;
        button->SetInteractable(on);
        // The outline belongs to the card on the button's own node; a button without an Image only
        // changes its interactable state and caption.
        if (auto* card = button->node().Get<ui::Image>()) card->outlineColor = on ? theme::kAccent : theme::kLine;
        if (caption) caption->SetColor(on ? theme::kText : theme::kTextDisabled);
    };
    set(ButtonRelease, TextButtonRelease[0], single);
    set(AlbumButton, TextButtonRelease[1], d != nullptr);
}

void WorkbenchCore::ClearLines() {
    if (textFeats) textFeats->SetText("");
    if (SongGenreTheme) SongGenreTheme->SetText("");
    ShowQuality();
    ShowReleaseButtons();
    // Nothing else in this class switches these two on again, so a bench that gets a draft after
    // this needs them enabled by its kind.
    for (ui::Button* b : {DeleteButton, FeatsButton})
        if (b) b->SetInteractable(false);
}

bool WorkbenchCore::CountDelete() {
    // Counted before the test: presses one to three return false with 1, 2 and 3, and the fourth
    // returns true with 4. The removal is left to the caller, and OpenSelected and OnDisable start
    // the count afresh.
    ++SaverDel;
    if (TextDeleteButton) TextDeleteButton->SetText(Fmt("{0} ({1}/3)", Localized(Caption::ForSure), std::to_string(SaverDel)));
    return SaverDel > 3;
}

// ---------------------------------------------------------------- building

ui::Node& WorkbenchCore::BuildHeader(ui::Node& root) {
    ui::Node& header = root.AddChild("Header");
    header.Place({0.5f, 1}, {0, 0}, {kWidth, kHeader}, {0.5f, 1});
    ui::Button& back = kit::IconButton(header, "Back", "fa:chevron-left", theme::kTouch);
    back.node().Place({0, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {0, 0.5f});
    // Goes through the virtual Back rather than Leave, so a kind's override also applies to this
    // button.
    back.onClick.AddListener([this] { Back(); });
    return header;
}

namespace {

// A quiet button with a caption, half the width of the bench.
ui::Text& HalfButton(ui::Node& parent, const std::string& name, float x, ui::Button*& out) {
    ui::Node& node = parent.AddChild(name);
    // Two of these and one gap of kSpace3 fill the bench's width exactly. The x serves as both
    // anchor and pivot, so 0 sets the button flush left and 1 flush right.
    const float width = (kWidth - theme::kSpace3) / 2;
    node.Place({x, 0.5f}, {0, 0}, {width, theme::kSecondaryButton}, {x, 0.5f});
    auto& card = kit::Card(node, theme::kSurface);
    card.outline = theme::kOutline;
    card.outlineColor = theme::kAccent;
    ui::Text& caption = kit::Label(node, "Label", "", theme::kCaption, theme::kText);
    caption.bold = true;
    // Translated captions differ in length, so the text may shrink, down to kTiny, to stay inside
    // the button.
    caption.autoSize = true;
    caption.minFontSize = theme::kTiny;
    caption.node().SetStretch(theme::kSpace2, 0, theme::kSpace2, 0);
    out = &node.Add<ui::Button>();
    return caption;
}

}  // namespace

// Builds from the top down with fixed offsets and from the bottom up for the buttons, leaving the
// bars the space between. Popups are added last so that they lie over the bench. It fills the
// member links that the other methods test for null, so it belongs before Awake, which reads
// OVRobj.
ui::Node& WorkbenchCore::BuildBody(ui::Node& root, ui::Text& title, FeatsLineSetter featsLine, const BenchScreens& screens) {
    // Genre and theme, feats.
    ui::Node& info = root.AddChild("Info");
    info.Place({0.5f, 1}, {0, -kHeader}, {kWidth, kInfo}, {0.5f, 1});
    ui::Text& genre = kit::Label(info, "GenreTheme", "", theme::kBody, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    genre.node().Place({0, 1}, {0, 0}, {kWidth, 56}, {0, 1});
    ui::Text& featsText = kit::Label(info, "Feats", "", theme::kBody, theme::kAccent, ui::TextAnchor::MiddleLeft);
    featsText.wrap = false;
    featsText.autoSize = true;
    featsText.minFontSize = theme::kCaption;
    featsText.node().Place({0, 0}, {0, 0}, {kWidth - theme::kTouch - theme::kSpace2, 56}, {0, 0});
    ui::Button& featsButton = kit::IconButton(info, "FeatsButton", "fa:user-plus", theme::kTouch);
    featsButton.node().Place({1, 0}, {0, -28}, {theme::kTouch, theme::kTouch}, {1, 0});
    featsButton.onClick.AddListener([this] {
        // Tested at the press and not at building, because feats is linked only further down.
        if (feats) feats->FeatsOn();
    });

    // The quality figure.
    ui::Node& quality = root.AddChild("Quality");
    // Measured to the figure's centre: 160 + 120 + kSpace4 + 110 below the top, which puts its
    // upper edge one gap under the info lines.
    quality.Place({0.5f, 1}, {0, -(kHeader + kInfo + theme::kSpace4 + kQuality / 2)}, {kQuality, kQuality});
    kit::Card(quality, theme::kSurface, kQuality / 2).raycastTarget = false;
    ui::Text& figure = kit::Label(quality, "Value", "0.0", theme::kDisplay, ColorsManager::Color12);
    figure.bold = true;
    figure.tabularFigures = true;
    figure.node().SetStretch();

    // The bars, which the kind adds.
    ui::Node& bars = root.AddChild("Bars");
    // The top inset is 160 + 120 + 220 = 500 plus two gaps, one above and one below the quality
    // figure. A change to those heights moves the bars with it.
    bars.SetStretch(0, 0, 0, kHeader + kInfo + 2 * theme::kSpace4 + kQuality);

    // Release and album, above delete.
    ui::Node& actions = root.AddChild("Actions");
    actions.Place({0.5f, 0}, {0, theme::kSpace5 + theme::kSecondaryButton + theme::kSpace3}, {kWidth, theme::kSecondaryButton},
                  {0.5f, 0});
    // HalfButton fills ButtonRelease and AlbumButton through its reference, so both calls must
    // come before the listeners are added.
    ui::Text& releaseText = HalfButton(actions, "Release", 0, ButtonRelease);
    ui::Text& albumText = HalfButton(actions, "Album", 1, AlbumButton);
    ButtonRelease->onClick.AddListener([this] {
        // Looked up at the press, so onRelease can be assigned or replaced after the bench is
        // built.
        if (onRelease) onRelease();
    });
    AlbumButton->onClick.AddListener([this] {
        if (onAlbum) onAlbum();
    });

    // Delete, counted to the fourth press.
    ui::Button* delButton = nullptr;
    // No listener is added to this button here; the kind attaches its own, and CountDelete does
    // the counting for it.
    ui::Text& delText = creator_layout::DeleteControl(root, delButton);

    // The title is made by the caller and only pointed to here, so it must live as long as the
    // bench.
    SongNameText = &title;
    SongGenreTheme = &genre;
    SongTextOVR = &figure;
    OVRobj = &quality;
    textFeats = &featsText;
    TextButtonRelease = {&releaseText, &albumText};
    TextDeleteButton = &delText;
    DeleteButton = delButton;

    // The feats panel and its artist picker, over the bench; their confirm pays the fees and
    // writes the feats into the draft named by the title.
    FeatsPanel& cont = feats_panel::Add(root);
    feats_panel::Setup setup;
    setup.songName = &title;
    setup.featsLine = std::move(featsLine);
    feats_panel::Build(root, cont, setup);
    feats = &cont;
    FeatsButton = &featsButton;

    // The album popup over everything on the bench; the album button opens it unless told otherwise.
    onAlbum = screens.AlbumPopup(root, *this);
    return bars;
}

// Call once, after AddBars has made at least two rows: BarAt throws for a missing row, and a
// second call would add the listeners again, so that one press bought twice.
void WorkbenchCore::LinkBuys(ui::Button*& first, ui::Text*& firstCost, ui::Button*& second, ui::Text*& secondCost) {
    first = BarAt(0).buy;
    firstCost = BarAt(0).cost;
    second = BarAt(1).buy;
    secondCost = BarAt(1).cost;
    first->onClick.AddListener([this] { Purchase(true); });
    second->onClick.AddListener([this] { Purchase(false); });
}

ui::Text& WorkbenchCore::AddBarNote(ui::Node& bars, const char* name, std::size_t k, const char* key, const char* english) {
    ui::Text& note = kit::LocalLabel(bars, name, key, english, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    // Uses the same offset as AddBar, so the note lies exactly where row k begins: for k = 2 that
    // is 264 + 2 * kSpace2 below the top of the area. The two would overlap if both were shown.
    note.node().Place({0.5f, 1}, {0, -static_cast<float>(k) * (kBarRow + theme::kSpace2)}, {kWidth, 64}, {0.5f, 1});
    note.node().SetActive(false);
    return note;
}

WorkbenchCore::Bar WorkbenchCore::AddBar(ui::Node& bars, const char* name, std::size_t k, bool buyable) {
    ui::Node& row = bars.AddChild(name);
    row.Place({0.5f, 1}, {0, -static_cast<float>(k) * (kBarRow + theme::kSpace2)}, {kWidth, kBarRow}, {0.5f, 1});
    // The value text and the slider both take this width, which leaves the buy button its place
    // and one gap at the right.
    const float barWidth = buyable ? kWidth - kBuyWidth - theme::kSpace4 : kWidth;

    ui::Text& value = kit::Label(row, "Value", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    value.bold = true;
    value.tabularFigures = true;
    value.node().Place({0, 1}, {0, 0}, {barWidth, 64}, {0, 1});

    ui::Node& track = row.AddChild("Slider");
    track.Place({0, 0}, {0, theme::kSpace4}, {barWidth, 28}, {0, 0});
    kit::Card(track, theme::kRaised, 14).raycastTarget = false;
    ui::Node& area = kit::Fill(track, "FillArea");
    ui::Node& fill = area.AddChild("Fill");
    // Starts with no width at the left edge; the slider gets it as its fillRect below and sizes it
    // from the value ShowBar sets.
    fill.SetAnchors({0, 0}, {0, 1});
    fill.SetSizeDelta({0, 0});
    auto& fillImage = kit::Card(fill, ColorsManager::Color12, 14);
    fillImage.raycastTarget = false;
    auto& slider = track.Add<ui::Slider>();
    slider.fillRect = &fill;
    slider.SetInteractable(false);  // a bar shows, it is not dragged

    Bar bar{&slider, &fillImage, &value};
    // Rows that cannot be bought leave buy and cost null, which is why ShowCosts and BuyPoints
    // test them first.
    if (!buyable) return bar;
    ui::Node& buy = row.AddChild("Buy");
    buy.Place({1, 0.5f}, {0, 0}, {kBuyWidth, theme::kTouch}, {1, 0.5f});
    kit::Card(buy, theme::kAccent);
    kit::Icon(buy, "Icon", "fa:bolt", 44, theme::kText).node().Place({0.5f, 0.5f}, {-44, 0}, {44, 44});
    // The 1 only fills the label until ShowCosts or a purchase writes the real cost.
    ui::Text& cost = kit::Label(buy, "Cost", "1", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    cost.bold = true;
    cost.tabularFigures = true;
    cost.node().Place({0.5f, 0.5f}, {-8, 0}, {120, 60}, {0, 0.5f});
    bar.buy = &buy.Add<ui::Button>();
    bar.cost = &cost;
    return bar;
}
