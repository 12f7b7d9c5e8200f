// UpgradeSong: the song workbench.
//
// Sections: rules - statics - showing and hiding - purchases - renaming - deleting - layout.
#include "production/UpgradeSong.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
#include "promotion/VideosReleased.h"
#include "releases/AlbumDataManager.h"

namespace {

struct LocalText {
    const char* key;
    const char* english;
};
constexpr std::array<LocalText, 11> kLocalizeTexts{{
    {"Release", "RELEASE"},
    {"NotASingle", "RELEASE (not a single)"},
    {"AddToAlbum", "ADD TO ALBUM"},
    {"ConvertToSingle", "CONVERT TO SINGLE"},
    {"Lyrics", "LYRICS"},
    {"Flow", "FLOW"},
    {"Prod", "PROD"},
    {"Voice", "VOICE"},
    {"Studio", "STUDIO"},
    {"ForSure", "For sure?"},
    {"DeleteThisSong", "DELETE THIS SONG"},
}};

// Bar k (0..4): its caption's entry in LocalizeTexts and the separator after the caption.
constexpr std::array<std::size_t, 5> kBarCaption{4, 5, 7, 6, 8};
constexpr std::array<std::string_view, 5> kBarSeparator{" ", " ", " ", ". ", " "};
constexpr std::array<const char*, 5> kBarNode{"Lyrics", "Flow", "Voice", "Prod", "Studio"};

constexpr float kWidth = 984;
constexpr float kHeader = 160;
constexpr float kBarRow = 150;
constexpr float kBuyWidth = 220;
constexpr float kQuality = 220;

int ClampBar(long long v) { return static_cast<int>(std::clamp<long long>(v, 0, UpgradeSong::maxUpgradePoints)); }

// Entry i of a stored array, 0 when the array is null or too short.
int EntryOr0(const Array<std::int32_t>& a, std::size_t i) { return !a.IsNull() && i < a.Length() ? a[i] : 0; }

// The home studio's rating as points, truncated toward zero; a rating outside 0..10 (only a
// damaged file holds one) goes to the nearest end.
int HomeStudioPoints(float studioOVR) {
    if (!std::isfinite(studioOVR)) return 0;
    return ClampBar(static_cast<long long>(std::trunc(static_cast<double>(studioOVR) * 10.0)));
}

}  // namespace

// ---------------------------------------------------------------- rules

int UpgradeSong::CalculateEnergyCost(int points) {
    if (points < 0) return 100;
    if (points < 10) return 1;
    return static_cast<int>(std::ceil(static_cast<double>(points) * 0.3));
}

int UpgradeSong::CalculateEnergyCost(Game& game, int points) {
    const int cost = CalculateEnergyCost(points);
    if (points >= 10)
        game.Logger().Info("points: " + std::to_string(points) + ", result: " + NumberFormat::ToString(static_cast<double>(points) * 0.3) +
                           ", rounded: " + std::to_string(cost));
    return cost;
}

UpgradeSong::GainRange UpgradeSong::GainForSkill(int skill) {
    if (skill <= 4) return {1, 1};
    if (skill <= 10) return {1, 2};
    if (skill <= 20) return {1, 3};
    if (skill <= 35) return {1, 4};
    if (skill <= 50) return {2, 4};
    if (skill <= 70) return {2, 5};
    if (skill <= 90) return {3, 5};
    return {3, 6};
}

float UpgradeSong::Quality(int b1, int b2, int b3, int b4, int b5) {
    auto tenth = [](int b) { return static_cast<float>(b) / 10.0f; };
    return (tenth(b1) + tenth(b2) + tenth(b3) + tenth(b4) + tenth(b5)) / 5.0f;
}

int UpgradeSong::QualityBand(float quality) {
    const double v = std::floor(static_cast<double>(quality) * 10.0);
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(v, -1.0e9, 1.0e9));
}

std::string UpgradeSong::BarFigure(int points) {
    const float v = static_cast<float>(points) / 10.0f;
    return NumberFormat::Format(v, points == 0 || points == 100 ? "F0" : "F1");
}

