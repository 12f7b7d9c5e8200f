// LookArt: the picture and colour lists the artist figure is drawn from — skin tones, face
// parts, hairstyles, beards, clothing and jewelry — and the clothing table that picks a
// picture and a tint for each clothing ID. The pictures are SVGs under images/figure, all on
// the figure's canvas (the hairstyles on boxes of their own sizes), so the layers stack.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"

namespace look_art {

// The figure's canvas: a bust, head at the top, cut at the waist.
inline constexpr float kWidth = 720;
inline constexpr float kHeight = 1000;
// Where the hair boxes hang from (their top centre), from the canvas's top-left corner.
inline constexpr ui::Vec2 kHairTop{360, 40};

const std::vector<ui::Color>& SkinColors();
// Chest pictures; the editor's button 0 stands for none.
const std::vector<std::string>& Chests();
// Eye shapes, and per shape the picture that carries the eye colour.
const std::vector<std::string>& Eyes();
const std::vector<std::string>& EyeColorLayers();
const std::vector<ui::Color>& EyeColors();
const std::vector<std::string>& Noses();
const std::vector<std::string>& Lips();
// An empty entry means none: hairstyle 0 is a shaved head, beard 0 a clean shave.
const std::vector<std::string>& Hairstyles();
const std::vector<std::string>& Brows();
const std::vector<std::string>& Beards();
// Sideburns that join hairstyle 10 to a full beard (beards 2 to 5).
inline constexpr const char* kSecondHairLayer = "figure/hair/10b";
// The hair box of a hairstyle; none for the indexes that keep the current size.
std::optional<ui::Vec2> HairSize(int hairstyle);
// Whether the second hair layer shows with this hairstyle and beard.
bool ShowsSecondHairLayer(int hairstyle, int beard);

// The 22 clothing pictures (light greys and whites where a tint shows) and the 10 jewels.
const std::vector<std::string>& Clothes();
const std::vector<std::string>& Jewels();

// How a clothing ID looks: a picture (none for ID -2) and a tint (none: the picture's own colours).
struct ClothLook {
    int picture = -1;
    std::optional<ui::Color> tint;
};
ClothLook ClothFor(int id);

}  // namespace look_art
