// PersonEditorBuild: the layout of the figure's layers, the home page's card, and the look
// editor's ten pages — the entry page, the appearance frame with skin, face and hair, the two
// shops, the two owned grids and the wardrobe frame over them.
//
// Sections: pieces - figure - choice buttons - shop and owned tiles - pages - Build.
#include <array>

#include "core/Kit.h"
#include "core/PersonSwitch.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "shell/CharacterDB.h"
#include "shell/LookArt.h"
#include "shell/PersonEditor.h"

namespace {

// The pages area made in Build is 1080 wide, so 984 leaves 48 on each side. ScrollGrid works out
// its side insets from the same two numbers, so a change to either width has to be made there too.
constexpr float kWidth = 984;        // the editor's content width
constexpr float kHeader = 160;       // a page's title row
constexpr float kTabsHeight = 112;
// Comes to 160 + 112 + 32 = 304. The skin, face and hair pages start here so that their content
// clears the appearance frame's title row and tabs, which are a separate page shown with them.
constexpr float kFrameTop = kHeader + kTabsHeight + 32;  // where the pages under a frame begin
// Two of these stand side by side in ScrollGrid: 2 x 470 = 940, which leaves 44 of the 984 for the
// gap between the columns.
constexpr ui::Vec2 kCell{470, 230};  // shop and owned tiles, as designed for 9:16

// ---------------------------------------------------------------- pieces

ui::Node& Page(ui::Node& area, const std::string& name) {
    // A page starts hidden, so nothing shows while Build is still filling it; OnOffScenes decides
    // later which ones are on.
    ui::Node& page = kit::Fill(area, name);
    page.SetActive(false);
    return page;
}

// A page's title row: a control at the left (back or close) and the title beside it.
ui::Button& Header(ui::Node& page, const std::string& key, const std::string& english, const std::string& icon) {
    // The button comes back without an action, and the caller must attach one: the entry page
    // closes the editor, the others go back to the entry page.
    ui::Button& back = kit::IconButton(page, "Back", icon, 96);
    back.node().Place({0, 1}, {theme::kMargin + 48, -kHeader / 2}, {96, 96});
    ui::Text& title = kit::LocalLabel(page, "Title", key, english, theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.wrap = false;
    title.autoSize = true;
    // The title runs from kMargin + 120 to kMargin + 680. A HeaderLink chip on a 1080-wide page
    // starts at 800 - kMargin, so the two stay apart while kMargin is at most 60.
    title.node().Place({0, 1}, {theme::kMargin + 120, -kHeader / 2}, {560, 80}, {0, 0.5f});
    return back;
}

// A small chip at the right of a title row that leads to another page.
ui::Button& HeaderLink(ui::Node& page, const std::string& name, const std::string& key, const std::string& english, const std::string& icon) {
    // Placed by its right edge, so the chip grows leftwards, towards the title, if it is made
    // wider. The label ends at 80 + 180 = 260, leaving 20 before the edge.
    ui::Node& chip = page.AddChild(name);
    chip.Place({1, 1}, {-theme::kMargin, -kHeader / 2}, {280, 88}, {1, 0.5f});
    auto& card = kit::Card(chip, theme::kSurface, theme::kChipRadius);
    card.outline = theme::kOutline;
    card.outlineColor = theme::kLine;
    kit::Icon(chip, "Icon", icon, 36, theme::kAccent).node().Place({0, 0.5f}, {44, 0}, {36, 36});
    ui::Text& label = kit::LocalLabel(chip, "Label", key, english, theme::kCaption, theme::kText, ui::TextAnchor::MiddleLeft);
    label.wrap = false;
    label.autoSize = true;
    label.node().Place({0, 0.5f}, {80, 0}, {180, 50}, {0, 0.5f});
    return chip.Add<ui::Button>();
}

// A tab's place in the list is also the number its press reports, so reordering entries changes
// what the callback receives.
struct TabEntry {
    const char* name;
    const char* key;
    const char* english;
    const char* icon;
};

// A row of equal tabs at a distance from the parent's top.
std::vector<PersonEditor::TabButton> Tabs(ui::Node& parent, const std::string& name, float top, const std::vector<TabEntry>& entries,
                                          const std::function<void(int)>& pressed) {
    ui::Node& row = parent.AddChild(name);
    row.Place({0.5f, 1}, {0, -top}, {kWidth, kTabsHeight}, {0.5f, 1});
    kit::Card(row, theme::kSurface, theme::kChipRadius).raycastTarget = false;
    std::vector<PersonEditor::TabButton> tabs;
    // Three entries give 984 / 3 = 328 each, with centres at 164, 492 and 820; two entries give
    // 492 each. The labels are held to w - 24 so that neighbours never touch.
    const float w = kWidth / static_cast<float>(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        ui::Node& tab = row.AddChild(entries[k].name);
        tab.Place({0, 0.5f}, {w * (static_cast<float>(k) + 0.5f), 0}, {w, kTabsHeight});
        tab.Add<ui::Image>().SetColor({1, 1, 1, 0});  // takes the press over the whole tab
        ui::Node& gradient = tab.AddChild("Gradient");
        gradient.SetStretch(8, 8, 8, 8);
        // The highlight is inset by 8 inside the tab and starts hidden. It ignores presses, so
        // they land on the tab's own transparent image.
        kit::Card(gradient, theme::kAccent, theme::kChipRadius - 6).raycastTarget = false;
        gradient.SetActive(false);
        ui::Image& icon = kit::Icon(tab, "Icon", entries[k].icon, 36, theme::kText);
        icon.node().Place({0.5f, 0.5f}, {0, 20}, {36, 36});
        ui::Text& label = kit::LocalLabel(tab, "Label", entries[k].key, entries[k].english, theme::kTiny, theme::kText);
        label.wrap = false;
        label.autoSize = true;
        label.bold = true;
        label.node().Place({0.5f, 0.5f}, {0, -26}, {w - 24, 36});
        auto& button = tab.Add<ui::Button>();
        // Reads back the image that kit::Card put on the gradient node, so the card has to be made
        // before this line.
        button.target = gradient.Get<ui::Image>();
        // Both values are captured by copy: pressed is a reference to the caller's temporary
        // function and k is the loop counter, and neither outlives this call.
        button.onClick.AddListener([pressed, k] { pressed(static_cast<int>(k)); });
        tabs.push_back({&gradient, &icon, &label});
    }
    return tabs;
}

// The caption is 56 high; the skin and face pages put the row it names 64 below its top, which
// leaves 8 between them.
ui::Text& Caption(ui::Node& parent, const std::string& name, const std::string& key, const std::string& english, float top) {
    ui::Text& t = kit::LocalLabel(parent, name, key, english, theme::kBody, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    t.wrap = false;
    t.node().Place({0.5f, 1}, {0, -top}, {kWidth, 56}, {0.5f, 1});
    return t;
}

// A scrolling grid of tiles below `top`; returns the grid to add tiles to.
ui::Node& ScrollGrid(ui::Node& page, float top) {
    // Insets run left, bottom, right, top. The sides get (1080 - 984) / 2 = 48 and the bottom 0,
    // so tiles scroll right down to the page's lower edge.
    ui::Node& view = kit::Fill(page, "View", (1080 - kWidth) / 2, 0, (1080 - kWidth) / 2, top);
    // Invisible, but it gives a drag that starts in the gap between two tiles something to land
    // on.
    view.Add<ui::Image>().SetColor({0, 0, 0, 0});
    view.Add<ui::RectMask>();
    auto& scroll = view.Add<ui::ScrollRect>();
    ui::Node& grid = view.AddChild("Grid");
    // Anchored to the view's top edge with the pivot at the top, so the grid takes the view's
    // width and, as its height changes, grows downwards while the first row stays put.
    grid.SetAnchors({0, 1}, {1, 1});
    grid.SetPivot({0.5f, 1});
    grid.SetSizeDelta({0, 0});
    auto& g = grid.Add<ui::GridLayout>();
    g.cellSize = kCell;
    g.spacing = {theme::kCardGap, theme::kCardGap};
    g.constraint = ui::GridLayout::Constraint::FixedColumnCount;
    // With two columns the 33 clothes make 17 rows and the 10 jewels make 5.
    g.constraintCount = 2;
    g.childAlignment = ui::TextAnchor::UpperCenter;
    g.padding.bottom = theme::kSpace5;
    // The height starts at 0 and follows the rows, gaps and bottom padding, so tiles added later
    // lengthen the scroll with no further call.
    grid.Add<ui::ContentSizeFitter>().verticalFit = ui::ContentSizeFitter::Fit::PreferredSize;
    scroll.content = &grid;
    return grid;
}

// A masked window onto the figure's canvas.
ui::Node& Window(ui::Node& parent, const std::string& name, ui::Vec2 size) {
    // Only the size is set here; the caller anchors the window where it wants it.
    ui::Node& well = parent.AddChild(name);
    well.SetSizeDelta(size);
    well.Add<ui::RectMask>();
    return well;
}

// The figure's canvas in a window, centred on a point of it (canvas units from the top-left)
// and zoomed; the pictures put on it line up as they do on the figure.
ui::Node& FigureCanvas(ui::Node& well, const std::string& name, ui::Vec2 focus, float zoom) {
    ui::Node& canvas = well.AddChild(name);
    // The focus point becomes the canvas's pivot and sits at the window's centre. Pivots count
    // from the bottom and focus from the top, hence 1 - y: a focus y of 0 gives a pivot y of 1,
    // the top edge.
    canvas.Place({0.5f, 0.5f}, {0, 0}, {look_art::kWidth, look_art::kHeight}, {focus.x / look_art::kWidth, 1 - focus.y / look_art::kHeight});
    // Scaling happens about the pivot, so the focus point stays in the middle at any zoom. A
    // window of 182 at zoom 0.27 shows about 674 canvas units across.
    canvas.SetLocalScale({zoom, zoom, 1});
    return canvas;
}

// Fills its parent, so pictures added to one canvas cover the same area and line up without
// offsets. It ignores presses, leaving them to the button underneath.
ui::Image& Picture(ui::Node& parent, const std::string& name, const std::string& asset = {}) {
    ui::Node& n = kit::Fill(parent, name);
    auto& image = n.Add<ui::Image>();
    if (!asset.empty()) image.SetAsset(asset);
    image.raycastTarget = false;
    return image;
}

// An outline drawn round a choice while it is the chosen one.
ui::Node& ChoiceOutline(ui::Node& button, float radius) {
    // Negative insets push the outline 8 beyond the button on each side, and the corner radius
    // grows by the same 8 so that the curves stay parallel. Whatever holds the button needs that
    // much room around it.
    ui::Node& outline = kit::Fill(button, "Outline", -8, -8, -8, -8);
    auto& image = outline.Add<ui::Image>();
    image.SetColor({0, 0, 0, 0});
    image.outline = 6;
    image.outlineColor = theme::kAccent;
    image.cornerRadius = radius + 8;
    image.raycastTarget = false;
    outline.SetActive(false);
    return outline;
}

// A row of round colour swatches; returns their outlines.
std::vector<ui::Node*> Swatches(ui::Node& parent, const std::string& name, float top, const std::vector<ui::Color>& colors,
                                const std::function<void(int)>& pressed) {
    // The row is 24 taller than a swatch, which leaves 12 above and below for an outline that
    // reaches out by 8.
    constexpr float kSize = 100;
    ui::Node& row = parent.AddChild(name);
    row.Place({0.5f, 1}, {0, -top}, {kWidth, kSize + 24}, {0.5f, 1});
    // Equal gaps between the swatches and at both ends. Seven colours give (984 - 700) / 8 = 35.5,
    // so centres fall at 85.5, 221 and so on. Nine colours still leave 8.4; with ten the gap turns
    // negative and the swatches overlap.
    const float gap = (kWidth - kSize * static_cast<float>(colors.size())) / static_cast<float>(colors.size() + 1);
    std::vector<ui::Node*> outlines;
    for (std::size_t k = 0; k < colors.size(); ++k) {
        ui::Node& swatch = row.AddChild("Color" + std::to_string(k));
        swatch.Place({0, 0.5f}, {gap + (kSize + gap) * static_cast<float>(k) + kSize / 2, 0}, {kSize, kSize});
        auto& dot = kit::Card(swatch, colors[k], kSize / 2);
        dot.outline = 3;
        dot.outlineColor = {1, 1, 1, 0.18f};
        // Pushed in the order of the colours, so one index serves the colour, its outline and the
        // number its press reports.
        outlines.push_back(&ChoiceOutline(swatch, kSize / 2));
        swatch.Add<ui::Button>().onClick.AddListener([pressed, k] { pressed(static_cast<int>(k)); });
    }
    return outlines;
}

// A row of picture choices, each a window onto the figure with the body in a skin tone.
struct PictureChoice {
    // Hidden until this choice is the chosen one; the page builders store it in the editor's
    // outline list at the choice's own index.
    ui::Node* outline;
    // Callers add the choice's picture to this node, over the body, in figure coordinates.
    ui::Node* canvas;
    // Kept so that the skin tone can be changed after the row is built; the page builders gather
    // these into previewBodies.
    ui::Image* body;
};
std::vector<PictureChoice> PictureChoices(ui::Node& parent, const std::string& name, float top, std::size_t count, float height,
                                          ui::Vec2 focus, float zoom, const std::function<void(int)>& pressed) {
    ui::Node& row = parent.AddChild(name);
    row.Place({0.5f, 1}, {0, -top}, {kWidth, height + 24}, {0.5f, 1});
    const float gap = theme::kCardGap;
    // The 16 taken off is 8 at each end, room for the outline of the first and last choice. Three
    // choices are each (968 - 2 x kCardGap) / 3 wide.
    const float w = (kWidth - gap * static_cast<float>(count - 1) - 16) / static_cast<float>(count);
    std::vector<PictureChoice> choices;
    for (std::size_t k = 0; k < count; ++k) {
        ui::Node& button = row.AddChild("Choice" + std::to_string(k));
        button.Place({0, 0.5f}, {8 + (w + gap) * static_cast<float>(k) + w / 2, 0}, {w, height});
        kit::Card(button, theme::kRaised, theme::kChipRadius);
        // The window is 12 smaller than the button on each side, so the raised card shows as a rim
        // around the picture.
        ui::Node& well = Window(button, "Well", {w - 24, height - 24});
        well.SetAnchor({0.5f, 0.5f});
        ui::Node& canvas = FigureCanvas(well, "Canvas", focus, zoom);
        ui::Image& body = Picture(canvas, "Body", "figure/body");
        // A starting tone only. The fixed index needs SkinColors to hold at least four entries.
        body.SetColor(look_art::SkinColors()[3]);
        // The outline is added after the window, so it is drawn over it.
        choices.push_back({&ChoiceOutline(button, theme::kChipRadius), &canvas, &body});
        button.Add<ui::Button>().onClick.AddListener([pressed, k] { pressed(static_cast<int>(k)); });
    }
    return choices;
}

// ---------------------------------------------------------------- shop and owned tiles

// Where a tile's window looks: the torso for clothing, the neck, an ear or the eyes for jewelry.
struct View {
    // In canvas units from the top-left, as FigureCanvas expects.
    ui::Vec2 focus;
    float zoom;
};
// A tile's window is 182 square, so this zoom takes in about 674 units of the canvas, enough for a
// whole garment.
constexpr View kClothView{{360, 730}, 0.27f};
// Indexed by a jewel's Type and by its place on the figure: 0 is the neck, 1 an ear, 2 the eyes.
// The ear is the closest view: 182 / 1.2 is about 152 units.
constexpr std::array<View, 3> kJewelView{{{{360, 560}, 0.62f}, {{488, 340}, 1.2f}, {{360, 300}, 0.72f}}};
// In a tile 230 high this leaves 16 above and below, the same as the 16 kept at the left.
constexpr float kWell = 198;

// The button is made without an action, since a press means buying or selling in the shop and
// putting on or taking off in the wardrobe; whoever makes the tile attaches it.
ui::Node& TileBase(ui::Node& grid, const std::string& name) {
    ui::Node& tile = grid.AddChild(name);
    tile.SetSizeDelta(kCell);
    kit::Card(tile, theme::kSurface);
    tile.Add<ui::Button>();
    return tile;
}

// The backing and the window are siblings with the same centre, 16 + 99 = 115 from the tile's
// left. The window is 182 to the backing's 198, so a rim of 8 stays visible around the picture.
ui::Node& TileWell(ui::Node& tile) {
    ui::Node& back = tile.AddChild("WellBack");
    back.Place({0, 0.5f}, {16 + kWell / 2, 0}, {kWell, kWell});
    kit::Card(back, theme::kRaised, theme::kChipRadius).raycastTarget = false;
    ui::Node& well = Window(tile, "Well", {kWell - 16, kWell - 16});
    well.SetAnchor({0, 0.5f});
    well.SetAnchoredPosition({16 + kWell / 2, 0});
    return well;
}

// The picture of a tile: the figure's canvas in the tile's window, carrying the image.
ui::Image& PictureOnCanvas(ui::Node& well, const std::string& name, View view) {
    // The image sits on the canvas node itself, not on a child as with Picture, so switching the
    // returned image's node off hides the whole canvas.
    auto& image = FigureCanvas(well, name, view.focus, view.zoom).Add<ui::Image>();
    image.raycastTarget = false;
    return image;
}

// A shop tile: the item's picture and a price chip whose colour says whether it is owned.
PersonEditor::ShopTile ShopTile(ui::Node& grid, const std::string& name, View view, ui::Image** picture) {
    // The tile, price text and chip come back in the result, while the picture is handed out
    // through the last argument, which must point to a real variable: it is written without a
    // check.
    ui::Node& tile = TileBase(grid, name);
    *picture = &PictureOnCanvas(TileWell(tile), "Picture", view);
    ui::Node& chip = tile.AddChild("State");
    chip.Place({1, 0.5f}, {-24, 0}, {220, 88}, {1, 0.5f});
    // The sold colour and the empty price are starting values; both are returned so that the
    // editor can update them as items change hands.
    auto& state = kit::Card(chip, PersonEditor::kSoldBack, theme::kChipRadius);
    state.raycastTarget = false;
    ui::Text& price = kit::Label(chip, "Price", "", theme::kBody, theme::kText);
    price.bold = true;
    price.tabularFigures = true;
    price.wrap = false;
    price.autoSize = true;
    price.node().SetStretch(12, 0, 12, 0);
    return {&tile, &price, &state};
}

// An owned tile: the worn highlight, the frame, the picture, and "Worn" while it is worn.
// Jewelry has a picture per place, each looking where that place is on the figure.
ui::Node& OwnedTile(ui::Node& grid, const std::string& name, bool jewelry) {
    // Order matters here: the highlight is added first, so its tint lies under the frame and the
    // picture.
    ui::Node& tile = TileBase(grid, name);
    ui::Node& highlight = kit::Fill(tile, "Highlight");
    kit::Card(highlight, {theme::kAccent.r, theme::kAccent.g, theme::kAccent.b, 0.22f}).raycastTarget = false;
    // The badge is a child of the highlight, so switching that one node shows or hides the tint
    // and the word together.
    ui::Node& badge = highlight.AddChild("Worn");
    badge.Place({1, 0.5f}, {-32, 0}, {200, 64}, {1, 0.5f});
    kit::Icon(badge, "Icon", "fa:check", 36, theme::kText).node().Place({0, 0.5f}, {18, 0}, {36, 36});
    ui::Text& worn = kit::LocalLabel(badge, "Label", "LookWorn", "Worn", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
    worn.bold = true;
    worn.wrap = false;
    worn.autoSize = true;
    worn.node().Place({0, 0.5f}, {52, 0}, {150, 56}, {0, 0.5f});
    highlight.SetActive(false);
    ui::Image& frame = Picture(tile, "Frame", "figure/ui/frame");
    frame.SetColor(PersonEditor::kFrameOff);
    ui::Node& well = TileWell(tile);
    if (!jewelry) {
        // Starts hidden beside the picture; only clothing tiles have it, so code that fills a tile
        // must not look for it on jewelry.
        ui::Image& none = kit::Icon(well, "None", "fa:ban", 96, theme::kTextDisabled);
        none.node().SetAnchor({0.5f, 0.5f});
        none.node().SetActive(false);
        PictureOnCanvas(well, "Picture", kClothView);
        return tile;
    }
    // The three pictures share one window and all start off. Whoever fills the tile turns on the
    // one for the jewel's place, since two at once would overlap.
    for (std::size_t place = 0; place < 3; ++place)
        PictureOnCanvas(well, "Place" + std::to_string(place), kJewelView[place]).node().SetActive(false);
    return tile;
}

}  // namespace

// ---------------------------------------------------------------- figure

namespace {

// Layers are drawn in the order they are made, so the sequence of calls in BuildFigure is the
// stacking order of the figure.
ui::Image& Layer(ui::Node& figure, const std::string& name) {
    ui::Node& n = kit::Fill(figure, name);
    auto& image = n.Add<ui::Image>();
    image.raycastTarget = false;
    return image;
}

// The figure on its own node over the whole canvas, so its positions are from the canvas's centre.
void BuildFigure(PersonEditor& e, ui::Node& homePage) {
    // Negative insets stretch the node past the home page, under the tab bar and the status bar,
    // to cover the whole canvas. BuildMenuStage uses the same insets, so the card and the figure
    // share one coordinate system.
    ui::Node& root = kit::Fill(homePage, "Person", 0, -theme::kTabBarHeight, 0, -theme::kStatusBarHeight);
    ui::Node& figure = root.AddChild("Figure");
    figure.Place({0.5f, 0.5f}, PersonEditor::kMenuPos, {look_art::kWidth, look_art::kHeight});
    figure.SetLocalScale({PersonEditor::kMenuScale, PersonEditor::kMenuScale, 1});
    e.PersonObj = {&root, &figure};
    // The whole figure takes the press that opens the editor; its layers take none.
    e.PersonPress = &figure.Add<ui::Image>();
    e.PersonPress->SetColor({0, 0, 0, 0});
    // The home page's two buttons make the same pair of calls in the same order; keep the three in
    // step.
    figure.Add<ui::Button>().onClick.AddListener([&e] {
        e.ApplyStatusScene(1);
        e.OpenEditor(-1);
    });

    // From here the stack runs body, chest, cloth, neck jewelry, then the face, hair and brows.
    // The neck piece lies over the clothing, while the ear and eye pieces come last so that hair
    // does not cover them.
    e.PersonImage = &Layer(figure, "Body");
    e.PersonImage->SetAsset("figure/body");
    e.ChestImage = &Layer(figure, "Chest");
    e.ClothImage = &Layer(figure, "Cloth");
    e.JewelryImages[0] = &Layer(figure, "Jewelry0");
    e.NoseImage = &Layer(figure, "Nose");
    e.LipsImage = &Layer(figure, "Lips");
    e.BeardImage = &Layer(figure, "Beard");
    e.EyesImage = &Layer(figure, "Eyes");
    // Over the eye shape: the part of each shape that takes the eye colour, then the shine.
    for (std::size_t k = 0; k < look_art::EyeColorLayers().size(); ++k) {
        // One group per eye shape, made as children of the eyes so they follow that node. The
        // index matches the shape's, and all start off because only the group of the current shape
        // fits the picture under it.
        ui::Node& group = kit::Fill(e.EyesImage->node(), "Colors" + std::to_string(k));
        Layer(group, "Iris").SetAsset(look_art::EyeColorLayers()[k]);
        group.SetActive(false);
        e.EyesColorsApply.push_back(&group);
    }
    // Added after the groups so that it lies over whichever iris is on; it is shared by all the
    // shapes.
    Layer(e.EyesImage->node(), "Shine").SetAsset("figure/eyes/shine");
    ui::Node& hair = figure.AddChild("Hairstyle");
    // Hair has its own 340 by 300 box instead of the full canvas. It hangs by its top centre from
    // kHairTop, whose y counts downwards and is negated here, so resizing the box leaves its top
    // where it is.
    hair.Place({0, 1}, {look_art::kHairTop.x, -look_art::kHairTop.y}, {340, 300}, {0.5f, 1});
    e.HairstyleTran = &hair;
    e.HairstyleImage = &Layer(hair, "Image");
    // A second hair picture over the full canvas, outside the hair box, so moving or scaling that
    // box does not affect it. It stays off until a style calls for it.
    e.Hairstyle2Layer = &Layer(figure, "Hairstyle2");
    e.Hairstyle2Layer->SetAsset(look_art::kSecondHairLayer);
    e.Hairstyle2Layer->node().SetActive(false);
    e.BrowsImage = &Layer(figure, "Brows");
    e.JewelryImages[1] = &Layer(figure, "Jewelry1");
    e.JewelryImages[2] = &Layer(figure, "Jewelry2");
    for (ui::Image* j : e.JewelryImages) j->node().SetActive(false);
}

// ---------------------------------------------------------------- pages

struct Entry {
    const char* name;
    const char* key;
    const char* english;
    const char* lineKey;
    const char* line;
    const char* icon;
    // The number handed to OnOffScenes, which is not an index into Scenes: My clothes passes 4,
    // yet its grid is built in Scenes[6].
    int page;
};

void BuildEntryPage(PersonEditor& e, ui::Node& page) {
    Header(page, "LookTitle", "Your look", "fa:xmark").onClick.AddListener([&e] { e.CloseEditor(); });
    constexpr Entry kEntries[] = {
        {"Appearance", "LookAppearance", "Appearance", "LookAppearanceLine", "Skin, face and hair", "fa:face-smile", 0},
        {"MyClothes", "LookMyClothes", "My clothes", "LookMyClothesLine", "Put on what you own", "fa:shirt", 4},
        {"MyJewelry", "LookMyJewelry", "My jewelry", "LookMyJewelryLine", "Chains, earrings and shades", "fa:gem", 7},
        {"ClothingStore", "LookClothingStore", "Clothing store", "LookClothingStoreLine", "T-shirts, hoodies, jackets", "fa:bag-shopping", 3},
        {"JewelryStore", "LookJewelryStore", "Jewelry store", "LookJewelryStoreLine", "Shine on stage", "fa:store", 6},
    };
    constexpr float kRow = 136;
    // Rows stack down from the title. Five of them end at 160 + 5 x 136 = 840 plus four gaps, so
    // they fit the 954-high area while kRowGap is at most 28.
    float y = kHeader;
    for (const Entry& entry : kEntries) {
        ui::Node& row = page.AddChild(entry.name);
        row.Place({0.5f, 1}, {0, -y}, {kWidth, kRow}, {0.5f, 1});
        kit::Card(row);
        ui::Node& badge = row.AddChild("Badge");
        badge.Place({0, 0.5f}, {theme::kSpace4 + 44, 0}, {88, 88});
        kit::Card(badge, theme::kRaised, 44).raycastTarget = false;
        kit::Icon(badge, "Icon", entry.icon, 44, theme::kAccent).node().SetAnchor({0.5f, 0.5f});
        ui::Text& title = kit::LocalLabel(row, "Title", entry.key, entry.english, theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
        title.bold = true;
        title.wrap = false;
        title.autoSize = true;
        title.node().Place({0, 0.5f}, {152, 22}, {720, 56}, {0, 0.5f});
        ui::Text& line = kit::LocalLabel(row, "Line", entry.lineKey, entry.line, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        line.wrap = false;
        line.autoSize = true;
        line.node().Place({0, 0.5f}, {152, -28}, {720, 44}, {0, 0.5f});
        kit::Icon(row, "Chevron", "fa:chevron-right", 36, theme::kTextSecondary).node().Place({1, 0.5f}, {-48, 0}, {36, 36});
        // The page number is copied into the listener because kEntries is local and gone by the
        // time of a press.
        row.Add<ui::Button>().onClick.AddListener([&e, p = entry.page] { e.OnOffScenes(p); });
        y += kRow + theme::kRowGap;
    }
}

// Expects Colors and Chests to be loaded already, since they decide how many choices are made. The
// swatches start at 368 and the chest row ends at 600 + 224 = 824, inside the 954 of the pages
// area.
void BuildSkinPage(PersonEditor& e, ui::Node& page, std::vector<ui::Image*>& previewBodies) {
    Caption(page, "SkinLabel", "LookSkinTone", "Skin tone", kFrameTop);
    e.ObjColors = Swatches(page, "Colors", kFrameTop + 64, e.Colors, [&e](int i) { e.ApplyNewColor(i); });
    Caption(page, "ChestLabel", "LookChest", "Chest", kFrameTop + 232);
    // One more choice than there are chest pictures: the first stands for none and reports -1, so
    // choice 3 applies Chests[2].
    auto chests = PictureChoices(page, "Chests", kFrameTop + 296, e.Chests.size() + 1, 200, {360, 690}, 0.34f,
                                 [&e](int i) { e.ApplyNewChest(i - 1); });
    for (std::size_t k = 0; k < chests.size(); ++k) {
        e.ObjChests.push_back(chests[k].outline);
        previewBodies.push_back(chests[k].body);
        // The choice for none hides its body, though that body was still added to previewBodies,
        // so the list keeps one entry per choice.
        if (k == 0) {
            chests[k].body->node().SetActive(false);
            // Goes on the window, the canvas's parent, because on the canvas it would be shrunk by
            // the 0.34 zoom.
            ui::Image& none = kit::Icon(*chests[k].canvas->Parent(), "None", "fa:ban", 80, theme::kTextDisabled);
            none.node().SetAnchor({0.5f, 0.5f});
        } else {
            Picture(*chests[k].canvas, "Picture", e.Chests[k - 1]);
        }
    }
}

void BuildFacePage(PersonEditor& e, ui::Node& page, std::vector<ui::Image*>& previewBodies) {
    e.ButtonsFace = Tabs(page, "FaceTabs", kFrameTop,
                         {{"Eyes", "LookEyes", "Eyes", "fa:eye"}, {"Nose", "LookNose", "Nose", "fa:face-smile"}, {"Lips", "LookLips", "Lips", "fa:face-kiss"}},
                         [&e](int i) { e.NextSceneFace(i); });
    // 304 + 112 + 32 = 448, which leaves 506 of the 954. The tallest page, the eyes, ends its
    // swatches at 356 + 124 = 480.
    const float top = kFrameTop + kTabsHeight + 32;
    // Each call appends to ScenesFace, so the pages must be made in the order of the tabs above:
    // eyes, nose, lips.
    const auto sub = [&](const std::string& name) -> ui::Node& {
        ui::Node& n = kit::Fill(page, name, 0, 0, 0, top);
        e.ScenesFace.push_back(&n);
        return n;
    };
    ui::Node& eyes = sub("EyesPage");
    Caption(eyes, "ShapeLabel", "LookEyeShape", "Shape", 0);
    auto shapes = PictureChoices(eyes, "Shapes", 64, e.EyesSprites.size(), 180, {360, 298}, 1.35f, [&e](int i) { e.ApplyNewEyes(i); });
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        e.OutlineEyes.push_back(shapes[k].outline);
        previewBodies.push_back(shapes[k].body);
        Picture(*shapes[k].canvas, "Eyes", e.EyesSprites[k]);
        // Layered as on the figure: shape, iris, shine. EyeColorLayers needs an entry for each
        // shape, and ColorsEyes must not be empty because its first colour tints the preview.
        Picture(*shapes[k].canvas, "Iris", look_art::EyeColorLayers()[k]).SetColor(e.ColorsEyes.front());
        Picture(*shapes[k].canvas, "Shine", "figure/eyes/shine");
    }
    Caption(eyes, "ColorLabel", "LookEyeColor", "Eye colour", 292);
    e.OutlineColorEyes = Swatches(eyes, "Colors", 356, e.ColorsEyes, [&e](int i) { e.NewColorEyes(i); });

    // What differs between the nose and lips pages, gathered so that one loop builds both. The
    // pointers lead into the editor, so the outlines land straight in its lists.
    struct Part {
        const char* name;
        std::vector<std::string>* pictures;
        std::vector<ui::Node*>* outlines;
        ui::Vec2 focus;
        float zoom;
        void (PersonEditor::*apply)(int);
    };
    const Part parts[] = {{"NosePage", &e.NoseSprites, &e.OutlineNose, {360, 332}, 1.9f, &PersonEditor::ApplyNewNose},
                          {"LipsPage", &e.LipsSprites, &e.OutlineLips, {360, 388}, 2.1f, &PersonEditor::ApplyNewLips}};
    for (const Part& part : parts) {
        ui::Node& n = sub(part.name);
        // The member pointer is copied into the callback because the parts array ends with this
        // function, while the editor is held by reference.
        auto choices = PictureChoices(n, "Choices", 0, part.pictures->size(), 220, part.focus, part.zoom,
                                      [&e, apply = part.apply](int i) { (e.*apply)(i); });
        for (std::size_t k = 0; k < choices.size(); ++k) {
            part.outlines->push_back(choices[k].outline);
            previewBodies.push_back(choices[k].body);
            Picture(*choices[k].canvas, "Picture", (*part.pictures)[k]);
        }
    }
}

// Unlike the face page, the three tabs here share one stepper and one set of sliders. Only the
// tab's number, passed to NextSceneHair, tells hair, brows and beard apart.
void BuildHairPage(PersonEditor& e, ui::Node& page) {
    e.ButtonsHair = Tabs(page, "HairTabs", kFrameTop,
                         {{"Hair", "LookHair", "Hair", "fa:scissors"}, {"Brows", "LookBrows", "Brows", "fa:eye"}, {"Beard", "LookBeard", "Beard", "fa:user"}},
                         [&e](int p) { e.NextSceneHair(p); });
    const float top = kFrameTop + kTabsHeight + 24;
    ui::Node& stepper = page.AddChild("Stepper");
    stepper.Place({0.5f, 1}, {0, -top}, {kWidth, theme::kTouch}, {0.5f, 1});
    kit::Card(stepper, theme::kSurface, theme::kChipRadius).raycastTarget = false;
    ui::Button& previous = kit::IconButton(stepper, "Previous", "fa:chevron-left", theme::kTouch);
    previous.node().Place({0, 0.5f}, {theme::kTouch / 2, 0}, {theme::kTouch, theme::kTouch});
    ui::Button& next = kit::IconButton(stepper, "Next", "fa:chevron-right", theme::kTouch);
    next.node().Place({1, 0.5f}, {-theme::kTouch / 2, 0}, {theme::kTouch, theme::kTouch});
    // Used without a check, so it relies on IconButton putting an image on its own node.
    for (ui::Button* b : {&previous, &next}) b->node().Get<ui::Image>()->SetColor(theme::kRaised);
    // Next comes first, then previous; code that indexes this array must keep to that order.
    e.ButtonsNext = {&next, &previous};
    ui::Text& count = kit::Label(stepper, "Count", "", theme::kHeading, theme::kText);
    count.bold = true;
    count.tabularFigures = true;
    // Inset by an arrow's width at both ends, so the count stays centred between the buttons and
    // never runs under them.
    count.node().SetStretch(theme::kTouch, 0, theme::kTouch, 0);
    e.hairCount = &count;

    Caption(page, "ColorLabel", "LookColor", "Colour", top + theme::kTouch + 24);
    const ui::Color fills[3] = {ui::Color::Hex("#FF5A5F"), theme::kMoney, ui::Color::Hex("#35A7FF")};
    const char* names[3] = {"Red", "Green", "Blue"};
    // The index ties the label, slider and fill colour to one channel: 0 red, 1 green, 2 blue.
    for (std::size_t k = 0; k < 3; ++k) {
        ui::Node& row = page.AddChild(std::string(names[k]) + "Row");
        // Rows are 104 apart and 96 high. The last ends at 440 + 88 + 208 + 96 = 832 plus kTouch,
        // so the page fits its 954 while kTouch is at most 122.
        row.Place({0.5f, 1}, {0, -(top + theme::kTouch + 88 + 104 * static_cast<float>(k))}, {kWidth, 96}, {0.5f, 1});
        ui::Text& label = kit::Label(row, "Label", "", theme::kCaption, theme::kText, ui::TextAnchor::MiddleLeft);
        label.tabularFigures = true;
        label.wrap = false;
        label.autoSize = true;
        label.node().Place({0, 0.5f}, {0, 0}, {260, 50}, {0, 0.5f});
        e.ColorTexts[k] = &label;
        ui::Node& n = row.AddChild("Slider");
        // 984 - 280 = 704 wide, which leaves 20 between the slider and the 260-wide label.
        n.Place({1, 0.5f}, {0, 0}, {kWidth - 280, 96}, {1, 0.5f});
        n.Add<ui::Image>().SetColor({1, 1, 1, 0});  // the whole height takes the finger
        ui::Node& track = n.AddChild("Track");
        track.SetAnchors({0, 0.5f}, {1, 0.5f});
        // The track is shorter than the slider by one handle width, 28 at each end, so the round
        // handle stays inside the slider at both 0 and 255.
        track.SetSizeDelta({-56, 16});
        kit::Card(track, theme::kLine, 8).raycastTarget = false;
        ui::Node& fill = track.AddChild("Fill");
        // Fill and handle both start at the track's left end with no width of their own from the
        // anchors; the slider is given both below and moves them with its value.
        fill.SetAnchors({0, 0}, {0, 1});
        fill.SetSizeDelta({0, 0});
        kit::Card(fill, fills[k], 8).raycastTarget = false;
        ui::Node& handle = track.AddChild("Handle");
        handle.SetAnchors({0, 0.5f}, {0, 0.5f});
        handle.SetSizeDelta({56, 56});
        kit::Card(handle, theme::kText, 28).raycastTarget = false;
        auto& slider = n.Add<ui::Slider>();
        // One colour channel in whole steps of a byte, so a slider's value can be used as it is,
        // without rounding.
        slider.minValue = 0;
        slider.maxValue = 255;
        slider.wholeNumbers = true;
        slider.fillRect = &fill;
        slider.handleRect = &handle;
        e.ColorSliders[k] = &slider;
    }
}

// A shop page: title, a way to the owned grid, the hint, and a tile per item.
void BuildShopPage(PersonEditor& e, ui::Node& page, bool jewelry) {
    Header(page, jewelry ? "LookJewelryStore" : "LookClothingStore", jewelry ? "Jewelry store" : "Clothing store", "fa:chevron-left")
        .onClick.AddListener([&e] { e.OnOffScenes(-1); });
    // The same numbers the entry page uses for My jewelry and My clothes, so both ways lead to the
    // same grid.
    HeaderLink(page, "Owned", "LookWardrobe", "Wardrobe", "fa:shirt").onClick.AddListener([&e, jewelry] { e.OnOffScenes(jewelry ? 7 : 4); });
    ui::Text& hint = Caption(page, "Hint", "LookStoreHint", "Tap to buy. Tap what you own to sell it back for 70%.", kHeader);
    hint.SetFontSize(theme::kCaption);
    hint.autoSize = true;
    ui::Node& grid = ScrollGrid(page, kHeader + 80);
    // Slot 0 is clothing and slot 1 jewelry, the same order as ownedGrids.
    e.grids[jewelry ? 1 : 0] = &grid;
    // Fixed counts. Each id below 10 also indexes DefaultJewelry and JewelrySprites, so those
    // lists need at least that many entries, and a new item shows up only once the count here is
    // raised.
    const int count = jewelry ? 10 : 33;
    for (int id = 0; id < count; ++id) {
        // A jewel's picture looks where it is worn.
        const View view = jewelry ? kJewelView[static_cast<std::size_t>(CharacterDB::DefaultJewelry()[static_cast<std::size_t>(id)].Type)] : kClothView;
        ui::Image* picture = nullptr;
        PersonEditor::ShopTile tile = ShopTile(grid, (jewelry ? "Jewel" : "Cloth") + std::to_string(id), view, &picture);
        if (jewelry) {
            picture->SetAsset(e.JewelrySprites[static_cast<std::size_t>(id)]);
            tile.node->Require<ui::Button>().onClick.AddListener([&e, id] { e.BuyJewelry(id); });
            // Tiles are added in id order, so a tile's position in this list is its item's id; the
            // clothing list works the same way.
            e.JewelryBuyTran.push_back(tile);
        } else {
            // Clothing pictures go through FindClothSprite, whereas a jewel's sprite is simply the
            // one at its id.
            e.FindClothSprite(id, *picture);
            tile.node->Require<ui::Button>().onClick.AddListener([&e, id] { e.BuyCloth(id); });
            e.ClothesBuyTran.push_back(tile);
        }
    }
}

// The owned grids and the wardrobe frame over them.
void BuildWardrobe(PersonEditor& e, ui::Node& clothes, ui::Node& jewelry, ui::Node& frame) {
    Header(frame, "LookWardrobe", "Wardrobe", "fa:chevron-left").onClick.AddListener([&e] { e.OnOffScenes(-1); });
    // Decided at the moment of the press, not when the page is built. Scenes[8] holds the jewelry
    // grid, so its being on means the jewelry side is showing.
    HeaderLink(frame, "Shop", "LookStore", "Store", "fa:bag-shopping").onClick.AddListener([&e] {
        // The store of what the grid below shows.
        e.OnOffScenes(e.Scenes[8]->ActiveSelf() ? 8 : 5);
    });
    e.ButtonsWardrobe = Tabs(frame, "WardrobeTabs", kHeader,
                             {{"Clothes", "LookClothes", "Clothes", "fa:shirt"}, {"Jewelry", "LookJewelry", "Jewelry", "fa:gem"}},
                             [&e](int k) { e.OnOffScenes(k == 0 ? 4 : 7); });
    ui::Text& hint = Caption(frame, "Hint", "LookWardrobeHint", "Tap to put on. Tap worn jewelry to take it off.", kHeader + kTabsHeight + 16);
    hint.SetFontSize(theme::kCaption);
    hint.autoSize = true;
    // 160 + 112 + 88 = 360. The hint above ends at 288 + 56 = 344, so the grids start 16 below it.
    // They sit on pages without a title of their own and need the frame shown with them.
    const float top = kHeader + kTabsHeight + 88;
    e.ContentClothes = &ScrollGrid(clothes, top);
    e.ContentJewelry = &ScrollGrid(jewelry, top);
    e.ownedGrids = {e.ContentClothes, e.ContentJewelry};
    // The grids start empty and are filled from these makers when there are items to list. The
    // editor calls them through stored functions because OwnedTile is local to this file; they
    // capture nothing, so they can be kept for good.
    e.clothTemplate = [](ui::Node& parent, const std::string& name) -> ui::Node& { return OwnedTile(parent, name, false); };
    e.jewelryTemplate = [](ui::Node& parent, const std::string& name) -> ui::Node& { return OwnedTile(parent, name, true); };
}

}  // namespace

// ---------------------------------------------------------------- Build

ui::Node& PersonEditor::BuildMenuStage(ui::Node& homePage) {
    // Call this before Build and pass the returned card on as menuStage: Build looks up the
    // buttons by the paths Look/EditLook and Look/Store, so the names given here must not change.
    // The buttons do nothing until then.
    ui::Node& holder = kit::Fill(homePage, "LookStage", 0, -theme::kTabBarHeight, 0, -theme::kStatusBarHeight);
    ui::Node& card = holder.AddChild("Card");
    kit::Card(card);
    // A soft light behind the figure, which stands at the card's left.
    Picture(card, "Spot", "figure/ui/spot").node().Place({0, 0}, {240, 0}, {480, 600}, {0.5f, 0});

    ui::Node& column = card.AddChild("Look");
    column.Place({1, 0.5f}, {-theme::kSpace4, 0}, {440, 400}, {1, 0.5f});
    ui::Text& title = kit::LocalLabel(column, "Title", "LookTitle", "Your look", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.wrap = false;
    title.autoSize = true;
    title.node().Place({0.5f, 1}, {0, -30}, {440, 60}, {0.5f, 0.5f});
    ui::Text& line = kit::LocalLabel(column, "Line", "LookLine", "Face, hair and clothes", theme::kCaption, theme::kTextSecondary,
                                     ui::TextAnchor::MiddleLeft);
    line.wrap = false;
    line.autoSize = true;
    line.node().Place({0.5f, 1}, {0, -82}, {440, 44}, {0.5f, 0.5f});
    ui::Button& edit = kit::PrimaryButton(column, "EditLook", "LookEdit", "Edit look");
    edit.node().Place({0.5f, 1}, {0, -190}, {440, theme::kPrimaryButton});
    ui::Button& store = kit::SecondaryButton(column, "Store", "LookStore", "Store");
    store.node().Place({0.5f, 1}, {0, -330}, {440, theme::kSecondaryButton});
    return card;
}

// Loads the art lists, makes the pages, fills them, sets the starting state, and only then builds
// the figure and publishes the editor. Later steps read what earlier ones stored, so the order has
// to hold. The menuStage must contain the two buttons made by BuildMenuStage.
PersonEditor& PersonEditor::Build(ui::Node& editorPanel, ui::Node& homePage, ui::Node& menuStage) {
    // Held in a named variable so that it lasts until Build returns; an unnamed one would end with
    // this statement.
    auto scope = editorPanel.ui().Building();
    Game& game = editorPanel.ui().game();
    ui::Node& root = kit::Fill(editorPanel, "LookEditor");
    // The editor is a component on this node, and nearly all the listeners made here hold it by
    // reference, so it must live as long as the buttons do.
    auto& e = root.Add<PersonEditor>();
    e.panel_ = &editorPanel;
    e.menuStage = &menuStage;
    // Attached before the pages exist, which is why it checks Scenes[0] before asking whether the
    // entry page is on.
    editorPanel.Add<kit::ClosesOnBack>([&e] {
        // Esc goes back to the entry page first, then leaves.
        if (e.Scenes[0] && e.Scenes[0]->ActiveSelf()) e.CloseEditor();
        else e.OnOffScenes(-1);
    });

    // The artwork the figure and the choices are drawn from.
    e.Colors = look_art::SkinColors();
    // These lists must be filled before the page builders run: their sizes set the number of
    // swatches and choices, and the listeners report positions in them.
    e.Chests = look_art::Chests();
    e.EyesSprites = look_art::Eyes();
    e.ColorsEyes = look_art::EyeColors();
    e.NoseSprites = look_art::Noses();
    e.LipsSprites = look_art::Lips();
    e.HairsSprites = look_art::Hairstyles();
    e.BrowsSprites = look_art::Brows();
    e.BeardsSprites = look_art::Beards();
    e.ClothesSprites = look_art::Clothes();
    e.JewelrySprites = look_art::Jewels();

    // The stage the figure stands on, under the pages.
    ui::Node& stage = root.AddChild("Stage");
    kit::Card(stage).raycastTarget = false;
    Picture(stage, "Spot", "figure/ui/spot").node().Place({0.5f, 0}, {0, 0}, {640, 700}, {0.5f, 0});
    ui::Node& area = root.AddChild("Pages");
    area.Place({0.5f, 1}, {0, 0}, {1080, 954}, {0.5f, 1});
    e.pagesArea = &area;
    // 0 is the entry page, 1 the appearance frame, 2 to 4 skin, face and hair, 5 and 7 the
    // clothing and jewelry shops, 6 and 8 the owned grids, 9 the wardrobe frame. Being last, that
    // frame is drawn over the grids it belongs to.
    for (std::size_t k = 0; k < e.Scenes.size(); ++k) e.Scenes[k] = &Page(area, "Page" + std::to_string(k));

    std::vector<ui::Image*> previewBodies;
    BuildEntryPage(e, *e.Scenes[0]);
    Header(*e.Scenes[1], "LookAppearance", "Appearance", "fa:chevron-left").onClick.AddListener([&e] { e.OnOffScenes(-1); });
    e.ButtonsLook = Tabs(*e.Scenes[1], "LookTabs", kHeader,
                         {{"Skin", "LookSkin", "Skin", "fa:palette"}, {"Face", "LookFace", "Face", "fa:face-smile"}, {"Hair", "LookHair", "Hair", "fa:scissors"}},
                         [&e](int i) { e.OnOffScenes(i); });
    BuildSkinPage(e, *e.Scenes[2], previewBodies);
    BuildFacePage(e, *e.Scenes[3], previewBodies);
    BuildHairPage(e, *e.Scenes[4]);
    BuildShopPage(e, *e.Scenes[5], false);
    BuildShopPage(e, *e.Scenes[7], true);
    // Takes the clothes grid, the jewelry grid, then the frame; the shops lie between them in
    // Scenes, so the indices are not consecutive.
    BuildWardrobe(e, *e.Scenes[6], *e.Scenes[8], *e.Scenes[9]);
    // Moved only after the skin and face pages have added their bodies, as the local list is not
    // used again.
    e.previewBodies_ = std::move(previewBodies);
    // The starting state comes after all the pages are built, because these calls need the tabs
    // and pages to exist: first the face tab, then the hair highlight, and last the entry page.
    e.NextSceneFace(0);
    e.GradientButtons(e.ButtonsHair, 0);
    e.OnOffScenes(-1);
    // Kept ahead of the stretch below, which reads the height of the pages area; at 954 the stage
    // starts 954 plus kSpace2 from the top.
    e.UpdateAdaptiveContents();
    // The stage fills what the pages leave.
    stage.SetStretch(theme::kMargin, 0, theme::kMargin, area.SizeDelta().y + theme::kSpace2);

    // Built after the card is on the home page, so the figure is drawn over it. It also means that
    // the calls above run before PersonImage and the other layers are set.
    BuildFigure(e, homePage);

    // The ways in from the home page.
    menuStage.At("Look/EditLook").Require<ui::Button>().onClick.AddListener([&e] {
        e.ApplyStatusScene(1);
        e.OpenEditor(-1);
    });
    // Opens straight on the clothing store: 3 is the same number the entry page uses for it, while
    // -1 above means the entry page.
    menuStage.At("Look/Store").Require<ui::Button>().onClick.AddListener([&e] {
        e.ApplyStatusScene(1);
        e.OpenEditor(3);
    });

    // Published last, so whoever finds the editor here gets it complete. The editor is a plain
    // pointer to a component on root and is valid only while that node lives.
    auto& s = game.Get<Statics>();
    s.editorNode = root.Ref();
    s.editor = &e;
    // The switch belongs to core and is filled in from here, so code there can turn the figure on
    // or off through it without including the editor.
    game.Get<PersonSwitch>().onOff = &PersonEditor::OnOffPersonSt;
    return e;
}