std::string UpgradeSong::BarText(const std::string& caption, std::string_view separator, int points) {
    const std::string hex = ColorsManager::ApplyColorUpg(points).ToHex().substr(1, 6);
    return caption + std::string(separator) + "<color=#" + hex + ">" + BarFigure(points) + "</color>";
}

std::string UpgradeSong::FeatsLine(const std::string& feat, const std::string& feat2) {
    if (feat.empty()) return "";
    if (feat2.empty()) return "ft. " + feat;
    return Fmt("ft. {0}, {1}", feat, feat2);
}

UpgradeSong::TitleCheck UpgradeSong::CheckTitle(Game& game, const std::string& title) {
    return CreatorManager::CheckTitle(title, game.Get<ReleasesDatabase>().LoadSongs(), game.Get<SongDataManager>().songsList);
}

void UpgradeSong::MoveSongPrefs(Game& game, const std::string& from, const std::string& to) {
    Preferences& p = game.Prefs();
    for (const char* suffix : kSongPrefSuffixes) {
        const std::string oldKey = from + suffix;
        const std::string newKey = to + suffix;
        if (!p.HasKey(oldKey)) {
            p.DeleteKey(newKey);
            continue;
        }
        // The kind of the value: a getter hands its default back unless the key holds its kind.
        if (p.GetInt(oldKey, 0) == p.GetInt(oldKey, 1)) {
            p.SetInt(newKey, p.GetInt(oldKey));
        } else if (const float f = p.GetFloat(oldKey, 0.0f); std::isnan(f) || f == p.GetFloat(oldKey, 1.0f)) {
            p.SetFloat(newKey, f);
        } else {
            p.SetString(newKey, p.GetString(oldKey));
        }
        p.DeleteKey(oldKey);
    }
}

// ---------------------------------------------------------------- statics

UpgradeSong::Statics& UpgradeSong::St() const { return game().Get<Statics>(); }

UpgradeSong* UpgradeSong::Current(Game& game) {
    ui::Node* n = game.Get<Statics>().bench.Get();
    return n ? n->Get<UpgradeSong>() : nullptr;
}

SongData* UpgradeSong::Draft() const {
    const auto& s = St();
    return s.hasLoaded ? game().Get<SongDataManager>().FindSong(s.LoadedsongName) : nullptr;
}

bool UpgradeSong::HasDraft() const { return Draft() != nullptr; }

void UpgradeSong::UpdateStatusSong(Game& game) {
    auto& s = game.Get<Statics>();
    const SongData* d = game.Get<SongDataManager>().FindSong(s.LoadedsongName);
    s.hasLoaded = d != nullptr;
    if (d) s.LoadedSong = *d;
}

EnergyManager* UpgradeSong::Energy() const {
    if (energyManager) return energyManager;
    MoneyManager* hud = MoneyManager::Hud(game());
    return hud ? hud->energyManager : nullptr;
}

// ---------------------------------------------------------------- showing and hiding

void UpgradeSong::LoadLocalizeTexts() {
    for (std::size_t i = 0; i < kLocalizeTexts.size(); ++i)
        LocalizeTexts[i] = LocalizationCont::UpdateTextStatic(game(), kLocalizeTexts[i].key, kLocalizeTexts[i].english).ToString();
}

void UpgradeSong::Awake() {
    LoadLocalizeTexts();
    if (OVRobj) StartPos = OVRobj->LocalPosition();
    St().bench = node().Ref();
}

void UpgradeSong::OnEnable() {
    ui().PushBackHandler(this, [this] { return Back(); });
    SaverDel = 0;
    if (TextDeleteButton) TextDeleteButton->SetText(LocalizeTexts[10]);
    game().Get<SongDataManager>().LoadSongsFromFile();

    const std::string name = game().Prefs().GetString("SelectedSongName", "DefaultSongName");
    if (SongNameText) SongNameText->SetText(name);
    currentSongName = name;
    St().LoadedsongName = name;
    if (InputTitle) InputTitle->SetTextWithoutNotify("");
    ChangeTitleOff();

    UpdateStatusSong(game());
    if (!St().hasLoaded) {
        game().Logger().Warning("Song '" + name + "' not found.");
        ClearBench();
        return;
    }
    const SongData& d = St().LoadedSong;
    game().Logger().Info("LoadedSong.albumStatus = " + d.albumStatus.ToString());
    TextFeats(d.Feat1.ToString(), d.Feat2.ToString());
    if (SongGenreTheme) SongGenreTheme->SetText(d.genre.ToString() + " / " + d.theme.ToString());

    SetCurrentSongName(name);
    for (int k = 0; k < 5; ++k) ShowBar(k);
    ShowEnergyLabels();
    ShowQuality();
    for (ui::Button* b : {RenameButton, DeleteButton, FeatsButton})
        if (b) b->SetInteractable(true);
}

