// The tab pages' cards.
#include "shell/HubCard.h"

#include "core/Kit.h"
#include "core/ScenesController.h"
#include "platform/Game.h"

namespace hub {

// Provides what a tab page needs for its cards: EntryCard dresses a node the caller has already
// sized, and OpenPanel shows a panel by its index in the list held in ScenesController's statics.
// A negative index, one past the end or an empty slot is ignored.
void OpenPanel(Game& game, int panel) {
    auto& panels = game.Get<ScenesController::Statics>().scenesSt;
    if (panel < 0) return;
    const auto i = static_cast<std::size_t>(panel);
    if (i < panels.size() && panels[i]) panels[i]->SetActive(true);
}

ui::Text& EntryCard(ui::Node& card, float height, const char* icon, const char* key, const char* english, const char* lineKey,
                    const std::string& line, std::function<void()> onPress) {
    const float width = card.SizeDelta().x;
    kit::Card(card);
    kit::Icon(card, "Icon", icon, 64, theme::kAccent).node().Place({0, 0.5f}, {80, 0}, {64, 64});
    // A card without a width yet is taken as 984 wide, which leaves 720 for the texts: 152 goes to
    // the icon side and 112 to the chevron side.
    const float textWidth = (width > 0 ? width : 984) - 152 - 112;
    // On a card 304 high this is 152, which sets the title at +52 and the line at -56 from the
    // middle.
    const float half = height / 2;
    ui::Text& title = kit::LocalLabel(card, "Title", key, english, theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.wrap = false;
    title.autoSize = true;
    // The two lines keep the spacing they have on a card of 152 in proportion to the card's height.
    title.node().Place({0, 0.5f}, {152, half * 26 / 76}, {textWidth, 60}, {0, 0.5f});
    constexpr auto kLeft = ui::TextAnchor::MiddleLeft;
    ui::Text& text = lineKey ? kit::LocalLabel(card, "Line", lineKey, line, theme::kCaption, theme::kTextSecondary, kLeft)
                             : kit::Label(card, "Line", line, theme::kCaption, theme::kTextSecondary, kLeft);
    text.wrap = false;
    text.autoSize = true;
    text.minFontSize = theme::kTiny;
    text.node().Place({0, 0.5f}, {152, -half * 28 / 76}, {textWidth, 50}, {0, 0.5f});
    kit::Icon(card, "Chevron", "fa:chevron-right", 40, theme::kTextSecondary).node().Place({1, 0.5f}, {-64, 0}, {40, 40});
    card.Add<ui::Button>().onClick.AddListener(std::move(onPress));
    return text;
}

}  // namespace hub
