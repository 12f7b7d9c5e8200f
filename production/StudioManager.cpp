// StudioManager: the home-studio screen and its compact card.
//
// Sections: the six pieces - texts - showing - purchases - layout.
#include "production/StudioManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/ColorsManager.h"
#include "core/DailyStatDB.h"
#include "core/Kit.h"
#include "core/MoneyText.h"
#include "core/Wallet.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"
#include "core/StudioDatabase.h"

// ---------------------------------------------------------------- the six pieces

namespace {

// One studio piece, described by pointers to members, so that a single loop can load, save, draw
// or upgrade all six. A member is reached by applying the pointer to a screen or store, as in
// this->*p.level.
struct Piece {
    const char* name;     // node name and the word the log uses
    const char* key;      // caption
    const char* english;
    const char* icon;
    // The level is what the player owns; the index below is the position of the next price. They
    // are equal until the last level, where the index goes back to 0.
    std::int32_t StudioManager::*level;
    std::int32_t StudioManager::*index;
    ui::Button* StudioManager::*button;
    // Stays null on the compact card, and IsFullScreen tells the two views apart by it.
    ui::Text* StudioManager::*price;
    ui::Text* StudioManager::*levelText;
    StudioManager::PriceTable StudioManager::*prices;
    std::int32_t StudioDatabase::*stored;
    void (StudioManager::*upgrade)();
};

using M = StudioManager;
using D = StudioDatabase;
// The order here is the order of the rows and grid cells, and Upgrade takes a position in this
// table. Each entry must name members of the same piece throughout. A further piece would also
// need a place in the two calls to Rating, which list the levels one by one.
const std::array<Piece, 6> kPieces{{
    {"Micro", "StudioMicro", "Microphone", "fa:microphone", &M::microPoints, &M::currentIndex, &M::Button1, &M::Text1, &M::TextLvl1,
     &M::PricesMicro, &D::microPoints, &M::ButtonUpgrade1},
    {"Head", "StudioHead", "Headphones", "fa:headphones", &M::headPoints, &M::currentIndex2, &M::Button2, &M::Text2, &M::TextLvl2,
     &M::PricesHead, &D::headPoints, &M::ButtonUpgrade2},
    {"Monitors", "StudioMonitors", "Studio monitors", "fa:desktop", &M::monitorsPoints, &M::currentIndex3, &M::Button3, &M::Text3,
     &M::TextLvl3, &M::PricesMonitors, &D::monitorsPoints, &M::ButtonUpgrade3},
    {"Sound", "StudioSound", "Mixer", "fa:sliders", &M::soundPoints, &M::currentIndex4, &M::Button4, &M::Text4, &M::TextLvl4,
     &M::PricesSound, &D::soundPoints, &M::ButtonUpgrade4},
    {"Laptop", "StudioLaptop", "Laptop", "fa:laptop", &M::laptopPoints, &M::currentIndex5, &M::Button5, &M::Text5, &M::TextLvl5,
     &M::PricesLaptop, &D::laptopPoints, &M::ButtonUpgrade5},
    {"Card", "StudioCard", "Sound card", "fa:microchip", &M::cardPoints, &M::currentIndex6, &M::Button6, &M::Text6, &M::TextLvl6,
     &M::PricesCard, &D::cardPoints, &M::ButtonUpgrade6},
}};

// Copies the screen's levels into the store with their rating; returns the store.
StudioDatabase& CopyToStore(Game& game, const StudioManager& m) {
    // This changes the store in memory and writes no file. Upgrade also uses it to take back a
    // level after a failed save.
    auto& db = game.Get<StudioDatabase>();
    for (const Piece& p : kPieces) db.*p.stored = m.*p.level;
    // The rating is worked out from the same levels just copied, so the store's levels and its
    // StudioOVR stay in step.
    db.StudioOVR = StudioDatabase::Rating(m.microPoints, m.headPoints, m.monitorsPoints, m.soundPoints, m.laptopPoints, m.cardPoints);
    return db;
}

}  // namespace