// The bench without a draft: nothing to buy, rename or delete, and nothing is written.
void UpgradeSong::ClearBench() {
    upgradeSongPoints = upgradeSongPoints2 = upgradeSongPoints3 = upgradeSongPoints4 = upgradeSongPoints5 = 0;
    SongOVR = 0;
    TextFeats("", "");
    if (SongGenreTheme) SongGenreTheme->SetText("");
    for (int k = 0; k < 5; ++k) ShowBar(k);
    ShowEnergyLabels();
    ShowQuality();
    for (ui::Button* b : {LyricsButton, FlowButton, RenameButton, DeleteButton, FeatsButton})
        if (b) b->SetInteractable(false);
}

void UpgradeSong::SetCurrentSongName(const std::string& songName) {
    currentSongName = songName;
    // The values come from the draft of that name, so the name and the bars never disagree.
    auto& s = St();
    s.LoadedsongName = songName;
    UpdateStatusSong(game());
    if (!s.hasLoaded) return;
    const SongData& d = s.LoadedSong;
    LyricsValue = EntryOr0(d.IndexesUpg, 0);
    ProdValue = EntryOr0(d.IndexesUpg, 1);
    StudioValue = EntryOr0(d.IndexesUpg, 2);
    upgradeSongPoints = ClampBar(EntryOr0(d.PointsUpg, 0));
    upgradeSongPoints2 = ClampBar(EntryOr0(d.PointsUpg, 1));
    DeriveBars();
    LockButtons();
}

void UpgradeSong::DeriveBars() {
    Game& g = game();
    int voice = 0, production = 0;
    float studioOVR = 0;
    // A skills or studio table that cannot be read leaves bars 3 to 5 unknown: the bench
    // shows zeros there, sells nothing and writes no quality, so the stored one stays.
    barsKnown_ = true;
    try {
        auto& skills = g.Get<SaveUpgradeData>();
        skills.Load();
        lyricsSkill = skills.UpgradePoints;
        flowSkill = skills.UpgradePoints2;
        voice = skills.UpgradePoints3;
        production = skills.UpgradePoints4;
    } catch (const std::exception& e) {
        g.Logger().Error(std::string("Skills could not be read: ") + e.what());
        lyricsSkill = flowSkill = 0;
        barsKnown_ = false;
    }
    try {
        auto& studio = g.Get<StudioDatabase>();
        studio.LoadData();
        studioOVR = studio.StudioOVR;
    } catch (const std::exception& e) {
        g.Logger().Error(std::string("Home studio could not be read: ") + e.what());
        barsKnown_ = false;
    }

    if (LyricsValue >= 1 && LyricsValue < static_cast<int>(production::kLyrics.size()))
        upgradeSongPoints = production::kLyrics[static_cast<std::size_t>(LyricsValue)].points;
    else if (LyricsValue != 0)
        upgradeSongPoints = 0;  // a tier the table does not have
    upgradeSongPoints3 = ClampBar(voice);
    if (ProdValue == 0) upgradeSongPoints4 = ClampBar(production);
    else if (ProdValue >= 1 && ProdValue < static_cast<int>(production::kProducer.size()))
        upgradeSongPoints4 = production::kProducer[static_cast<std::size_t>(ProdValue)].points;
    else upgradeSongPoints4 = 0;
    upgradeSongPoints5 = StudioBar(g, StudioValue, studioOVR);
    SongOVR = Quality(upgradeSongPoints, upgradeSongPoints2, upgradeSongPoints3, upgradeSongPoints4, upgradeSongPoints5);
}

