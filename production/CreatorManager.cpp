// CreatorManager: the song creator.
//
// Sections: rules - showing and hiding - carousels - pages and the title - costs and
// creation - flashes and pops - layout.
#include "production/CreatorManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/FeatRequestDatabase.h"
#include "core/ArtistsDatabase.h"
#include "core/DailyStatDB.h"
#include "core/FeatHandOver.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/MoneyText.h"
#include "core/Panels.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/SaveUpgradeData.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "core/TitleRule.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "industry/LabelManager.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"
#include "production/CostRules.h"
#include "production/ProductionRules.h"
#include "production/ProductionTables.h"
#include "core/StudioDatabase.h"
#include "production/UpgradeSong.h"

// ---------------------------------------------------------------- showing and hiding

namespace {

// Time the empty title's placeholder takes to fade from the flash colour back to its resting one.
constexpr float kFlashSeconds = 0.5f;
constexpr float kNoticeSeconds = 3.0f;

}  // namespace

// Copies the tables into the screen's own text lists. The studio names and prices are working
// copies, because CheckLabel refits them on each visit. The lists are filled before the base class
// wakes, so whatever it starts finds them ready.
void CreatorManager::Awake() {
    amountsGenres = production::Names(production::kGenres);
    amountsThemes = production::Names(production::kThemes);
    amounts1 = production::Labels(production::kLyrics);
    amounts2 = production::Labels(production::kProducer);
    amounts3 = production::Labels(production::kStudio);
    amountsMoneyLyrics = production::Prices(production::kLyrics);
    amountsMoneyProducer = production::Prices(production::kProducer);
    amountsMoneyStudio = production::Prices(production::kStudio);
    OneScreenCreator::Awake();
}

// Rebuilds the visit's state from the saved data. The order matters at the end: the points and the
// label must be in place before ShowAllLabels writes them on the carousels.
void CreatorManager::OnEnable() {
    // 1. A fresh title; every visit starts on the first page with the feats panel closed.
    OneScreenCreator::OnEnable();
    if (SongTitleExists) SongTitleExists->SetActive(false);
    if (SongTitleInvalid) SongTitleInvalid->SetActive(false);
    // Set without notifying, so clearing the field does not count as the player typing.
    if (songNameInput) songNameInput->SetTextWithoutNotify("");
    ShowPage(1);
    // 2. The production carousels start at the own options; genre and theme stay.
    currentIndex[kLyrics] = currentIndex[kProducer] = currentIndex[kStudio] = 0;
    // Reset together with the carousel indexes. Price slot k belongs to carousel k + 2, and a
    // price matches its label only while both indexes start and step together.
    moneyIndex = {0, 0, 0};
    // 3. What the screen reads.
    NameArtist = game().Get<PlayerProfileDB>().NameArtist();
    // The released songs, with the drafts loaded next, are what a new title is compared against.
    // This copy serves both NextScene2 and CreateSong for the whole visit.
    SavedSongs = game().Get<ReleasesDatabase>().LoadSongs();
    game().Get<SongDataManager>().LoadSongsFromFile();
    auto& studio = game().Get<StudioDatabase>();
    studio.LoadData();
    auto& skills = game().Get<SaveUpgradeData>();
    skills.Load();
    // 4. The points the own options show.
    studioPoints = production::HomeStudioShownPoints(studio.StudioOVR);
    // Both the label of the own producer option and the quality preview use this number, so the
    // two agree during a visit.
    prodPoints = skills.UpgradePoints4;
    lyricsPoints = skills.UpgradePoints;
    voicePoints = skills.UpgradePoints3;
    // 5, 6.
    CheckLabel();
    ShowAllLabels();
}

