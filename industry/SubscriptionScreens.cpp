// SubscriptionScreens: the carousels, choosing, the distributor's contract check, and the two
// screens' node trees.
#include "industry/SubscriptionScreens.h"

#include <algorithm>

#include "core/Animations.h"
#include "core/DistributorIndex.h"
#include "core/Kit.h"
#include "core/LabelDatabase.h"
#include "core/Localization.h"
#include "core/MoneyText.h"
#include "core/SoftwareIndex.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "industry/LabelScreen.h"
#include "platform/Game.h"
#include "platform/Unicode.h"
#include "platform/ui/Ui.h"

// ---------------------------------------------------------------- the shared carousel

void SubscriptionScreen::Awake() {
    // Awake prepares the words and price lines that UpdateTexts and UpdateButton later pick by
    // position: 0 the share word, 1 free, 2 year, 3 choose, 4 chosen. Without a loaded
    // localisation table the English words are used directly.
    const bool table = game().Get<LocalizationLoader::State>().localizedText.has_value();
    const auto [shareKey, shareEnglish] = ShareWord();
    const std::array<std::pair<const char*, const char*>, 5> entries{
        {{shareKey, shareEnglish}, {"Free", "free"}, {"Year", "year"}, {"Choose", "Choose"}, {"Chosen", "Chosen"}}};
    for (std::size_t i = 0; i < entries.size(); ++i)
        LocalizeTexts[i] = table ? LocalizationCont::UpdateTextStatic(game(), entries[i].first, entries[i].second).ToString() : entries[i].second;
    // Lowered because the word follows a slash in the price; the Unicode version is used since a
    // translation need not be ASCII.
    LocalizeTexts[2] = unicode::ToLower(LocalizeTexts[2]);
    // The price shown is the fee the day takes.
    prices.clear();
    // A fee of 0 shows the word for free; a fee of 50 would read "$50/year" in English. The order
    // of Fees() must match that of names, as both are read with the same index.
    for (std::int64_t fee : Fees()) prices.push_back(fee == 0 ? LocalizeTexts[1] : "$" + std::to_string(fee) + "/" + LocalizeTexts[2]);
}

void SubscriptionScreen::OnEnable() {
    // The arrows' resting places are taken once, on the first show, and serve as the fixed base
    // for each later pulse and for the reset in OnDisable.
    if (!startTaken_) {
        for (std::size_t k = 0; k < Buttons.size(); ++k)
            if (Buttons[k]) StartPos[k] = Buttons[k]->node().LocalPosition();
        startTaken_ = true;
    }
    // The stores are loaded before StoredIndex is read, so the carousel opens on the saved entry.
    LoadStores();
    shownIndex = 0;
    try {
        // The saved index is text: with five names "7" is held to 4 and "-1" to 0, while text that
        // is no number throws and leaves the 0 set above. names must hold at least one entry by
        // now, or the upper bound would fall below the lower.
        shownIndex = std::clamp(std::stoi(StoredIndex()), 0, static_cast<int>(names.size()) - 1);
    } catch (const std::exception&) {
    }
    Shown();
}

void SubscriptionScreen::OnDisable() {
    // A pulse cut short would leave its arrow enlarged.
    for (std::size_t k = 0; k < Buttons.size(); ++k)
        if (Buttons[k] && startTaken_) {
            Buttons[k]->node().SetLocalScale({1, 1, 1});
            Buttons[k]->node().SetLocalPosition(StartPos[k]);
        }
}

void SubscriptionScreen::UpdateTexts() {
    // The three texts are written together or not at all. Past this point names, percents and
    // prices must each reach shownIndex, as at() throws on a shorter list.
    if (!nameText || !percentsText || !pricesText) return;
    const auto i = static_cast<std::size_t>(shownIndex);
    nameText->SetText(names.at(i));
    percentsText->SetText(percents.at(i) + LocalizeTexts[0]);
    pricesText->SetText(prices.at(i));
}

void SubscriptionScreen::UpdateButton() {
    if (!chooseButton) return;
    // Compared as text, so only the plain decimal form of the index counts as chosen. The button
    // is then disabled, which keeps a press from storing the same entry again and moving its due
    // date.
    const bool chosen = StoredIndex() == std::to_string(shownIndex);
    chooseButton->SetInteractable(!chosen);
    if (ButtonText) ButtonText->SetText(LocalizeTexts[chosen ? 4 : 3]);
}

