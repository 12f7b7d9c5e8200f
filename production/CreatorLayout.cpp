// CreatorLayout: the production screens' shared building blocks.
#include "production/CreatorLayout.h"

#include <algorithm>

#include <cmath>

#include "core/Animations.h"
#include "core/ColorsManager.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/TitleRule.h"
#include "core/Wallet.h"
#include "industry/FeatsPanel.h"
#include "platform/NumberFormat.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "production/CreatorSteps.h"
#include "production/ProductionRules.h"

namespace creator_layout {

// The title, bars and line are placed from the parent's top edge and have to fit in the kHeader
// (236) units that StepBody keeps free above the body. The returned pointers refer to nodes under
// the parent, so they are good for as long as those nodes exist.
StepHeader BuildStepHeader(ui::Node& parent, const char* titleKey, const char* english) {
    ui::Text& title = kit::LocalLabel(parent, "Title", titleKey, english, theme::kTitle, theme::kText);
    title.bold = true;
    title.node().Place({0.5f, 1}, {0, -theme::kSpace5 - 48}, {640, 80});
    ui::Node& bars = parent.AddChild("Steps");
    bars.Place({0.5f, 1}, {0, -160}, {kWidth, 12}, {0.5f, 0.5f});
    // Three bars have two gaps between them. Both gaps come off the width before dividing, so the
    // third bar ends exactly at the right edge of the row.
    const float segment = (kWidth - 2 * theme::kSpace2) / 3;
    StepHeader h;
    for (std::size_t k = 0; k < 3; ++k) {
        ui::Node& bar = bars.AddChild("Step" + std::to_string(k + 1));
        bar.Place({0, 0.5f}, {static_cast<float>(k) * (segment + theme::kSpace2), 0}, {segment, 12}, {0, 0.5f});
        h.bars[k] = &kit::Card(bar, theme::kLine, 6);
        // The bars are decoration and must not catch touches.
        h.bars[k]->raycastTarget = false;
    }
    // The line starts empty; ShowStep writes it once the page's step is known.
    h.line = &kit::Label(parent, "StepText", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    h.line->node().Place({0.5f, 1}, {0, -196}, {kWidth, 40});
    return h;
}

// Bar k is lit while k < step, so step 2 lights the first two and step 0 none. Missing bars or a
// missing line are skipped, which lets a default StepHeader through. The pattern is looked up on
// each call, so showing a page again picks up the current language.
void ShowStep(Game& game, const StepHeader& header, int step) {
    for (std::size_t k = 0; k < header.bars.size(); ++k)
        if (header.bars[k]) header.bars[k]->SetColor(static_cast<int>(k) < step ? theme::kAccent : theme::kLine);
    if (header.line) {
        const Text pattern = LocalizationCont::UpdateTextStatic(game, "CreatorStep", "Step {0} of 3");
        header.line->SetText(Fmt(pattern.View(), std::to_string(step)));
    }
}

namespace {

// A step page's header, shown at its own step whenever the page shows.
class StepLine : public ui::Component {
public:
    // The header is copied, but its pointers still refer to the page's own widgets. The component
    // therefore belongs on the page that holds them, where StepPage puts it.
    StepLine(StepHeader header, int step) : header_(header), step_(step) {}

protected:
    void OnEnable() override { ShowStep(game(), header_, step_); }

private:
    StepHeader header_;
    int step_;
};

}  // namespace

ui::Node& StepPage(ui::Node& parent, int step, const char* titleKey, const char* english) {
    // The page's name carries the step number. The background image sits on the page node itself,
    // which makes the page cover whatever lies beneath it, and the StepLine added last fills in
    // the header each time the page is enabled.
    ui::Node& page = kit::Fill(parent, "Step" + std::to_string(step));
    page.Add<ui::Image>().SetColor(theme::kBackground);
    page.Add<StepLine>(BuildStepHeader(page, titleKey, english), step);
    return page;
}

ui::Node& StepBody(ui::Node& page) { return kit::Fill(page, "Body", 0, 0, 0, kHeader); }

// The artist picker is asked first because it is opened from the feats panel, so one press goes
// back one level. The result says that the press was used, not that something closed: it is true
// even when FeatsOff keeps the panel open.
bool BackThroughFeats(FeatsPanel* cont) {
    if (!cont) return false;
    if (cont->ArtistsShown()) {
        cont->ArtistsOff();
        return true;
    }
    if (cont->FeatsShown()) {
        cont->FeatsOff();
        return true;
    }
    return false;
}

void StepsBack::OnEnable() {
    // The members are read when Esc is pressed, not when the handler is registered, so the
    // screen's builder may fill them in later. Each path returns true, so the press goes no
    // further even when no page is open and close is empty.
    ui().PushBackHandler(this, [this] {
        if (BackThroughFeats(feats)) return true;
        // The later step is tested first. The pages lie over one another, so step 2 may still be
        // active under step 3, and the reverse order would close the covered page.
        if (cont && steps[2] && steps[2]->ActiveSelf()) cont->songs3Off();
        else if (cont && steps[1] && steps[1]->ActiveSelf()) cont->songs2Off();
        else if (close) close();
        return true;
    });
}

// The handler captures this, so it has to be taken off whenever the component is disabled;
// otherwise a hidden screen would go on answering Esc.
void StepsBack::OnDisable() { ui().RemoveBackHandlers(this); }

ui::Node& OwnScene(ui::Node& root, const char* areaName, const char* titleKey, const char* english, std::function<void()> back) {
    ui::Node& canvas = kit::CanvasLayer(root, "Canvas", 0);
    canvas.Add<ui::Image>().SetColor(theme::kBackground);
    ui::Node& bar = kit::StatusBar(canvas);
    float left = theme::kMargin;
    if (back) {
        ui::Button& cancel = kit::IconButton(bar, "Cancel", "fa:xmark", 96);
        cancel.node().Place({0, 0.5f}, {theme::kMargin + 48, 0}, {96, 96});
        cancel.onClick.AddListener(std::move(back));
        // The 96 wide button begins at the margin; 120 moves the name past it with a gap of 24.
        left += 120;
    }
    ui::Text& name = kit::LocalLabel(bar, "Title", titleKey, english, theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    name.bold = true;
    name.wrap = false;
    name.autoSize = true;
    name.minFontSize = theme::kCaption;
    // The name gets what the 1080 canvas leaves after its own offset, the wallet chips and two
    // margins. As it does not wrap, a long translation shrinks towards kCaption instead of running
    // under the chips.
    name.node().Place({0, 0.5f}, {left, 0}, {1080 - left - kit::kWalletWidth - 2 * theme::kMargin, 56}, {0, 0.5f});
    // The wallet loads when shown and saves after every action that changed it.
    kit::WalletChips(bar);
    return kit::Fill(canvas, areaName, 0, 0, 0, theme::kStatusBarHeight);
}

ui::Text& Caption(ui::Node& parent, const char* key, const char* english) {
    ui::Text& t = kit::LocalLabel(parent, "Caption", key, english, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    t.wrap = false;
    t.node().Place({0, 1}, {kInner, -theme::kSpace3}, {kWidth - 2 * kInner, 44}, {0, 1});
    return t;
}

// The card only builds the widgets: the label and price stay empty and the arrows have no
// listeners until the caller adds them. Without withPrice the card is lower and parts.price stays
// null, so callers must not write to it.
CarouselParts CarouselCard(ui::Node& page, const char* name, float top, const char* key, const char* english, bool withPrice) {
    const float height = withPrice ? kProductionCarousel : kCarousel;
    ui::Node& card = page.AddChild(name);
    card.Place({0.5f, 1}, {0, -top}, {kWidth, height}, {0.5f, 1});
    kit::Card(card);
    Caption(card, key, english);
    const float mid = -28;  // below the caption
    CarouselParts parts;
    ui::Button& prev = kit::IconButton(card, "Prev", "fa:chevron-left");
    prev.node().Place({0, 0.5f}, {kInner + theme::kTouch / 2, mid}, {theme::kTouch, theme::kTouch});
    ui::Button& next = kit::IconButton(card, "Next", "fa:chevron-right");
    next.node().Place({1, 0.5f}, {-(kInner + theme::kTouch / 2), mid}, {theme::kTouch, theme::kTouch});
    // The inset, the arrow and a gap are taken off on both sides, so that a long choice shrinks
    // before it reaches the arrows.
    const float labelWidth = kWidth - 2 * (kInner + theme::kTouch + theme::kSpace3);
    ui::Text& label = kit::Label(card, "Choice", "", theme::kHeading, theme::kText);
    label.bold = true;
    label.wrap = false;
    label.autoSize = true;
    label.minFontSize = theme::kCaption;
    // With a price the two texts share the space around mid: the label moves up to -2 and the
    // price goes to -64. Without one the label stays at -28, level with the arrows.
    label.node().Place({0.5f, 0.5f}, {0, withPrice ? mid + 26 : mid}, {labelWidth, 64});
    parts.label = &label;
    if (withPrice) {
        ui::Text& price = kit::Label(card, "Price", "", theme::kBody, theme::kMoney);
        price.tabularFigures = true;
        price.wrap = false;
        price.node().Place({0.5f, 0.5f}, {0, mid - 36}, {labelWidth, 48});
        parts.price = &price;
    }
    parts.next = &next;
    parts.prev = &prev;
    return parts;
}

ui::Node& Notice(ui::Node& page, const char* name, float top, const char* key, const char* english) {
    ui::Node& n = page.AddChild(name);
    n.Place({0.5f, 1}, {0, -top}, {kWidth, 88}, {0.5f, 1});
    kit::Card(n, theme::kRaised, theme::kChipRadius).raycastTarget = false;
    kit::Icon(n, "Icon", "fa:triangle-exclamation", 44, theme::kWarning).node().Place({0, 0.5f}, {kInner + 22, 0}, {44, 44});
    // Without a key the notice's text is set by its screen each time it is shown.
    ui::Text& t = key ? kit::LocalLabel(n, "Text", key, english, theme::kCaption, theme::kWarning, ui::TextAnchor::MiddleLeft)
                      : kit::Label(n, "Text", "", theme::kCaption, theme::kWarning, ui::TextAnchor::MiddleLeft);
    t.autoSize = true;
    t.minFontSize = theme::kTiny;
    // The left inset clears the 44 wide icon and a gap after it.
    t.node().SetStretch(kInner + 44 + theme::kSpace3, 0, kInner, 0);
    // A notice starts hidden; its screen switches it on when a title is refused.
    n.SetActive(false);
    return n;
}

TitleCard BuildTitleCard(ui::Node& page) {
    ui::Node& card = page.AddChild("TitleCard");
    // kBelowTitle in the header repeats this card's height of 232 and the notice's 88 as plain
    // numbers. If either changes, that constant must change too, or the cards below would overlap
    // the notices.
    card.Place({0.5f, 1}, {0, 0}, {kWidth, 232}, {0.5f, 1});
    kit::Card(card);
    Caption(card, "SongTitle", "Title");
    ui::Node& field = card.AddChild("TitleInput");
    field.Place({0.5f, 0}, {0, kInner}, {kWidth - 2 * kInner, theme::kPrimaryButton}, {0.5f, 0});
    auto& back = kit::Card(field, theme::kRaised, theme::kChipRadius);
    back.outline = theme::kOutline;
    back.outlineColor = theme::kLine;
    auto& input = field.Add<ui::InputField>();
    input.characterLimit = static_cast<int>(titles::kLimit);
    ui::Text& typed = kit::Label(field, "Text", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    typed.wrap = false;
    typed.node().SetStretch(theme::kSpace4, 0, theme::kSpace4, 0);
    // The hint rests in the grey a refused title's flash ends on.
    ui::Text& hint = kit::LocalLabel(field, "Placeholder", "SongTitleHint", "Name your song", theme::kHeading, kMoneyRest,
                                     ui::TextAnchor::MiddleLeft);
    hint.wrap = false;
    // The hint has the same insets as the typed text, so the first letter typed appears where the
    // hint began.
    hint.node().SetStretch(theme::kSpace4, 0, theme::kSpace4, 0);
    input.textComponent = &typed;
    input.placeholder = &hint;
    TitleCard t;
    t.input = &input;
    t.hint = &hint;
    // Both notices take the same place under the card, so a screen should show one of them at a
    // time.
    const float below = 232 + theme::kSpace2;
    t.exists = &Notice(page, "SongTitleExists", below, "SongTitleExists", "A song with this title already exists");
    t.invalid = &Notice(page, "SongTitleInvalid", below, "SongTitleInvalid", "A title cannot contain < or > or control characters");
    return t;
}

ui::Text& SummaryRow(ui::Node& card, const char* name, float top, const char* key, const char* english, bool strong) {
    ui::Node& row = card.AddChild(name);
    // A strong row is 108 high instead of 84. Rows do not stack themselves, so a caller that
    // places something below one has to add the extra 24, as TotalRow does.
    const float h = strong ? kRow + 24 : kRow;
    row.Place({0.5f, 1}, {0, -top}, {kWidth - 2 * kInner, h}, {0.5f, 1});
    ui::Text& caption = kit::LocalLabel(row, "Label", key, english, strong ? theme::kHeading : theme::kBody,
                                        strong ? theme::kText : theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    caption.bold = strong;
    caption.wrap = false;
    // The row is 920 wide: the caption may use 0 to 500 and the value 320 to 920. The shared
    // stretch gives either text extra room, and the opposite alignments keep short texts apart.
    caption.node().SetStretch(0, 0, 420, 0);
    ui::Text& value = kit::Label(row, "Value", "", strong ? theme::kHeading : theme::kBody, theme::kText, ui::TextAnchor::MiddleRight);
    value.bold = strong;
    value.tabularFigures = true;
    value.wrap = false;
    value.autoSize = true;
    value.minFontSize = theme::kCaption;
    value.node().SetStretch(320, 0, 0, 0);
    return value;
}

ui::Button& FootButton(ui::Node& page, const char* name, const char* key, const char* english, bool primary, int side) {
    ui::Button& b = primary ? kit::PrimaryButton(page, name, key, english) : kit::SecondaryButton(page, name, key, english);
    // Two halves and the gap between them fill kWidth. Each half is moved from the middle by half
    // of its width plus half of the gap, which puts the outer edges in line with those of the
    // single full-width button.
    const float half = (kWidth - theme::kCardGap) / 2;
    const float h = theme::kPrimaryButton;  // both the same height, side by side
    if (side == 0) b.node().Place({0.5f, 0}, {0, theme::kSpace5}, {kWidth, h}, {0.5f, 0});
    else if (side < 0) b.node().Place({0.5f, 0}, {-(half + theme::kCardGap) / 2, theme::kSpace5}, {half, h}, {0.5f, 0});
    else b.node().Place({0.5f, 0}, {(half + theme::kCardGap) / 2, theme::kSpace5}, {half, h}, {0.5f, 0});
    return b;
}

ui::Text& TotalRow(ui::Node& card, float& top) {
    // On entry top is the last cost row's own top, so that row's height is added first. The gap is
    // then split evenly above and below the line. In all, top moves by kRow + 24 for the total,
    // kRow for the row before it and two kSpace2; BuildSummaryPage counts on the same sum for its
    // card height.
    top += kRow + theme::kSpace2 / 2;
    ui::Node& line = card.AddChild("Line");
    line.Place({0.5f, 1}, {0, -top}, {kWidth - 2 * kInner, 2}, {0.5f, 1});
    line.Add<ui::Image>().SetColor(theme::kLine);
    top += theme::kSpace2 / 2;
    ui::Text& total = SummaryRow(card, "TotalCost", top, "Total", "Total", true);
    total.SetColor(theme::kMoney);
    top += kRow + 24 + theme::kSpace2;
    return total;
}

ui::Button& FeatsButton(ui::Node& page, float top) {
    ui::Button& b = kit::SecondaryButton(page, "Feats", "AddFeats", "Add feats");
    b.node().Place({0.5f, 1}, {0, -top}, {kWidth, theme::kSecondaryButton}, {0.5f, 1});
    kit::Icon(b.node(), "Icon", "fa:users", 44, theme::kAccent).node().Place({0, 0.5f}, {kInner + 22, 0}, {44, 44});
    return b;
}

SummaryPage BuildSummaryPage(ui::Node& page, const std::vector<CostRow>& prices, std::int32_t energyCost, const char* createKey,
                             const char* createEnglish, ui::Text* remixTitle, std::function<void()> refresh) {
    SummaryPage s;
    ui::Node& card = page.AddChild("Summary");
    // The height is worked out before any row exists, so it must match the steps of top below: the
    // prices and the feats, a gap, the total with its extra 24, a gap, then energy and quality.
    // Three prices give 336 + 108 + 168 = 612 plus two kSpace2.
    const float rowsHeight = static_cast<float>(prices.size() + 1) * kRow + theme::kSpace2 + kRow + 24 + theme::kSpace2 + 2 * kRow;
    card.Place({0.5f, 1}, {0, 0}, {kWidth, rowsHeight + 2 * kInner}, {0.5f, 1});
    kit::Card(card);
    float top = kInner;
    for (const CostRow& r : prices) {
        s.costs.push_back(&SummaryRow(card, r.name, top, r.key, r.english));
        top += kRow;
    }
    // top is left alone after this row because TotalRow expects the top of the last cost row and
    // steps past it itself. The order of the pushes is what callers index by: prices, feats,
    // total.
    s.costs.push_back(&SummaryRow(card, "FeatsCost", top, "Feats", "Feats"));
    s.costs.push_back(&TotalRow(card, top));
    // The energy figure is written once here and its text is not kept in SummaryPage, so a refresh
    // does not change it.
    SummaryRow(card, "EnergyCost", top, "EnergyCost", "Energy").SetText(std::to_string(energyCost));
    // top moves on inside the argument, before the row is placed.
    s.quality = &SummaryRow(card, "Quality", top += kRow, "StartingQuality", "Starting quality");

    ui::Button& featsButton = FeatsButton(page, rowsHeight + 2 * kInner + theme::kCardGap);
    s.back = &FootButton(page, "Back", "Back", "Back", false, -1);
    s.create = &FootButton(page, "Create", createKey, createEnglish, true, 1);

    FeatsPanel& cont = feats_panel::Add(page);
    feats_panel::Setup setup;
    setup.remixText = remixTitle;
    const feats_panel::Parts panels = feats_panel::Build(page, cont, setup);
    s.cont = &cont;
    s.featsPanel = panels.featsPanel;
    s.artistsPanel = panels.artistsPanel;
    // Feats can change the costs and the quality, and this function leaves those texts empty, so
    // refresh is where the owner rewrites them after the panel closes. It is moved away here and
    // cannot be called further down.
    if (panels.featsPanel) panels.featsPanel->Add<WhenHidden>(std::move(refresh));
    // The captured reference stands for the FeatsPanel component on the page, not for a local
    // object, so it outlives this function.
    featsButton.onClick.AddListener([&cont] { cont.FeatsOn(); });
    return s;
}

void ShowStartingQuality(ui::Text* text, float quality) {
    if (!text) return;
    std::string figure = NumberFormat::Format(quality, "F1");
    std::replace(figure.begin(), figure.end(), ',', '.');
    text->SetText(figure);
    // The figure is rounded but the band is taken from the floor: 4.26 reads "4.3" and is coloured
    // as 42 points.
    text->SetColor(ColorsManager::ApplyColorUpg(static_cast<int>(std::floor(quality * 10))));
}

void PopArrow(ui::Component& owner, ui::Button* arrow, ui::Vec3 scale, ui::Vec3 rest) {
    if (arrow) owner.StartSequence(Animations::ScaleAnimation(arrow->node(), scale, rest, 1.35f, 0.08f));
}

void RestArrows(std::span<ui::Button* const> arrows, std::span<const ui::Vec3> rest, ui::Vec3 scale) {
    // The loop ends with the shorter span. A null arrow is skipped without shifting the others, so
    // rest[k] still belongs to arrow k. Scale and position are both put back, since the pop is
    // given both.
    for (std::size_t k = 0; k < arrows.size() && k < rest.size(); ++k) {
        if (!arrows[k]) continue;
        arrows[k]->node().SetLocalScale(scale);
        arrows[k]->node().SetLocalPosition(rest[k]);
    }
}

int PageShown(std::span<ui::Node* const> pages) {
    // When several pages are active the lowest number wins, so this suits pages shown one at a
    // time, as ShowOnly leaves them.
    for (std::size_t k = 0; k < pages.size(); ++k)
        if (pages[k] && pages[k]->ActiveSelf()) return static_cast<int>(k) + 1;
    return 0;
}

void ShowOnly(std::span<ui::Node* const> pages, int page) {
    // Pages count from 1, matching PageShown, so 0 or a number past the end hides them all.
    for (std::size_t k = 0; k < pages.size(); ++k)
        if (pages[k]) pages[k]->SetActive(static_cast<int>(k) + 1 == page);
}

bool RefuseShort(Wallet& wallet, bool moneyShort, bool energyShort) {
    constexpr float kFlashSeconds = 0.5f;
    // The two checks are independent, so a player short of both sees both flash in one press.
    if (moneyShort) wallet.FlashMoney(kFlashSeconds);
    if (energyShort) wallet.FlashEnergy(kFlashSeconds);
    return moneyShort || energyShort;
}

ui::Text& DeleteControl(ui::Node& root, ui::Button*& button) {
    ui::Node& del = root.AddChild("Delete");
    del.Place({0.5f, 0}, {0, theme::kSpace5}, {kWidth, theme::kSecondaryButton}, {0.5f, 0});
    auto& card = kit::Card(del, theme::kSurface);
    card.outline = theme::kOutline;
    card.outlineColor = theme::kWarning;
    ui::Text& text = kit::Label(del, "Label", "DELETE THIS SONG", theme::kBody, theme::kWarning);
    text.bold = true;
    text.node().SetStretch(theme::kSpace3, 0, theme::kSpace3, 0);
    // The caller's pointer is set here, but no listener is attached: what a press does, and the
    // counting of presses, is left to the caller.
    button = &del.Add<ui::Button>();
    return text;
}

ui::Sequence ColorFade(ui::NodeRef, ui::Graphic& target, ui::Color from, ui::Color to, float duration) {
    return Animations::ColorFade(target, from, to, duration);
}

}  // namespace creator_layout