// Brings flashes and notices to rest by hand, since the coroutines that would have done it no
// longer run.
void CreatorManager::OnDisable() {
    OneScreenCreator::OnDisable();
    // The sequences stop with the screen: leave what they drive at its end state.
    FinishFlashes();
    // The stored handle belongs to a sequence that ended with the screen; clearing it keeps the
    // next ShowNotice from trying to stop it.
    noticeSequence_ = 0;
    if (SongTitleExists) SongTitleExists->SetActive(false);
    if (SongTitleInvalid) SongTitleInvalid->SetActive(false);
}


// Build puts this component on a node inside the panel, so the panel itself is what gets hidden.
// The component's own node is switched off only when it has no parent.
void CreatorManager::Close() {
    if (ui::Node* panel = node().Parent()) panel->SetActive(false);
    else node().SetActive(false);
}

// ---------------------------------------------------------------- carousels

const std::vector<std::string>& CreatorManager::Labels(int carousel) const {
    // The default branch serves the studio, and would serve any other number too, so callers check
    // the range first, as Turn does.
    switch (carousel) {
        case kGenre: return amountsGenres;
        case kTheme: return amountsThemes;
        case kLyrics: return amounts1;
        case kProducer: return amounts2;
        default: return amounts3;
    }
}

// Reads the signed label and refits the studio lists to it. It must run before the labels are
// drawn, because both lists can differ from those of the last visit.
void CreatorManager::CheckLabel() {
    Label = production::SignedLabel(game());
    // The label's studio is passed when there is a contract and nullopt when there is none, so the
    // names and the prices are fitted to the same state.
    production::FitStudioNames(amounts3, Label ? std::optional<std::int32_t>(Label->Studio) : std::nullopt);
    production::FitStudioPrices(amountsMoneyStudio, Label.has_value());
    const int n = static_cast<int>(amounts3.size());
    // If the chosen studio is no longer in the list, the choice falls back to the own studio. Name
    // and price are reset in one go so that they stay paired.
    if (currentIndex[kStudio] >= n) currentIndex[kStudio] = moneyIndex[2] = 0;
}

// Writes the label of an own option, which shows the player's points beside the name. Genre and
// theme have no such option and fall through to the default, which leaves their text alone.
void CreatorManager::ApplyMyUpg(int carousel) {
    ui::Text* t = carousel >= 0 && carousel < 5 ? displayText[static_cast<std::size_t>(carousel)] : nullptr;
    if (!t) return;
    switch (carousel) {
        case kLyrics: t->SetText(production::OwnPointsLabel(NameArtist.View(), lyricsPoints)); break;
        case kProducer: t->SetText(production::OwnPointsLabel(NameArtist.View(), prodPoints)); break;
        case kStudio:
            // UpdateDisplayMoney calls this only at index 0, so the name taken here is the first
            // in the list. at() throws if the list is empty.
            t->SetText(production::OwnPointsLabel(amounts3.at(static_cast<std::size_t>(currentIndex[kStudio])), studioPoints));
            break;
        default: break;
    }
}

void CreatorManager::UpdateDisplay(int carousel, const std::vector<std::string>& labels) {
    ui::Text* t = displayText[static_cast<std::size_t>(carousel)];
    const auto i = static_cast<std::size_t>(currentIndex[static_cast<std::size_t>(carousel)]);
    // An index past the end leaves the former text standing instead of reading outside the list.
    if (t && i < labels.size()) t->SetText(labels[i]);
}

void CreatorManager::UpdateDisplayMoney(int carousel, int priceSlot, const std::vector<std::string>& labels,
                                        const std::vector<std::string>& prices) {
    // Index 0 is the own option, whose label is put together from the current points; the other
    // indexes show the list's text unchanged.
    if (currentIndex[static_cast<std::size_t>(carousel)] != 0) UpdateDisplay(carousel, labels);
    else ApplyMyUpg(carousel);
    ui::Text* t = displayTextMoney[static_cast<std::size_t>(priceSlot)];
    const auto i = static_cast<std::size_t>(moneyIndex[static_cast<std::size_t>(priceSlot)]);
    if (t && i < prices.size()) t->SetText(prices[i]);
}