void SubscriptionScreen::Pulse(int button) {
    ui::Button* b = Buttons[static_cast<std::size_t>(button)];
    // The pulse starts from the recorded position and not the current one, so pressing again
    // during a pulse does not make the arrow drift.
    if (b) StartSequence(Animations::ScaleAnimation(b->node(), {1, 1, 1}, StartPos[static_cast<std::size_t>(button)], 1.35f, 0.08f));
}

void SubscriptionScreen::Next() {
    // The remainder wraps the end to the start: with five entries, 4 becomes 5 % 5 = 0.
    shownIndex = (shownIndex + 1) % static_cast<int>(names.size());
    UpdateTexts();
    if (!status) UpdateButton();
    Pulse(0);
}

void SubscriptionScreen::Previous() {
    // Adding the count less one steps back without going below zero, where % would give a negative
    // result: with five entries, 0 becomes 4 % 5 = 4.
    shownIndex = (shownIndex + static_cast<int>(names.size()) - 1) % static_cast<int>(names.size());
    UpdateTexts();
    if (!status) UpdateButton();
    Pulse(1);
}

void SubscriptionScreen::Choose() {
    // Store changes the index that StoredIndex returns, so it must come before UpdateButton for
    // the button to switch to its chosen state.
    Store(Text(std::to_string(shownIndex)));
    UpdateButton();
}

// ---------------------------------------------------------------- the distributor

std::string DistributorManager::StoredIndex() { return game().Get<DistributorIndex>().IndexDistributor.ToString(); }

void DistributorManager::Store(const Text& index) {
    auto& d = game().Get<DistributorIndex>();
    d.SetIndex(index);
    // The due date is set before SaveData so that the new index and its date are saved together.
    // Any change of entry sets the date to tomorrow, whatever it was before.
    d.DateDistributor = Today(game()).AddDays(1);
    d.SaveData();
    game().Logger().Info("Index Distributor: " + d.IndexDistributor.ToString());
    game().Logger().Info("payDistributor: " + d.DateDistributor.ToString());
}

void DistributorManager::LoadStores() {
    game().Get<DistributorIndex>().LoadData();
    game().Get<SoftwareIndex>().LoadData();
}

std::vector<std::int64_t> DistributorManager::Fees() const {
    std::vector<std::int64_t> fees;
    // One index for each entry of kNames, in the same order; a new distributor needs an entry here
    // and in percents too, or at() in UpdateTexts throws.
    for (const char* i : {"0", "1", "2", "3", "4"}) fees.push_back(DistributorIndex::YearlyFee(Text(i)));
    return fees;
}

void DistributorManager::Shown() {
    UpdateTexts();
    // In display-only mode both steps are skipped, so the carousel stays visible as Build left it,
    // even under a label contract.
    if (!status) {
        UpdateButton();
        CheckContract();
    }
    if (MoneyTextDistr) {
        MoneyManager* hud = MoneyManager::Hud(game());
        const std::int64_t money = game().Get<Wallet>().money();
        // The status bar's own text is preferred so both places read the same; without a status
        // bar the amount is formatted from the wallet. The colour below always comes from the
        // wallet, and zero is not a loss.
        MoneyTextDistr->SetText(hud && hud->moneyText ? hud->moneyText->GetText() : money_text::StatusBarMoney(static_cast<float>(money)));
        MoneyTextDistr->SetColor(money < 0 ? theme::kLoss : theme::kMoney);
    }
    game().Logger().Info("Index Distributor: " + StoredIndex());
}

void DistributorManager::CheckContract() {
    const auto labels = game().Get<LabelDatabase>().LoadLabels();
    // Looked at on every show, so the carousel is back once a contract has ended.
    const bool signedLabel = LabelDatabase::FirstSigned(labels) != nullptr;
    // The two nodes get opposite states from one flag, so the carousel and the contract view never
    // show at the same time.
    if (GameObj[0]) GameObj[0]->SetActive(!signedLabel);
    if (GameObj[1]) GameObj[1]->SetActive(signedLabel);
}

