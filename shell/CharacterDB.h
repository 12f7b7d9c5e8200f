// CharacterDB: the slot's look and wardrobe, kept as this run's working values and saved
// whole in "CharacterDB{0}.dat". The look editor changes the values at once and saves them
// when it closes, after every purchase or sale, and when the program quits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Tables.h"
#include "shell/CharacterData.h"

class CharacterDB : public tables::StaticRecordStore<CharacterData> {
public:
    static constexpr const char* kFile = "CharacterDB{0}.dat";
    static constexpr const char* kHairColor = "#260000";
    static constexpr std::size_t kClothes = 35;
    static constexpr std::size_t kJewels = 10;
    static constexpr std::size_t kPlaces = 3;

    explicit CharacterDB(Game& game) : StaticRecordStore(game, kFile) { SetDefaults(); }

    std::int32_t SkinColor = 0;
    std::int32_t Chest = 0;
    std::int32_t Eyes = 0;
    std::int32_t EyesColor = 0;
    std::int32_t Nose = 0;
    std::int32_t Lips = 0;
    std::int32_t Hairstyle = 0;
    std::int32_t Brows = 0;
    std::int32_t Beard = 0;
    std::int32_t Cloth = 0;
    Array<std::int32_t> Jewelry;
    Array<Text> HairColor;
    Array<ClothesData> AllClothes;
    Array<JewelryData> AllJewelry;

    // Takes the slot's look; the defaults when there is none. A file that cannot be read is
    // kept aside and the defaults are used; odd values in a readable one are mended (MakeWhole).
    void Load();
    void SaveData();
    // The defaults, written at once.
    void ClearData();
    // Fresh default catalogues in place of the held ones.
    void InitializeDefaultData();

    CharacterData ToRecord() const;
    static Array<ClothesData> DefaultClothes();
    static Array<JewelryData> DefaultJewelry();
    // Mends what a damaged or foreign look would break the figure with, and says what it
    // mended: catalogues of the wrong length or with missing IDs are rebuilt (ownership of the
    // IDs they hold kept), short arrays made whole, worn items that point at nothing owned and
    // picture indexes outside the figure's lists put back to the defaults.
    static std::vector<std::string> MakeWhole(CharacterData& look);

    // How often the slot's look was reset (ClearData); an editor that loaded before a reset
    // must not write its old look back.
    int Clears() const { return clears_; }
    const ClothesData* FindCloth(std::int32_t id) const;
    const JewelryData* FindJewelry(std::int32_t id) const;
    ClothesData* FindCloth(std::int32_t id);
    JewelryData* FindJewelry(std::int32_t id);

private:
    void SetDefaults();
    void Take(CharacterData&& look);
    int clears_ = 0;
};