// Redraws all five carousels. The second argument is the price slot, which is the carousel's
// number less 2: lyrics 2 to 0, producer 3 to 1, studio 4 to 2.
void CreatorManager::ShowAllLabels() {
    UpdateDisplay(kGenre, amountsGenres);
    UpdateDisplay(kTheme, amountsThemes);
    UpdateDisplayMoney(kLyrics, 0, amounts1, amountsMoneyLyrics);
    UpdateDisplayMoney(kProducer, 1, amounts2, amountsMoneyProducer);
    UpdateDisplayMoney(kStudio, 2, amounts3, amountsMoneyStudio);
}

void CreatorManager::Next(int i) { Turn(i, +1); }
void CreatorManager::Previous(int i) { Turn(i, -1); }

// A production carousel's price steps with it, and the costs follow at once.
void CreatorManager::Turn(int i, int delta) {
    // Guards the array accesses below. It also covers Labels, which would answer an unknown number
    // with the studio list.
    if (i < 0 || i > 4) return;
    const auto c = static_cast<std::size_t>(i);
    currentIndex[c] = production::Step(currentIndex[c], delta, static_cast<int>(Labels(i).size()));
    // Genre and theme cost nothing and have no price slot; for them c - 2 would wrap round to a
    // huge unsigned number.
    if (i >= kLyrics) {
        const auto slot = c - 2;
        const auto& prices = i == kLyrics ? amountsMoneyLyrics : i == kProducer ? amountsMoneyProducer : amountsMoneyStudio;
        // Stepped by the same delta as the label, so the price follows it as long as both lists
        // have the same length.
        moneyIndex[slot] = production::Step(moneyIndex[slot], delta, static_cast<int>(prices.size()));
    }
    ShowAllLabels();
    // Only the three production carousels change the costs and the quality, so turning genre or
    // theme skips the sum.
    if (i >= kLyrics) TotalCosts();
    // The animation number follows the order of the arrows in Buttons. Turning the producer (3)
    // forward gives 6, turning it back gives 7.
    StartAnimation(delta > 0 ? 2 * i : 2 * i + 1);
}

// ---------------------------------------------------------------- pages and the title

void CreatorManager::ShowPage(int page) {
    // Pages count from 1 here, and the step header is moved along with the visible page so that
    // the two agree.
    creator_layout::ShowOnly(scenes, page);
    creator_layout::ShowStep(game(), stepHeader, page);
}


// Leaves page 1 only with a usable title. Each refusal shows its own sign and returns before
// anything moves on. CreateSong calls this as well, to repeat the sign for an empty title.
void CreatorManager::NextScene2() {
    if (!songNameInput) return;
    using production::TitleCheck;
    // Trimmed before the check, so blanks at either end cannot make a taken title look new.
    const std::string title = titles::Trim(songNameInput->GetText());
    // A title counts as taken through the released songs, the drafts or the accepted feat
    // requests, which is why all three are handed over.
    switch (production::CheckTitle(title, SavedSongs, game().Get<SongDataManager>().songsList, game().Get<FeatRequestDatabase>().AcceptedTitles())) {
        case TitleCheck::Empty:
            // Blanks only: clear them so the placeholder shows, then flash it.
            songNameInput->SetTextWithoutNotify("");
            if (songNameInput->placeholder) ColorFlash(*songNameInput->placeholder, creator_layout::kFlashRed, creator_layout::kMoneyRest, kFlashSeconds);
            return;
        case TitleCheck::Invalid: ShowNotice(SongTitleInvalid); return;
        case TitleCheck::Taken: ShowNotice(SongTitleExists); return;
        case TitleCheck::Ok: break;
    }
    songNameInput->SetTextWithoutNotify(title);  // what is shown is what the song will be called
    if (SongTitleExists) SongTitleExists->SetActive(false);
    // A notice from an earlier try may still be within its 3 seconds; without this it would still
    // be up when the player comes back to page 1.
    if (SongTitleInvalid) SongTitleInvalid->SetActive(false);
    // Page 1's Next passes 12; on page 2, Back passes 21 and Next passes 23.
    OnOffScene(12);
}

