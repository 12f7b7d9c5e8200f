// UpgradeRemix: the remix workbench.
//
// Sections: statics - showing - bars and purchases - deleting - layout.
#include "production/UpgradeRemix.h"

#include <algorithm>

#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/Panels.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "production/CreatorLayout.h"
#include "production/ProductionRules.h"
#include "production/ProductionTables.h"

namespace {

constexpr std::array<WorkbenchCore::LocalText, 10> kLocalizeTexts{{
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

// Bar k (0..3): its caption's entry in LocalizeTexts; every caption is followed by a blank.
constexpr std::array<std::size_t, 4> kBarCaption{4, 5, 6, 7};
constexpr std::string_view kBarSeparator = " ";
constexpr std::array<const char*, 4> kBarNode{"Arrange", "Mastering", "Original", "Studio"};

constexpr const char* kNoKey = "NULL";
constexpr float kWidth = 984;

int ClampBar(long long v) { return static_cast<int>(std::clamp<long long>(v, 0, UpgradeRemix::maxUpgradePoints)); }

// Entry i of a stored array, 0 when the array is null or too short.
int EntryOr0(const Array<std::int32_t>& a, std::size_t i) { return !a.IsNull() && i < a.Length() ? a[i] : 0; }

// The first release of that name, or nullptr.
SongReleased* FindRelease(Array<SongReleased>& releases, const std::string& name) {
    for (auto& r : releases)
        if (r.SongName == name) return &r;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- statics

WorkbenchCore::BenchState& UpgradeRemix::State() const { return game().Get<Statics>(); }

int UpgradeRemix::Panel() const { return panels::kRemixWorkbench; }

UpgradeRemix* UpgradeRemix::Current(Game& game) {
    ui::Node* n = game.Get<Statics>().bench.Get();
    return n ? n->Get<UpgradeRemix>() : nullptr;
}

void UpgradeRemix::UpdateStatusSong(Game& game) { FindAgain(game, game.Get<Statics>()); }

std::string UpgradeRemix::SubstringKey() const {
    const auto key = remix::SourceKey(SongNameText ? SongNameText->GetText() : currentSongName);
    if (!key) return kNoKey;
    game().Logger().Info("OriginalKey: " + *key);
    return *key;
}

bool UpgradeRemix::Hired() const { return ProdValue >= 1 && production::RemixProducerChoice(ProdValue).has_value(); }

// ---------------------------------------------------------------- showing

void UpgradeRemix::LoadLocalizeTexts() { LoadTexts(kLocalizeTexts, LocalizeTexts); }

std::span<const std::string> UpgradeRemix::Texts() const { return LocalizeTexts; }

void UpgradeRemix::OnEnable() {
    if (!OpenSelected()) {
        ClearBench();
        return;
    }
    SetCurrentSongName(currentSongName);
    const SongData& d = State().LoadedSong;
    // The release engine reads which release the remix was made from.
    hand_over::kSelectedOriginalName.Write(game().Prefs(), SubstringKey());
    ShowReleaseButtons();
    if (textFeats) textFeats->SetText(production::FeatsLine(d.Feat1.ToString(), d.Feat2.ToString()));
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
    for (int k = 0; k < 4; ++k) ShowBar(k);
    ShowEnergyLabels();
    ClearLines();
    for (ui::Button* b : {ArrangeButton, MasteringButton})
        if (b) b->SetInteractable(false);
    if (HiredNote) HiredNote->node().SetActive(false);
}

void UpgradeRemix::SetCurrentSongName(const std::string& songName) {
    const SongData* draft = TakeName(songName);
    if (!draft) return;
    const SongData& d = *draft;
    ProdValue = EntryOr0(d.IndexesUpg, 0);
    StudioValue = EntryOr0(d.IndexesUpg, 1);
    upgradeSongPoints = ClampBar(EntryOr0(d.PointsUpg, 0));
    upgradeSongPoints2 = ClampBar(EntryOr0(d.PointsUpg, 1));
    DeriveBars();
    DeriveOriginal();
    RemixOVR = production::RemixBenchQuality(upgradeSongPoints, upgradeSongPoints2, upgradeSongPoints3, upgradeSongPoints4);
    LockButtons();
}

void UpgradeRemix::DeriveBars() {
    using namespace production;
    // A hired producer's points are fixed, whatever the draft stores.
    if (Hired()) {
        const RemixProducerRow row = *RemixProducerChoice(ProdValue);
        upgradeSongPoints = row.arrange;
        upgradeSongPoints2 = row.mastering;
    }
    // Skills that cannot be read only stop the purchases; a studio that cannot be read leaves
    // bar 4 unknown: the bench then sells nothing and writes no quality, so the stored one stays.
    const Readings r = ReadSkillsAndStudio();
    skillKnown_ = r.skillsRead;
    barsKnown_ = r.studioRead;
    productionSkill = r.production;
    game().Logger().Info("upgradePoints3: " + std::to_string(r.voice) + ", upgradePoints4: " + std::to_string(productionSkill));
    const std::optional<LabelData> label = StudioValue == static_cast<int>(kStudio.size()) ? SignedLabel(game()) : std::nullopt;
    upgradeSongPoints4 = barsKnown_ ? StudioBar(StudioValue, r.studioOVR, label ? &*label : nullptr) : 0;
}

void UpgradeRemix::DeriveOriginal() {
    auto& log = game().Logger();
    originalPoints = 0;
    hasOriginal_ = false;
    // A title without the remix tag names no release; it is not looked up as "NULL".
    const auto key = remix::SourceKey(State().LoadedsongName);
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
    if (HiredNote) HiredNote->node().SetActive(HasDraft() && Hired());
    if (ArrangeButton) ArrangeButton->SetInteractable(buyable && upgradeSongPoints < maxUpgradePoints);
    if (MasteringButton) MasteringButton->SetInteractable(buyable && upgradeSongPoints2 < maxUpgradePoints);
}

void UpgradeRemix::TextFeats(const std::string& feat, const std::string& feat2) {
    if (feat.empty() && feat2.empty()) return;
    if (textFeats) textFeats->SetText(production::FeatsLine(feat, feat2));
}

// ---------------------------------------------------------------- bars and purchases

void UpgradeRemix::ShowBar(int k) {
    const std::array<int, 4> bars{upgradeSongPoints, upgradeSongPoints2, upgradeSongPoints3, upgradeSongPoints4};
    const auto i = static_cast<std::size_t>(k);
    WorkbenchCore::ShowBar(i, LocalizeTexts[kBarCaption[i]], kBarSeparator, bars[i]);
}

void UpgradeRemix::ShowEnergyLabels() { ShowCosts(upgradeSongPoints, upgradeSongPoints2); }

void UpgradeRemix::UpgradeButtonClick() { Purchase(true); }
void UpgradeRemix::UpgradeButtonClick2() { Purchase(false); }

void UpgradeRemix::Purchase(bool arrange) {
    SongData* draft = Draft();
    // Nothing on the bench, bars or gains unknown, or a hired producer's fixed points.
    if (!draft || !barsKnown_ || !skillKnown_ || Hired()) return;
    int& p = arrange ? upgradeSongPoints : upgradeSongPoints2;
    BuyPoints(p, production::RemixGain(productionSkill), arrange ? 0u : 1u, arrange ? "" : "2");
    ShowBar(arrange ? 0 : 1);
    RemixOVR = production::RemixBenchQuality(upgradeSongPoints, upgradeSongPoints2, upgradeSongPoints3, upgradeSongPoints4);
    ShowQuality();
    StoreBar(*draft, arrange ? 0 : 1, p);
}

// ---------------------------------------------------------------- deleting

void UpgradeRemix::DeleteSong() {
    if (!HasDraft()) return;
    const std::string name = currentSongName;
    if (CountDelete()) {
        const std::string key = SubstringKey();
        const bool tagged = remix::SourceKey(name).has_value();  // "NULL" is no release's name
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
        Leave();
    }
    game().Logger().Info("currentSongName = " + name);
}

void UpgradeRemix::DeleteSong2() {
    // A released remix keeps its source marked "Remixed": the day's remix share needs the mark,
    // and the source must not be offered for a second remix of the same name.
    RemoveSong(game(), currentSongName);
}

bool UpgradeRemix::RemoveSong(Game& game, const std::string& songName) { return RemoveDraft(game, songName, false, kRemixPrefSuffixes); }

// ---------------------------------------------------------------- layout

UpgradeRemix& UpgradeRemix::Build(ui::Node& panel, const BenchScreens& screens) {
    ui::Node& root = kit::Fill(panel, "RemixBench");
    // Links first, component last: it wakes once the screen is complete.
    auto scope = panel.ui().Building();
    auto& m = root.Add<UpgradeRemix>();

    // Header: back and the title with its remix tag.
    ui::Node& header = m.BuildHeader(root);
    const float titleLeft = theme::kTouch + theme::kSpace3;
    ui::Text& title = kit::Label(header, "Title", "", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.wrap = false;
    title.autoSize = true;
    title.ellipsis = true;  // a long title ends in "…", never mid-letter
    title.minFontSize = theme::kBody;
    title.node().Place({0, 0.5f}, {titleLeft, 0}, {kWidth - titleLeft, theme::kTouch}, {0, 0.5f});

    // The lines, the quality, the four bars (arrangement and mastering can be bought), the buttons.
    ui::Node& bars = m.BuildBody(root, title, [&m](const std::string& f1, const std::string& f2) { m.TextFeats(f1, f2); }, screens);
    m.AddBars(bars, kBarNode, m.upgradeSliders, m.ColorSliders, m.upgradePointsTexts);
    m.LinkBuys(m.ArrangeButton, m.EnergyPointsText, m.MasteringButton, m.EnergyPointsText2);
    m.HiredNote = &AddBarNote(bars, "HiredNote", 4, "HiredProducerBars", "Your producer sets the arrangement and the mastering");
    m.onRelease = screens.Release(root, nullptr, &m);
    // The bench built last is the one the creators hand a new draft to, shown or not.
    panel.ui().game().Get<Statics>().bench = root.Ref();
    m.DeleteButton->onClick.AddListener([&m] { m.DeleteSong(); });

    return m;
}

void UpgradeRemix::BuildScene(ui::Node& root, const BenchScreens& screens) {
    ui::Node& area = creator_layout::OwnScene(root, "RemixBenchScene", "RemixWorkbench", "Remix workbench", nullptr);
    Build(area, screens).onLeave = BackToPhone(root.ui());
}
