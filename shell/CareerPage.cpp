// CareerPage: the Career tab.
#include "shell/CareerPage.h"

#include "core/Kit.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "shell/HubCard.h"

namespace {
// Builds a scrolling page of headings and cards and keeps each card's changing text up to date.
// Build makes the title and the column. AddSection and AddEntry then append to that column, so
// they need Build first, and their call order is the order on screen. Cards given a refresh
// function are kept in lines_, which Refresh runs through each time the page is enabled.
constexpr float kWidth = 984;
constexpr float kCardHeight = 152;
constexpr float kHeadingHeight = 72;
constexpr float kTitleTop = 176;  // the page's title above the scrolling cards
}  // namespace

void CareerPage::AddSection(const std::string& name, const char* key, const char* english) {
    ui::Node& row = content_->AddChild(name);
    row.Add<ui::LayoutElement>().preferredHeight = kHeadingHeight;
    row.SetSizeDelta({kWidth, kHeadingHeight});  // the column sets widths only
    ui::Text& heading = kit::LocalLabel(row, "Heading", key, english, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::LowerLeft);
    heading.bold = true;
    heading.node().SetStretch();
}

ui::Text& CareerPage::AddEntry(const std::string& name, const char* icon, const char* key, const char* english, const char* lineKey,
                               const char* lineEnglish, int panel, std::function<void(ui::Text&)> refresh) {
    ui::Node& card = content_->AddChild(name);
    card.Add<ui::LayoutElement>().preferredHeight = kCardHeight;
    card.SetSizeDelta({kWidth, kCardHeight});
    Game* game = &node().ui().game();
    // With a refresh function the fixed text key is withheld, so the line has one writer. This
    // test must come before the function is moved into lines_ below.
    ui::Text& line = hub::EntryCard(card, kCardHeight, icon, key, english, refresh ? nullptr : lineKey, lineEnglish,
                                    [game, panel] { hub::OpenPanel(*game, panel); });
    if (refresh) lines_.emplace_back(&line, std::move(refresh));
    return line;
}

void CareerPage::OnEnable() { Refresh(); }

void CareerPage::Refresh() {
    for (auto& [text, write] : lines_) write(*text);
}

CareerPage& CareerPage::Build(ui::Node& page) {
    ui::Node& body = page.AddChild("CareerHub");
    body.SetStretch();
    auto& m = body.Add<CareerPage>();
    ui::Text& title = kit::LocalLabel(body, "Title", "TabCareer", "Career", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0.5f, 1}, {0, -theme::kSpace5}, {kWidth, 80}, {0.5f, 1});
    ui::Node& view = kit::Fill(body, "Cards", 0, 0, 0, kTitleTop - theme::kSpace3);
    // Centres the column in a width of 1080: (1080 - 984) / 2 leaves 48 on each side.
    const float side = (1080 - kWidth) / 2;
    m.content_ = &kit::ScrollColumn(view, theme::kCardGap, ui::Padding{side, side, 0, theme::kSpace5});
    return m;
}
