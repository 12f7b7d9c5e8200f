// StepPart: the shared part of the step-by-step creators.
#include "production/StepPart.h"

#include <algorithm>

#include "core/ArtistsDatabase.h"
#include "core/DailyStatDB.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/MoneyText.h"
#include "core/SaveUpgradeData.h"
#include "core/SongDataManager.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "industry/FeatsPanel.h"
#include "industry/LabelManager.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"
#include "production/CostRules.h"
#include "production/CreatorSteps.h"
#include "production/ProductionRules.h"
#include "production/ProductionTables.h"
#include "core/StudioDatabase.h"

// ---------------------------------------------------------------- handlers

std::string StepPart::GetCurrentValue() const {
    // The sign is tested before the cast to an unsigned size. An index outside the list, and so
    // any index on an empty list, gives an empty string instead of a read past the end.
    if (currentIndex < 0 || static_cast<std::size_t>(currentIndex) >= amounts.size()) return {};
    return amounts[static_cast<std::size_t>(currentIndex)];
}

// With no names the text keeps what it shows, since GetCurrentValue would blank it.
void StepPart::UpdateDisplay() {
    if (displayText && !amounts.empty()) displayText->SetText(GetCurrentValue());
}

// The plain name is written first and NextUpdate may then replace it with the own option's label.
// In the other order the plain name would cover that label.
void StepPart::Next() {
    currentIndex = production::Step(currentIndex, +1, static_cast<int>(amounts.size()));
    UpdateDisplay();
    if (upgradeManager) NextUpdate();
}

void StepPart::Previous() {
    currentIndex = production::Step(currentIndex, -1, static_cast<int>(amounts.size()));
    UpdateDisplay();
    if (upgradeManager) NextUpdate();
}

// Both skills are reloaded and kept in the part's fields even when no label is written, because
// the early return comes after them. The carousel has no kind of its own: it is recognised by
// finding the second entry of the producer, lyrics or studio table among its names.
void StepPart::NextUpdate() {
    Game& g = game();
    auto& skills = g.Get<SaveUpgradeData>();
    skills.Load();
    prodPoints = skills.UpgradePoints4;
    lyricsPoints = skills.UpgradePoints;
    const float studioAvg = g.Get<StudioDatabase>().StudioOVR;
    const auto has = [this](const char* entry) { return std::find(amounts.begin(), amounts.end(), entry) != amounts.end(); };
    // Position 0 is the own option. On any other position the name UpdateDisplay has just written
    // stays.
    if (!displayText || currentIndex != 0) return;
    if (has(production::kProducer[1].label)) {
        ProducerSkillRead(prodPoints);
        // Skill points count tenths, so 62 points are passed on as 6.2. The studio's rating below
        // goes in undivided.
        displayText->SetText(production::OwnLabel(NameArtist.View(), static_cast<float>(prodPoints) / 10.0f));
    }
    if (has(production::kLyrics[1].label))
        displayText->SetText(production::OwnLabel(NameArtist.View(), static_cast<float>(lyricsPoints) / 10.0f));
    if (has(production::kStudio[1].label) && !amounts.empty()) {
        // The studio's label is built on the carousel's own first name, where the producer and
        // lyrics labels use NameArtist.
        displayText->SetText(production::OwnLabel(amounts[0], studioAvg));
        g.Logger().Info("StudioAVG: " + NumberFormat::ToString(studioAvg));
    }
}

// The label's studio is on offer while a contract is signed; a part recognises the studio
// lists it holds by their first rented studio.
void StepPart::CheckLabel() {
    const std::optional<LabelData> label = production::SignedLabel(game());
    // The size is tested first, so a list of one name or none is simply not a studio list and
    // list[1] is not read.
    const auto isStudio = [](const std::vector<std::string>& list, const char* first) { return list.size() > 1 && list[1] == first; };
    if (isStudio(amounts, production::kStudio[1].label)) {
        // The names are fitted in place and the list can change length, so the position is checked
        // afterwards. Position 4 of a list that now holds 4 names goes back to 0.
        production::FitStudioNames(amounts, label ? std::optional<std::int32_t>(label->Studio) : std::nullopt);
        if (static_cast<std::size_t>(currentIndex) >= amounts.size()) currentIndex = 0;
    }
    // Names and prices are recognised separately, each with its own position, so a part that holds
    // just one of the two lists is handled as well.
    if (isStudio(amountsMoneyStudio, production::kStudio[1].price)) {
        production::FitStudioPrices(amountsMoneyStudio, label.has_value());
        if (static_cast<std::size_t>(currentIndexMoney3) >= amountsMoneyStudio.size()) currentIndexMoney3 = 0;
    }
}