int UpgradeSong::StudioBar(Game& game, int studioIndex, float studioOVR) {
    if (studioIndex >= 1 && studioIndex < static_cast<int>(production::kStudio.size()))
        return production::kStudio[static_cast<std::size_t>(studioIndex)].points;
    if (studioIndex == 10) {
        const auto labels = game.Get<LabelDatabase>().LoadLabels();
        const LabelData* signedLabel = LabelDatabase::FirstSigned(labels);
        return signedLabel ? ClampBar(signedLabel->Studio) : HomeStudioPoints(studioOVR);
    }
    if (studioIndex == 0) return HomeStudioPoints(studioOVR);
    return 0;
}

void UpgradeSong::LockButtons() {
    if (LyricsButton) LyricsButton->SetInteractable(barsKnown_ && LyricsValue == 0 && upgradeSongPoints < maxUpgradePoints);
    if (FlowButton) FlowButton->SetInteractable(barsKnown_ && upgradeSongPoints2 < maxUpgradePoints);
}

void UpgradeSong::ShowBar(int k) {
    const std::array<int, 5> bars{upgradeSongPoints, upgradeSongPoints2, upgradeSongPoints3, upgradeSongPoints4, upgradeSongPoints5};
    const auto i = static_cast<std::size_t>(k);
    const int p = bars[i];
    if (upgradeSliders[i]) upgradeSliders[i]->SetValueWithoutNotify(std::clamp(static_cast<float>(p) / 100.0f, 0.0f, 1.0f));
    if (ColorSliders[i]) ColorSliders[i]->SetColor(ColorsManager::ApplyColorUpg(p));
    if (upgradePointsTexts[i]) upgradePointsTexts[i]->SetText(BarText(LocalizeTexts[kBarCaption[i]], kBarSeparator[i], p));
}

void UpgradeSong::ShowQuality() {
    if (!SongTextOVR) return;
    SongTextOVR->SetText(NumberFormat::Format(SongOVR, "F1"));
    SongTextOVR->SetColor(ColorsManager::ApplyColorUpg(QualityBand(SongOVR)));
}

void UpgradeSong::ShowEnergyLabels() {
    // The label always reads what the next press costs.
    if (EnergyPointsText) EnergyPointsText->SetText(std::to_string(CalculateEnergyCost(upgradeSongPoints)));
    if (EnergyPointsText2) EnergyPointsText2->SetText(std::to_string(CalculateEnergyCost(upgradeSongPoints2)));
}

void UpgradeSong::WriteQuality() {
    if (!barsKnown_) return;
    if (SongData* d = Draft()) {
        d->SongOVR = SongOVR;
        St().LoadedSong = *d;
    }
}

void UpgradeSong::OnDisable() {
    ui().RemoveBackHandlers(this);
    if (HasDraft() && barsKnown_) {
        WriteQuality();
        game().Get<SongDataManager>().SaveSongsToFile();
    }
    if (TextDeleteButton) TextDeleteButton->SetText(LocalizeTexts[10]);
    SaverDel = 0;
}

void UpgradeSong::OnDestroy() {
    ui().RemoveBackHandlers(this);
    if (!HasDraft() || !barsKnown_) return;
    game().Logger().Info("SongOVR saved: " + NumberFormat::ToString(SongOVR));
    WriteQuality();
    game().Get<SongDataManager>().SaveSongsToFile();
}

bool UpgradeSong::Back() {
    if (ChangeTitleObj[0] && ChangeTitleObj[0]->ActiveSelf()) {
        ChangeTitleOff();
        return true;
    }
    NextSceneManager::NextSceneSt(game(), kPanel, kListPanel);
    return true;
}

void UpgradeSong::TextFeats(const std::string& feat, const std::string& feat2) {
    if (textFeats) textFeats->SetText(FeatsLine(feat, feat2));
}

// ---------------------------------------------------------------- purchases

void UpgradeSong::UpgradeButtonClick() { Purchase(true); }
void UpgradeSong::UpgradeButtonClick2() { Purchase(false); }