// ---------------------------------------------------------------- the software

std::string SoftwareManager::StoredIndex() { return game().Get<SoftwareIndex>().IndexSoftware.ToString(); }

void SoftwareManager::Store(const Text& index) {
    auto& s = game().Get<SoftwareIndex>();
    s.SetIndex(index);
    // As with the distributor, the first payment falls on the next day, and the date must be in
    // place before SaveData writes it.
    s.DateSoftware = Today(game()).AddDays(1);
    s.SaveData();
    game().Logger().Info("Index Software: " + s.IndexSoftware.ToString());
    game().Logger().Info("paySoftware: " + s.DateSoftware.ToString());
}

void SoftwareManager::LoadStores() { game().Get<SoftwareIndex>().LoadData(); }

void SoftwareManager::Shown() {
    if (!status) UpdateButton();
    UpdateTexts();
}

std::vector<std::int64_t> SoftwareManager::Fees() const {
    std::vector<std::int64_t> fees;
    // Matches the three entries of kNames and of percents by position.
    for (const char* i : {"0", "1", "2"}) fees.push_back(SoftwareIndex::YearlyFee(Text(i)));
    return fees;
}

// ---------------------------------------------------------------- the screens' trees

namespace {

constexpr float kWidth = 984;
constexpr float kHeader = 160;
// The card's width less a margin on both sides, shared by the texts and the button inside it.
constexpr float kInner = kWidth - 2 * theme::kSpace5;
constexpr float kCarouselHeight = 640;

// The header (back, title and the money copy's place) and the body below it.
ui::Node& Frame(ui::Node& panel, const char* name, const char* key, const char* english) {
    ui::Node& root = kit::Fill(panel, name);
    ui::Button& back = kit::IconButton(root, "Back", "fa:chevron-left", 96);
    back.node().Place({0, 1}, {theme::kMargin + 48, -kHeader / 2}, {96, 96});
    // The button only hides the panel; the tree stays built, and OnEnable reloads the stores when
    // the panel is shown again.
    back.onClick.AddListener([&panel] { panel.SetActive(false); });
    panel.Add<kit::ClosesOnBack>();
    ui::Text& title = kit::LocalLabel(root, "Title", key, english, theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 1}, {theme::kMargin + 120, -kHeader / 2}, {620, 80}, {0, 0.5f});
    return root;
}

// The carousel's card: the entry in the middle, an arrow each side, the hint and Choose below.
void Carousel(ui::Node& parent, SubscriptionScreen& m, const char* hintKey, const char* hint) {
    ui::Node& card = parent.AddChild("Card");
    card.Place({0.5f, 1}, {0, 0}, {kWidth, kCarouselHeight}, {0.5f, 1});
    kit::Card(card);
    ui::Text& name = kit::Label(card, "Name", "", theme::kDisplay, theme::kText);
    name.bold = true;
    name.wrap = false;
    name.autoSize = true;
    // The width leaves 140 free on either side of the name for the arrows; wrapping is off, so a
    // long name has to fit on one line by size.
    name.node().Place({0.5f, 1}, {0, -theme::kSpace6}, {kInner - 2 * 140, 120}, {0.5f, 1});
    ui::Text& share = kit::Label(card, "Share", "", theme::kHeading, theme::kAccent);
    share.node().Place({0.5f, 1}, {0, -216}, {kInner, 72}, {0.5f, 1});
    ui::Text& price = kit::Label(card, "Price", "", theme::kHeading, theme::kMoney);
    price.bold = true;
    price.node().Place({0.5f, 1}, {0, -312}, {kInner, 72}, {0.5f, 1});
    ui::Button& prev = kit::IconButton(card, "EntryPrevious", "fa:chevron-left", theme::kTouch);
    // Half the button's size is added to the margin because the position is that of its centre;
    // the other arrow mirrors this from the right edge.
    prev.node().Place({0, 1}, {theme::kSpace5 + theme::kTouch / 2, -124}, {theme::kTouch, theme::kTouch});
    ui::Button& next = kit::IconButton(card, "EntryNext", "fa:chevron-right", theme::kTouch);
    next.node().Place({1, 1}, {-theme::kSpace5 - theme::kTouch / 2, -124}, {theme::kTouch, theme::kTouch});
    // The caption is the screen's to write ("Choose" or "Chosen"), so it carries no key of its own.
    ui::Node& chooseNode = card.AddChild("EntryChoose");
    kit::Card(chooseNode, theme::kAccent);
    ui::Text& caption = kit::Label(chooseNode, "Label", "", theme::kHeading, theme::kText);
    caption.bold = true;
    caption.node().SetStretch(24, 0, 24, 0);
    ui::Button& choose = chooseNode.Add<ui::Button>();
    choose.node().Place({0.5f, 0}, {0, theme::kSpace5}, {kInner, theme::kPrimaryButton}, {0.5f, 0});
    ui::Text& hintText = kit::LocalLabel(parent, "Hint", hintKey, hint, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::UpperLeft);
    // Placed under the card by its full height plus a gap, since the hint is a child of the parent
    // and not of the card.
    hintText.node().Place({0.5f, 1}, {0, -kCarouselHeight - theme::kSpace4}, {kInner, 200}, {0.5f, 1});
    m.nameText = &name;
    m.percentsText = &share;
    m.pricesText = &price;
    m.chooseButton = &choose;
    m.ButtonText = &caption;
    // Next comes first: Pulse(0) and Pulse(1) rely on this order, and so does StartPos.
    m.Buttons = {&next, &prev};
    // The listeners hold m by reference, which works because m sits on a node above these buttons
    // in the same tree.
    next.onClick.AddListener([&m] { m.Next(); });
    prev.onClick.AddListener([&m] { m.Previous(); });
    choose.onClick.AddListener([&m] { m.Choose(); });
}

}  // namespace