// Position n holds the price of going from level n to n + 1. For the microphone, 200 buys level 1
// and 24000, at position 9, buys level 10.
StudioManager::StudioManager()
    : PricesMicro{200, 350, 650, 1000, 1900, 3400, 6100, 9800, 15000, 24000},
      PricesHead{60, 100, 200, 350, 600, 1000, 1900, 3500, 6100, 10000},
      PricesMonitors{150, 300, 500, 900, 1600, 2700, 4400, 7500, 12000, 20000},
      PricesSound{150, 300, 500, 800, 1200, 2000, 3300, 4900, 8000, 14000},
      PricesLaptop{300, 550, 900, 1400, 2100, 3200, 5100, 8400, 13000, 19000},
      PricesCard{150, 300, 500, 800, 1100, 1800, 2700, 4200, 7000, 12000} {}

// ---------------------------------------------------------------- texts

void StudioManager::UpdateLvlText(std::int32_t Points, ui::Text* text) {
    if (text) text->SetText("Level " + std::to_string(Points) + " / 10");
}

// Meant for the moment after a purchase, when the index has already moved on. Index 0 then means
// it has wrapped past the last price, so it reads as the maximum. A piece at level 0 also has
// index 0 but does have a price, which is why Refresh writes that text itself.
void StudioManager::UpdateMoneyText(std::int32_t index, ui::Text* text, const PriceTable& Prices) {
    if (!text) return;
    if (index <= 0 || index >= kMaxLevel) text->SetText("MAX.");
    else text->SetText(money_text::StudioPrice(static_cast<float>(Prices[static_cast<std::size_t>(index)])));
}

std::string StudioManager::RatingText(float rating) {
    // Rounds to one decimal with ties to even: 6.25 becomes 62.5, then 62, and shows as "6.2".
    const float shown = NumberFormat::RoundHalfEven(rating * 10) / 10;
    // A full rating drops its decimal and shows as "10". The test uses the rounded value, so 9.96
    // shows as "10" as well.
    return NumberFormat::Format(shown, shown == 10 ? "F0" : "F1");
}

void StudioManager::UpdateAVG() {
    if (!AVGStudio) return;
    // The rating is taken from this view's levels, not from the store.
    const float r = StudioDatabase::Rating(microPoints, headPoints, monitorsPoints, soundPoints, laptopPoints, cardPoints);
    AVGStudio->SetText(RatingText(r));
    // The colour uses the unrounded rating cut down to whole tenths, so it can lag behind the
    // text: 6.97 shows as "7.0" but is coloured as 69.
    AVGStudio->SetColor(ColorsManager::ApplyColorUpg(static_cast<int>(std::floor(r * 10))));
}

// ---------------------------------------------------------------- showing

bool StudioManager::IsFullScreen() const {
    // True when all six price texts are linked, which lets Refresh use them without a null test.
    return std::all_of(kPieces.begin(), kPieces.end(), [this](const Piece& p) { return this->*p.price != nullptr; });
}

// Joins the list shared by all studio views, through which a purchase on one view reaches the
// others.
void StudioManager::Awake() { game().Get<Statics>().views.push_back(this); }

