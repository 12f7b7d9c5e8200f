// MarketplaceScreens: the layout of the marketplace app's views.
//
// Sections: helpers - rows and bubbles - home (tabs, beats, profile) - beat page and prices -
// inbox and conversation - picker and reviews - the app.
#include "shell/MarketplaceScreens.h"

#include <array>
#include <string>

#include "beats/ReruVeriManager.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/ScenesController.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "platform/ui/VirtualList.h"

namespace {

// Width of the content column. On the 1080 wide layout it leaves (1080 - 984) / 2 = 48 on each
// side, which is the default side inset of List.
constexpr float kWidth = 984;
// Height of the tab row. BuildMarketplace also uses it to start the tabs' content below the row,
// so one value moves both.
constexpr float kTabBar = 136;
// The characters per line in Bubble are an estimate for this width, so change the two together.
constexpr float kBubbleWidth = 720;
const ui::Color kAppAccent = ui::Color::Hex("#FF8A3D");
// White at an alpha of 50 / 255, so the background shows through.
const ui::Color kPlayerBubble{1, 1, 1, 0.19607843f};
const ui::Color kStarGrey = ui::Color::Hex("#3A4050");

// ---------------------------------------------------------------- helpers

ui::Text& Line(ui::Node& parent, const std::string& name, float size, ui::Color color, ui::TextAnchor anchor = ui::TextAnchor::MiddleLeft) {
    // Text for a single line: it does not wrap, and what does not fit its box ends in an ellipsis.
    // It starts empty, and the caller gives it a place and its words.
    ui::Text& t = kit::Label(parent, name, "", size, color, anchor);
    t.wrap = false;
    t.ellipsis = true;
    return t;
}

// A view's top row: back and its title.
ui::Button& TopRow(ui::Node& view, const char* key, const char* english, ui::Text** title = nullptr) {
    // Builds the row at the top of the view and returns the back button with no listener, so each
    // view attaches its own way back.
    ui::Node& row = view.AddChild("Top");
    row.Place({0.5f, 1}, {0, 0}, {kWidth, theme::kTouch}, {0.5f, 1});
    ui::Button& back = kit::IconButton(row, "Back", "fa:chevron-left", theme::kTouch);
    back.node().Place({0, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {0, 0.5f});
    // Without a key the title is an empty plain line for text that is not translated. The
    // conversation uses this for the other person's name and gets hold of the line through the
    // title argument.
    ui::Text& t = key ? kit::LocalLabel(row, "Title", key, english, theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft)
                      : Line(row, "Title", theme::kHeading, theme::kText);
    t.bold = true;
    t.wrap = false;
    t.ellipsis = true;
    // The title takes what the back button and one gap leave of the content width.
    t.node().Place({0, 0.5f}, {theme::kTouch + theme::kSpace3, 0}, {kWidth - theme::kTouch - theme::kSpace3, 80}, {0, 0.5f});
    if (title) *title = &t;
    return back;
}

// Built hidden. The caller hands the returned node to the model, which can then show it when its
// list has no rows. top is the distance from the view's upper edge.
ui::Node& EmptyNote(ui::Node& view, const char* key, const char* english, float top) {
    ui::Text& t = kit::LocalLabel(view, "Empty", key, english, theme::kBody, theme::kTextSecondary);
    t.node().Place({0.5f, 1}, {0, -top}, {kWidth - 2 * theme::kSpace4, 140}, {0.5f, 1});
    t.node().SetActive(false);
    return t.node();
}

// Returns the scrolling column and not the area around it, because rows are added to the column.
// The area is inset from the view's edges, with top and bottom chosen by the caller to clear what
// else is there.
ui::Node& List(ui::Node& view, float top, float bottom = theme::kSpace3, float side = (1080 - kWidth) / 2) {
    ui::Node& area = kit::Fill(view, "List", side, bottom, side, top);
    return kit::ScrollColumn(area, theme::kRowGap, {0, 0, 0, theme::kSpace3});
}

// Gives the button a size by its kind but no position. A later Place sets the size again, which is
// how callers get a secondary button of primary height or the reverse.
ui::Button& Wide(ui::Node& parent, const char* name, const char* key, const char* english, bool primary, float width = kWidth) {
    ui::Button& b = primary ? kit::PrimaryButton(parent, name, key, english) : kit::SecondaryButton(parent, name, key, english);
    b.node().SetSizeDelta({width, primary ? theme::kPrimaryButton : theme::kSecondaryButton});
    return b;
}

// ---------------------------------------------------------------- rows and bubbles

ReruVeriManager::BeatRow BeatRow(ui::Node& parent, const std::string& name) {
    // The returned struct only borrows the nodes, which belong to the parent. The height is set as
    // the size and as the preferred height, and it must equal the rowHeight of the virtual list
    // these rows go into.
    ui::Node& row = parent.AddChild(name);
    row.SetSizeDelta({0, theme::kRowHeight});
    row.Add<ui::LayoutElement>().preferredHeight = theme::kRowHeight;
    kit::Card(row);
    ReruVeriManager::BeatRow r;
    r.node = &row;
    ui::Node& cover = row.AddChild("Cover");
    cover.Place({0, 0.5f}, {theme::kSpace3, 0}, {112, 112}, {0, 0.5f});
    r.cover = &cover.Add<ui::Image>();
    r.cover->SetAsset("cover-beat");
    r.cover->cornerRadius = theme::kChipRadius;
    // left is the gap, the 112 wide cover and another gap. Resizing the cover means changing it
    // here as well, or the text will overlap it.
    const float left = theme::kSpace3 + 112 + theme::kSpace3, width = kWidth - left - theme::kSpace4;
    r.name = &Line(row, "Name", theme::kBody, theme::kText);
    r.name->bold = true;
    // With rich text off, a name with tag-like characters in it appears as it was written.
    r.name->SetRichText(false);
    r.name->node().Place({0, 0.5f}, {left, 26}, {width, 52}, {0, 0.5f});
    r.line = &Line(row, "Line", theme::kCaption, theme::kTextSecondary);
    r.line->node().Place({0, 0.5f}, {left, -28}, {width, 44}, {0, 0.5f});
    // The button sits on the row itself, so the whole card can be pressed. The listener is left to
    // whoever receives the struct.
    r.button = &row.Add<ui::Button>();
    return r;
}

// Laid out like BeatRow, with a round picture in place of the cover: the corner radius of 52 is
// half of its 104 side. This row height also has to match its list's rowHeight.
ReruVeriManager::InboxRow InboxRow(ui::Node& parent, const std::string& name) {
    ui::Node& row = parent.AddChild(name);
    row.SetSizeDelta({0, theme::kRowHeight});
    row.Add<ui::LayoutElement>().preferredHeight = theme::kRowHeight;
    kit::Card(row);
    ReruVeriManager::InboxRow r;
    r.node = &row;
    ui::Node& avatar = row.AddChild("Avatar");
    avatar.Place({0, 0.5f}, {theme::kSpace3, 0}, {104, 104}, {0, 0.5f});
    r.avatar = &avatar.Add<ui::Image>();
    r.avatar->cornerRadius = 52;
    kit::Icon(avatar, "Icon", "fa:user", 52, theme::kBackground).node().Place({0.5f, 0.5f}, {0, 0}, {52, 52});
    const float left = theme::kSpace3 + 104 + theme::kSpace3, width = kWidth - left - theme::kSpace4;
    r.name = &Line(row, "Name", theme::kBody, theme::kText);
    r.name->bold = true;
    r.name->node().Place({0, 0.5f}, {left, 26}, {width, 52}, {0, 0.5f});
    r.line = &Line(row, "Line", theme::kCaption, theme::kTextSecondary);
    r.line->node().Place({0, 0.5f}, {left, -28}, {width, 44}, {0, 0.5f});
    r.button = &row.Add<ui::Button>();
    return r;
}

// Has a height of its own, 300, and hangs its parts from the top edge, so the review text can fill
// the space under the avatar and name.
ReruVeriManager::ReviewRow ReviewRow(ui::Node& parent, const std::string& name) {
    constexpr float kHeight = 300;
    ui::Node& row = parent.AddChild(name);
    row.SetSizeDelta({0, kHeight});
    row.Add<ui::LayoutElement>().preferredHeight = kHeight;
    kit::Card(row);
    ReruVeriManager::ReviewRow r;
    r.name = &Line(row, "Name", theme::kBody, theme::kText);
    r.name->bold = true;
    r.name->node().Place({0, 1}, {theme::kSpace3 + 88 + theme::kSpace3, -theme::kSpace3}, {420, 56}, {0, 1});
    // Placed from the right edge: star 4 sits at the margin and star 0 lies 4 * 48 = 192 further
    // left, so they read from left to right. They all start grey, and the struct hands them on to
    // be coloured.
    for (std::size_t s = 0; s < 5; ++s) {
        r.stars[s] = &kit::Icon(row, "Star" + std::to_string(s), "fa:star", 40, kStarGrey);
        r.stars[s]->node().Place({1, 1}, {-theme::kSpace3 - static_cast<float>(4 - s) * 48, -theme::kSpace3 - 8}, {40, 40}, {1, 1});
    }
    ui::Text& text = kit::Label(row, "Text", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::UpperLeft);
    // Starts below the 88 high avatar and is 300 - 140 = 160 high.
    text.node().Place({0, 1}, {theme::kSpace3, -(theme::kSpace3 + 88 + theme::kSpace2)}, {kWidth - 2 * theme::kSpace3, kHeight - 140}, {0, 1});
    r.text = &text;
    ui::Node& avatar = row.AddChild("Avatar");
    avatar.Place({0, 1}, {theme::kSpace3, -theme::kSpace3}, {88, 88}, {0, 1});
    r.avatar = &avatar.Add<ui::Image>();
    r.avatar->cornerRadius = 44;
    kit::Icon(avatar, "Icon", "fa:user", 44, theme::kBackground).node().Place({0.5f, 0.5f}, {0, 0}, {44, 44});
    return r;
}

// A bubble as tall as its text at the bubble's width (measured by characters: the model's
// layout cannot measure text).
ReruVeriManager::Bubble Bubble(ui::Node& parent, const std::string& name, ReruVeriManager::BubbleKind kind, bool player, const std::string& text) {
    // The text argument serves only to reckon the height of a message. It is not written into the
    // label, so the caller must fill b.text.
    ReruVeriManager::Bubble b;
    ui::Node& row = parent.AddChild(name);
    // Height of the payment notice and the delivered card. Only messages replace it with a height
    // of their own.
    float height = 96;
    if (kind == ReruVeriManager::kMessage) {
        const std::size_t perLine = 38;
        std::size_t chars = 0;
        // Counts characters and not bytes by passing over UTF-8 continuation bytes, so an "é" of
        // two bytes counts once.
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80) ++chars;
        // Rounds up to whole lines: 38 characters make one line, 39 make two and 100 make three.
        // An empty message still gets one line.
        const std::size_t lines = std::max<std::size_t>(1, (chars + perLine - 1) / perLine);
        // 44 for each line and 48 for the space above and below them together, so three lines give
        // 48 + 132 = 180.
        height = 48 + 44 * static_cast<float>(lines);
    }
    row.SetSizeDelta({0, height});
    row.Add<ui::LayoutElement>().preferredHeight = height;
    ui::Node& back = row.AddChild("Back");
    const bool right = player;
    // The anchor and the pivot share the same side, which sets the bubble flush with the right
    // edge for the player and with the left edge for the client.
    back.Place({right ? 1.0f : 0.0f, 0.5f}, {0, 0}, {kBubbleWidth, height}, {right ? 1.0f : 0.0f, 0.5f});
    b.back = &kit::Card(back, player ? kPlayerBubble : theme::kRaised, theme::kRadius);
    ui::Text* t = nullptr;
    if (kind == ReruVeriManager::kPaymentNotice) {
        // Multiplying by white at a quarter alpha keeps the hue and makes it faint. It replaces
        // the colour the card was just given.
        b.back->SetColor(theme::kMoney * ui::Color{1, 1, 1, 0.25f});
        kit::Icon(back, "Icon", "fa:circle-check", 44, theme::kMoney).node().Place({0, 0.5f}, {theme::kSpace3, 0}, {44, 44}, {0, 0.5f});
        // The one kind with fixed, translated words, so its label comes complete.
        t = &kit::LocalLabel(back, "Text", "MarketPaid", "Payment received", theme::kCaption, theme::kMoney, ui::TextAnchor::MiddleLeft);
        t->node().SetStretch(theme::kSpace3 + 44 + theme::kSpace2, 0, theme::kSpace3, 0);
    } else if (kind == ReruVeriManager::kDeliveredCard) {
        kit::Icon(back, "Icon", "fa:music", 44, kAppAccent).node().Place({0, 0.5f}, {theme::kSpace3, 0}, {44, 44}, {0, 0.5f});
        t = &Line(back, "Text", theme::kCaption, theme::kText);
        t->SetRichText(false);
        t->node().SetStretch(theme::kSpace3 + 44 + theme::kSpace2, 0, theme::kSpace3, 0);
    } else {
        t = &kit::Label(back, "Text", "", theme::kCaption, theme::kText, ui::TextAnchor::MiddleLeft);
        t->node().SetStretch(theme::kSpace3, theme::kSpace2, theme::kSpace3, theme::kSpace2);
    }
    b.text = t;
    return b;
}

// ---------------------------------------------------------------- home (tabs, beats, profile)

void BuildHeader(ui::Node& view, ReruVeriManager& m) {
    ui::Node& bar = view.AddChild("Tabs");
    bar.Place({0.5f, 1}, {0, 0}, {kWidth, kTabBar}, {0.5f, 1});
    // The two tabs share evenly what the inbox button and its gap leave over.
    const float tabsWidth = kWidth - theme::kTouch - theme::kSpace3;
    const float tab = tabsWidth / 2;
    const char* keys[2] = {"MarketBeatsTab", "MarketProfileTab"};
    const char* english[2] = {"Beats", "Profile"};
    for (int k = 0; k < 2; ++k) {
        ui::Node& b = bar.AddChild(k == 0 ? "BeatsTab" : "ProfileTab");
        b.Place({0, 0.5f}, {tab * static_cast<float>(k), 8}, {tab, kTabBar - 16}, {0, 0.5f});
        // Draws nothing, being fully transparent, and serves as the press area of the tab's
        // button.
        b.Add<ui::Image>().SetColor({1, 1, 1, 0});
        ui::Text& title = kit::LocalLabel(b, "Title", keys[k], english[k], theme::kHeading, theme::kText);
        title.bold = true;
        title.node().SetStretch();
        m.TextAnimation[static_cast<std::size_t>(k)] = &title;
        // k is copied into the listener because the loop variable is gone by the time the tab is
        // pressed.
        b.Add<ui::Button>().onClick.AddListener([&m, k] {
            // The method names do not tell them apart: MoveObjectSmoothly2 belongs to the beats
            // tab and MoveObjectSmoothly to the profile tab.
            if (k == 0) m.MoveObjectSmoothly2();
            else m.MoveObjectSmoothly();
        });
    }
    // The indicator and its two places (under the profile tab, under the beats tab).
    ui::Node& underProfile = bar.AddChild("UnderProfile");
    // One and a half tab widths from the left is the middle of the second tab. The marker is 0.6
    // of a tab wide, so it stays clear of the neighbouring tab.
    underProfile.Place({0, 0}, {tab * 1.5f, 6}, {tab * 0.6f, 10});
    ui::Node& underBeats = bar.AddChild("UnderBeats");
    underBeats.Place({0, 0}, {tab * 0.5f, 6}, {tab * 0.6f, 10});
    ui::Node& indicator = bar.AddChild("Indicator");
    // Starts at the same place as UnderBeats, because the beats tab is the one open at first.
    indicator.Place({0, 0}, {tab * 0.5f, 6}, {tab * 0.6f, 10});
    kit::Card(indicator, kAppAccent, 5);
    // The order counts: the moving bar, then its place under the profile, then its place under the
    // beats, which is the reverse of the tabs on screen.
    m.Object = {&indicator, &underProfile, &underBeats};

    ui::Button& inbox = kit::IconButton(bar, "Inbox", "fa:envelope", theme::kTouch);
    inbox.node().Place({1, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {1, 0.5f});
    inbox.onClick.AddListener([&m] { m.OnMessages(); });
    ui::Node& badge = inbox.node().AddChild("Badge");
    badge.Place({1, 1}, {8, 8}, {72, 48}, {1, 1});
    kit::Card(badge, theme::kWarning, 24);
    ui::Text& count = kit::Label(badge, "Count", "", theme::kTiny, theme::kText);
    count.bold = true;
    count.wrap = false;
    count.node().SetStretch();
    // Hidden until there is something to count. CountOrders is the badge node and not its text, so
    // switching it takes the card and the number together.
    badge.SetActive(false);
    m.CountOrders = &badge;
}

// Fills the beats tab and gives the model the list, the note for an empty list and the function
// that makes a row. No rows are made here.
void BuildBeatsTab(ui::Node& view, ReruVeriManager& m, Game& game) {
    ui::Button& studio = Wide(view, "OpenStudio", "MarketOpenStudio", "Make beats in the studio", false);
    studio.node().Place({0.5f, 0}, {0, theme::kSpace3}, {kWidth, theme::kSecondaryButton}, {0.5f, 0});
    studio.onClick.AddListener([&game] { NextSceneManager::ReruVeriToBeatsList(game); });
    // The bottom inset is the studio button's height with a gap below and a gap above it, so the
    // list ends before the button.
    m.beatsContainer = &List(view, 0, theme::kSpace3 * 2 + theme::kSecondaryButton);
    // Must be the height BeatRow builds, since the list reckons with one height for its rows.
    m.beatsContainer->Add<ui::VirtualList>().rowHeight = theme::kRowHeight;
    m.beatsEmpty = &EmptyNote(view, "MarketNoBeats", "No beats on sale. Put one on sale in the beat studio.", theme::kSpace6);
    m.beatRow = BeatRow;
}

// The blocks are stacked by hand: card 220, bio 200, two rows of figures, stars 120, then the
// button, with a card gap between them. Each top is a sum of the heights above it, so a changed
// height has to be changed in the sums below as well.
void BuildProfileTab(ui::Node& view, ReruVeriManager& m) {
    ui::Node& card = view.AddChild("Card");
    card.Place({0.5f, 1}, {0, 0}, {kWidth, 220}, {0.5f, 1});
    kit::Card(card);
    ui::Node& avatar = card.AddChild("Avatar");
    avatar.Place({0, 0.5f}, {theme::kSpace3, 0}, {172, 172}, {0, 0.5f});
    ui::Image& picture = avatar.Add<ui::Image>();
    picture.SetColor(theme::kRaised);
    picture.cornerRadius = 86;
    ui::Node& icon = kit::Icon(avatar, "Icon", "fa:camera", 64, theme::kTextSecondary).node();
    icon.Place({0.5f, 0.5f}, {0, 0}, {64, 64});
    kit::HideOverPhoto(picture, icon);
    avatar.Add<ui::Button>().onClick.AddListener([&m] { m.NewAvatar(); });
    m.AvatarObject = &picture;
    const float left = theme::kSpace3 + 172 + theme::kSpace4;
    ui::Text& name = Line(card, "Name", theme::kTitle, theme::kText);
    name.bold = true;
    name.SetRichText(false);
    name.node().Place({0, 0.5f}, {left, 30}, {kWidth - left - theme::kSpace3, 72}, {0, 0.5f});
    m.ArtistNameTxt = &name;
    ui::Text& role = kit::LocalLabel(card, "Role", "MarketBeatmaker", "Beatmaker", theme::kCaption, kAppAccent, ui::TextAnchor::MiddleLeft);
    role.node().Place({0, 0.5f}, {left, -36}, {kWidth - left - theme::kSpace3, 48}, {0, 0.5f});

    ui::Node& bio = view.AddChild("Bio");
    bio.Place({0.5f, 1}, {0, -(220 + theme::kCardGap)}, {kWidth, 200}, {0.5f, 1});
    ui::InputField& input = kit::InputBox(bio, "MarketBioHint", "Write a few words about your beats…", theme::kCaption, theme::kTextDisabled);
    input.multiLine = true;
    input.characterLimit = 200;
    // The entry holds up to 200 characters over several lines, so its text has to wrap and must
    // not be cut with an ellipsis.
    input.textComponent->wrap = true;
    input.textComponent->ellipsis = false;
    input.textComponent->node().SetStretch(theme::kSpace4, theme::kSpace2, theme::kSpace4, theme::kSpace2);
    m.InputDesc = &input;

    // The card and the bio, each with the gap that follows it.
    const float statsTop = 220 + theme::kCardGap + 200 + theme::kCardGap;
    const char* keys[4] = {"MarketPlays", "MarketOnSale", "MarketRating", "MarketFollowers"};
    const char* english[4] = {"Plays", "Beats on sale", "Rating", "Followers"};
    constexpr float kCell = 150;
    const float half = (kWidth - theme::kCardGap) / 2;
    for (int k = 0; k < 4; ++k) {
        ui::Node& cell = view.AddChild(std::string("Stat") + std::to_string(k));
        // k % 2 chooses the column and the whole-number k / 2 the row, so k = 3 lands on the right
        // in the second row. Moving each centre (half + gap) / 2 from the middle leaves exactly
        // one gap between the columns.
        cell.Place({0.5f, 1}, {(k % 2 == 0 ? -1.0f : 1.0f) * (half + theme::kCardGap) / 2, -(statsTop + static_cast<float>(k / 2) * (kCell + theme::kCardGap))},
                   {half, kCell}, {0.5f, 1});
        kit::Card(cell);
        ui::Text& value = Line(cell, "Value", theme::kTitle, k == 1 ? theme::kMoney : theme::kText, ui::TextAnchor::MiddleCenter);
        value.bold = true;
        // Digits of equal width keep a figure from shifting as it changes.
        value.tabularFigures = true;
        value.node().Place({0.5f, 0.5f}, {0, 20}, {half - theme::kSpace3, 70});
        kit::LocalLabel(cell, "Caption", keys[k], english[k], theme::kCaption, theme::kTextSecondary).node().Place({0.5f, 0.5f}, {0, -40}, {half, 44});
        m.TextStats[static_cast<std::size_t>(k)] = &value;
    }
    const float starsTop = statsTop + 2 * (kCell + theme::kCardGap);
    ui::Node& stars = view.AddChild("Stars");
    stars.Place({0.5f, 1}, {0, -starsTop}, {kWidth, 120}, {0.5f, 1});
    kit::Card(stars);
    for (int s = 0; s < 5; ++s) {
        ui::Node& star = stars.AddChild("Star" + std::to_string(s));
        // Counted from the middle star: star 2 is centred, star 0 lies 192 to the left and star 4
        // lies 192 to the right.
        star.Place({0.5f, 0.5f}, {(static_cast<float>(s) - 2) * 96, 0}, {72, 72});
        kit::Icon(star, "Empty", "fa:star", 72, kStarGrey).node().SetStretch();
        // The fill is a mask that starts with no width and is pinned to the left edge. The slider
        // widens it over the grey star to uncover the gold one.
        ui::Node& fill = star.AddChild("Fill");
        fill.SetAnchors({0, 0}, {0, 1});
        fill.SetPivot({0, 0.5f});
        fill.SetSizeDelta({0, 0});
        fill.Add<ui::RectMask>();
        ui::Node& gold = kit::Icon(fill, "Star", "fa:star", 72, theme::kCaution).node();
        // The gold star keeps its full 72 and is pinned to the mask's left edge, so a narrow mask
        // cuts it off and does not squeeze it. A mask 36 wide shows its left half.
        gold.SetAnchors({0, 0.5f}, {0, 0.5f});
        gold.SetPivot({0, 0.5f});
        gold.SetAnchoredPosition({0, 0});
        gold.SetSizeDelta({72, 72});
        auto& slider = star.Add<ui::Slider>();
        slider.fillRect = &fill;
        // The slider only displays a value here, so the player cannot drag it.
        slider.SetInteractable(false);
        m.ReviewsSlider[static_cast<std::size_t>(s)] = &slider;
    }
    ui::Button& reviews = Wide(view, "Reviews", "MarketReviews", "Reviews", true);
    reviews.node().Place({0.5f, 1}, {0, -(starsTop + 120 + theme::kCardGap)}, {kWidth, theme::kPrimaryButton}, {0.5f, 1});
    reviews.onClick.AddListener([&m] { m.NextReviews(); });
}

// ---------------------------------------------------------------- beat page and prices

void BuildBeatPage(ui::Node& view, ReruVeriManager& m) {
    // Fills the page of a single beat. Every changing text goes into a slot of TextDetail: 0 is
    // the name, 1 the line under it, and 2 to 14 are the table's values.
    TopRow(view, "MarketBeatPage", "Beat").onClick.AddListener([&m] { m.BackDetail(); });
    ui::Node& head = view.AddChild("Head");
    head.Place({0.5f, 1}, {0, -(theme::kTouch + theme::kSpace3)}, {kWidth, 300}, {0.5f, 1});
    kit::Card(head);
    ui::Node& cover = head.AddChild("Cover");
    cover.Place({0, 0.5f}, {theme::kSpace3, 0}, {252, 252}, {0, 0.5f});
    m.CoverDetail = &cover.Add<ui::Image>();
    m.CoverDetail->cornerRadius = theme::kChipRadius;
    const float left = theme::kSpace3 + 252 + theme::kSpace4, width = kWidth - left - theme::kSpace3;
    ui::Text& name = Line(head, "Name", theme::kTitle, theme::kText);
    name.bold = true;
    name.SetRichText(false);
    name.node().Place({0, 0.5f}, {left, 50}, {width, 72}, {0, 0.5f});
    m.TextDetail[0] = &name;
    ui::Text& from = Line(head, "From", theme::kBody, theme::kMoney);
    from.node().Place({0, 0.5f}, {left, -30}, {width, 56}, {0, 0.5f});
    m.TextDetail[1] = &from;

    // Rows of a caption and its value: the four licences, then the figures.
    struct Row {
        // The slot in TextDetail that the row's value takes. It also ends the names of the row's
        // two nodes.
        std::size_t field;
        const char* key;
        const char* english;
    };
    // Two things hang on this list: the first four rows get the money colour by their position,
    // and the number 13 is written out in the table's height and in the buttons' offset. A new row
    // needs both of those adjusted and a slot in TextDetail.
    const Row rows[] = {{2, "MarketTier0", "Basic licence"},  {3, "MarketTier1", "Premium licence"}, {4, "MarketTier2", "Unlimited licence"},
                        {5, "MarketTier3", "Exclusive rights"}, {6, "MarketPlays", "Plays"},           {7, "MarketLikes", "Likes"},
                        {8, "MarketReposts", "Reposts"},        {9, "MarketSold0", "Basic sold"},      {10, "MarketSold1", "Premium sold"},
                        {11, "MarketSold2", "Unlimited sold"},  {12, "MarketSoldAll", "Licences sold"}, {13, "MarketRevenueSales", "From licences"},
                        {14, "MarketRevenuePlays", "From plays"}};
    ui::Node& table = view.AddChild("Figures");
    constexpr float kLine = 62;
    const float top = theme::kTouch + theme::kSpace3 + 300 + theme::kCardGap;
    table.Place({0.5f, 1}, {0, -top}, {kWidth, kLine * 13 + 2 * theme::kSpace3}, {0.5f, 1});
    kit::Card(table);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // Offset of the row's upper edge, negative because it is measured down from the top. Row 3
        // lies 3 * 62 = 186 below the padding.
        const float y = -(theme::kSpace3 + kLine * static_cast<float>(i));
        kit::LocalLabel(table, std::string("Caption") + std::to_string(rows[i].field), rows[i].key, rows[i].english, theme::kCaption,
                        theme::kTextSecondary, ui::TextAnchor::MiddleLeft)
            .node()
            .Place({0, 1}, {theme::kSpace4, y}, {kWidth / 2, kLine}, {0, 1});
        ui::Text& value = Line(table, "Value" + std::to_string(rows[i].field), theme::kCaption, i < 4 ? theme::kMoney : theme::kText,
                               ui::TextAnchor::MiddleRight);
        value.bold = true;
        value.tabularFigures = true;
        value.node().Place({1, 1}, {-theme::kSpace4, y}, {kWidth / 2 - theme::kSpace4, kLine}, {1, 1});
        m.TextDetail[rows[i].field] = &value;
    }
    // The table's top, its full height and one gap, so the two buttons stand just under it.
    const float buttons = top + kLine * 13 + 2 * theme::kSpace3 + theme::kCardGap;
    const float half = (kWidth - theme::kCardGap) / 2;
    ui::Button& edit = Wide(view, "EditPrices", "MarketEditPrices", "Edit prices", true, half);
    edit.node().Place({0.5f, 1}, {-(half + theme::kCardGap) / 2, -buttons}, {half, theme::kPrimaryButton}, {0.5f, 1});
    edit.onClick.AddListener([&m] { m.NextEditScene(); });
    ui::Button& del = Wide(view, "Delete", "MarketDeleteBeat", "Delete beat", false, half);
    // Takes the primary height although it is a secondary button, to match the one beside it.
    del.node().Place({0.5f, 1}, {(half + theme::kCardGap) / 2, -buttons}, {half, theme::kPrimaryButton}, {0.5f, 1});
    // The button helper returns no label, so the label is found by searching the button's
    // children. The model keeps it to be able to change the wording.
    std::vector<ui::Text*> texts;
    del.node().CollectInChildren(texts);
    if (!texts.empty()) {
        m.TextDeleteButton = texts.front();
        m.TextDeleteButton->SetColor(theme::kWarning);
    }
    del.onClick.AddListener([&m] { m.DeleteBeat(); });
}

// Repeats one block per licence, 236 high: the caption at its top, the entry 60 below that, and
// the hint 6 under the entry. The tier number t is the index used throughout.
void BuildPriceEditor(ui::Node& view, ReruVeriManager& m) {
    TopRow(view, "MarketEditPrices", "Edit prices").onClick.AddListener([&m] { m.BackEditScene(); });
    const char* keys[4] = {"MarketTier0", "MarketTier1", "MarketTier2", "MarketTier3"};
    const char* english[4] = {"Basic licence", "Premium licence", "Unlimited licence", "Exclusive rights"};
    constexpr float kBlock = 236;
    for (std::size_t t = 0; t < 4; ++t) {
        const float top = theme::kTouch + theme::kSpace4 + kBlock * static_cast<float>(t);
        kit::LocalLabel(view, std::string("Caption") + std::to_string(t), keys[t], english[t], theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft)
            .node()
            .Place({0.5f, 1}, {0, -top}, {kWidth, 56}, {0.5f, 1});
        ui::Node& box = view.AddChild("Price" + std::to_string(t));
        box.Place({0.5f, 1}, {0, -(top + 60)}, {kWidth, theme::kTouch}, {0.5f, 1});
        // Given no key and no words, so the placeholder starts empty and is reached through the
        // model's Placeholder list.
        ui::InputField& in = kit::InputBox(box, nullptr, "", theme::kBody, theme::kTextDisabled);
        in.contentType = ui::InputField::ContentType::IntegerNumber;
        m.PricesInput[t] = &in;
        m.Placeholder[t] = in.placeholder;
        ui::Text& hint = Line(view, "Recommended" + std::to_string(t), theme::kTiny, theme::kTextSecondary);
        hint.node().Place({0.5f, 1}, {0, -(top + 60 + theme::kTouch + 6)}, {kWidth - theme::kSpace4, 44}, {0.5f, 1});
        // Placeholder holds two groups of four: slots 0 to 3 are the grey texts inside the
        // entries, slots 4 to 7 the hints under them. Tier 2 therefore uses slots 2 and 6.
        m.Placeholder[4 + t] = &hint;
    }
    ui::Button& save = Wide(view, "Save", "MarketSavePrices", "Save prices", true);
    // Below the four blocks, which take up 4 * 236 = 944.
    save.node().Place({0.5f, 1}, {0, -(theme::kTouch + theme::kSpace4 + 4 * kBlock + theme::kSpace3)}, {kWidth, theme::kPrimaryButton}, {0.5f, 1});
    save.onClick.AddListener([&m] { m.Edited(); });
}

// ---------------------------------------------------------------- inbox and conversation

void BuildInbox(ui::Node& view, ReruVeriManager& m) {
    // Wired like the beats tab: the model receives the list, the note for an empty list and the
    // row function, and makes the rows itself.
    TopRow(view, "MarketInbox", "Messages").onClick.AddListener([&m] { m.OffMessages(); });
    m.inboxContainer = &List(view, theme::kTouch + theme::kSpace3);
    // Has to equal the height InboxRow gives its rows.
    m.inboxContainer->Add<ui::VirtualList>().rowHeight = theme::kRowHeight;
    m.inboxEmpty = &EmptyNote(view, "MarketNoMessages", "No messages yet. Clients write when your beats are on sale.",
                              theme::kTouch + theme::kSpace6);
    m.inboxRow = InboxRow;
}

// Builds two message areas in the same place, and a strip of controls that several groups of
// buttons share. The model picks the area and the group that suit the state of the talk.
void BuildConversation(ui::Node& view, ReruVeriManager& m) {
    TopRow(view, nullptr, "", &m.UsernameText).onClick.AddListener([&m] { m.OffHistory(); });
    constexpr float kControls = 320;
    const float top = theme::kTouch + theme::kSpace3;
    for (std::size_t k = 0; k < 2; ++k) {
        // The open area stops 320 above the bottom to leave room for the controls. The closed one
        // has no controls under it and runs down to a small gap.
        ui::Node& v = kit::Fill(view, k == 0 ? "OpenView" : "ClosedView", 0, k == 0 ? kControls : theme::kSpace3, 0, top);
        // The area already has its vertical insets, so the list adds none and keeps only the side
        // margin.
        ui::Node& content = List(v, 0, 0);
        (k == 0 ? m.ContentContainer : m.ContentContainer2) = &content;
        m.ContainersObj[k] = &v;
    }
    ui::Node& controls = view.AddChild("Controls");
    controls.Place({0.5f, 0}, {0, theme::kSpace3}, {kWidth, kControls - theme::kSpace3 * 2}, {0.5f, 0});
    const float third = (kWidth - 2 * theme::kSpace2) / 3;
    // k is the button's slot in ButtonsDM, by which the model shows or hides it. Each one gets the
    // secondary height, primary or not, so neighbours line up. Returns the button so that the
    // listener can be attached in the same statement.
    const auto button = [&](std::size_t k, const char* name, const char* key, const char* english, bool primary, float x, float width, float y) {
        ui::Button& b = Wide(controls, name, key, english, primary, width);
        b.node().Place({0, 0}, {x, y}, {width, theme::kSecondaryButton}, {0, 0});
        m.ButtonsDM[k] = &b.node();
        return &b;
    };
    // Slots 0 to 2 answer an inquiry, 3 and 4 send a counter-price, and 5 and 6 deliver an order.
    // The three groups lie on the same bottom row, so no two of them may be visible together.
    button(0, "Yes", "MarketYes", "Yes", true, 0, third, 0)->onClick.AddListener([&m] { m.SaleBeatYes(); });
    button(1, "No", "MarketNo", "No", false, third + theme::kSpace2, third, 0)->onClick.AddListener([&m] { m.SaleBeatNo(); });
    button(2, "Propose", "MarketPropose", "Offer a price", false, 2 * (third + theme::kSpace2), third, 0)->onClick.AddListener([&m] { m.BeatAgreementOn(); });
    // The counter-price: its entry and its send button.
    ui::Node& entry = controls.AddChild("PriceEntry");
    // The entry takes the width left by the 260 wide send button and one gap, and the button
    // begins at kWidth - 260.
    entry.Place({0, 0}, {0, 0}, {kWidth - 260 - theme::kSpace2, theme::kSecondaryButton}, {0, 0});
    ui::InputField& in = kit::InputBox(entry, "MarketYourPrice", "Your price", theme::kBody, theme::kTextDisabled);
    in.contentType = ui::InputField::ContentType::IntegerNumber;
    m.AgreePriceInput = &in;
    // This slot is the entry's box and not a button, so it is set by hand. The loop at the end
    // switches off every slot, so each must be filled before it.
    m.ButtonsDM[3] = &entry;
    button(4, "Send", "MarketSend", "Send", true, kWidth - 260, 260, 0)->onClick.AddListener([&m] { m.SaleBeatAgree(); });
    // The order's delivery: the chosen beat above its two buttons.
    const float half = (kWidth - theme::kSpace2) / 2;
    ui::Button* choose = button(5, "Choose", "MarketChooseBeat", "Choose a beat", false, 0, half, 0);
    // The argument 1 opens the picker, and the picker's own back button passes 0 to close it.
    choose->onClick.AddListener([&m] { m.OnOffBeatsList(1); });
    button(6, "Deliver", "MarketDeliver", "Deliver", true, half + theme::kSpace2, half, 0)->onClick.AddListener([&m] { m.SaleBeatYesOrder(); });
    // The chosen beat's line goes with the delivery buttons: an inquiry or a closed talk has none.
    ui::Node& none = kit::LocalLabel(choose->node(), "NoBeat", "MarketNoBeatChosen", "No beat chosen", theme::kCaption, theme::kTextSecondary,
                                     ui::TextAnchor::MiddleLeft)
                         .node();
    // The offset is measured from the lower left corner of the choose button, its parent, so the
    // line stands one gap above that button.
    none.Place({0, 0}, {theme::kSpace2, theme::kSecondaryButton + theme::kSpace3}, {kWidth, 56}, {0, 0});
    ui::Node& chosen = choose->node().AddChild("Chosen");
    chosen.Place({0, 0}, {theme::kSpace2, theme::kSecondaryButton + theme::kSpace3}, {kWidth, 56}, {0, 0});
    kit::Icon(chosen, "Icon", "fa:music", 40, kAppAccent).node().Place({0, 0.5f}, {0, 0}, {40, 40}, {0, 0.5f});
    m.TxtBeatSelect = &Line(chosen, "Name", theme::kCaption, theme::kText);
    m.TxtBeatSelect->SetRichText(false);
    m.TxtBeatSelect->node().Place({0, 0.5f}, {56, 0}, {kWidth - 80, 56}, {0, 0.5f});
    chosen.SetActive(false);
    // Two alternatives for the same spot: first the line for no choice, then the chosen beat. They
    // begin with the first visible and the second hidden, and should be switched as a pair.
    m.DM5obj = {&none, &chosen};
    // Hidden until the conversation says which apply.
    for (auto* c : m.ButtonsDM) c->SetActive(false);
    // The model calls this for each bubble it adds to either message area.
    m.bubble = Bubble;
}

// ---------------------------------------------------------------- picker and reviews

void BuildPicker(ui::Node& view, ReruVeriManager& m) {
    // Dims what lies behind the picker, since its card leaves 200 free at the top and bottom.
    view.Add<ui::Image>().SetColor(theme::kDim);
    ui::Node& card = kit::Fill(view, "Card", theme::kMargin, 200, theme::kMargin, 200);
    kit::Card(card, theme::kBackground);
    ui::Node& inner = kit::Fill(card, "Inner", theme::kSpace3, theme::kSpace3, theme::kSpace3, theme::kSpace3);
    TopRow(inner, "MarketPickBeat", "Choose a beat from your studio").onClick.AddListener([&m] { m.OnOffBeatsList(0); });
    // The card is narrower than a view: its top row and list take its width.
    ui::Node& top = inner.At("Top");
    // TopRow gave the row the fixed width of a full view. Stretched anchors with no extra width
    // make it follow the narrower card.
    top.SetAnchors({0, 1}, {1, 1});
    top.SetSizeDelta({0, theme::kTouch});
    top.At("Title").SetSizeDelta({kWidth - 3 * theme::kMargin - theme::kTouch - 2 * theme::kSpace3 - theme::kSpace3, 80});
    auto& title = top.At("Title").Require<ui::Text>();
    // The title is long for the narrower row, so it may shrink as far as the caption size before
    // it is cut.
    title.autoSize = true;
    title.minFontSize = theme::kCaption;
    // The inner node already keeps a margin, so the list takes its full width.
    m.pickerContainer = &List(inner, theme::kTouch + theme::kSpace3, 0, 0);
    m.pickerEmpty = &EmptyNote(inner, "MarketNoStudioBeats", "No beats in the studio. Make one first.", theme::kTouch + theme::kSpace6);
    // Reuses BeatRow, so the picker's rows come in the same struct as those of the beats tab.
    m.pickerRow = [](ui::Node& parent, const std::string& name) {
        ReruVeriManager::BeatRow r = BeatRow(parent, name);
        r.line->node().SetSizeDelta({r.line->node().SizeDelta().x, 44});
        return r;
    };
}

// Fills the reviews view and lays an overlay over it. The overlay is added last, so that it lies
// above the list and the top row.
void BuildReviews(ui::Node& view, ReruVeriManager& m) {
    TopRow(view, "MarketReviews", "Reviews").onClick.AddListener([&m] { m.OffReviews(); });
    m.reviewsContainer = &List(view, theme::kTouch + theme::kSpace3);
    m.reviewsEmpty = &EmptyNote(view, "MarketNoReviews", "No reviews yet. Clients review the custom beats you deliver.",
                                theme::kTouch + theme::kSpace6);
    m.reviewRow = ReviewRow;
    ui::Node& overlay = view.AddChild("Overlay");
    overlay.SetStretch();
    m.Background2 = &overlay.Add<ui::Image>();
    // Starts fully transparent. The model holds the image and can raise its alpha to darken the
    // view.
    m.Background2->SetColor({0.071f, 0.071f, 0.071f, 0});
    // The overlay covers the whole view, so if it took the pointer, the back button and the list
    // could not be pressed.
    m.Background2->raycastTarget = false;
}

}  // namespace