// The record is replaced whole, so no field of an earlier title stays behind. CarriedDraft builds
// the draft from this record.
void StepPart::SetTempSongData(std::string_view title, std::string_view genre, std::string_view theme) {
    tempSongData = TempSongData{Text(title), Text(genre), Text(theme)};
}

// The discount is asked for once and used for both the amount and its text, so the two agree. Pay
// charges totalAmountInt as it stands, so a changed sum_ has to pass through here before the
// payment.
void StepPart::UpdateTotalAmountText() {
    const float m = LabelManager::CalculateDiscounts(game());
    totalAmountInt = production::TotalAmount(sum_, m);
    game().Logger().Info("TotalText: " + std::to_string(totalAmountInt));
    if (totalAmountText) totalAmountText->SetText(production::TotalText(sum_, m));
}

// ---------------------------------------------------------------- what the kinds share

void StepPart::OnDisable() {
    // A fade cut short by the hiding ends on its resting colour.
    if (textMoneyColor) textMoneyColor->SetColor(originalColor);
    // The energy text and its icon share one resting colour. Each pointer is tested because a part
    // without the summary rows leaves them null.
    if (textEnergyColor) textEnergyColor->SetColor(originalColor2);
    if (imageComponent) imageComponent->SetColor(originalColor2);
}

// The carried feats live in the preferences and would outlast this part. They are cleared when it
// is destroyed, while hiding it leaves them in place.
void StepPart::OnDestroy() { FeatHandOver::Clear(game().Prefs()); }

// Both records are made new before the load, so nothing from an earlier visit remains. The title
// record is then filled; the money record stays at its defaults here.
void StepPart::CarryIn() {
    tempSongData = TempSongData{};
    tempMoneyData = TempMoneyData{};
    tempSongData->DeserializeAndLoad(game());
}

void StepPart::ShowFeatsCost() {
    const auto& prefs = game().Prefs();
    // The first feat decides: with none set, a second one adds nothing to the cost. With fees of
    // 300 and 200 featsCost becomes 500.
    if (!hand_over::kFeat1.Read(prefs).empty()) {
        featsCost = FeatHandOver::Price(prefs, 1) + FeatHandOver::Price(prefs, 2);
        if (featsText) featsText->SetText(production::FeatsCostText(featsCost));
    } else {
        // The reset is needed because featsCost still holds the sum of the last showing after a
        // feat is taken off.
        featsCost = 0;
        if (featsText) featsText->SetText("$0");
    }
}

void StepPart::ShowWallet() {
    // The conversion to float serves the text alone; Pay compares the wallet's own number.
    if (walletMoneyText) walletMoneyText->SetText(money_text::StatusBarMoney(static_cast<float>(game().Get<Wallet>().money())));
}

void StepPart::Pay(std::int32_t energyCost, const char* what) {
    Game& g = game();
    auto& wallet = g.Get<Wallet>();
    // The payment counts as refused until the last branch clears this, so every refusal below can
    // leave without setting it.
    MoneyCheck = true;
    // Nothing is charged for what cannot be made.
    if (const std::string why = CannotCreate(); !why.empty()) {
        g.Logger().Warning(std::string("The ") + what + " cannot be created: " + why + "; nothing is charged");
    } else if (wallet.money() < totalAmountInt) {
        // Exactly the total is enough: with a total of 500, 500 pays and 499 is refused. Money is
        // tested before energy, so when both are short just the money row fades.
        if (textMoneyColor) StartSequence(creator_layout::ColorFade(textMoneyColor->node().Ref(), *textMoneyColor, targetColor, originalColor, colorChangeDuration));
    } else if (wallet.energy() < energyCost) {
        // The number and its icon are separate objects, so each gets its own fade, and both end on
        // the same energy colour.
        if (textEnergyColor)
            StartSequence(creator_layout::ColorFade(textEnergyColor->node().Ref(), *textEnergyColor, targetColor, originalColor2, colorChangeDuration));
        if (imageComponent)
            StartSequence(creator_layout::ColorFade(imageComponent->node().Ref(), *imageComponent, targetColor, originalColor2, colorChangeDuration));
    } else {
        // Money, booking and energy go together here, and KeepPaid undoes the same three. A new
        // charge added here needs its return there.
        wallet.SpendMoney(totalAmountInt);
        g.Get<DailyStatDB>().Book(&DailyStat::Production, totalAmountInt);
        wallet.SubtractEnergy(energyCost);
        MoneyCheck = false;
    }
    ShowWallet();
}

