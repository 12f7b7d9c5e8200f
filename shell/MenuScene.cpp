// The menu scene (scene 0): the game's title and its nine save slots.
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/ScreenRatio.h"
#include "platform/ui/Ui.h"
#include "shell/Ads.h"
#include "shell/MenuManager.h"
#include "shell/Scenes.h"

namespace scenes {

namespace {

void SharedServices(ui::Node& root) {
    root.AddChild("Localization").Add<LocalizationLoader>();
    ui::Node& screen = root.AddChild("Screen");
    screen.Add<LetterboxDrawer>();
    screen.Add<ResolutionScript>();
}

}  // namespace

void BuildMenu(ui::Node& root) {
    SharedServices(root);
    // The run's ads objects start here; later copies remove themselves.
    root.AddChild("AdsInitializer").Add<AdsInitializer>();
    ui::Node& interstitialNode = root.AddChild("InterstitialAd");
    auto& interstitial = interstitialNode.Add<InterstitialAd>();
    root.AddChild("AdsManager").Add<AdsManager>().interstitialAd = &interstitial;

    ui::Node& canvas = kit::CanvasLayer(root, "Canvas", 0);
    canvas.Add<ui::Image>().SetColor(theme::kBackground);
    auto& menu = canvas.Add<MenuManager>();

    ui::Node& header = canvas.AddChild("Header");
    header.Place({0.5f, 1}, {0, -300}, {984, 360});
    ui::Image& logo = kit::Icon(header, "Logo", "app-icon", 180);
    logo.node().Place({0.5f, 1}, {0, -90}, {180, 180});
    ui::Text& title = kit::Label(header, "Title", "Chartbound", theme::kDisplay, theme::kText);
    title.bold = true;
    title.node().Place({0.5f, 1}, {0, -230}, {984, 90});
    ui::Text& sub = kit::LocalLabel(header, "Subtitle", "ChooseSlot", "Choose a save slot", theme::kBody, theme::kTextSecondary);
    sub.node().Place({0.5f, 1}, {0, -315}, {984, 60});

    ui::Node& grid = canvas.AddChild("Slots");
    grid.Place({0.5f, 1}, {0, -560}, {984, 1150}, {0.5f, 1});
    auto& layout = grid.Add<ui::GridLayout>();
    layout.cellSize = {312, 360};
    layout.spacing = {theme::kCardGap, theme::kCardGap};
    layout.constraint = ui::GridLayout::Constraint::FixedColumnCount;
    layout.constraintCount = 3;
    layout.childAlignment = ui::TextAnchor::UpperCenter;

    for (int slot = 1; slot <= MenuManager::kSlots; ++slot) {
        ui::Node& card = grid.AddChild("Slot" + std::to_string(slot));
        kit::Card(card);
        ui::Text& number = kit::Label(card, "Number", "", theme::kCaption, theme::kTextSecondary);
        number.node().Add<LocalizationCont>("SlotNumber", "Slot " + std::to_string(slot)).AddText = Text(" " + std::to_string(slot));
        number.node().Place({0.5f, 1}, {0, -56}, {280, 50});
        ui::Image& icon = kit::Icon(card, "Icon", "fa:user", 84, theme::kTextSecondary);
        icon.node().Place({0.5f, 0.5f}, {0, 30}, {84, 84});
        ui::Text& name = kit::Label(card, "Name", "", theme::kHeading, theme::kText);
        name.bold = true;
        name.autoSize = true;
        name.wrap = false;
        name.node().Place({0.5f, 0}, {0, 110}, {280, 60});
        ui::Text& line = kit::Label(card, "Line", "", theme::kCaption, theme::kTextSecondary);
        line.node().Place({0.5f, 0}, {0, 56}, {280, 44});
        menu.slotNames[static_cast<std::size_t>(slot - 1)] = &name;
        menu.slotLines[static_cast<std::size_t>(slot - 1)] = &line;
        card.Add<ui::Button>().onClick.AddListener([&menu, slot] { menu.StartGame(slot); });
    }
}

void SharedSceneServices(ui::Node& root) { SharedServices(root); }

}  // namespace scenes
