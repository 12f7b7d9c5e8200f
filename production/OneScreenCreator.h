// OneScreenCreator: what the one-screen song and remix creators share — their pages, the
// carousels' arrows and their pops, the way back through the feats panels and the pages, and
// the end of the feat hand-over whenever the screen closes. CreatorManager (three pages, ten
// arrows) and CreatorManagerRemix (two pages, four arrows) are its two kinds.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/FeatHandOver.h"
#include "core/Kit.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "platform/ui/Widgets.h"
#include "production/CreatorLayout.h"

class FeatsPanel;

template <std::size_t Arrows, std::size_t Pages>
class OneScreenCreator : public ui::Component {
public:
    std::array<ui::Node*, Pages> scenes{};   // the pages, from 1
    std::array<ui::Button*, Arrows> Buttons{};  // carousel i's next is 2i, its previous 2i + 1
    std::array<ui::Vec3, Arrows> StartPos{};    // the arrows' rest positions
    ui::Vec3 LocalScale{1, 1, 1};
    ui::Node* featsPanel = nullptr;
    ui::Node* artistsPanel = nullptr;
    FeatsPanel* feats = nullptr;

    // The costs, the captured choices and the starting quality of what is on screen.
    virtual void TotalCosts() = 0;
    // Closes the creator without creating anything.
    virtual void Close() = 0;

    // The page on show, 1 up (0 before the screen is laid out).
    int CurrentPage() const { return creator_layout::PageShown(scenes); }
    // Hides page code / 10 and shows page code % 10; the summary (the last page) is brought up
    // to date as it shows.
    void OnOffScene(int code) {
        const int from = code / 10, to = code % 10;
        if (to < 1 || to > static_cast<int>(Pages)) return;
        if (from >= 1 && from <= static_cast<int>(Pages) && scenes[static_cast<std::size_t>(from - 1)])
            scenes[static_cast<std::size_t>(from - 1)]->SetActive(false);
        ShowPage(to);
        if (to == static_cast<int>(Pages)) TotalCosts();
    }
    // Ends the feat hand-over: the creator deletes its keys whenever it closes.
    void DelPrefs() { FeatHandOver::Clear(game().Prefs()); }

protected:
    virtual void ShowPage(int page) { creator_layout::ShowOnly(scenes, page); }

    void Awake() override {
        for (std::size_t k = 0; k < Buttons.size(); ++k)
            if (Buttons[k]) StartPos[k] = Buttons[k]->node().LocalPosition();
    }
    void OnEnable() override {
        ui().PushBackHandler(this, [this] { return Back(); });
        if (featsPanel) featsPanel->SetActive(false);
        if (artistsPanel) artistsPanel->SetActive(false);
    }
    void OnDisable() override {
        ui().RemoveBackHandlers(this);
        DelPrefs();
        RestoreArrows();
    }
    void OnDestroy() override { DelPrefs(); }

    // Esc: the feats panels first, then a page back, and from the first page the creator closes.
    bool Back() {
        if (creator_layout::BackThroughFeats(feats)) return true;
        const int page = CurrentPage();
        if (page > 1) OnOffScene(page * 10 + page - 1);
        else Close();
        return true;
    }

    // The pages under the screen's header (the first shown), named "Page1" up.
    std::array<ui::Node*, Pages> BuildPages(ui::Node& root, float top) {
        for (std::size_t k = 0; k < Pages; ++k) {
            scenes[k] = &kit::Fill(root, "Page" + std::to_string(k + 1), 0, 0, 0, top);
            scenes[k]->SetActive(k == 0);
        }
        return scenes;
    }
    // The summary page's panels and its back button, which goes to the page before.
    void TakeSummary(const creator_layout::SummaryPage& summary) {
        feats = summary.cont;
        featsPanel = summary.featsPanel;
        artistsPanel = summary.artistsPanel;
        summary.back->onClick.AddListener([this] { OnOffScene(static_cast<int>(Pages * 10 + Pages - 1)); });
    }

    void StartAnimation(int arrow) {
        if (arrow < 0 || arrow >= static_cast<int>(Buttons.size())) return;
        arrowsPopped_ = true;
        creator_layout::PopArrow(*this, Buttons[static_cast<std::size_t>(arrow)], LocalScale, StartPos[static_cast<std::size_t>(arrow)]);
    }
    // A pop cut short by hiding the screen would leave its arrow enlarged.
    void RestoreArrows() {
        if (!arrowsPopped_) return;
        arrowsPopped_ = false;
        creator_layout::RestArrows(Buttons, StartPos, LocalScale);
    }

private:
    bool arrowsPopped_ = false;
};