StepPart::Feats StepPart::TakeFeats(const std::string& title) {
    Game& g = game();
    auto& prefs = g.Prefs();
    // The carried feats are read once, and the same names go to the title's keys, the fee lookup
    // and the returned value. A missing feat is written under its key too, as whatever the
    // hand-over holds for it.
    Feats f{FeatHandOver::Read(prefs, g.Logger())};
    prefs.SetString(title + hand_over::kFeat1.name, f.handOver.feat1);
    prefs.SetString(title + hand_over::kFeat2.name, f.handOver.feat2);
    const Array<ArtistData> roster = g.Get<ArtistsDatabase>().LoadArtists();
    // These fees come from the roster loaded just above, while ShowFeatsCost adds up the prices
    // carried in the preferences.
    f.fee1 = production::RosterFee(roster, f.handOver.feat1, hand_over::kFeat1.name, g.Logger());
    f.fee2 = production::RosterFee(roster, f.handOver.feat2, hand_over::kFeat2.name, g.Logger());
    g.Logger().Info(Fmt("featCost = {0} & featCost2 = {1}", std::to_string(f.fee1), std::to_string(f.fee2)));
    return f;
}

// The same day goes into createDate, the title's key and the returned value, so the text and the
// draft's own date agree. KeepPaid deletes the key again if the draft cannot be saved.
DateTime StepPart::StampDate(const std::string& title) {
    const DateTime date = Today(game());
    createDate = date.ToString();
    game().Prefs().SetString(title + "_DateIndex", createDate);
    return date;
}

SongData StepPart::CarriedDraft(bool remix, const Feats& feats, float quality, std::vector<std::int32_t> points,
                               std::vector<std::int32_t> indexes, DateTime created) const {
    // The title record must be filled before this, by CarryIn or SetTempSongData, because it is
    // read here without a test. The two lists are moved on, since this method owns its copies.
    return production::MakeDraft(production::NewDraft{.title = tempSongData->songName,
                                                      .genre = tempSongData->genre,
                                                      .theme = tempSongData->theme,
                                                      .remix = remix,
                                                      .quality = quality,
                                                      .points = std::move(points),
                                                      .indexes = std::move(indexes),
                                                      .created = created}
                                     .WithFeats(feats.handOver, feats.fee1, feats.fee2));
}

// Call this after a Pay that went through, with the same energyCost and before totalAmountInt is
// worked out again: the refund is made from these two values. On success the title's keys and
// MoneyCheck stay as they are.
bool StepPart::KeepPaid(SongData draft, const std::string& title, std::int32_t energyCost, const char* what) {
    Game& g = game();
    auto& drafts = g.Get<SongDataManager>();
    // The drafts are loaded from the file first, so the new one joins what is stored there.
    drafts.LoadSongsFromFile();
    if (production::KeepDraft(drafts, std::move(draft))) return true;
    // Paid for already: a draft that could not be kept is given back, and the step stays.
    for (const char* suffix : {hand_over::kFeat1.name, hand_over::kFeat2.name, "_DateIndex"}) g.Prefs().DeleteKey(title + suffix);
    auto& wallet = g.Get<Wallet>();
    wallet.AddMoney(totalAmountInt);
    // The refund is booked as negative spending under the same heading: 500 and then -500 leave 0.
    // The amount is widened to 64 bits before the sign changes, so the negation cannot overflow.
    g.Get<DailyStatDB>().Book(&DailyStat::Production, -static_cast<std::int64_t>(totalAmountInt));
    wallet.AddEnergy(energyCost);
    g.Logger().Error(std::string("The new ") + what + " could not be saved; what it cost was given back");
    // Pay had cleared this flag; setting it again makes the failed save count as a refused
    // payment.
    MoneyCheck = true;
    ShowWallet();
    return false;
}