int UpgradeSong::UpgradeRandom() {
    const GainRange r = GainForSkill(lyricsSkill);
    return game().Random().Range(r.low, r.high + 1);
}

int UpgradeSong::UpgradeRandom2() {
    const GainRange r = GainForSkill(flowSkill);
    return game().Random().Range(r.low, r.high + 1);
}

void UpgradeSong::Purchase(bool lyrics) {
    SongData* draft = Draft();
    if (!draft || !barsKnown_) return;  // nothing on the bench to buy for, or its bars unknown
    if (lyrics && LyricsValue != 0) return;  // a ghostwriter's lyrics are not the artist's to raise
    int& p = lyrics ? upgradeSongPoints : upgradeSongPoints2;
    ui::Button* button = lyrics ? LyricsButton : FlowButton;
    ui::Text* label = lyrics ? EnergyPointsText : EnergyPointsText2;

    const int cost = CalculateEnergyCost(game(), p);
    EnergyManager* energy = Energy();
    if (energy && energy->energy() >= cost && p < maxUpgradePoints) {
        energy->SubtractEnergy(cost);
        p += lyrics ? UpgradeRandom() : UpgradeRandom2();
        if (p > maxUpgradePoints) p = maxUpgradePoints;
        const int next = CalculateEnergyCost(p);
        if (label) label->SetText(std::to_string(next));
        const char* tag = lyrics ? "" : "2";
        game().Logger().Info(std::string("points") + tag + ": " + std::to_string(p) + ", result" + tag + ": " +
                             NumberFormat::ToString(static_cast<double>(p) * 0.3) + ", rounded" + tag + ": " + std::to_string(next));
        if (OVRobj) StartSequence(Animations::ScaleAnimation(*OVRobj, {1, 1, 1}, StartPos, 1.3f, 0.08f));
    }
    if (p >= maxUpgradePoints && button) button->SetInteractable(false);
    ShowBar(lyrics ? 0 : 1);
    if (lyrics) ShowBar(1);
    SongOVR = Quality(upgradeSongPoints, upgradeSongPoints2, upgradeSongPoints3, upgradeSongPoints4, upgradeSongPoints5);
    ShowQuality();

    if (draft->PointsUpg.IsNull() || draft->PointsUpg.Length() < 2) {
        // A damaged draft without its two entries gets them back.
        draft->PointsUpg = Array<std::int32_t>{EntryOr0(draft->PointsUpg, 0), EntryOr0(draft->PointsUpg, 1)};
    }
    draft->PointsUpg[lyrics ? 0 : 1] = p;
    draft->SongOVR = SongOVR;
    St().LoadedSong = *draft;
    game().Get<SongDataManager>().SaveSongsToFile();
}

// ---------------------------------------------------------------- renaming

void UpgradeSong::ChangeTitleOn() {
    if (!HasDraft()) return;
    if (ChangeTitleObj[0]) ChangeTitleObj[0]->SetActive(true);
    if (ChangeTitleObj[1]) ChangeTitleObj[1]->SetActive(false);
    if (InputTitle) {
        InputTitle->SetTextWithoutNotify(currentSongName);
        InputTitle->Focus();
    }
}

void UpgradeSong::ChangeTitleOff() {
    if (ChangeTitleObj[0]) ChangeTitleObj[0]->SetActive(false);
    if (ChangeTitleObj[1]) ChangeTitleObj[1]->SetActive(true);
}

