// LookArt: the figure's picture and colour lists.
#include "shell/LookArt.h"

namespace look_art {

namespace {

// count is the length of the list, the empty entry included, so an index always equals its picture
// number. Numbered("hair", 14, true) gives an empty string and then figure/hair/1 to
// figure/hair/13, while Numbered("nose", 4) gives figure/nose/0 to figure/nose/3.
std::vector<std::string> Numbered(const std::string& folder, int count, bool noneFirst = false) {
    std::vector<std::string> v;
    if (noneFirst) v.emplace_back();
    for (int i = noneFirst ? 1 : 0; i < count; ++i) v.push_back("figure/" + folder + "/" + std::to_string(i));
    return v;
}

}  // namespace

// As with the other lists here, the vector is built on the first call and lives until the program
// ends, so the returned reference stays good.
const std::vector<ui::Color>& SkinColors() {
    static const std::vector<ui::Color> v{ui::Color::Hex("#FFE3CE"), ui::Color::Hex("#F5CBA7"), ui::Color::Hex("#E6B08A"),
                                          ui::Color::Hex("#CF9770"), ui::Color::Hex("#B07A52"), ui::Color::Hex("#8E5B3A"),
                                          ui::Color::Hex("#6C432A"), ui::Color::Hex("#4B2D1D")};
    return v;
}

const std::vector<std::string>& Chests() {
    static const auto v = Numbered("chest", 3);
    return v;
}

const std::vector<std::string>& Eyes() {
    static const auto v = Numbered("eyes", 4);
    return v;
}

// Runs parallel to Eyes(): entry 2 there is figure/eyes/2 and here figure/eyes/2i. A new eye shape
// needs an entry in both. Written out because Numbered cannot add the suffix.
const std::vector<std::string>& EyeColorLayers() {
    static const std::vector<std::string> v{"figure/eyes/0i", "figure/eyes/1i", "figure/eyes/2i", "figure/eyes/3i"};
    return v;
}

const std::vector<ui::Color>& EyeColors() {
    static const std::vector<ui::Color> v{ui::Color::Hex("#5A3A22"), ui::Color::Hex("#2E1D12"), ui::Color::Hex("#8A6A2E"),
                                          ui::Color::Hex("#4E8A4A"), ui::Color::Hex("#3F7FC4"), ui::Color::Hex("#7E8C99")};
    return v;
}

const std::vector<std::string>& Noses() {
    static const auto v = Numbered("nose", 4);
    return v;
}

const std::vector<std::string>& Lips() {
    static const auto v = Numbered("lips", 4);
    return v;
}

// Indexes 1 to 13 are pictures, the same ones HairSize has a box for. A new hairstyle means
// raising the count and adding a case there.
const std::vector<std::string>& Hairstyles() {
    static const auto v = Numbered("hair", 14, true);
    return v;
}

const std::vector<std::string>& Brows() {
    static const auto v = Numbered("brows", 4);
    return v;
}

// Index 0 is empty and 1 to 7 are pictures. ShowsSecondHairLayer tests against these indexes, so
// reordering the beards would break it.
const std::vector<std::string>& Beards() {
    static const auto v = Numbered("beard", 8, true);
    return v;
}

// Index 0, negative values and anything above 13 give no size, so callers must test the result
// before using it.
std::optional<ui::Vec2> HairSize(int hairstyle) {
    switch (hairstyle) {
        case 1: return ui::Vec2{340, 300};
        case 2: return ui::Vec2{360, 380};
        case 3: return ui::Vec2{308, 300};
        case 4: return ui::Vec2{320, 348};
        case 5: return ui::Vec2{192, 348};
        case 6: return ui::Vec2{260, 224};
        case 7: return ui::Vec2{352, 348};
        case 8: return ui::Vec2{372, 368};
        case 9: return ui::Vec2{264, 256};
        case 10: return ui::Vec2{420, 628};
        case 11: return ui::Vec2{336, 628};
        case 12: return ui::Vec2{432, 556};
        case 13: return ui::Vec2{266, 296};
        default: return std::nullopt;
    }
}

// Both ends of the beard range count: hairstyle 10 with beard 5 shows the layer, with beard 6 it
// does not, and hairstyle 11 never does.
bool ShowsSecondHairLayer(int hairstyle, int beard) { return hairstyle == 10 && beard >= 2 && beard <= 5; }

// Indexes run from 0 to 21. The highest picture ClothFor hands out is 21, so the count must not
// shrink without changing that table.
const std::vector<std::string>& Clothes() {
    static const auto v = Numbered("clothes", 22);
    return v;
}

const std::vector<std::string>& Jewels() {
    static const auto v = Numbered("jewelry", 10);
    return v;
}

// A clothing ID is not a picture index: ID 9 wears picture 4, and IDs 0 to 8 share picture 1 in
// different tints. Unknown IDs get picture -1 just as ID -2 does, so test for that before indexing
// Clothes().
ClothLook ClothFor(int id) {
    // Wraps the colour in an optional to match the tint field. The {} in the other cases is an
    // empty optional.
    const auto tint = [](int r, int g, int b) { return std::optional(ui::Color::Rgb8(r, g, b)); };
    switch (id) {
        case -2: return {};
        case -1: return {0, {}};
        case 0: return {1, {}};
        case 1: return {1, tint(150, 150, 150)};
        case 2: return {1, tint(14, 14, 14)};
        case 3: return {1, tint(214, 0, 0)};
        case 4: return {1, tint(18, 204, 0)};
        case 5: return {1, tint(0, 143, 255)};
        case 6: return {1, tint(148, 0, 221)};
        case 7: return {1, tint(217, 0, 134)};
        case 8: return {1, tint(241, 199, 0)};
        case 9: return {4, {}};
        case 10: return {3, {}};
        case 11: return {5, {}};
        case 12: return {6, {}};
        case 13: return {7, {}};
        case 14: return {7, tint(31, 31, 31)};
        case 15: return {7, tint(255, 219, 88)};
        case 16: return {8, tint(148, 255, 209)};
        case 17: return {8, tint(197, 0, 52)};
        case 18: return {9, {}};
        case 19: return {2, {}};
        case 20: return {2, tint(148, 188, 255)};
        case 21: return {10, {}};
        case 22: return {11, {}};
        case 23: return {12, {}};
        case 24: return {13, {}};
        case 25: return {14, {}};
        case 26: return {15, {}};
        case 27: return {16, {}};
        // The pictures of IDs 28 to 32 run 19, 20, 21, 17, 18, so no fixed offset can replace
        // these cases.
        case 28: return {19, {}};
        case 29: return {20, {}};
        case 30: return {21, {}};
        case 31: return {17, {}};
        case 32: return {18, {}};
        default: return {};
    }
}

}  // namespace look_art
