// MoneyEnergyEditor: typed money and energy into the wallet.
#include "shell/MoneyEnergyEditor.h"

#include <algorithm>
#include <limits>

#include "core/Kit.h"
#include "core/Wallet.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "shell/NewGameRules.h"

// Amounts typed in two text boxes are regrouped on every change and reach the wallet only when an
// apply button is pressed. Build creates the boxes and wires the buttons; OnEnable attaches the
// change handlers and fills the boxes from the wallet, and OnDisable detaches them. Typing goes
// through OnValueChanged, which rewrites only the box, while ChangeMoneyEnergy parses the text
// again, sets the wallet, refreshes the manager's text and saves. Index 0 for money and 1 for
// energy ties boxes, handlers and buttons together.
std::int64_t MoneyEnergyEditor::MoneyValue(std::string_view typed) { return NumberFormat::DigitsValue(typed); }

std::int32_t MoneyEnergyEditor::EnergyValue(std::string_view typed) {
    // Cut to 32 bits a large entry would wrap round to a negative or a small energy.
    return static_cast<std::int32_t>(std::min<std::int64_t>(NumberFormat::DigitsValue(typed), std::numeric_limits<std::int32_t>::max()));
}

void MoneyEnergyEditor::OnEnable() {
    // The index is captured by value, so each handler keeps its own after the loop has moved on.
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (inputs[i]) inputs[i]->onValueChanged.AddListener([this, i](const std::string& text) { OnValueChanged(static_cast<int>(i), text); });
    UpdateInputs();
}

// Pairs with OnEnable: without the removal, each new enable would stack another handler on the
// same field. It clears every listener of the event, including those attached elsewhere.
void MoneyEnergyEditor::OnDisable() {
    for (ui::InputField* f : inputs)
        if (f) f->onValueChanged.RemoveAllListeners();
}

// Overwrites text that was typed but not applied, so each enable starts from the wallet's amounts.
void MoneyEnergyEditor::UpdateInputs() {
    auto& wallet = game().Get<Wallet>();
    if (inputs[kMoney]) inputs[kMoney]->SetText(newgame::Grouped(wallet.money()));
    if (inputs[kEnergy]) inputs[kEnergy]->SetText(newgame::Grouped(wallet.energy()));
}

void MoneyEnergyEditor::OnValueChanged(int input, const std::string& text) {
    if (input != kMoney && input != kEnergy) return;
    // Energy is widened back to 64 bits, so both kinds share one formatting path. Energy typed as
    // 3000000000 is capped at 2147483647 and shown as 2,147,483,647; an emptied box parses to 0
    // and shows "0".
    const std::int64_t value = input == kMoney ? MoneyValue(text) : EnergyValue(text);
    // The replacement comes back here with the same text and stops.
    if (ui::InputField* f = inputs[static_cast<std::size_t>(input)]) f->SetText(newgame::Grouped(value));
}

void MoneyEnergyEditor::ChangeMoneyEnergy(int input) {
    if (input != kMoney && input != kEnergy) return;
    ui::InputField* f = inputs[static_cast<std::size_t>(input)];
    const std::string typed = f ? f->GetText() : std::string();
    auto& wallet = game().Get<Wallet>();
    if (input == kMoney) {
        // The wallet is set before the manager is told, so the refresh has the new amount to show.
        wallet.SetMoney(MoneyValue(typed));
        if (moneyManager) moneyManager->UpdateMoneyText();
    } else {
        wallet.SetEnergy(EnergyValue(typed));
        if (energyManager) energyManager->UpdateEnergyText();
    }
    // Written now: a value that waits for the status bar to hide is lost to a crash.
    wallet.SaveData();
}

MoneyEnergyEditor& MoneyEnergyEditor::Build(ui::Node& root, MoneyManager* money, EnergyManager* energy) {
    constexpr float kCardWidth = 960, kBox = 44 + theme::kSpace1 + theme::kSecondaryButton;
    ui::Node& layer = kit::Overlay(root, "MoneyEnergyEditor", 70);
    ui::Node& card = layer.AddChild("Card");
    card.Place({0.5f, 0.5f}, {0, 0}, {kCardWidth, 900});
    kit::Card(card, theme::kRaised);
    auto& editor = card.Add<MoneyEnergyEditor>();
    editor.moneyManager = money;
    editor.energyManager = energy;
    ui::Text& title = kit::LocalLabel(card, "Title", "MoneyEnergyTitle", "Money & energy", theme::kTitle, theme::kText);
    title.bold = true;
    title.node().Place({0.5f, 1}, {0, -100}, {kCardWidth - 2 * theme::kMargin, 80});
    kit::LocalLabel(card, "Hint", "MoneyEnergyHint", "Set them to any value you like.", theme::kCaption, theme::kTextSecondary)
        .node()
        .Place({0.5f, 1}, {0, -170}, {kCardWidth - 2 * theme::kMargin, 50});
    struct Entry {
        const char* name;
        const char* key;
        const char* english;
    };
    // The order must match the Input enum, because the loop index picks both the slot in inputs
    // and the value its button applies.
    const Entry entries[2] = {{"Money", "Money", "Money"}, {"Energy", "Energy", "Energy"}};
    const float fieldWidth = kCardWidth - 2 * theme::kMargin - theme::kTouch - theme::kSpace3;
    for (std::size_t i = 0; i < 2; ++i) {
        ui::Node& box = card.AddChild(entries[i].name);
        box.Place({0.5f, 1}, {0, -250 - static_cast<float>(i) * (kBox + theme::kSpace5)}, {kCardWidth - 2 * theme::kMargin, kBox}, {0.5f, 1});
        kit::LocalLabel(box, "Label", entries[i].key, entries[i].english, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft)
            .node()
            .Place({0, 1}, {theme::kSpace1, 0}, {fieldWidth, 44}, {0, 1});
        ui::Node& field = box.AddChild("Input");
        field.Place({0, 0}, {0, 0}, {fieldWidth, theme::kSecondaryButton}, {0, 0});
        ui::InputField& in = kit::InputBox(field, nullptr, "0", theme::kHeading, theme::kTextDisabled);
        // The largest 64-bit number has 19 digits and 6 separators, 25 characters, so a grouped
        // value fits.
        in.characterLimit = 40;
        in.textComponent->tabularFigures = true;
        editor.inputs[i] = &in;
        ui::Button& apply = kit::IconButton(box, "Apply", "fa:check");
        apply.node().Require<ui::Image>().SetColor(theme::kAccent);
        apply.node().Place({1, 0}, {-theme::kTouch / 2, theme::kSecondaryButton / 2}, {theme::kTouch, theme::kTouch});
        apply.onClick.AddListener([&editor, i] { editor.ChangeMoneyEnergy(static_cast<int>(i)); });
    }
    ui::Button& close = kit::SecondaryButton(card, "Close", "Close", "Close");
    close.node().Place({0.5f, 0}, {0, theme::kMargin + theme::kSecondaryButton / 2}, {kCardWidth - 2 * theme::kMargin, theme::kSecondaryButton});
    // Closing only hides the layer; nothing typed is applied here.
    close.onClick.AddListener([&layer] { layer.SetActive(false); });
    return editor;
}
