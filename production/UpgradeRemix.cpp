// UpgradeRemix: the remix workbench.
//
// Sections: rules - statics - showing and hiding - purchases - deleting - layout.
#include "production/UpgradeRemix.h"

#include <algorithm>
#include <cmath>

#include "core/Animations.h"
#include "core/ColorsManager.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/ReleasesDatabase.h"
#include "core/SaveUpgradeData.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "core/Wallet.h"
#include "industry/ArtistListManager.h"
#include "industry/LabelDatabase.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"
#include "production/CreatorLayout.h"
#include "production/ProductionTables.h"
#include "industry/SongsCreatorCont.h"
#include "production/StudioDatabase.h"
#include "releases/AlbumDataManager.h"

namespace {

struct LocalText {
    const char* key;
    const char* english;
};
constexpr std::array<LocalText, 10> kLocalizeTexts{{
    {"Release", "RELEASE"},
    {"NotASingle", "RELEASE (not a single)"},
    {"AddToAlbum", "ADD TO ALBUM"},
    {"ConvertToSingle", "CONVERT TO SINGLE"},
    {"Arrange", "ARRANGE"},
    {"Mastering", "MASTERING"},
    {"Original", "ORIG."},
    {"Studio", "STUDIO"},
    {"ForSure", "For sure?"},
    {"DeleteThisSong", "DELETE THIS SONG"},
}};
constexpr std::size_t kForSure = 8;
constexpr std::size_t kDeleteThisSong = 9;

// Bar k (0..3): its caption's entry in LocalizeTexts; every caption is followed by a blank.
constexpr std::array<std::size_t, 4> kBarCaption{4, 5, 6, 7};
constexpr std::string_view kBarSeparator = " ";
constexpr std::array<const char*, 4> kBarNode{"Arrange", "Mastering", "Original", "Studio"};

constexpr const char* kSingleStatus = UpgradeSong::kSingleStatus;
constexpr const char* kNoKey = "NULL";

constexpr float kWidth = 984;
constexpr float kHeader = 160;
constexpr float kInfo = 120;
constexpr float kBarRow = 150;
constexpr float kBuyWidth = 220;
constexpr float kQuality = 220;

int ClampBar(long long v) { return static_cast<int>(std::clamp<long long>(v, 0, UpgradeRemix::maxUpgradePoints)); }

// Entry i of a stored array, 0 when the array is null or too short.
int EntryOr0(const Array<std::int32_t>& a, std::size_t i) { return !a.IsNull() && i < a.Length() ? a[i] : 0; }


bool HiredProducer(int index) { return index >= 1 && index < static_cast<int>(production::kRemixProducer.size()); }

// The first release of that name, or nullptr.
SongReleased* FindRelease(Array<SongReleased>& releases, const std::string& name) {
    for (auto& r : releases)
        if (r.SongName == name) return &r;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- rules

UpgradeSong::GainRange UpgradeRemix::GainForSkill(int skill) {
    if (skill <= 4) return {1, 2};
    if (skill <= 10) return {1, 3};
    if (skill <= 20) return {2, 4};
    if (skill <= 35) return {2, 5};
    if (skill <= 50) return {3, 5};
    if (skill <= 70) return {3, 6};
    if (skill <= 90) return {4, 6};
    return {4, 7};
}


// ---------------------------------------------------------------- statics

UpgradeRemix::Statics& UpgradeRemix::St() const { return game().Get<Statics>(); }

UpgradeRemix* UpgradeRemix::Current(Game& game) {
    ui::Node* n = game.Get<Statics>().bench.Get();
    return n ? n->Get<UpgradeRemix>() : nullptr;
}

SongData* UpgradeRemix::Draft() const {
    const auto& s = St();
    return s.hasLoaded ? game().Get<SongDataManager>().FindSong(s.LoadedsongName) : nullptr;
}

bool UpgradeRemix::HasDraft() const { return Draft() != nullptr; }

void UpgradeRemix::UpdateStatusSong(Game& game) {
    auto& s = game.Get<Statics>();
    const SongData* d = game.Get<SongDataManager>().FindSong(s.LoadedsongName);
    s.hasLoaded = d != nullptr;
    if (d) s.LoadedSong = *d;
}

EnergyManager* UpgradeRemix::Energy() const {
    if (energyManager) return energyManager;
    MoneyManager* hud = MoneyManager::Hud(game());
    return hud ? hud->energyManager : nullptr;
}

std::string UpgradeRemix::SubstringKey() const {
    const auto key = production::SourceKey(SongNameText ? SongNameText->GetText() : currentSongName);
    if (!key) return kNoKey;
    game().Logger().Info("OriginalKey: " + *key);
    return *key;
}

bool UpgradeRemix::Hired() const { return HiredProducer(ProdValue); }

// ---------------------------------------------------------------- showing and hiding

void UpgradeRemix::LoadLocalizeTexts() {
    for (std::size_t i = 0; i < kLocalizeTexts.size(); ++i)
        LocalizeTexts[i] = LocalizationCont::UpdateTextStatic(game(), kLocalizeTexts[i].key, kLocalizeTexts[i].english).ToString();
}

void UpgradeRemix::Awake() {
    LoadLocalizeTexts();
    if (OVRobj) StartPos = OVRobj->LocalPosition();
    St().bench = node().Ref();
}

void UpgradeRemix::OnEnable() {
    ui().PushBackHandler(this, [this] { return Back(); });
    SaverDel = 0;
    if (TextDeleteButton) TextDeleteButton->SetText(LocalizeTexts[kDeleteThisSong]);
    game().Get<SongDataManager>().LoadSongsFromFile();

    const std::string name = game().Prefs().GetString("SelectedSongName", "DefaultSongName");
    if (SongNameText) SongNameText->SetText(name);
    currentSongName = name;
    St().LoadedsongName = name;

    UpdateStatusSong(game());
    if (!St().hasLoaded) {
        game().Logger().Warning("Song '" + name + "' not found.");
        ClearBench();
        return;
    }
    SetCurrentSongName(name);
    const SongData& d = St().LoadedSong;
    // The release engine reads which release the remix was made from.
    game().Prefs().SetString("SelectedOriginalName", SubstringKey());
    ShowReleaseButtons();
    if (textFeats) textFeats->SetText(UpgradeSong::FeatsLine(d.Feat1.ToString(), d.Feat2.ToString()));
    if (SongGenreTheme) SongGenreTheme->SetText(d.genre.ToString() + " / " + d.theme.ToString());

    for (int k = 0; k < 4; ++k) ShowBar(k);
    ShowEnergyLabels();
    ShowQuality();
    for (ui::Button* b : {DeleteButton, FeatsButton})
        if (b) b->SetInteractable(true);
}

// The bench without a draft: nothing to buy, release or delete, and nothing is written.
void UpgradeRemix::ClearBench() {
    upgradeSongPoints = upgradeSongPoints2 = upgradeSongPoints3 = upgradeSongPoints4 = 0;
    originalPoints = 0;
    hasOriginal_ = false;
    RemixOVR = 0;
    if (textFeats) textFeats->SetText("");
    if (SongGenreTheme) SongGenreTheme->SetText("");
    for (int k = 0; k < 4; ++k) ShowBar(k);
    ShowEnergyLabels();
    ShowQuality();
    ShowReleaseButtons();
    for (ui::Button* b : {ArrangeButton, MasteringButton, DeleteButton, FeatsButton})
        if (b) b->SetInteractable(false);
}

void UpgradeRemix::SetCurrentSongName(const std::string& songName) {
    currentSongName = songName;
    // The values come from the draft of that name, so the name and the bars never disagree.
    auto& s = St();
    s.LoadedsongName = songName;
    UpdateStatusSong(game());
    if (!s.hasLoaded) return;
    const SongData& d = s.LoadedSong;
    ProdValue = EntryOr0(d.IndexesUpg, 0);
    StudioValue = EntryOr0(d.IndexesUpg, 1);
    upgradeSongPoints = ClampBar(EntryOr0(d.PointsUpg, 0));
    upgradeSongPoints2 = ClampBar(EntryOr0(d.PointsUpg, 1));
    DeriveBars();
    DeriveOriginal();
    RemixOVR = production::RemixQuality(upgradeSongPoints, upgradeSongPoints2, upgradeSongPoints3, upgradeSongPoints4);
    LockButtons();
}

void UpgradeRemix::DeriveBars() {
    Game& g = game();
    auto& log = g.Logger();
    // A hired producer's points are fixed, whatever the draft stores.
    if (Hired()) {
        const auto& row = production::kRemixProducer[static_cast<std::size_t>(ProdValue)];
        upgradeSongPoints = row.arrange;
        upgradeSongPoints2 = row.mastering;
    }
    // Skills that cannot be read only stop the purchases; a studio that cannot be read leaves
    // bar 4 unknown: the bench then sells nothing and writes no quality, so the stored one stays.
    skillKnown_ = true;
    int voice = 0;
    try {
        auto& skills = g.Get<SaveUpgradeData>();
        skills.Load();
        voice = skills.UpgradePoints3;
        productionSkill = skills.UpgradePoints4;
    } catch (const std::exception& e) {
        log.Error(std::string("Skills could not be read: ") + e.what());
        productionSkill = 0;
        skillKnown_ = false;
    }
    log.Info("upgradePoints3: " + std::to_string(voice) + ", upgradePoints4: " + std::to_string(productionSkill));
    barsKnown_ = true;
    float studioOVR = 0;
    try {
        auto& studio = g.Get<StudioDatabase>();
        studio.LoadData();
        studioOVR = studio.StudioOVR;
    } catch (const std::exception& e) {
        log.Error(std::string("Home studio could not be read: ") + e.what());
        barsKnown_ = false;
    }
    upgradeSongPoints4 = barsKnown_ ? UpgradeSong::StudioBar(g, StudioValue, studioOVR) : 0;
}

void UpgradeRemix::DeriveOriginal() {
    auto& log = game().Logger();
    originalPoints = 0;
    hasOriginal_ = false;
    // A title without the remix tag names no release; it is not looked up as "NULL".
    const auto key = production::SourceKey(St().LoadedsongName);
    if (key) {
        auto releases = game().Get<ReleasesDatabase>().LoadSongs();
        if (const SongReleased* original = FindRelease(releases, *key)) {
            originalPoints = production::RemixSourcePoints(original->SongOVR);
            hasOriginal_ = true;
        }
    }
    if (!hasOriginal_) log.Warning("No released song named '" + key.value_or(kNoKey) + "' for this remix: its original counts 0.");
    log.Info("OriginalPoints = " + std::to_string(originalPoints));
    upgradeSongPoints3 = originalPoints;
}

void UpgradeRemix::LockButtons() {
    const bool buyable = !Hired() && barsKnown_ && skillKnown_;
    if (ArrangeButton) ArrangeButton->SetInteractable(buyable && upgradeSongPoints < maxUpgradePoints);
    if (MasteringButton) MasteringButton->SetInteractable(buyable && upgradeSongPoints2 < maxUpgradePoints);
}

void UpgradeRemix::ShowReleaseButtons() {
    const SongData* d = Draft();
    const bool single = d && d->albumStatus == kSingleStatus;
    if (TextButtonRelease[0]) TextButtonRelease[0]->SetText(LocalizeTexts[single || !d ? 0 : 1]);
    if (TextButtonRelease[1]) TextButtonRelease[1]->SetText(LocalizeTexts[single || !d ? 2 : 3]);
    // A button that cannot be pressed looks quiet: a plain line and a dimmed caption.
    auto set = [](ui::Button* button, ui::Text* caption, bool on) {
        if (!button) return;
        button->SetInteractable(on);
        if (auto* card = button->node().Get<ui::Image>()) card->outlineColor = on ? theme::kAccent : theme::kLine;
        if (caption) caption->SetColor(on ? theme::kText : theme::kTextDisabled);
    };
    set(ButtonRelease, TextButtonRelease[0], single && onRelease != nullptr);
    set(AlbumButton, TextButtonRelease[1], d != nullptr && onAlbum != nullptr);
}

void UpgradeRemix::ShowBar(int k) {
    const std::array<int, 4> bars{upgradeSongPoints, upgradeSongPoints2, upgradeSongPoints3, upgradeSongPoints4};
    const auto i = static_cast<std::size_t>(k);
    const int p = bars[i];
    if (upgradeSliders[i]) upgradeSliders[i]->SetValueWithoutNotify(std::clamp(static_cast<float>(p) / 100.0f, 0.0f, 1.0f));
    if (ColorSliders[i]) ColorSliders[i]->SetColor(ColorsManager::ApplyColorUpg(p));
    if (upgradePointsTexts[i]) upgradePointsTexts[i]->SetText(UpgradeSong::BarText(LocalizeTexts[kBarCaption[i]], kBarSeparator, p));
}

void UpgradeRemix::ShowQuality() {
    if (!SongTextOVR) return;
    SongTextOVR->SetText(NumberFormat::Format(RemixOVR, "F1"));
    SongTextOVR->SetColor(ColorsManager::ApplyColorUpg(UpgradeSong::QualityBand(RemixOVR)));
}

void UpgradeRemix::ShowEnergyLabels() {
    // The label always reads what the next press costs.
    if (EnergyPointsText) EnergyPointsText->SetText(std::to_string(UpgradeSong::CalculateEnergyCost(upgradeSongPoints)));
    if (EnergyPointsText2) EnergyPointsText2->SetText(std::to_string(UpgradeSong::CalculateEnergyCost(upgradeSongPoints2)));
}

void UpgradeRemix::WriteQuality() {
    if (!barsKnown_) return;
    if (SongData* d = Draft()) {
        d->SongOVR = RemixOVR;
        St().LoadedSong = *d;
    }
}

void UpgradeRemix::OnDisable() {
    ui().RemoveBackHandlers(this);
    if (HasDraft() && barsKnown_) {
        WriteQuality();
        game().Get<SongDataManager>().SaveSongsToFile();
    }
    if (TextDeleteButton) TextDeleteButton->SetText(LocalizeTexts[kDeleteThisSong]);
    SaverDel = 0;
}

void UpgradeRemix::OnDestroy() {
    ui().RemoveBackHandlers(this);
    if (!HasDraft() || !barsKnown_) return;
    game().Logger().Info("SongOVR saved: " + NumberFormat::ToString(RemixOVR));
    WriteQuality();
    game().Get<SongDataManager>().SaveSongsToFile();
}

bool UpgradeRemix::Back() {
    NextSceneManager::NextSceneSt(game(), kPanel, kListPanel);
    return true;
}

void UpgradeRemix::TextFeats(const std::string& feat, const std::string& feat2) {
    if (feat.empty() && feat2.empty()) return;
    if (textFeats) textFeats->SetText(UpgradeSong::FeatsLine(feat, feat2));
}

// ---------------------------------------------------------------- purchases

void UpgradeRemix::UpgradeButtonClick() { Purchase(true); }
void UpgradeRemix::UpgradeButtonClick2() { Purchase(false); }

int UpgradeRemix::UpgradeRandom() {
    const UpgradeSong::GainRange r = GainForSkill(productionSkill);
    return game().Random().Range(r.low, r.high + 1);
}

void UpgradeRemix::Purchase(bool arrange) {
    SongData* draft = Draft();
    // Nothing on the bench, bars or gains unknown, or a hired producer's fixed points.
    if (!draft || !barsKnown_ || !skillKnown_ || Hired()) return;
    int& p = arrange ? upgradeSongPoints : upgradeSongPoints2;
    ui::Button* button = arrange ? ArrangeButton : MasteringButton;
    ui::Text* label = arrange ? EnergyPointsText : EnergyPointsText2;

    const int cost = UpgradeSong::CalculateEnergyCost(game(), p);
    EnergyManager* energy = Energy();
    if (energy && energy->energy() >= cost && p < maxUpgradePoints) {
        energy->SubtractEnergy(cost);
        p += UpgradeRandom();
        if (p > maxUpgradePoints) p = maxUpgradePoints;
        const int next = UpgradeSong::CalculateEnergyCost(p);
        if (label) label->SetText(std::to_string(next));
        const char* tag = arrange ? "" : "2";
        game().Logger().Info(std::string("points") + tag + ": " + std::to_string(p) + ", result" + tag + ": " +
                             NumberFormat::ToString(static_cast<double>(p) * 0.3) + ", rounded" + tag + ": " + std::to_string(next));
        if (OVRobj) StartSequence(Animations::ScaleAnimation(*OVRobj, {1, 1, 1}, StartPos, 1.3f, 0.08f));
    }
    if (p >= maxUpgradePoints && button) button->SetInteractable(false);
    ShowBar(arrange ? 0 : 1);
    RemixOVR = production::RemixQuality(upgradeSongPoints, upgradeSongPoints2, upgradeSongPoints3, upgradeSongPoints4);
    ShowQuality();

    if (draft->PointsUpg.IsNull() || draft->PointsUpg.Length() < 2) {
        // A damaged draft without its entries gets them back; what the creator wrote after them stays.
        std::vector<std::int32_t> entries{EntryOr0(draft->PointsUpg, 0), EntryOr0(draft->PointsUpg, 1)};
        draft->PointsUpg = Array<std::int32_t>(std::move(entries));
    }
    draft->PointsUpg[arrange ? 0 : 1] = p;
    draft->SongOVR = RemixOVR;
    St().LoadedSong = *draft;
    game().Get<SongDataManager>().SaveSongsToFile();
}

// ---------------------------------------------------------------- deleting

void UpgradeRemix::DeleteSong() {
    if (!HasDraft()) return;
    ++SaverDel;
    if (TextDeleteButton) TextDeleteButton->SetText(Fmt("{0} ({1}/3)", LocalizeTexts[kForSure], std::to_string(SaverDel)));
    const std::string name = currentSongName;
    if (SaverDel > 3) {
        const std::string key = SubstringKey();
        const bool tagged = production::SourceKey(name).has_value();  // "NULL" is no release's name
        if (RemoveSong(game(), name)) {
            // The released song may be remixed again.
            auto& db = game().Get<ReleasesDatabase>();
            auto releases = db.LoadSongs();
            if (SongReleased* original = tagged ? FindRelease(releases, key) : nullptr) {
                original->Remixed = Text("false");
                db.SaveSongs(releases);
            } else {
                game().Logger().Warning("No released song named '" + key + "' to offer for a remix again.");
            }
        }
        NextSceneManager::NextSceneSt(game(), kPanel, kListPanel);
    }
    game().Logger().Info("currentSongName = " + name);
}

void UpgradeRemix::DeleteSong2() {
    // A released remix keeps its source marked "Remixed": the day's remix share needs the mark,
    // and the source must not be offered for a second remix of the same name.
    RemoveSong(game(), currentSongName);
}

bool UpgradeRemix::RemoveSong(Game& game, const std::string& songName) {
    auto& drafts = game.Get<SongDataManager>();
    auto& log = game.Logger();
    auto& list = drafts.songsList;
    std::size_t at = 0;
    bool found = false;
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
    const Text albumStatus = list[at].albumStatus;
    Preferences& prefs = game.Prefs();
    for (const char* key : {"SelectedSongName", "SelectedSongGenre", "SelectedSongTheme"}) prefs.DeleteKey(key);
    list.RemoveAt(at);
    drafts.SaveSongsToFile();
    for (const char* suffix : kRemixPrefSuffixes) prefs.DeleteKey(songName + suffix);
    if (albumStatus != kSingleStatus) game.Get<AlbumDataManager>().RemoveSongFromAlbum(albumStatus, Text(songName));
    log.Info("Song '" + songName + "' removed successfully.");
    return true;
}

// ---------------------------------------------------------------- layout

namespace {

void BarRow(ui::Node& parent, std::size_t k, float top, UpgradeRemix& m, bool buyable) {
    ui::Node& row = parent.AddChild(kBarNode[k]);
    row.Place({0.5f, 1}, {0, -top}, {kWidth, kBarRow}, {0.5f, 1});
    const float barWidth = buyable ? kWidth - kBuyWidth - theme::kSpace4 : kWidth;

    ui::Text& value = kit::Label(row, "Value", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    value.bold = true;
    value.tabularFigures = true;
    value.node().Place({0, 1}, {0, 0}, {barWidth, 64}, {0, 1});

    ui::Node& bar = row.AddChild("Slider");
    bar.Place({0, 0}, {0, theme::kSpace4}, {barWidth, 28}, {0, 0});
    kit::Card(bar, theme::kRaised, 14).raycastTarget = false;
    ui::Node& area = kit::Fill(bar, "FillArea");
    ui::Node& fill = area.AddChild("Fill");
    fill.SetAnchors({0, 0}, {0, 1});
    fill.SetSizeDelta({0, 0});
    auto& fillImage = kit::Card(fill, ColorsManager::Color12, 14);
    fillImage.raycastTarget = false;
    auto& slider = bar.Add<ui::Slider>();
    slider.fillRect = &fill;
    slider.SetInteractable(false);  // a bar shows, it is not dragged

    m.upgradeSliders[k] = &slider;
    m.ColorSliders[k] = &fillImage;
    m.upgradePointsTexts[k] = &value;
    if (!buyable) return;

    ui::Node& buy = row.AddChild("Buy");
    buy.Place({1, 0.5f}, {0, 0}, {kBuyWidth, theme::kTouch}, {1, 0.5f});
    kit::Card(buy, theme::kAccent);
    kit::Icon(buy, "Icon", "fa:bolt", 44, theme::kText).node().Place({0.5f, 0.5f}, {-44, 0}, {44, 44});
    ui::Text& cost = kit::Label(buy, "Cost", "1", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    cost.bold = true;
    cost.tabularFigures = true;
    cost.node().Place({0.5f, 0.5f}, {-8, 0}, {120, 60}, {0, 0.5f});
    auto& button = buy.Add<ui::Button>();
    if (k == 0) {
        m.ArrangeButton = &button;
        m.EnergyPointsText = &cost;
        button.onClick.AddListener([&m] { m.UpgradeButtonClick(); });
    } else {
        m.MasteringButton = &button;
        m.EnergyPointsText2 = &cost;
        button.onClick.AddListener([&m] { m.UpgradeButtonClick2(); });
    }
}

// A quiet button with a caption, half the width of the bench.
ui::Text& HalfButton(ui::Node& parent, const std::string& name, float x, ui::Button*& out) {
    ui::Node& node = parent.AddChild(name);
    const float width = (kWidth - theme::kSpace3) / 2;
    node.Place({x, 0.5f}, {0, 0}, {width, theme::kSecondaryButton}, {x, 0.5f});
    auto& card = kit::Card(node, theme::kSurface);
    card.outline = theme::kOutline;
    card.outlineColor = theme::kAccent;
    ui::Text& caption = kit::Label(node, "Label", "", theme::kCaption, theme::kText);
    caption.bold = true;
    caption.autoSize = true;
    caption.minFontSize = theme::kTiny;
    caption.node().SetStretch(theme::kSpace2, 0, theme::kSpace2, 0);
    out = &node.Add<ui::Button>();
    return caption;
}

}  // namespace

UpgradeRemix& UpgradeRemix::Build(ui::Node& panel) {
    ui::Node& root = kit::Fill(panel, "RemixBench");
    // Links first, component last: it wakes once the screen is complete.
    auto scope = panel.ui().Building();
    auto& m = root.Add<UpgradeRemix>();

    // Header: back and the title with its remix tag.
    ui::Node& header = root.AddChild("Header");
    header.Place({0.5f, 1}, {0, 0}, {kWidth, kHeader}, {0.5f, 1});
    ui::Button& back = kit::IconButton(header, "Back", "fa:chevron-left", theme::kTouch);
    back.node().Place({0, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {0, 0.5f});
    back.onClick.AddListener([&m] { m.Back(); });
    const float titleLeft = theme::kTouch + theme::kSpace3;
    ui::Text& title = kit::Label(header, "Title", "", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.wrap = false;
    title.autoSize = true;
    title.minFontSize = theme::kBody;
    title.node().Place({0, 0.5f}, {titleLeft, 0}, {kWidth - titleLeft, theme::kTouch}, {0, 0.5f});

    // Genre and theme, feats.
    ui::Node& info = root.AddChild("Info");
    info.Place({0.5f, 1}, {0, -kHeader}, {kWidth, kInfo}, {0.5f, 1});
    ui::Text& genre = kit::Label(info, "GenreTheme", "", theme::kBody, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    genre.node().Place({0, 1}, {0, 0}, {kWidth, 56}, {0, 1});
    ui::Text& featsLine = kit::Label(info, "Feats", "", theme::kBody, theme::kAccent, ui::TextAnchor::MiddleLeft);
    featsLine.wrap = false;
    featsLine.autoSize = true;
    featsLine.minFontSize = theme::kCaption;
    featsLine.node().Place({0, 0}, {0, 0}, {kWidth - theme::kTouch - theme::kSpace2, 56}, {0, 0});
    ui::Button& featsButton = kit::IconButton(info, "FeatsButton", "fa:user-plus", theme::kTouch);
    featsButton.node().Place({1, 0}, {0, -28}, {theme::kTouch, theme::kTouch}, {1, 0});
    featsButton.onClick.AddListener([&m] {
        if (m.feats) m.feats->FeatsOn();
    });

    // The quality figure.
    ui::Node& quality = root.AddChild("Quality");
    quality.Place({0.5f, 1}, {0, -(kHeader + kInfo + theme::kSpace4 + kQuality / 2)}, {kQuality, kQuality});
    kit::Card(quality, theme::kSurface, kQuality / 2).raycastTarget = false;
    ui::Text& figure = kit::Label(quality, "Value", "0.0", theme::kDisplay, ColorsManager::Color12);
    figure.bold = true;
    figure.tabularFigures = true;
    figure.node().SetStretch();

    // The four bars; arrangement and mastering can be bought.
    ui::Node& bars = root.AddChild("Bars");
    const float barsTop = kHeader + kInfo + 2 * theme::kSpace4 + kQuality;
    bars.SetStretch(0, 0, 0, barsTop);
    for (std::size_t k = 0; k < 4; ++k) BarRow(bars, k, static_cast<float>(k) * (kBarRow + theme::kSpace2), m, k < 2);

    // Release and album, above delete.
    ui::Node& actions = root.AddChild("Actions");
    actions.Place({0.5f, 0}, {0, theme::kSpace5 + theme::kSecondaryButton + theme::kSpace3}, {kWidth, theme::kSecondaryButton},
                  {0.5f, 0});
    ui::Text& releaseText = HalfButton(actions, "Release", 0, m.ButtonRelease);
    ui::Text& albumText = HalfButton(actions, "Album", 1, m.AlbumButton);
    m.ButtonRelease->onClick.AddListener([&m] {
        if (m.onRelease) m.onRelease();
    });
    m.AlbumButton->onClick.AddListener([&m] {
        if (m.onAlbum) m.onAlbum();
    });

    // Delete, counted to the fourth press.
    ui::Button* delButton = nullptr;
    ui::Text& delText = creator_layout::DeleteControl(root, delButton);
    delButton->onClick.AddListener([&m] { m.DeleteSong(); });

    m.SongNameText = &title;
    m.SongGenreTheme = &genre;
    m.SongTextOVR = &figure;
    m.OVRobj = &quality;
    m.textFeats = &featsLine;
    m.TextButtonRelease = {&releaseText, &albumText};
    m.TextDeleteButton = &delText;
    m.DeleteButton = delButton;

    // The feats panel and its artist picker, over the bench; their confirm pays the fees and
    // writes the feats into the draft named by the title.
    auto& cont = root.Add<SongsCreatorCont>();
    ArtistListManager::Setup setup;
    setup.songName = &title;
    setup.featsLine = [&m](const std::string& f1, const std::string& f2) { m.TextFeats(f1, f2); };
    ArtistListManager::Build(root, cont, setup);
    m.feats = &cont;
    m.FeatsButton = &featsButton;

    panel.ui().game().Get<Statics>().bench = root.Ref();
    return m;
}
