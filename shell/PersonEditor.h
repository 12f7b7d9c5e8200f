// PersonEditor: the artist figure of the phone scene's home page and the look editor with its
// wardrobe store. The figure is drawn in layers (body in the skin colour, chest, eyes with
// their colour, nose, lips, hair and a second hair layer, brows, beard, clothing and three
// jewelry places) from the look record; the editor changes skin, face, hair and their colours,
// and buys, sells, puts on and takes off clothing and jewelry.
//
// The component sits on the editor's root: shown and hidden with the editor, it wires and
// unwires the hair controls and saves the look when the editor closes. The figure lives on the
// home page above the editor's panel, so the editor shows it where the player dresses it.
//
// Sections (PersonEditor.cpp): figure - choices - hair and colours - pages and tabs - saving.
// The wardrobe is in PersonEditorWardrobe.cpp, the layout in PersonEditorBuild.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Widgets.h"

class Game;

namespace ui {
class Ui;
}

// A colour of four 8-bit channels, as the hair colours are worked on.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(Color32, Color32) = default;
};

namespace look {
// "#" and six hexadecimal digits; nullopt for anything else.
std::optional<Color32> ParseHtmlColor(std::string_view text);
// "#RRGGBB", upper case, from a colour with channels from 0 to 1.
std::string HtmlColorOf(ui::Color color);
// 70 % of a price, rounded up in single precision.
std::int32_t SellBackPrice(std::int32_t price);
}  // namespace look

class PersonEditor : public ui::Component {
public:
    struct Statics {
        // The figure of the phone scene on screen: its root and its positioned rectangle.
        std::array<ui::NodeRef, 2> PersonObjSt;
        // The phone scene's editor, for the save at quit.
        ui::NodeRef editorNode;
        PersonEditor* editor = nullptr;
    };

    // A tab of the editor: its highlight, the image dimmed when it is not chosen, its caption.
    struct TabButton {
        ui::Node* gradient = nullptr;
        ui::Image* image = nullptr;
        ui::Text* label = nullptr;
    };
    // A shop tile: the price text and the state image behind it.
    struct ShopTile {
        ui::Node* node = nullptr;
        ui::Text* price = nullptr;
        ui::Image* state = nullptr;
    };
    using Template = std::function<ui::Node&(ui::Node& parent, const std::string& name)>;

    static constexpr ui::Vec2 kMenuPos{-252.5f, -298.5f};
    static constexpr ui::Vec2 kEditorPos{6.5f, -498.5f};
    // The figure is drawn smaller on the home page than in the editor.
    static constexpr float kMenuScale = 0.6f;
    static constexpr float kEditorScale = 0.8f;
    static inline const ui::Color kDimmed{0.588f, 0.588f, 0.588f, 1};
    static inline const ui::Color kFrameWorn{1, 1, 1, 1};
    static inline const ui::Color kFrameOff{1.0f / 3, 1.0f / 3, 1.0f / 3, 1};
    static inline const ui::Color kOwned{0.682f, 0, 0, 1};
    static inline const ui::Color kSoldBack{0, 0.643f, 0.027f, 1};

    // ------------------------------------------------------------ figure
    std::array<ui::Node*, 2> PersonObj{};
    ui::Image *PersonImage = nullptr, *ChestImage = nullptr, *EyesImage = nullptr, *NoseImage = nullptr, *LipsImage = nullptr;
    ui::Image *HairstyleImage = nullptr, *Hairstyle2Layer = nullptr, *BrowsImage = nullptr, *BeardImage = nullptr;
    ui::Node* HairstyleTran = nullptr;
    // The figure's press: on the home page it opens the editor; in the editor's place, where it
    // stands over the editor's pages, it takes no press.
    ui::Image* PersonPress = nullptr;
    ui::Image* ClothImage = nullptr;
    std::array<ui::Image*, 3> JewelryImages{};
    // The home page's card behind the figure, placed with it.
    ui::Node* menuStage = nullptr;

    // ------------------------------------------------------------ editor
    std::array<ui::Node*, 10> Scenes{};
    ui::Node* pagesArea = nullptr;
    std::vector<ui::Color> Colors;
    std::vector<ui::Node*> ObjColors;  // the outline of each skin button
    std::vector<std::string> Chests;
    std::vector<ui::Node*> ObjChests;  // outlines; 0 stands for no chest
    std::vector<std::string> EyesSprites;
    std::vector<ui::Node*> OutlineEyes;
    std::vector<ui::Color> ColorsEyes;
    std::vector<ui::Node*> OutlineColorEyes;
    std::vector<ui::Node*> EyesColorsApply;  // one group per eye shape
    std::vector<std::string> NoseSprites, LipsSprites;
    std::vector<ui::Node*> OutlineNose, OutlineLips;
    std::vector<std::string> HairsSprites, BrowsSprites, BeardsSprites;
    std::vector<TabButton> ButtonsFace;
    std::vector<ui::Node*> ScenesFace;
    std::array<ui::Button*, 2> ButtonsNext{};  // next, previous
    std::vector<TabButton> ButtonsHair;
    std::vector<TabButton> ButtonsLook;      // skin, face, hair (page 1)
    std::vector<TabButton> ButtonsWardrobe;  // clothes, jewelry (page 9)
    ui::Text* hairCount = nullptr;           // "3 / 14" of the hair part shown
    std::array<ui::Slider*, 3> ColorSliders{};
    std::array<ui::Text*, 3> ColorTexts{};
    std::array<Color32, 3> ColorsHair{{{43, 0, 0, 255}, {43, 0, 0, 255}, {43, 0, 0, 255}}};
    std::array<std::string, 3> ColorsLocalization{"RED", "GREEN", "BLUE"};
    std::int32_t StatusColor = 0, StatusChests = 0, StatusEyes = 0, ColorEyes = 0, StatusNose = 0, StatusLips = 0;
    std::int32_t StatusHair = 0, StatusBrows = 0, StatusBeard = 0;
    std::int32_t StatusSceneHair = 0;
    std::int32_t StatusScene = 1;
    ui::Vec2 MenuPos = kMenuPos;
    ui::Vec2 EditorPos = kEditorPos;