// ---------------------------------------------------------------- the app

ReruVeriManager& BuildMarketplace(ui::Node& panel, std::function<void()> close) {
    // Builds every view once. They are then shown and hidden, not rebuilt, so the pointers put
    // into the model stay good as long as the nodes do.
    auto scope = panel.ui().Building();
    Game& game = panel.ui().game();
    ui::Node& root = kit::Fill(panel, "Marketplace");
    root.Add<ui::Image>().SetColor(theme::kBackground);
    ui::Node& bar = kit::StatusBar(root);
    bar.Rename("MarketStatusBar");
    ui::Button& back = kit::IconButton(bar, "Back", "fa:arrow-left", 96);
    back.node().Place({0, 0.5f}, {theme::kMargin + 48, 0}, {96, 96});
    ui::Node& mark = bar.AddChild("Mark");
    mark.Place({0, 0.5f}, {theme::kMargin + 120, 0}, {64, 64}, {0, 0.5f});
    mark.Add<ui::Image>().SetAsset("app-beatstall");
    ui::Text& name = kit::Label(bar, "Title", "Beatstall", theme::kHeading, kAppAccent, ui::TextAnchor::MiddleLeft);
    name.bold = true;
    name.wrap = false;
    // The title gets what is left of 1080 after both margins, the 200 taken by the back button and
    // the mark, and the wallet chips, so it cannot run under the chips.
    name.node().Place({0, 0.5f}, {theme::kMargin + 200, 0}, {1080 - theme::kMargin * 2 - 200 - kit::kWalletWidth, 56}, {0, 0.5f});
    kit::WalletChips(bar).Rename("MarketWallet");
    ui::Node& body = kit::Fill(root, "MarketBody", 0, 0, 0, theme::kStatusBarHeight + theme::kSpace3);

    // The model sits above its views, so it is shown first and hidden last.
    auto& m = body.Add<ReruVeriManager>();
    m.close = std::move(close);
    // Reads m.close when pressed, not now, and allows for there being none.
    back.onClick.AddListener([&m] {
        if (m.close) m.close();
    });
    // Used as the top inset of both tabs and of the shade, so all three begin right below the tab
    // row. The remaining views fill the whole body.
    const float under = kTabBar + theme::kSpace3;
    ui::Node& header = body.AddChild("MarketHeader");
    header.SetStretch();
    ui::Node& beats = kit::Fill(body, "MarketBeatsTab", 0, 0, 0, under);
    ui::Node& profile = kit::Fill(body, "MarketProfileTab", 0, 0, 0, under);
    ui::Node& page = kit::Fill(body, "MarketBeatPage");
    ui::Node& prices = kit::Fill(body, "MarketPriceEditor");
    ui::Node& inbox = kit::Fill(body, "MarketInbox");
    ui::Node& chat = kit::Fill(body, "MarketConversation");
    ui::Node& picker = kit::Fill(body, "MarketPicker");
    ui::Node& reviews = kit::Fill(body, "MarketReviews");
    // The slots have a fixed order of their own, which differs from the order of the children: the
    // two tabs come first and the header third, though the header is the first child. A new view
    // belongs at the end unless every use of the indexes is changed.
    m.GameObj = {&beats, &profile, &header, &page, &prices, &inbox, &chat, &picker, &reviews};
    BuildHeader(header, m);
    // The tab switch's overlay over the tabs' content.
    ui::Node& shade = kit::Fill(body, "MarketTabShade", 0, 0, 0, under);
    m.Background = &shade.Add<ui::Image>();
    m.Background->SetColor({0.071f, 0.071f, 0.071f, 0});
    // It stays over the content even while it is invisible, so it must let the pointer through to
    // the rows beneath.
    m.Background->raycastTarget = false;
    // Each builder fills its own view and its own fields of the model, so the model is complete
    // only after the last of them has run.
    BuildBeatsTab(beats, m, game);
    BuildProfileTab(profile, m);
    BuildBeatPage(page, m);
    BuildPriceEditor(prices, m);
    BuildInbox(inbox, m);
    BuildConversation(chat, m);
    BuildPicker(picker, m);
    BuildReviews(reviews, m);
    // The opening state is the beats tab with its header. It has to agree with where BuildHeader
    // puts the indicator, and it also hides the picker, whose dimmed backdrop would otherwise
    // cover everything.
    for (ui::Node* v : m.GameObj) v->SetActive(v == &beats || v == &header);
    // The model belongs to the body node, so the reference is good only while the marketplace's
    // nodes exist.
    return m;
}
