// The day summary: after every simulated day an overlay lists the day's income and
// spending from the ledger (the largest three, one line for the rest, a total), then the
// ledger is cleared for the next day.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "platform/ui/Widgets.h"

class Game;

class DailystatManager : public ui::Component {
public:
    using RowTemplate = std::function<ui::Node&(ui::Node& parent, const std::string& name)>;
    struct Statics {
        ui::Node* ContentContainerSt = nullptr;
        ui::Node* ContentContainerSt2 = nullptr;
        std::array<ui::Node*, 3> sceneTransitionSt{};
        std::array<RowTemplate, 2> templatesSt;
        std::array<::Text, 14> LocalizeTexts;
        std::int64_t CostsTour = 0;
        const DailystatManager* owner = nullptr;
    };

    std::array<ui::Node*, 3> sceneTransition{};  // the overlay, the waiting part, the summary part
    ui::Node* ContentContainer = nullptr;        // income rows
    ui::Node* ContentContainer2 = nullptr;       // spending rows
    // [0] a category row with texts "Label" and "Amount"; [1] the total row with a text "Label".
    std::array<RowTemplate, 2> templates;

    // 0: waiting for the day; 1: the summary (clears the ledger).
    static void OnOffScene(Game& game, int mode);
    static void PopulateRevenue(Game& game);
    static void PopulateSpend(Game& game);
    static void ClearContainer(Game& game);
    static void ClearContainer2(Game& game);
    // Lays the screen out under a parent and returns its component.
    static DailystatManager& Build(ui::Node& parent);

    struct Entry {
        std::string label;
        std::int64_t amount;
    };
    // The rows of one side: the top three, then the rest (one row, or the single entry left).
    static std::vector<Entry> Rows(std::vector<Entry> entries, const std::string& otherLabel);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void Populate(Game& game, bool income);
};
