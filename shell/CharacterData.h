// CharacterData: the artist's look and wardrobe as saved in "CharacterDB{0}.dat" — skin, face,
// hair and their colours, the worn clothing and jewelry, and the two catalogues with what the
// player owns.
#pragma once

#include <cstdint>

#include "platform/Array.h"
#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

struct ClothesData {
    std::int32_t ID = 0;              // -2 no clothing, -1 the basic outfit, 0 to 32 the shop's
    std::int32_t PurchaseStatus = 0;  // 1 owned, 0 not
    std::int32_t Price = 0;           // dollars

    ClothesData() = default;
    ClothesData(std::int32_t id, std::int32_t purchaseStatus, std::int32_t price) : ID(id), PurchaseStatus(purchaseStatus), Price(price) {}
    friend bool operator==(const ClothesData&, const ClothesData&) = default;
};

struct JewelryData {
    std::int32_t ID = 0;  // 0 to 9
    std::int32_t PurchaseStatus = 0;
    std::int32_t Price = 0;
    std::int32_t Type = 0;  // the figure place it is worn in: 0 neck, 1 ears, 2 eyes

    JewelryData() = default;
    JewelryData(std::int32_t id, std::int32_t purchaseStatus, std::int32_t price, std::int32_t type)
        : ID(id), PurchaseStatus(purchaseStatus), Price(price), Type(type) {}
    friend bool operator==(const JewelryData&, const JewelryData&) = default;
};

struct CharacterData {
    std::int32_t SkinColor = 0;
    std::int32_t Chest = 0;  // -1 none
    std::int32_t Eyes = 0;
    std::int32_t EyesColor = 0;
    std::int32_t Nose = 0;
    std::int32_t Lips = 0;
    std::int32_t Hairstyle = 0;
    std::int32_t Brows = 0;
    std::int32_t Beard = 0;
    std::int32_t Cloth = 0;          // worn clothing ID; -1 the basic outfit, -2 none
    Array<std::int32_t> Jewelry;     // worn jewelry ID per place 0 to 2; -1 empty
    Array<Text> HairColor;           // hair, brows, beard as "#RRGGBB"
    Array<ClothesData> AllClothes;
    Array<JewelryData> AllJewelry;

    CharacterData() = default;
    CharacterData(std::int32_t skinColor, std::int32_t chest, std::int32_t eyes, std::int32_t eyesColor, std::int32_t nose,
                  std::int32_t lips, std::int32_t hairstyle, std::int32_t brows, std::int32_t beard, std::int32_t cloth,
                  Array<std::int32_t> jewelry, Array<Text> hairColor, Array<ClothesData> allClothes, Array<JewelryData> allJewelry)
        : SkinColor(skinColor), Chest(chest), Eyes(eyes), EyesColor(eyesColor), Nose(nose), Lips(lips), Hairstyle(hairstyle),
          Brows(brows), Beard(beard), Cloth(cloth), Jewelry(std::move(jewelry)), HairColor(std::move(hairColor)),
          AllClothes(std::move(allClothes)), AllJewelry(std::move(allJewelry)) {}
    friend bool operator==(const CharacterData&, const CharacterData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<ClothesData>) {
    using nrbf::Field;
    using R = ClothesData;
    static const auto s = nrbf::MakeSchema<R>("ClothesData", Field("ID", &R::ID), Field("PurchaseStatus", &R::PurchaseStatus),
                                              Field("Price", &R::Price));
    return s;
}

inline const auto& SchemaOf(nrbf::Tag<JewelryData>) {
    using nrbf::Field;
    using R = JewelryData;
    static const auto s = nrbf::MakeSchema<R>("JewelryData", Field("ID", &R::ID), Field("PurchaseStatus", &R::PurchaseStatus),
                                              Field("Price", &R::Price), Field("Type", &R::Type));
    return s;
}

inline const auto& SchemaOf(nrbf::Tag<CharacterData>) {
    using nrbf::Field;
    using R = CharacterData;
    static const auto s = nrbf::MakeSchema<R>(
        "CharacterData", Field("SkinColor", &R::SkinColor), Field("Chest", &R::Chest), Field("Eyes", &R::Eyes),
        Field("EyesColor", &R::EyesColor), Field("Nose", &R::Nose), Field("Lips", &R::Lips), Field("Hairstyle", &R::Hairstyle),
        Field("Brows", &R::Brows), Field("Beard", &R::Beard), Field("Cloth", &R::Cloth), Field("Jewelry", &R::Jewelry),
        Field("HairColor", &R::HairColor), Field("AllClothes", &R::AllClothes), Field("AllJewelry", &R::AllJewelry));
    return s;
}