UpgradeSong::TitleCheck UpgradeSong::ApplyNewTitle() {
    Game& g = game();
    const std::string typed = InputTitle ? InputTitle->GetText() : std::string();
    const std::string title = CreatorManager::TrimTitle(typed);
    SongData* draft = Draft();
    TitleCheck check = draft ? CheckTitle(g, title) : TitleCheck::Empty;
    if (check == TitleCheck::Ok) {
        const std::string old = St().LoadedsongName;
        auto& log = g.Logger();

        // The album's track list first, then the draft, then the videos.
        bool albumDone = false;
        if (draft->albumStatus != kSingleStatus) {
            auto& albumsDb = g.Get<AlbumDataManager>();
            auto albums = albumsDb.Load();
            if (AlbumData* album = AlbumDataManager::Find(albums, draft->albumStatus)) {
                if (!album->songNames.IsNull())
                    for (std::size_t i = 0; i < static_cast<std::size_t>(album->songNames.Count()); ++i)
                        if (album->songNames[i] == old) {
                            album->songNames[i] = Text(title);
                            break;
                        }
                albumsDb.Save(albums);
                albumDone = true;
            }
        }
        if (!albumDone) log.Warning("Album is null");

        draft->songName = Text(title);
        St().LoadedsongName = title;
        St().LoadedSong = *draft;
        currentSongName = title;
        if (SongNameText) SongNameText->SetText(title);
        g.Prefs().SetString("SelectedSongName", title);
        g.Get<SongDataManager>().SaveSongsToFile();

        const auto videos = g.Get<VideosDatabase>().RenameSongVideos(Text(old), Text(title));
        if (videos.video) log.Info("SAVED NAME VIDEO");
        MoveSongPrefs(g, old, title);
    }
    ChangeTitleOff();
    return check;
}

// ---------------------------------------------------------------- deleting

void UpgradeSong::DeleteSong2() {
    if (!HasDraft()) return;
    ++SaverDel;
    if (TextDeleteButton) TextDeleteButton->SetText(Fmt("{0} ({1}/3)", LocalizeTexts[9], std::to_string(SaverDel)));
    const std::string name = currentSongName;
    if (SaverDel > 3) {
        RemoveSong(game(), name, 1);
        NextSceneManager::NextSceneSt(game(), kPanel, kListPanel);
    }
    game().Logger().Info("currentSongName = " + name);
}

void UpgradeSong::DeleteSong() {
    RemoveSong(game(), currentSongName, 0);
    game().Logger().Info("currentSongName = " + currentSongName);
}

bool UpgradeSong::RemoveSong(Game& game, const std::string& songName, int i) {
    auto& drafts = game.Get<SongDataManager>();
    auto& log = game.Logger();
    drafts.LoadSongsFromFile();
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
    if (i == 1) game.Get<VideosDatabase>().DeleteVideoByName(Text(songName));
    Preferences& prefs = game.Prefs();
    for (const char* key : {"SelectedSongName", "SelectedSongGenre", "SelectedSongTheme"}) prefs.DeleteKey(key);
    list.RemoveAt(at);
    drafts.SaveSongsToFile();
    for (const char* suffix : kSongPrefSuffixes) prefs.DeleteKey(songName + suffix);
    if (albumStatus != kSingleStatus) game.Get<AlbumDataManager>().RemoveSongFromAlbum(albumStatus, Text(songName));
    log.Info("Song '" + songName + "' removed successfully.");
    return true;
}

// ---------------------------------------------------------------- layout

namespace {

ui::Node& BarRow(ui::Node& parent, std::size_t k, float top, UpgradeSong& m, bool buyable) {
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
    if (!buyable) return row;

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
        m.LyricsButton = &button;
        m.EnergyPointsText = &cost;
        button.onClick.AddListener([&m] { m.UpgradeButtonClick(); });
    } else {
        m.FlowButton = &button;
        m.EnergyPointsText2 = &cost;
        button.onClick.AddListener([&m] { m.UpgradeButtonClick2(); });
    }
    return row;
}

}  // namespace