DistributorManager& DistributorManager::Build(ui::Node& panel) {
    // Kept in a named variable so that the scope lasts until Build returns; an unnamed one would
    // end on this line.
    auto scope = panel.ui().Building();
    ui::Node& root = Frame(panel, "Distributor", "DistributorTitle", "Distributor");
    ui::Text& money = kit::Label(root, "MoneyCopy", "", theme::kHeading, theme::kMoney, ui::TextAnchor::MiddleRight);
    money.bold = true;
    money.wrap = false;
    money.node().Place({1, 1}, {-theme::kMargin, -kHeader / 2}, {280, 80}, {1, 0.5f});
    ui::Node& body = kit::Fill(root, "Body", 0, 0, 0, kHeader);
    ui::Node& carousel = kit::Fill(body, "Carousel");
    ui::Node& underContract = kit::Fill(body, "UnderContract");
    underContract.SetActive(false);
    // The component goes on the root and not on the carousel, so its own node stays active when
    // CheckContract switches the carousel off.
    auto& m = root.Add<DistributorManager>();
    m.names.assign(kNames.begin(), kNames.end());
    // The trailing space parts the figure from the share word: "20% " and "of profit" give "20% of
    // profit".
    m.percents = {"20% ", "8% ", "5% ", "2% ", "0% "};
    m.MoneyTextDistr = &money;
    m.GameObj = {&carousel, &underContract};
    Carousel(carousel, m, "DistributorHint",
             "The distributor keeps this share of your streaming income. The first yearly fee is taken the next day.");
    // The label widget takes the carousel's place while a contract is signed; its parent stays
    // hidden until CheckContract finds one.
    ui::Node& widget = LabelScreen::BuildWidget(underContract).node();
    widget.Place({0.5f, 1}, {0, 0}, {kWidth, 520}, {0.5f, 1});
    return m;
}

SoftwareManager& SoftwareManager::Build(ui::Node& panel) {
    auto scope = panel.ui().Building();
    ui::Node& root = Frame(panel, "Software", "SoftwareTitle", "Music software");
    ui::Node& body = kit::Fill(root, "Body", 0, 0, 0, kHeader);
    auto& m = root.Add<SoftwareManager>();
    m.names.assign(kNames.begin(), kNames.end());
    m.percents = {"+0 ", "+0.2 ", "+0.3 "};
    Carousel(body, m, "SoftwareHint", "Better software raises the rating your new songs start with. The first yearly fee is taken the next day.");
    return m;
}