namespace {
// Holds a NodeRef and not a pointer, because the notice may be gone by the time the wait is over.
// Get() then gives null and nothing is touched.
ui::Sequence HideAfter(ui::NodeRef notice, float seconds) {
    co_await ui::Seconds(seconds);
    if (ui::Node* n = notice.Get()) n->SetActive(false);
}
}  // namespace

// Shows one notice and restarts its time. Were the earlier timer left running, a notice shown at 0
// s and again at 2 s would vanish at 3 s; stopping it lets the notice stay until 5 s.
void CreatorManager::ShowNotice(ui::Node* notice) {
    if (noticeSequence_) ui().Sequences().Stop(noticeSequence_);
    // At most one of the two is visible after this. A null notice hides both and starts no timer.
    for (ui::Node* n : {SongTitleExists, SongTitleInvalid})
        if (n) n->SetActive(n == notice);
    if (notice) noticeSequence_ = StartSequence(HideAfter(notice->Ref(), kNoticeSeconds));
}

// ---------------------------------------------------------------- costs and creation

std::int64_t CreatorManager::PriceOf(int slot) const {
    const std::vector<std::string>& prices = slot == 0 ? amountsMoneyLyrics : slot == 1 ? amountsMoneyProducer : amountsMoneyStudio;
    const auto i = static_cast<std::size_t>(moneyIndex[static_cast<std::size_t>(slot)]);
    // The amount is read back from the price text on the screen, so what is charged comes from the
    // same string the player sees. An index outside the list counts as free.
    return i < prices.size() ? production::PriceAmount(prices[i]) : 0;
}

// Works out everything the summary shows from the current indexes and the feats kept in the
// preferences. It runs after a production carousel turns, when the feats panel reports back and at
// the start of CreateSong.
void CreatorManager::TotalCosts() {
    using namespace production;
    const auto& prefs = game().Prefs();
    const std::int64_t a = PriceOf(0), b = PriceOf(1), c = PriceOf(2);
    const std::int64_t d = FeatHandOver::Price(prefs, 1), e = FeatHandOver::Price(prefs, 2);
    // The discount goes into the total alone; the separate rows below keep their full prices.
    AllCosts = TotalCost(a, b, c, d, e, LabelManager::CalculateDiscounts(game()));
    // In the order of costsText: lyrics, producer, studio, both feats as one sum, and the total.
    // The discount tag is added only under a label contract.
    const std::array<std::string, 5> texts{CostText(a), CostText(b), CostText(c), money_text::OneScreenSummaryCost(d + e),
                                           money_text::OneScreenSummaryCost(AllCosts) + (Label ? DiscountTag(Label->Discount) : "")};
    for (std::size_t k = 0; k < 5; ++k)
        if (costsText[k]) costsText[k]->SetText(texts[k]);
    // CreateSong reads these indexes back for the draft, so they must be stored before it builds
    // one.
    game().Get<Statics>().indexsUpg = moneyIndex;
    creator_layout::ShowStartingQuality(qualityText, PreviewQuality());
}

// Works out the quality of the current choices in local variables. The point fields CreateSong
// uses are left to CheckIndexs, so a preview changes nothing. A choice without points counts as 0
// here.
float CreatorManager::PreviewQuality() const {
    using namespace production;
    const std::int32_t p = ProducerChoicePoints(currentIndex[kProducer], prodPoints).value_or(0);
    const std::int32_t l = LyricsChoicePoints(currentIndex[kLyrics]).value_or(0);
    // Null when no label is signed; otherwise it points into the member, which stays put for the
    // call below.
    const LabelData* label = Label ? &*Label : nullptr;
    const std::int32_t s = StudioChoicePoints(currentIndex[kStudio], game().Get<StudioDatabase>().StudioOVR, label).value_or(0);
    return SongQuality(p, l, s, voicePoints);
}

