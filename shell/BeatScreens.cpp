// BeatScreens: the layout of the beat studio's list, creator and beat page.
#include "shell/BeatScreens.h"

#include <array>
#include <string>

#include "beats/BeatsManager.h"
#include "core/ColorsManager.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/ScenesController.h"
#include "core/TitleRule.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "production/CreatorLayout.h"

namespace {

// Lays out the beat studio's three panels and connects their controls to the manager. Each panel
// gets its own BeatsManager on its body node. The builders store pointers to texts, inputs,
// sliders and pages in that manager's arrays, and the buttons call its methods. The array
// positions are the contract between layout and manager: moving a control on screen is free, but
// changing its index makes the manager write to another one.
constexpr float kWidth = 984;
constexpr float kInner = 32;
// Height of one bar's row on the beat page. The bars' spacing and the place of the sale button
// below them both follow from it.
constexpr float kBarRow = 132;

// The panel's own status bar (canvas 2 covers the phone's): back, the screen's name, the wallet.
ui::Node& Screen(ui::Node& panel, const char* rootName, const char* key, const char* english, ui::Button*& back) {
    // The caller gets the body to fill as the result and the back button through the reference,
    // because the action of that button differs: the list closes, while the other two panels
    // return to the list.
    ui::Node& root = kit::Fill(panel, rootName);
    root.Add<ui::Image>().SetColor(theme::kBackground);
    // Named apart from the phone's own status bar and wallet.
    ui::Node& bar = kit::StatusBar(root);
    bar.Rename(std::string(rootName) + "StatusBar");
    ui::Button& b = kit::IconButton(bar, "Back", "fa:arrow-left", 96);
    b.node().Place({0, 0.5f}, {theme::kMargin + 48, 0}, {96, 96});
    back = &b;
    const float left = theme::kMargin + 120;
    ui::Text& name = kit::LocalLabel(bar, "Title", key, english, theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    name.bold = true;
    name.wrap = false;
    name.autoSize = true;
    // The name shrinks to fit on one line, down to caption size, because it shares the bar with
    // the wallet.
    name.minFontSize = theme::kCaption;
    // The width is what remains of 1080 after the space left of the name, the wallet and two
    // margins, so a long translation cannot run under the wallet.
    name.node().Place({0, 0.5f}, {left, 0}, {1080 - left - kit::kWalletWidth - 2 * theme::kMargin, 56}, {0, 0.5f});
    kit::WalletChips(bar).Rename(std::string(rootName) + "Wallet");
    // The body starts below the status bar, so the offsets the builders use count from there and
    // not from the top of the screen.
    return kit::Fill(root, "Body", 0, 0, 0, theme::kStatusBarHeight + theme::kSpace3);
}

ui::Node& Page(ui::Node& body, const char* name, bool shown) {
    ui::Node& p = kit::Fill(body, name);
    p.SetActive(shown);
    return p;
}

// top is a distance down from the parent's upper edge, given as a positive number and negated for
// Place. The primary flag picks both the style and the height, so whoever stacks something below
// has to add the matching height.
ui::Button& Wide(ui::Node& parent, const char* name, const char* key, const char* english, bool primary, float top) {
    ui::Button& b = primary ? kit::PrimaryButton(parent, name, key, english) : kit::SecondaryButton(parent, name, key, english);
    b.node().Place({0.5f, 1}, {0, -top}, {kWidth, primary ? theme::kPrimaryButton : theme::kSecondaryButton}, {0.5f, 1});
    return b;
}

// ---------------------------------------------------------------- list

void BuildList(ui::Node& panel) {
    auto scope = panel.ui().Building();
    Game* game = &panel.ui().game();
    ui::Button* back = nullptr;
    ui::Node& body = Screen(panel, "BeatList", "BeatStudio", "Beat studio", back);
    auto& m = body.Add<BeatsManager>();
    // The listener keeps a reference to the manager, which sits on the body of the same panel as
    // the button.
    back->onClick.AddListener([&m] { m.CloseList(); });

    ui::Node& stats = body.AddChild("Stats");
    stats.Place({0.5f, 1}, {0, 0}, {kWidth, 160}, {0.5f, 1});
    kit::Card(stats);
    for (int k = 0; k < 2; ++k) {
        ui::Node& half = stats.AddChild(k == 0 ? "AllBeats" : "OnSale");
        // The card is split by anchors: the first half spans 0 to 0.5 and the second 0.5 to 1.
        // StatTexts[0] is then the count of beats made and StatTexts[1] the count on sale.
        const float left = k == 0 ? 0.0f : 0.5f;
        half.SetAnchors({left, 0}, {left + 0.5f, 1});
        half.SetSizeDelta({0, 0});
        ui::Text& count = kit::Label(half, "Count", "0", theme::kTitle, k == 0 ? theme::kText : theme::kMoney);
        count.bold = true;
        count.tabularFigures = true;
        count.node().Place({0.5f, 0.5f}, {0, 22}, {440, 70});
        ui::Text& caption = k == 0 ? kit::LocalLabel(half, "Caption", "BeatsMade", "Beats made", theme::kCaption, theme::kTextSecondary)
                                   : kit::LocalLabel(half, "Caption", "BeatsOnSale", "On sale", theme::kCaption, theme::kTextSecondary);
        caption.node().Place({0.5f, 0.5f}, {0, -38}, {440, 44});
        m.StatTexts[static_cast<std::size_t>(k)] = &count;
    }
    ui::Button& create = Wide(body, "MakeBeat", "NewBeat", "New beat", true, 160 + theme::kCardGap);
    create.onClick.AddListener([game] { NextSceneManager::NextSceneSt(*game, panels::kBeatList, panels::kNewBeat); });

    // Where the list's caption starts: the statistics card of 160, a gap, the button and another
    // gap. The list and the empty note are placed from this same value, so they move with it.
    const float listTop = 160 + theme::kCardGap + theme::kPrimaryButton + theme::kCardGap;
    ui::Text& caption = kit::LocalLabel(body, "InStudio", "BeatsInStudio", "In the studio", theme::kBody, theme::kTextSecondary,
                                        ui::TextAnchor::MiddleLeft);
    caption.node().Place({0.5f, 1}, {0, -listTop}, {kWidth, 56}, {0.5f, 1});
    ui::Node& view = kit::Fill(body, "Beats", theme::kMargin, theme::kSpace3, theme::kMargin, listTop + 56 + theme::kSpace2);
    m.ContentContainer = &kit::ScrollColumn(view, theme::kRowGap);
    ui::Text& empty = kit::LocalLabel(body, "Empty", "NoBeatsInStudio", "No beats in the studio. Make one!", theme::kBody,
                                      theme::kTextSecondary);
    empty.node().Place({0.5f, 1}, {0, -(listTop + 56 + theme::kSpace5)}, {kWidth, 60}, {0.5f, 1});
    m.emptyNote = &empty.node();
    // Called with the list's container to add one row. It returns the pointers needed to fill that
    // row and leaves the button without a listener, so the caller has to add one.
    m.rowTemplate = [](ui::Node& container) {
        // The count is taken before the child is added, so in an empty container the first row is
        // Beat0.
        ui::Node& row = container.AddChild("Beat" + std::to_string(container.ChildCount()));
        row.SetSizeDelta({0, theme::kRowHeight});
        kit::Card(row);
        BeatsManager::Row r;
        ui::Text& title = kit::Label(row, "Title", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
        title.bold = true;
        title.wrap = false;
        title.ellipsis = true;
        // The title is shown as plain text, so markup in a beat's name is not interpreted.
        title.SetRichText(false);
        // The 220 taken off the width keeps a long title clear of the rating chip, which needs 132
        // plus its inset of 32, or 164.
        title.node().Place({0, 0.5f}, {kInner, 26}, {kWidth - 2 * theme::kMargin - 220, 56}, {0, 0.5f});
        ui::Text& line = kit::Label(row, "Line", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        line.wrap = false;
        line.ellipsis = true;
        line.node().Place({0, 0.5f}, {kInner, -30}, {kWidth - 2 * theme::kMargin - 220, 44}, {0, 0.5f});
        ui::Node& chip = row.AddChild("Rating");
        chip.Place({1, 0.5f}, {-kInner, 0}, {132, 84}, {1, 0.5f});
        // The chip's image goes into the row's colour field, so the chip can be recoloured for
        // each beat; Color12 is only its first colour.
        r.colour = &kit::Card(chip, ColorsManager::Color12, theme::kChipRadius);
        ui::Text& rating = kit::Label(chip, "Value", "", theme::kHeading, theme::kBackground);
        rating.bold = true;
        rating.node().SetStretch();
        r.title = &title;
        r.line = &line;
        r.rating = &rating;
        r.button = &row.Add<ui::Button>();
        return r;
    };
    body.Add<kit::ClosesOnBack>([&m] { m.CloseList(); });
}

// ---------------------------------------------------------------- creator

void Carousel(BeatsManager& m, ui::Node& page, int n, const char* name, float top, const char* key, const char* english, bool price) {
    const creator_layout::CarouselParts parts = creator_layout::CarouselCard(page, name, top, key, english, price);
    // Carousel 0 has a label but no price, so it takes one text slot and the others two. Carousel
    // 1 uses slots 1 and 2, carousel 2 uses 3 and 4, and carousel 3 uses 5 and 6.
    m.TextDisplay[static_cast<std::size_t>(n == 0 ? 0 : 2 * n - 1)] = parts.label;
    if (price) m.TextDisplay[static_cast<std::size_t>(2 * n)] = parts.price;
    // Next comes before previous in each pair: carousel 3 puts its next button at 6 and its
    // previous one at 7.
    m.Buttons[static_cast<std::size_t>(2 * n)] = &parts.next->node();
    m.Buttons[static_cast<std::size_t>(2 * n + 1)] = &parts.prev->node();
    parts.next->onClick.AddListener([&m, n] { m.NextSwitcher(n); });
    parts.prev->onClick.AddListener([&m, n] { m.PrevSwitcher(n); });
}

void BuildCreator(ui::Node& panel) {
    auto scope = panel.ui().Building();
    ui::Button* back = nullptr;
    ui::Node& body = Screen(panel, "NewBeat", "NewBeat", "New beat", back);
    auto& m = body.Add<BeatsManager>();
    m.StatusSceneUpg = 1;
    back->onClick.AddListener([&m] { m.BackToList(); });

    // Step 0: the title and the genre.
    ui::Node& title = Page(body, "TitleStep", true);
    ui::Node& card = title.AddChild("TitleCard");
    card.Place({0.5f, 1}, {0, 0}, {kWidth, 232}, {0.5f, 1});
    kit::Card(card);
    creator_layout::Caption(card, "BeatTitle", "Beat title");
    ui::Node& field = card.AddChild("TitleInput");
    field.Place({0.5f, 0}, {0, kInner}, {kWidth - 2 * kInner, theme::kPrimaryButton}, {0.5f, 0});
    ui::InputField& input = kit::InputBox(field, "BeatTitleHint", "Name your beat", theme::kHeading, creator_layout::kMoneyRest);
    // The input stops at the same title limit as the rename field on the beat page, so both accept
    // equally long names.
    input.characterLimit = static_cast<int>(titles::kLimit);
    input.textComponent->SetRichText(false);
    m.BeatInput = &input;
    m.titleExsists = &creator_layout::Notice(title, "BeatTitleExists", 232 + theme::kSpace2, "BeatTitleExists",
                                             "A beat with this title already exists");
    // Both notices take the same place under the title card, so they would cover each other if
    // shown together.
    m.titleInvalid = &creator_layout::Notice(title, "BeatTitleInvalid", 232 + theme::kSpace2, "SongTitleInvalid",
                                             "A title cannot contain < or > or control characters");
    Carousel(m, title, 0, "Genre", creator_layout::kBelowTitle, "Genre", "Genre", false);
    creator_layout::FootButton(title, "Continue", "Continue", "Continue", true, 0).onClick.AddListener([&m] { m.NextScene2(); });

    // Step 1: samples, plugins, studio.
    ui::Node& tiers = Page(body, "TierStep", false);
    // The distance from one carousel to the next. The three on this page start at 0, one step and
    // two steps.
    const float step = creator_layout::kProductionCarousel + theme::kCardGap;
    Carousel(m, tiers, 1, "Samples", 0, "BeatSamples", "Samples", true);
    Carousel(m, tiers, 2, "Plugins", step, "BeatPlugins", "Plugins", true);
    Carousel(m, tiers, 3, "Studio", 2 * step, "ProdStudio", "Studio", true);
    creator_layout::FootButton(tiers, "Back", "Back", "Back", false, -1).onClick.AddListener([&m] { m.SceneManagment(10); });
    creator_layout::FootButton(tiers, "Continue", "Continue", "Continue", true, 1).onClick.AddListener([&m] { m.SceneManagment(12); });

    // Step 2: what the beat costs.
    ui::Node& summary = Page(body, "SummaryStep", false);
    ui::Node& costs = summary.AddChild("Costs");
    costs.Place({0.5f, 1}, {0, 0}, {kWidth, 560}, {0.5f, 1});
    kit::Card(costs);
    float top = kInner;
    m.TextSummary[0] = &creator_layout::SummaryRow(costs, "Samples", top, "BeatSamples", "Samples");
    top += creator_layout::kRow;
    m.TextSummary[1] = &creator_layout::SummaryRow(costs, "Plugins", top, "BeatPlugins", "Plugins");
    top += creator_layout::kRow;
    m.TextSummary[2] = &creator_layout::SummaryRow(costs, "Studio", top, "ProdStudio", "Studio");
    m.TextSummary[3] = &creator_layout::TotalRow(costs, top);
    // The energy figure is written once, here. Unlike the four texts above it, no pointer to it
    // goes to the manager, so its fixed 40 has to be changed by hand.
    creator_layout::SummaryRow(costs, "Energy", top, "EnergyCost", "Energy").SetText(std::to_string(40));
    // The card was placed with a height of 560 and now gets its real one: the offset of the energy
    // row, that row and the lower inset.
    costs.SetSizeDelta({kWidth, top + creator_layout::kRow + kInner});
    creator_layout::FootButton(summary, "Back", "Back", "Back", false, -1).onClick.AddListener([&m] { m.SceneManagment(21); });
    creator_layout::FootButton(summary, "Create", "CreateBeat", "Create beat", true, 1).onClick.AddListener([&m] { m.NewBeat(); });
    // The pages are listed in step order, 0 to 2, and only the title page starts shown.
    m.scene = {&title, &tiers, &summary};
    body.Add<kit::ClosesOnBack>([&m] { m.BackToList(); });
}

// ---------------------------------------------------------------- beat page

struct BarLook {
    const char* name;
    // Positions in ColorSliders and SliderUpgrade. They differ for the same bar, so one cannot
    // stand in for the other.
    std::size_t image, slider;
    int upgrade;  // -1: a bar that only shows
};

void BuildPage(ui::Node& panel) {
    auto scope = panel.ui().Building();
    ui::Button* back = nullptr;
    ui::Node& body = Screen(panel, "BeatPage", "BeatPageTitle", "Beat", back);
    auto& m = body.Add<BeatsManager>();
    m.StatusSceneUpg = 1;
    back->onClick.AddListener([&m] { m.BackToList(); });

    // Header: the title with its rename, the genre, the rating.
    ui::Node& header = body.AddChild("Header");
    header.Place({0.5f, 1}, {0, 0}, {kWidth, 220}, {0.5f, 1});
    // The three callbacks start the rename, apply it, and drop it by hiding the editor and showing
    // the title again. The last one reads ChangeTitleObj when it is pressed, by which time the
    // array has been set below.
    const kit::TitleEditor t = kit::TitleWithEditor(header, 0, kWidth - 200, titles::kLimit, true, [&m] { m.ChangeTitleOn(); },
                                                    [&m] { m.ApplyNewTitle(); }, [&m] {
                                                        m.ChangeTitleObj[0]->SetActive(false);
                                                        m.ChangeTitleObj[1]->SetActive(true);
                                                    });
    t.display->Place({0, 1}, {0, 0}, {kWidth - 200, theme::kTouch}, {0, 1});
    t.editor->Place({0, 1}, {0, 0}, {kWidth - 200, theme::kTouch}, {0, 1});
    m.TextUpgrade[0] = t.title;
    // The editor is entry 0 and the display entry 1. The callback that drops a rename relies on
    // this order.
    m.ChangeTitleObj = {t.editor, t.display};
    m.InputTitle = t.input;
    ui::Text& genre = kit::Label(header, "Genre", "", theme::kBody, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    genre.node().Place({0, 1}, {0, -(theme::kTouch + theme::kSpace1)}, {kWidth - 200, 56}, {0, 1});
    m.TextUpgrade[1] = &genre;
    ui::Node& ovr = header.AddChild("Rating");
    ovr.Place({1, 1}, {-80, -90}, {160, 160});
    // A radius of 80 on a square of 160 makes the card a circle.
    kit::Card(ovr, theme::kRaised, 80);
    ui::Text& rating = kit::Label(ovr, "Value", "", theme::kTitle, theme::kText);
    rating.bold = true;
    rating.node().SetStretch();
    m.TextUpgrade[2] = &rating;
    m.OVRobj = &ovr;

    const float pagesTop = 220 + theme::kSpace2;
    ui::Node& pages = kit::Fill(body, "Pages", 0, 0, 0, pagesTop);

    // Sub-panel 0: the five bars, the sale and the delete.
    ui::Node& bars = Page(pages, "Bars", true);
    // The bars appear in this order, but their indexes follow the manager's arrays. Melody is
    // fourth on screen and uses image 0, slider 3 and upgrade 0; only it and Mastering can be
    // upgraded.
    constexpr BarLook kBars[5] = {{"Software", 2, 0, -1}, {"Producer", 3, 1, -1}, {"StudioBar", 4, 2, -1}, {"Melody", 0, 3, 0}, {"Mastering", 1, 4, 1}};
    // The text slot of each bar's line. The jump from 6 to 8 leaves 7 for the cost of the melody
    // upgrade, and 9 is the cost of the mastering one.
    constexpr std::size_t kLines[5] = {3, 4, 5, 6, 8};
    for (std::size_t k = 0; k < 5; ++k) {
        const BarLook& b = kBars[k];
        ui::Node& row = bars.AddChild(b.name);
        row.Place({0.5f, 1}, {0, -static_cast<float>(k) * (kBarRow + theme::kSpace2)}, {kWidth, kBarRow}, {0.5f, 1});
        // A bar with an upgrade gives up 240 for the button and a gap beside it, leaving 744 less
        // that gap. The others take the full 984.
        const float barWidth = b.upgrade >= 0 ? kWidth - 240 - theme::kSpace4 : kWidth;
        ui::Text& line = kit::Label(row, "Line", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
        line.bold = true;
        line.node().Place({0, 1}, {0, 0}, {barWidth, 64}, {0, 1});
        m.TextUpgrade[kLines[k]] = &line;
        ui::Node& track = row.AddChild("Slider");
        track.Place({0, 0}, {0, theme::kSpace4}, {barWidth, 28}, {0, 0});
        kit::Card(track, theme::kRaised, 14).raycastTarget = false;
        ui::Node& area = kit::Fill(track, "FillArea");
        ui::Node& fill = area.AddChild("Fill");
        // The fill starts with no width at the left end of the track, and is handed to the slider
        // as the part it stretches.
        fill.SetAnchors({0, 0}, {0, 1});
        fill.SetSizeDelta({0, 0});
        auto& fillImage = kit::Card(fill, ColorsManager::Color12, 14);
        fillImage.raycastTarget = false;
        auto& slider = track.Add<ui::Slider>();
        slider.fillRect = &fill;
        // The bar only displays a value, so the player must not be able to drag it.
        slider.SetInteractable(false);
        m.SliderUpgrade[b.slider] = &slider;
        m.ColorSliders[b.image] = &fillImage;
        // Bars that only show are finished here. Past this point upgrade is 0 or 1, which makes it
        // usable as an index into upgButton.
        if (b.upgrade < 0) continue;
        ui::Node& up = row.AddChild("Upgrade");
        up.Place({1, 0.5f}, {0, 0}, {240, theme::kTouch}, {1, 0.5f});
        kit::Card(up, theme::kAccent);
        kit::Icon(up, "Icon", "fa:bolt", 44, theme::kText).node().Place({0.5f, 0.5f}, {-44, 0}, {44, 44});
        ui::Text& cost = kit::Label(up, "Cost", "1", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
        cost.bold = true;
        cost.tabularFigures = true;
        // The icon spans -66 to -22 from the middle and the cost starts at -8, so the two stay 14
        // apart and the number grows to the right.
        cost.node().Place({0.5f, 0.5f}, {-8, 0}, {120, 60}, {0, 0.5f});
        m.TextUpgrade[b.upgrade == 0 ? 7 : 9] = &cost;
        auto& button = up.Add<ui::Button>();
        m.upgButton[static_cast<std::size_t>(b.upgrade)] = &button;
        if (b.upgrade == 0) button.onClick.AddListener([&m] { m.UpgradeMelody(); });
        else button.onClick.AddListener([&m] { m.UpgradeMastering(); });
    }
    const float barsEnd = 5 * (kBarRow + theme::kSpace2) + theme::kSpace3;
    Wide(bars, "PutOnSale", "PutOnSale", "Put on sale", true, barsEnd).onClick.AddListener([&m] { m.NextForSale(); });
    // DeleteControl returns the text and sets this pointer to the button, so the call has to come
    // before the listener is added.
    ui::Button* del = nullptr;
    m.TextDeleteButton = &creator_layout::DeleteControl(bars, del);
    m.TextDeleteButton->SetText("DELETE THIS BEAT");
    del->onClick.AddListener([&m] { m.DeleteBeat(); });

    // Sub-panel 1: the four licence prices.
    struct Licence {
        const char* name;
        const char* key;
        const char* english;
    };
    // One order for all licence arrays: entry k of the inputs, the recommended prices and the
    // confirmed prices is the same licence. The confirmation page below reads this table too, so a
    // reorder here moves both pages together.
    constexpr Licence kLicences[4] = {{"Basic", "LicenceBasic", "Basic licence"},
                                      {"Premium", "LicencePremium", "Premium licence"},
                                      {"Unlimited", "LicenceUnlimited", "Unlimited licence"},
                                      {"Exclusive", "LicenceExclusive", "Exclusive rights"}};
    constexpr float kPriceRow = 236;
    ui::Node& pricing = Page(pages, "Pricing", false);
    for (std::size_t k = 0; k < 4; ++k) {
        ui::Node& row = pricing.AddChild(kLicences[k].name);
        row.Place({0.5f, 1}, {0, -static_cast<float>(k) * (kPriceRow + theme::kSpace2)}, {kWidth, kPriceRow}, {0.5f, 1});
        kit::Card(row);
        kit::LocalLabel(row, "Caption", kLicences[k].key, kLicences[k].english, theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft)
            .node()
            .Place({0, 1}, {kInner, -kInner}, {kWidth - 2 * kInner, 48}, {0, 1});
        ui::Node& field = row.AddChild("Price");
        field.Place({0, 1}, {kInner, -(kInner + 56)}, {kWidth - 2 * kInner, 96}, {0, 1});
        ui::InputField& in = kit::InputBox(field, "PriceHint", "$0", theme::kHeading, theme::kTextDisabled);
        in.characterLimit = 16;
        // The field is only stored here. What was typed is dealt with when Confirm calls ForSale.
        m.PricesInput[k] = &in;
        ui::Text& rec = kit::Label(row, "Recommended", "", theme::kCaption, theme::kMoney, ui::TextAnchor::MiddleLeft);
        rec.node().Place({0, 0}, {kInner, kInner - 8}, {kWidth - 2 * kInner, 44}, {0, 0});
        m.PriceRecommended[k] = &rec;
    }
    creator_layout::FootButton(pricing, "Back", "Back", "Back", false, -1).onClick.AddListener([&m] { m.SceneManagment(10); });
    creator_layout::FootButton(pricing, "Confirm", "ConfirmPrices", "Confirm prices", true, 1).onClick.AddListener([&m] { m.ForSale(); });

    // Sub-panel 2: the prices once more, and the sale with or without a cover.
    ui::Node& confirm = Page(pages, "Confirm", false);
    ui::Node& card = confirm.AddChild("Prices");
    card.Place({0.5f, 1}, {0, 0}, {kWidth, 2 * kInner + 4 * creator_layout::kRow}, {0.5f, 1});
    kit::Card(card);
    for (std::size_t k = 0; k < 4; ++k)
        m.confirmedPrices[k] = &creator_layout::SummaryRow(card, kLicences[k].name, kInner + static_cast<float>(k) * creator_layout::kRow,
                                                           kLicences[k].key, kLicences[k].english);
    // The first button starts one gap below the card. The sum repeats the card's height, two
    // insets and four rows, so both have to change together.
    const float buttonsTop = 2 * kInner + 4 * creator_layout::kRow + theme::kCardGap;
    ui::Button& withCover = Wide(confirm, "WithCover", "SaleWithCover", "Pick a cover and put on sale", true, buttonsTop);
    withCover.onClick.AddListener([&m] { m.ReleaseForSale(1); });
    ui::Button& without = Wide(confirm, "WithoutCover", "SaleWithoutCover", "Put on sale without a cover", false,
                               buttonsTop + theme::kPrimaryButton + theme::kSpace3);
    without.onClick.AddListener([&m] { m.ReleaseForSale(0); });
    // The button with a cover is entry 0 although it passes 1 to ReleaseForSale, so the position
    // here is not the argument.
    m.saleButtons = {&withCover, &without};
    creator_layout::FootButton(confirm, "Back", "Back", "Back", false, 0).onClick.AddListener([&m] { m.OffReleaseSale(); });
    // The order matches the sub-panels 0 to 2 above. Only the bars start shown.
    m.scene = {&bars, &pricing, &confirm};
    body.Add<kit::ClosesOnBack>([&m] { m.BackToList(); });
}

}  // namespace

// Asks the caller for each panel once and fills it. The three builds share no state, so their
// order does not matter, but a second call would add a second set of controls to the same panels.
void BuildBeatScreens(const std::function<ui::Node&(panels::Panel)>& panel) {
    BuildList(panel(panels::kBeatList));
    BuildCreator(panel(panels::kNewBeat));
    BuildPage(panel(panels::kBeatWorkbench));
}