// ---------------------------------------------------------------- building

ui::Button& StepPart::BuildSummary(ui::Node& page, StepPart& summary, CreatorSteps& cont, FeatsPanel& feats, const SummaryStep& step,
                                   ui::Text** lyricsText) {
    using namespace creator_layout;
    // The page must already have its "Body" child, which is used without a test.
    ui::Node& body = *page.Child("Body");
    ui::Node& card = body.AddChild("Summary");
    const float prices = step.lyrics ? 3 : 2;
    // The height adds up the price rows and the feats row, a gap, the total row with 24 extra,
    // another gap, and the money and energy rows. With lyrics there are 3 prices, so the first
    // term is 4 rows, otherwise 3. A row added below must be counted here too.
    const float rowsHeight = (prices + 1) * kRow + theme::kSpace2 + kRow + 24 + theme::kSpace2 + 2 * kRow;
    card.Place({0.5f, 1}, {0, 0}, {kWidth, rowsHeight + 2 * kInner}, {0.5f, 1});
    kit::Card(card);
    float top = kInner;
    if (step.lyrics) {
        ui::Text& lyrics = SummaryRow(card, "LyricsCost", top, "ProdLyrics", "Lyrics");
        if (lyricsText) *lyricsText = &lyrics;
        top += kRow;
    }
    summary.producerText = &SummaryRow(card, "ProducerCost", top, "Producer", "Producer");
    summary.studioText = &SummaryRow(card, "StudioCost", top += kRow, "ProdStudio", "Studio");
    summary.featsText = &SummaryRow(card, "FeatsCost", top += kRow, "Feats", "Feats");
    summary.totalAmountText = &TotalRow(card, top);
    ui::Text& wallet = SummaryRow(card, "YourMoney", top, "YourMoney", "Your money");
    wallet.SetColor(summary.originalColor);
    // One text is both the wallet amount and the target of the money fade, so it starts in the
    // colour the fade returns to.
    summary.walletMoneyText = summary.textMoneyColor = &wallet;
    ui::Text& energy = SummaryRow(card, "EnergyCost", top += kRow, "EnergyCost", "Energy");
    energy.SetText(std::to_string(step.energyCost));
    energy.SetColor(summary.originalColor2);
    // The 56 on the right keep the number clear of the icon: the icon is 40 wide, centred 20 from
    // the edge, which leaves a gap of 16.
    energy.node().SetStretch(320, 0, 56, 0);
    ui::Image& bolt = kit::Icon(*energy.node().Parent(), "Icon", "fa:bolt", 40, summary.originalColor2);
    bolt.node().Place({1, 0.5f}, {-20, 0}, {40, 40});
    summary.textEnergyColor = &energy;
    summary.imageComponent = &bolt;

    // The offset is the card's full height plus one gap, so the button clears the card. The
    // listeners here hold references, so feats and cont must live as long as the page's buttons.
    FeatsButton(body, rowsHeight + 2 * kInner + theme::kCardGap).onClick.AddListener([&feats] { feats.FeatsOn(); });
    FootButton(body, "Back", "Back", "Back", false, -1).onClick.AddListener([&cont] { cont.songs3Off(); });
    // No listener is attached to this button here; it is returned so that the caller can add the
    // creation itself.
    ui::Button& create = FootButton(body, "Create", step.createKey, step.createEnglish, true, 1);

    feats_panel::Setup setup;
    setup.remixText = step.remixTitle;
    const feats_panel::Parts panels = feats_panel::Build(page, feats, setup);
    cont.ListObj = panels.featsPanel;
    // The panel can also be hidden together with the whole page, so the summary is refreshed just
    // while it is enabled and on screen. Prices are loaded before the total, which is worked out
    // from the sum.
    if (panels.featsPanel) panels.featsPanel->Add<WhenHidden>([&summary] {
        if (summary.IsEnabled() && summary.node().ActiveInHierarchy()) {
            summary.LoadAndDisplayMoneyValues();
            summary.UpdateTotalAmountText();
        }
    });
    return create;
}