// Turns the three choices into the points the new song is made of. Unlike the preview, a choice
// that yields no points keeps the field's former value.
void CreatorManager::CheckIndexs(int ProdValue, int LyricsValue, int StudioValue) {
    using namespace production;
    if (ProdValue == 0) game().Get<SaveUpgradeData>().Load();  // own production counts the skill as it is now
    producerPoints = ProducerChoicePoints(ProdValue, game().Get<SaveUpgradeData>().UpgradePoints4).value_or(producerPoints);
    ghostwriterPoints = LyricsChoicePoints(LyricsValue).value_or(ghostwriterPoints);
    // The table's studios have indexes from 0 to size - 1, so an index equal to the size means the
    // label's studio. Only then is the contract looked up, and afresh.
    const std::optional<LabelData> label = StudioValue == static_cast<int>(production::kStudio.size()) ? SignedLabel(game()) : std::nullopt;
    studioPoints = StudioChoicePoints(StudioValue, game().Get<StudioDatabase>().StudioOVR, label ? &*label : nullptr).value_or(studioPoints);
}

// Makes the draft first and takes payment last. Title, money and energy are checked before any fee
// is drawn, and every early return leaves the wallet unspent.
void CreatorManager::CreateSong() {
    using namespace production;
    Game& g = game();
    auto& log = g.Logger();
    auto& drafts = g.Get<SongDataManager>();
    auto& wallet = g.Get<Wallet>();
    TotalCosts();  // the costs and indexes of what is on screen now

    // The title was checked on the first page; check it again in case anything changed since.
    const std::string title = titles::Trim(songNameInput ? songNameInput->GetText() : std::string());
    const TitleCheck check = CheckTitle(title, SavedSongs, drafts.songsList, game().Get<FeatRequestDatabase>().AcceptedTitles());
    if (check != TitleCheck::Ok) {
        ShowPage(1);
        // NextScene2 meets the same empty title and flashes the placeholder. Page 1 is shown
        // beforehand so that the player can see it.
        if (check == TitleCheck::Empty) NextScene2();
        else ShowNotice(check == TitleCheck::Taken ? SongTitleExists : SongTitleInvalid);
        return;
    }

    // Money only when the song costs something, then energy; the status bar flashes what is short.
    if (creator_layout::RefuseShort(wallet, AllCosts != 0 && wallet.money() < AllCosts, wallet.energy() < kEnergyCost)) return;

    const FeatHandOver handOver = FeatHandOver::Read(g.Prefs(), log);
    log.Info("YourShare = " + std::to_string(handOver.share));
    const Array<ArtistData> roster = g.Get<ArtistsDatabase>().LoadArtists();
    // The fees are drawn from the game's random source and stored in the draft. The feats' share
    // of AllCosts comes from the preferences instead, so these draws do not change what is paid
    // now.
    const std::int64_t fee1 = DrawFee(g.Random(), roster, handOver.feat1, hand_over::kFeat1.name, log);
    const std::int64_t fee2 = DrawFee(g.Random(), roster, handOver.feat2, hand_over::kFeat2.name, log);
    log.Info(Fmt("FeatPrice1 = {0} / FeatPrice2 = {1}", std::to_string(fee1), std::to_string(fee2)));

    const auto& idx = g.Get<Statics>().indexsUpg;
    log.Info(Fmt("indexsUpg = {0}, {1}, {2}", std::to_string(idx[0]), std::to_string(idx[1]), std::to_string(idx[2])));
    // The arguments go producer, lyrics, studio, which is not the carousels' order. The call must
    // come before SongQuality, which reads the fields it sets.
    CheckIndexs(currentIndex[kProducer], currentIndex[kLyrics], currentIndex[kStudio]);
    const float quality = SongQuality(producerPoints, ghostwriterPoints, studioPoints, voicePoints);
    log.Info(Fmt("producerPoints = {0} / ghostwriterPoints = {1} / studioPoints = {2} / voicePoints = {3}",
                 std::to_string(producerPoints), std::to_string(ghostwriterPoints), std::to_string(studioPoints),
                 std::to_string(voicePoints)));
    log.Info("SongOVR = " + NumberFormat::ToString(quality));

    // The remainder keeps the index inside the list. The list must not be empty, as that would
    // divide by zero.
    const std::size_t genre = static_cast<std::size_t>(currentIndex[kGenre]) % amountsGenres.size();
    const std::size_t theme = static_cast<std::size_t>(currentIndex[kTheme]) % amountsThemes.size();
    const SongData draft = MakeDraft(NewDraft{.title = Text(title),
                                              .genre = Text(amountsGenres[genre]),
                                              .theme = Text(amountsThemes[theme]),
                                              .quality = quality,
                                              .points = {0, 0},
                                              .indexes = {idx[0], idx[1], idx[2]},
                                              .created = Today(g)}
                                         .WithFeats(handOver, fee1, fee2));
    if (!KeepDraft(drafts, draft)) {
        // Nothing is paid for a song that could not be kept.
        log.Error("The new song could not be saved; nothing was spent");
        return;
    }
    // If the upgrade screen is open, it is pointed at the new song. This waits until the draft is
    // kept, so it cannot name a song that does not exist.
    if (UpgradeSong* bench = UpgradeSong::Current(g); bench && bench->IsEnabled()) bench->SetCurrentSongName(title);
    drafts.SaveSongsToFile();

    // A free song takes no money and adds nothing to the day's production spending; the energy
    // below is taken either way.
    if (AllCosts > 0) {
        wallet.SpendMoney(AllCosts);
        g.Get<DailyStatDB>().Book(&DailyStat::Production, AllCosts);
    }
    wallet.SubtractEnergy(kEnergyCost);

    // Page 1 is put back and the feats panel closed before the switch to the song list, so neither
    // is left open behind it.
    ShowPage(1);
    if (SceneList) SceneList->SetActive(false);
    NextSceneManager::NextSceneSt(g, panels::kSongCreator, panels::kSongList);
}