    // ------------------------------------------------------------ wardrobe
    std::vector<ShopTile> ClothesBuyTran;  // tile n sells clothing ID n
    std::vector<ShopTile> JewelryBuyTran;  // tile n sells jewelry ID n
    ui::Node *ContentClothes = nullptr, *ContentJewelry = nullptr;
    std::vector<std::string> ClothesSprites, JewelrySprites;
    std::vector<ui::Node*> ObjClothes;
    std::vector<std::int32_t> ObjID;
    std::vector<ui::Node*> ObjJewelry;
    std::vector<std::int32_t> ObjIDJew;
    Template clothTemplate, jewelryTemplate;
    std::array<ui::Node*, 2> grids{};  // the shop grids (clothing, jewelry), sized by UpdateAdaptiveContents
    std::array<ui::Node*, 2> ownedGrids{};

    // ------------------------------------------------------------ what other screens call
    static void OnOffPersonSt(Game& game, int i);
    void ApplyPos();
    void OnOffPerson(int i);
    void PersonPos(int i);
    void LoadPerson();
    // Opens the editor on a page (an OnOffScenes code) with the figure in its editor place.
    void OpenEditor(int page);
    // Leaves the editor: the figure back on the home page, the editor hidden.
    void CloseEditor();
    // The quit: the open phone scene's look is captured and saved.
    static void SaveOnQuit(ui::Ui& ui);

    // ------------------------------------------------------------ editor operations
    void NextSceneFace(int i);
    void NextSceneHair(int p);
    void ApplyNewColor(int i);
    void ApplyNewChest(int i);
    void ApplyNewEyes(int i);
    void NewColorEyes(int i);
    void ApplyNewNose(int i);
    void ApplyNewLips(int i);
    void NextHair(int i);
    void NextBrows(int i);
    void NextBeard(int i);
    void UpdateSliders(int p);
    void ColorChange(float value, int c);
    void OnColorChange1(float value) { ColorChange(value, 0); }
    void OnColorChange2(float value) { ColorChange(value, 1); }
    void OnColorChange3(float value) { ColorChange(value, 2); }
    static void GradientButtons(const std::vector<TabButton>& buttons, int i);
    void OnOffScenes(int i);
    void BackSceneEditor();
    void ApplyStatusScene(int i) { StatusScene = i; }
    void UpdateAdaptiveContents();
    void LoadLocalization();
    // The hair, brows and beard colours as the images show them, into the look record.
    void CaptureHairColors();

    // ------------------------------------------------------------ wardrobe operations
    void PopulateClothes();
    void PopulateJewelry();
    void UpdateClothes(std::int32_t id);
    void UpdateJewelry(std::int32_t id);
    void BuyCloth(std::int32_t id);
    void BuyJewelry(std::int32_t id);
    void AddCloth(std::int32_t id);
    void RemoveCloth(std::int32_t id);
    void AddJewelry(std::int32_t id, int place);
    void RemoveJewelry(std::int32_t id, int place);
    void ApplyCloth(ui::Node& tile, std::int32_t id);
    void ApplyJewelry(ui::Node& tile, std::int32_t id, int place);
    void FindClothSprite(std::int32_t id, ui::Image& image);
    void FindJewelrySprite(std::int32_t id, const std::array<ui::Image*, 3>& images, int place);

    // The editor on its panel (a child of the home page) and the figure above it on the home
    // page; the card on the home page that the figure stands on, with the ways into the editor.
    static PersonEditor& Build(ui::Node& editorPanel, ui::Node& homePage, ui::Node& menuStage);
    // The home page's card: built under the editor's panel so the editor covers it.
    static ui::Node& BuildMenuStage(ui::Node& homePage);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The editor was opened on a look this scene loaded (not one reset since).
    bool LookIsCurrent() const;
    void SaveLook();
    void WireHairButtons(void (PersonEditor::*step)(int));
    void UnwireControls();
    void ShowSecondHairLayerIfDue();
    ui::Image& PartImage(int part) const;
    std::vector<ui::Node*>& HairOutline();
    void ShowHairCount();
    // Worn highlight and frame of an owned tile.
    static void MarkWorn(ui::Node& tile, bool worn);
    static ui::Image* TilePicture(ui::Node& tile, int place = -1);
    void DressCloth(ui::Node& tile, std::int32_t id);
    void WriteShopTile(const ShopTile& tile, std::int32_t price, bool owned);
    ui::Node* ClothTile(std::int32_t id) const;
    ui::Node* JewelryTile(std::int32_t id) const;

    ui::Node* panel_ = nullptr;
    std::vector<ui::Image*> previewBodies_;  // the choice buttons' figures, in the chosen skin tone
    bool loaded_ = false;
    int loadedClears_ = -1;
};