UpgradeSong& UpgradeSong::Build(ui::Node& panel) {
    ui::Node& root = kit::Fill(panel, "Workbench");
    // Links first, component last: it wakes once the screen is complete.
    auto scope = panel.ui().Building();
    auto& m = root.Add<UpgradeSong>();

    // Header: back, the title (or its editor).
    ui::Node& header = root.AddChild("Header");
    header.Place({0.5f, 1}, {0, 0}, {kWidth, kHeader}, {0.5f, 1});
    ui::Button& back = kit::IconButton(header, "Back", "fa:chevron-left", theme::kTouch);
    back.node().Place({0, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {0, 0.5f});
    back.onClick.AddListener([&m] { m.Back(); });
    const float titleLeft = theme::kTouch + theme::kSpace3;
    const float titleWidth = kWidth - titleLeft;

    ui::Node& display = header.AddChild("TitleDisplay");
    display.Place({0, 0.5f}, {titleLeft, 0}, {titleWidth, theme::kTouch}, {0, 0.5f});
    ui::Text& title = kit::Label(display, "Title", "", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.wrap = false;
    title.autoSize = true;
    title.minFontSize = theme::kBody;
    title.node().SetStretch(0, 0, theme::kTouch + theme::kSpace2, 0);
    ui::Button& rename = kit::IconButton(display, "Rename", "fa:pen", theme::kTouch);
    rename.node().Place({1, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {1, 0.5f});
    rename.onClick.AddListener([&m] { m.ChangeTitleOn(); });

    ui::Node& editor = header.AddChild("TitleEditor");
    editor.Place({0, 0.5f}, {titleLeft, 0}, {titleWidth, theme::kTouch}, {0, 0.5f});
    ui::Node& field = editor.AddChild("Input");
    field.SetStretch(0, 0, 2 * (theme::kTouch + theme::kSpace2), 0);
    auto& fieldCard = kit::Card(field, theme::kSurface, theme::kChipRadius);
    fieldCard.outline = theme::kOutline;
    fieldCard.outlineColor = theme::kAccent;
    ui::Text& typed = kit::Label(field, "Text", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
    typed.wrap = false;
    typed.node().SetStretch(theme::kSpace3, 0, theme::kSpace3, 0);
    ui::Text& hint = kit::LocalLabel(field, "Placeholder", "NewTitle", "New title", theme::kBody, theme::kTextDisabled,
                                     ui::TextAnchor::MiddleLeft);
    hint.node().SetStretch(theme::kSpace3, 0, theme::kSpace3, 0);
    auto& input = field.Add<ui::InputField>();
    input.textComponent = &typed;
    input.placeholder = &hint;
    input.characterLimit = static_cast<int>(kTitleLimit);
    ui::Button& apply = kit::IconButton(editor, "Apply", "fa:check", theme::kTouch);
    apply.node().Place({1, 0.5f}, {-(theme::kTouch + theme::kSpace2), 0}, {theme::kTouch, theme::kTouch}, {1, 0.5f});
    apply.onClick.AddListener([&m] { m.ApplyNewTitle(); });
    ui::Button& cancel = kit::IconButton(editor, "Cancel", "fa:xmark", theme::kTouch);
    cancel.node().Place({1, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {1, 0.5f});
    cancel.onClick.AddListener([&m] { m.ChangeTitleOff(); });
    editor.SetActive(false);

    // Genre and theme, feats.
    ui::Node& info = root.AddChild("Info");
    info.Place({0.5f, 1}, {0, -kHeader}, {kWidth, 120}, {0.5f, 1});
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
    quality.Place({0.5f, 1}, {0, -(kHeader + 120 + theme::kSpace4 + kQuality / 2)}, {kQuality, kQuality});
    kit::Card(quality, theme::kSurface, kQuality / 2).raycastTarget = false;
    ui::Text& figure = kit::Label(quality, "Value", "0.0", theme::kDisplay, ColorsManager::Color12);
    figure.bold = true;
    figure.tabularFigures = true;
    figure.node().SetStretch();

    // The five bars.
    ui::Node& bars = root.AddChild("Bars");
    const float barsTop = kHeader + 120 + 2 * theme::kSpace4 + kQuality;
    bars.SetStretch(0, 0, 0, barsTop);
    for (std::size_t k = 0; k < 5; ++k) BarRow(bars, k, static_cast<float>(k) * (kBarRow + theme::kSpace2), m, k < 2);

    // Delete, counted to the fourth press.
    ui::Button* delButton = nullptr;
    ui::Text& delText = creator_layout::DeleteControl(root, delButton);
    delButton->onClick.AddListener([&m] { m.DeleteSong2(); });

    m.SongNameText = &title;
    m.SongGenreTheme = &genre;
    m.SongTextOVR = &figure;
    m.OVRobj = &quality;
    m.textFeats = &featsLine;
    m.ChangeTitleObj = {&editor, &display};
    m.InputTitle = &input;
    m.RenameButton = &rename;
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