// ---------------------------------------------------------------- flashes and pops


void CreatorManager::ColorFlash(ui::Graphic& target, ui::Color from, ui::Color to, float duration) {
    // Drops the older record of this graphic and those whose node is gone, so each graphic has one
    // end colour on file and the list does not grow with every flash.
    std::erase_if(flashes_, [&](const Flash& f) { return f.graphic == &target || !f.node; });
    flashes_.push_back({target.node().Ref(), &target, to});
    StartSequence(creator_layout::ColorFade(target.node().Ref(), target, from, to, duration));
}

void CreatorManager::FinishFlashes() {
    // The node reference is tested first because the graphic is a plain pointer, which must not be
    // used once its node is gone.
    for (const auto& f : flashes_)
        if (f.node) f.graphic->SetColor(f.target);
    flashes_.clear();
}



// ---------------------------------------------------------------- layout

using namespace creator_layout;

// Creates the nodes, stores the links the other methods use and connects the buttons. The
// component is added early so that the listeners can capture it.
CreatorManager& CreatorManager::Build(ui::Node& panel) {
    auto scope = panel.ui().Building();  // the screen wakes with its links in place
    ui::Node& root = kit::Fill(panel, "SongCreator");
    root.Add<ui::Image>().SetColor(theme::kBackground);
    auto& m = root.Add<CreatorManager>();

    // The header: close, title, and the three steps.
    ui::Button& close = kit::IconButton(root, "Close", "fa:xmark", 96);
    close.node().Place({0, 1}, {theme::kMargin + 48, -theme::kSpace5 - 48}, {96, 96});
    close.onClick.AddListener([&m] { m.Close(); });
    m.stepHeader = BuildStepHeader(root, "NewSong", "New song");

    // Pages 1, 2 and 3 of ShowPage are entries 0, 1 and 2 here.
    const std::array<ui::Node*, 3> pages = m.BuildPages(root, kHeader);

    // Page 1: the title, the genre and the theme.
    {
        ui::Node& page = *pages[0];
        const TitleCard titleCard = BuildTitleCard(page);
        m.songNameInput = titleCard.input;
        m.SongTitleExists = titleCard.exists;
        m.SongTitleInvalid = titleCard.invalid;
        const float top = kBelowTitle;
        // The last argument says whether the card has a price line; genre and theme have none, so
        // only label and arrows are taken from it.
        const CarouselParts genre = CarouselCard(page, "Genre", top, "Genre", "Genre", false);
        const CarouselParts themeParts = CarouselCard(page, "Theme", top + kCarousel + theme::kCardGap, "Theme", "Theme", false);
        m.displayText[kGenre] = genre.label;
        m.displayText[kTheme] = themeParts.label;
        m.Buttons[0] = genre.next;
        m.Buttons[1] = genre.prev;
        m.Buttons[2] = themeParts.next;
        m.Buttons[3] = themeParts.prev;
        FootButton(page, "Continue", "Next", "Next", true, 0).onClick.AddListener([&m] { m.NextScene2(); });
    }

    // Page 2: who writes, produces and records it.
    {
        ui::Node& page = *pages[1];
        const CarouselParts lyrics = CarouselCard(page, "Lyrics", 0, "ProdLyrics", "Lyrics", true);
        const CarouselParts producer = CarouselCard(page, "Producer", kProductionCarousel + theme::kCardGap, "Producer", "Producer", true);
        const CarouselParts studio = CarouselCard(page, "Studio", 2 * (kProductionCarousel + theme::kCardGap), "ProdStudio", "Studio", true);
        const std::array<const CarouselParts*, 3> parts{&lyrics, &producer, &studio};
        // k counts price slots, so labels and arrows are shifted by two carousels. For the
        // producer, k = 1 fills displayText[3], displayTextMoney[1] and Buttons[6] and [7].
        for (std::size_t k = 0; k < 3; ++k) {
            m.displayText[k + 2] = parts[k]->label;
            m.displayTextMoney[k] = parts[k]->price;
            m.Buttons[2 * (k + 2)] = parts[k]->next;
            m.Buttons[2 * (k + 2) + 1] = parts[k]->prev;
        }
        FootButton(page, "Back", "Back", "Back", false, -1).onClick.AddListener([&m] { m.OnOffScene(21); });
        FootButton(page, "Continue", "Next", "Next", true, 1).onClick.AddListener([&m] { m.OnOffScene(23); });
    }
    // Runs after pages 1 and 2 are built, because all ten arrows are used here without a null
    // test. i is captured by value, so each listener keeps its own carousel.
    for (int i = 0; i < 5; ++i) {
        m.Buttons[static_cast<std::size_t>(2 * i)]->onClick.AddListener([&m, i] { m.Next(i); });
        m.Buttons[static_cast<std::size_t>(2 * i + 1)]->onClick.AddListener([&m, i] { m.Previous(i); });
    }

    // Page 3: what it costs, with the feats.
    {
        ui::Node& page = *pages[2];
        const SummaryPage summary = BuildSummaryPage(
            page, {{"LyricsCost", "ProdLyrics", "Lyrics"}, {"ProducerCost", "Producer", "Producer"}, {"StudioCost", "ProdStudio", "Studio"}},
            kEnergyCost, "CreateSong", "Create song", nullptr, [&m] {
                // The costs follow the feats the panel left.
                if (m.IsEnabled() && m.node().ActiveInHierarchy()) m.TotalCosts();
            });
        // Three production rows, the feats and the total fill the five places of costsText in the
        // order TotalCosts writes them.
        std::copy(summary.costs.begin(), summary.costs.end(), m.costsText.begin());
        m.qualityText = summary.quality;
        summary.create->onClick.AddListener([&m] { m.CreateSong(); });
        m.TakeSummary(summary);
        m.SceneList = summary.featsPanel;
    }
    return m;
}