void StudioManager::OnDestroy() {
    auto& v = game().Get<Statics>().views;
    // Without this the list would keep a pointer to a destroyed view, and the next purchase would
    // call it.
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void StudioManager::OnEnable() {
    // The store is read again at each showing, because Upgrade passes over views that are disabled
    // at the time.
    Refresh();
    // Set by Build alone, so the compact card takes no back handler.
    if (panel_) {
        // Esc closes the screen before the tabs take it.
        ui().PushBackHandler(this, [this] {
            // False leaves the key press to the next handler, while true means it has been used
            // here.
            if (!panel_->ActiveInHierarchy()) return false;
            panel_->SetActive(false);
            return true;
        });
    }
}

// The handler holds a pointer to this view, so it goes as soon as the view is disabled. OnEnable
// adds it again.
void StudioManager::OnDisable() { ui().RemoveBackHandlers(this); }

void StudioManager::Refresh() {
    auto& log = game().Logger();
    auto& db = game().Get<StudioDatabase>();
    try {
        db.LoadData();
        loaded_ = true;
    } catch (const std::exception& e) {
        // The damaged file has been kept aside; nothing can be bought until it reads again.
        loaded_ = false;
        log.Error(std::string("The home studio cannot be read: ") + e.what());
    }
    // The notice and the pieces exclude each other: one is shown while the other is hidden.
    if (notice) notice->SetActive(!loaded_);
    if (content_) content_->SetActive(loaded_);
    const bool full = IsFullScreen();
    for (const Piece& p : kPieces) {
        ui::Button* button = this->*p.button;
        // After a failed load the levels and texts keep their old values, hidden with the content.
        // The buttons are switched off as well, and Upgrade tests loaded_ again for itself.
        if (!loaded_) {
            if (button) button->SetInteractable(false);
            continue;
        }
        const std::int32_t stored = db.*p.stored;
        std::int32_t& level = this->*p.level;
        // Levels outside the range are brought to its nearest end, so -2 counts as 0. This
        // corrects the view's copy; the store takes the corrected value at the next CopyToStore.
        level = std::clamp(stored, 0, kMaxLevel);
        if (level != stored)
            log.Warning(Fmt("The studio's {0} level {1} is out of range; it counts as {2}", p.name, std::to_string(stored),
                            std::to_string(level)));
        ui::Text* levelText = this->*p.levelText;
        if (full) UpdateLvlText(level, levelText);
        else if (levelText) levelText->SetText("Lvl. " + std::to_string(level));
        // The compact card has no prices or buttons, so its work on a piece ends with the level.
        if (!full) continue;
        // The top level has no next price, so the table is not read and the index is left alone.
        if (level == kMaxLevel) {
            (this->*p.price)->SetText("MAX.");
            if (button) button->SetInteractable(false);
        } else {
            // The level is itself the position of the next price: a microphone at level 3 shows
            // the fourth price, 1000.
            this->*p.index = level;
            (this->*p.price)->SetText(money_text::StudioPrice(static_cast<float>((this->*p.prices)[static_cast<std::size_t>(level)])));
            // Needed because an earlier failed load or a maximum level, since cleared, may have
            // switched the button off.
            if (button) button->SetInteractable(true);
        }
    }
    if (loaded_) UpdateAVG();
    else if (AVGStudio) AVGStudio->SetText("-");
}

void StudioManager::ClearStudioData() {
    game().Get<StudioDatabase>().ClearStudioData();
    // A disabled view is left as it is, since OnEnable refreshes it when it is next shown.
    if (IsEnabled()) Refresh();
}

// ---------------------------------------------------------------- purchases

void StudioManager::Refuse() { game().Get<::Wallet>().FlashMoney(colorChangeDuration); }

// The levels are copied before the write, so the file gets what the screen holds. An exception
// from the write is not caught here; Upgrade relies on it to undo the purchase.
void StudioManager::SaveStudioData() {
    StudioDatabase& db = CopyToStore(game(), *this);
    game().Logger().Info("StudioOVR = " + NumberFormat::ToString(db.StudioOVR));
    db.SaveData();
}

void StudioManager::Upgrade(std::size_t piece) {
    // A position outside the table throws here, before anything has changed.
    const Piece& p = kPieces.at(piece);
    if (!loaded_) return;
    std::int32_t& level = this->*p.level;
    std::int32_t& index = this->*p.index;
    auto& wallet = game().Get<::Wallet>();
    // The index is brought into the table's range before it is used to read the price.
    index = std::clamp(index, 0, kMaxLevel - 1);
    const std::int32_t price = (this->*p.prices)[static_cast<std::size_t>(index)];
    // The top level and too little money are refused in the same way. Exactly the price is enough:
    // at 1000, a player with 999 is refused.
    if (level >= kMaxLevel || wallet.money() < price) {
        Refuse();
        return;
    }
    // The studio is written before the money is taken, so a failed write costs nothing.
    ++level;
    try {
        SaveStudioData();
    } catch (const std::exception& e) {
        // The store already holds the raised level and its rating, so lowering the view's level is
        // not enough: it has to be copied over again. Money and index have not been touched yet
        // and need no undoing.
        --level;
        CopyToStore(game(), *this);
        game().Logger().Error(std::string("The home studio could not be saved: ") + e.what());
        return;
    }
    wallet.SpendMoney(price);
    // By now the level is saved and paid for, so a failure in the ledger is logged and the
    // purchase stands. Sharing the earlier try block would wrongly take the level back.
    try {
        game().Get<DailyStatDB>().Book(&DailyStat::Purchases, price);
    } catch (const std::exception& e) {
        game().Logger().Error(std::string("The purchase could not be booked in the day's ledger: ") + e.what());
    }
    // Buying at index 3 moves to 4, the next price. Buying the last level moves 9 to 0, which
    // UpdateMoneyText shows as the maximum, so the index must move before the text is written.
    index = (index + 1) % kMaxLevel;
    UpdateLvlText(level, this->*p.levelText);
    UpdateMoneyText(index, this->*p.price, this->*p.prices);
    if (level == kMaxLevel)
        if (ui::Button* button = this->*p.button) button->SetInteractable(false);
    UpdateAVG();
    // This view is already up to date. The other enabled ones read the store again, which works
    // because the new level was saved above; disabled ones catch up in OnEnable.
    for (StudioManager* other : game().Get<Statics>().views)
        if (other != this && other->IsEnabled()) other->Refresh();
}

// ---------------------------------------------------------------- layout

namespace {

constexpr float kWidth = 984;
constexpr float kHeaderHeight = 160;
// The rating card starts 16 below the header, which is 160 high.
constexpr float kRatingTop = 176, kRatingHeight = 176;
// Follows from the rating card: 176 + 176 puts its lower edge at 352, and one more space leads to
// the first piece.
constexpr float kPiecesTop = kRatingTop + kRatingHeight + theme::kSpace5;
constexpr float kRowHeight = 176;
constexpr float kBadge = 112;
constexpr float kUpgradeWidth = 300;
// The title takes 112 and two rows of cells 176, which leaves 56 of the 344 for the gap between
// the rows and the space below them.
constexpr float kCompactWidth = 984, kCompactHeight = 344;
constexpr float kCompactTitle = 112;
constexpr float kCellHeight = 88;

}  // namespace

StudioManager& StudioManager::Build(ui::Node& panel) {
    auto scope = panel.ui().Building();
    ui::Node& root = kit::Fill(panel, "HomeStudio");
    auto& m = root.Add<StudioManager>();
    // Having a panel is what gives this view its back handler in OnEnable.
    m.panel_ = &panel;

    ui::Button& back = kit::IconButton(root, "Back", "fa:chevron-left", 96);
    back.node().Place({0, 1}, {theme::kMargin + 48, -kHeaderHeight / 2}, {96, 96});
    back.onClick.AddListener([&panel] { panel.SetActive(false); });
    ui::Text& title = kit::LocalLabel(root, "Title", "HomeStudio", "Home studio", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 1}, {theme::kMargin + 120, -kHeaderHeight / 2}, {800, 80}, {0, 0.5f});

    ui::Node& rating = root.AddChild("Rating");
    rating.Place({0.5f, 1}, {0, -kRatingTop}, {kWidth, kRatingHeight}, {0.5f, 1});
    kit::Card(rating);
    kit::Icon(rating, "Icon", "fa:star", 64, theme::kAccent).node().Place({0, 0.5f}, {80, 0}, {64, 64});
    ui::Text& ratingLabel =
        kit::LocalLabel(rating, "Label", "StudioRating", "Studio rating", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    ratingLabel.bold = true;
    ratingLabel.node().Place({0, 0.5f}, {152, 24}, {560, 60}, {0, 0.5f});
    kit::LocalLabel(rating, "Line", "StudioRatingLine", "Your own recordings get this quality", theme::kCaption, theme::kTextSecondary,
                    ui::TextAnchor::MiddleLeft)
        .node().Place({0, 0.5f}, {152, -32}, {560, 50}, {0, 0.5f});
    ui::Text& value = kit::Label(rating, "Value", "", theme::kDisplay, theme::kText, ui::TextAnchor::MiddleRight);
    value.font = theme::kFontSemiBold;
    // Figures of equal width keep the number from shifting when its digits change.
    value.tabularFigures = true;
    value.wrap = false;
    value.node().Place({1, 0.5f}, {-theme::kMargin, 0}, {200, 96}, {1, 0.5f});
    m.AVGStudio = &value;

    ui::Node& pieces = kit::Fill(root, "Pieces", 0, 0, 0, kPiecesTop);
    for (std::size_t k = 0; k < kPieces.size(); ++k) {
        const Piece& p = kPieces[k];
        ui::Node& row = pieces.AddChild(p.name);
        // Rows are placed by hand, each one row height and one gap below the last. The third, k =
        // 2, starts 352 plus two gaps down.
        row.Place({0.5f, 1}, {0, -static_cast<float>(k) * (kRowHeight + theme::kCardGap)}, {kWidth, kRowHeight}, {0.5f, 1});
        kit::Card(row);
        ui::Node& badge = row.AddChild("Badge");
        badge.Place({0, 0.5f}, {theme::kSpace4 + kBadge / 2, 0}, {kBadge, kBadge});
        // A radius of half the badge's width makes it a circle. As decoration, it is kept from
        // catching touches.
        kit::Card(badge, theme::kRaised, kBadge / 2).raycastTarget = false;
        kit::Icon(badge, "Picture", p.icon, 60, theme::kAccent).node().SetAnchor({0.5f, 0.5f});
        ui::Text& caption = kit::LocalLabel(row, "Caption", p.key, p.english, theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
        caption.bold = true;
        caption.wrap = false;
        // The caption stays on one line and may shrink, so a longer translation still fits its 460
        // width.
        caption.autoSize = true;
        caption.node().Place({0, 0.5f}, {168, 28}, {460, 60}, {0, 0.5f});
        ui::Text& level = kit::Label(row, "Level", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        level.tabularFigures = true;
        level.node().Place({0, 0.5f}, {168, -30}, {460, 50}, {0, 0.5f});

        ui::Node& upgrade = row.AddChild("Upgrade");
        upgrade.Place({1, 0.5f}, {-theme::kSpace4, 0}, {kUpgradeWidth, theme::kTouch}, {1, 0.5f});
        kit::Card(upgrade, theme::kAccent, theme::kChipRadius);
        ui::Text& price = kit::Label(upgrade, "Price", "", theme::kBody, theme::kText);
        price.bold = true;
        price.tabularFigures = true;
        price.wrap = false;
        price.node().SetStretch(theme::kSpace2, 0, theme::kSpace2, 0);
        auto& button = upgrade.Add<ui::Button>();
        // The handler is copied into the listener, so each button keeps its own piece's upgrade.
        // The view is held by reference and sits on the node that contains the button.
        button.onClick.AddListener([&m, handler = p.upgrade] { (m.*handler)(); });
        m.*p.button = &button;
        // Linking this text for all six pieces is what makes the view count as the full screen.
        m.*p.price = &price;
        m.*p.levelText = &level;
    }
    ui::Text& notice = kit::LocalLabel(root, "Notice", "StudioUnreadable", "The studio's save file cannot be read.", theme::kBody,
                                       theme::kTextSecondary);
    // The notice starts where the pieces start, since it takes their place when the store cannot
    // be read. It begins hidden, and Refresh decides which of the two is shown.
    notice.node().Place({0.5f, 1}, {0, -kPiecesTop}, {kWidth - 2 * theme::kMargin, 160}, {0.5f, 1});
    notice.node().SetActive(false);
    m.notice = &notice.node();
    m.content_ = &pieces;
    return m;
}

// The small view links the rating and level texts but no prices, buttons or panel. Refresh
// therefore shows its levels in the short form, and nothing can be bought from it.
StudioManager& StudioManager::BuildCompact(ui::Node& parent) {
    auto scope = parent.ui().Building();
    ui::Node& root = parent.AddChild("StudioCompact");
    root.SetSizeDelta({kCompactWidth, kCompactHeight});
    kit::Card(root);
    auto& m = root.Add<StudioManager>();

    ui::Text& title = kit::LocalLabel(root, "Title", "HomeStudio", "Home studio", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 1}, {theme::kMargin, -kCompactTitle / 2}, {600, 60}, {0, 0.5f});
    kit::Icon(root, "Star", "fa:star", 40, theme::kAccent).node().Place({1, 1}, {-theme::kMargin - 160, -kCompactTitle / 2}, {40, 40});
    ui::Text& rating = kit::Label(root, "Rating", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleRight);
    rating.font = theme::kFontSemiBold;
    rating.tabularFigures = true;
    rating.wrap = false;
    rating.node().Place({1, 1}, {-theme::kMargin, -kCompactTitle / 2}, {128, 60}, {1, 0.5f});
    m.AVGStudio = &rating;

    const float gridWidth = kCompactWidth - 2 * theme::kMargin;
    ui::Node& grid = root.AddChild("Grid");
    grid.Place({0.5f, 1}, {0, -kCompactTitle}, {gridWidth, 2 * kCellHeight + theme::kCardGap}, {0.5f, 1});
    auto& g = grid.Add<ui::GridLayout>();
    // Three columns share the width that remains after the two gaps between them.
    g.cellSize = {(gridWidth - 2 * theme::kCardGap) / 3, kCellHeight};
    g.spacing = {theme::kCardGap, theme::kCardGap};
    g.constraint = ui::GridLayout::Constraint::FixedColumnCount;
    // Six pieces in three columns make two rows, which is what the grid's height above allows for.
    // A seventh piece would need a third row there and in the card's height.
    g.constraintCount = 3;
    for (const Piece& p : kPieces) {
        ui::Node& cell = grid.AddChild(p.name);
        kit::Card(cell, theme::kRaised, theme::kChipRadius).raycastTarget = false;
        kit::Icon(cell, "Picture", p.icon, 44, theme::kAccent).node().Place({0, 0.5f}, {theme::kSpace4 + 22, 0}, {44, 44});
        ui::Text& level = kit::Label(cell, "Level", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
        level.tabularFigures = true;
        level.wrap = false;
        // The text starts after the icon, which is 44 wide and begins one kSpace4 from the left,
        // plus a small gap.
        level.node().SetStretch(theme::kSpace4 + 44 + theme::kSpace3, 0, theme::kSpace2, 0);
        m.*p.levelText = &level;
    }
    ui::Text& notice = kit::LocalLabel(root, "Notice", "StudioUnreadable", "The studio's save file cannot be read.", theme::kBody,
                                       theme::kTextSecondary);
    // The notice covers the same area as the grid it replaces, so the card keeps its size.
    notice.node().Place({0.5f, 1}, {0, -kCompactTitle}, {gridWidth, 2 * kCellHeight + theme::kCardGap}, {0.5f, 1});
    notice.node().SetActive(false);
    m.notice = &notice.node();
    m.content_ = &grid;
    return m;
}
