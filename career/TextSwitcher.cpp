// TextSwitcher: the donations screen.
#include "career/TextSwitcher.h"

#include <charconv>
#include <limits>

#include "core/DailyStatDB.h"
#include "core/Kit.h"
#include "core/Wallet.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"

namespace {

constexpr float kWidth = 984;
constexpr float kHeaderHeight = 160;
constexpr float kPickerHeight = 320;

}  // namespace

std::int32_t TextSwitcher::ParseAmount(std::string_view text) {
    // The first character is skipped without a look, so at least one more is needed. A lone "$K"
    // passes here but leaves no digits, and the parse below then yields 0.
    if (text.size() < 2) return 0;
    std::int64_t scale = 1;
    std::string_view digits = text.substr(1);
    switch (text.back()) {
        case 'K': scale = 1000; break;
        case 'M': scale = 1000000; break;
        case 'B': scale = 1000000000; break;
        default: break;
    }
    // A scale still at 1 means no suffix was found and nothing may be cut. For "$250K" this turns
    // "250K" into "250", which then gives 250 * 1000.
    if (scale != 1) digits = digits.substr(0, digits.size() - 1);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The parse must use up all characters, so "$12x" gives 0. from_chars accepts a minus sign,
    // hence the separate test for negative values.
    if (ec != std::errc() || end != digits.data() + digits.size() || value < 0) return 0;
    // Dividing the limit first keeps the product within 32 bits. With B the limit is 2147483647 /
    // 1000000000 = 2, so "$2B" passes and "$3B" gives 0.
    if (value > std::numeric_limits<std::int32_t>::max() / scale) return 0;
    return static_cast<std::int32_t>(value * scale);
}

void TextSwitcher::Next() {
    // From the last index 14, (14 + 1) % 15 leads back to 0.
    currentIndex = (currentIndex + 1) % kAmounts;
    UpdateDisplay();
}

void TextSwitcher::Previous() {
    // kAmounts is added before the remainder is taken, because % of a negative number is negative
    // in C++. From 0 this gives 14, the last amount.
    currentIndex = (currentIndex + kAmounts - 1) % kAmounts;
    UpdateDisplay();
}

void TextSwitcher::UpdateDisplay() {
    if (displayText) displayText->SetText(amounts[static_cast<std::size_t>(currentIndex)]);
}

void TextSwitcher::Donate() {
    // Keeps a gift from being made while the button rests, even if Donate is called by other means
    // than a click.
    if (donateButton && !donateButton->Interactable()) return;
    const std::int32_t amount = ParseAmount(amounts[static_cast<std::size_t>(currentIndex)]);
    auto& wallet = game().Get<Wallet>();
    if (amount <= 0) return;
    if (!wallet.SpendMoney2(amount)) return;  // refused: the unchanged money is the only sign
    // Reached only once the wallet has paid, so a refused gift leaves no ledger entry and does not
    // start the rest.
    game().Get<DailyStatDB>().Book(&DailyStat::OtherSpend, amount);
    StartSequence(DisableButtonForSeconds(kLockSeconds));
}

void TextSwitcher::SetReady(bool ready) {
    if (donateButton) donateButton->SetInteractable(ready);
    if (DonateText) DonateText->SetText(ready ? kDonate : kReady);
}

// Runs as a coroutine: the button is locked, the wait suspends without blocking the frame, and the
// code after it unlocks the button.
ui::Sequence TextSwitcher::DisableButtonForSeconds(float seconds) {
    SetReady(false);
    co_await ui::Seconds(seconds);
    SetReady(true);
}

void TextSwitcher::OnEnable() {
    // SetReady restores both the button and its caption, so they cannot disagree after a hidden
    // screen returns.
    SetReady(true);
    UpdateDisplay();
}

TextSwitcher& TextSwitcher::Build(ui::Node& panel) {
    auto scope = panel.ui().Building();
    ui::Node& root = kit::Fill(panel, "Donations");
    auto& m = root.Add<TextSwitcher>();

    kit::ScreenHeader(root, panel, "Donations", "Donations", kHeaderHeight);
    kit::LocalLabel(root, "Intro", "DonationsIntro", "Give part of your money to a good cause. Pick an amount and donate.",
                    theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft)
        .node().Place({0.5f, 1}, {0, -kHeaderHeight}, {kWidth, 88}, {0.5f, 1});

    ui::Node& picker = root.AddChild("Picker");
    picker.Place({0.5f, 1}, {0, -kHeaderHeight - 88 - theme::kSpace4}, {kWidth, kPickerHeight}, {0.5f, 1});
    kit::Card(picker);
    kit::Icon(picker, "Icon", "fa:heart", 56, theme::kWarning).node().Place({0.5f, 1}, {0, -theme::kSpace5 - 28}, {56, 56});
    // The starting text matches index 0 of the amounts.
    ui::Text& amount = kit::Label(picker, "Amount", "$1K", theme::kDisplay, theme::kMoney);
    amount.font = theme::kFontSemiBold;
    amount.tabularFigures = true;
    amount.wrap = false;
    // The width leaves room for an arrow and a gap on both sides, so the longest amount stays
    // clear of the buttons.
    amount.node().Place({0.5f, 0.5f}, {0, -32}, {kWidth - 2 * (theme::kTouch + theme::kSpace5), 120});
    m.displayText = &amount;
    ui::Button& previous = kit::IconButton(picker, "Previous", "fa:chevron-left", theme::kTouch);
    previous.node().Place({0, 0.5f}, {theme::kSpace4, -32}, {theme::kTouch, theme::kTouch}, {0, 0.5f});
    previous.onClick.AddListener([&m] { m.Previous(); });
    ui::Button& next = kit::IconButton(picker, "Next", "fa:chevron-right", theme::kTouch);
    next.node().Place({1, 0.5f}, {-theme::kSpace4, -32}, {theme::kTouch, theme::kTouch}, {1, 0.5f});
    next.onClick.AddListener([&m] { m.Next(); });

    // The caption is the game's own word in every language.
    ui::Node& button = root.AddChild("Donate");
    // The offset adds up everything above: header, the 88 high intro, a gap, the picker and
    // another gap. A change to one of these heights has to be carried over here.
    button.Place({0.5f, 1}, {0, -kHeaderHeight - 88 - theme::kSpace4 - kPickerHeight - theme::kSpace5}, {kWidth, theme::kPrimaryButton},
                 {0.5f, 1});
    kit::Card(button, theme::kAccent);
    ui::Text& caption = kit::Label(button, "Label", kDonate, theme::kHeading, theme::kText);
    caption.bold = true;
    caption.node().SetStretch(theme::kSpace3, 0, theme::kSpace3, 0);
    auto& donate = button.Add<ui::Button>();
    donate.onClick.AddListener([&m] { m.Donate(); });
    m.donateButton = &donate;
    m.DonateText = &caption;
    return m;
}
