// CharacterDB: the slot's look and wardrobe.
#include "shell/CharacterDB.h"

#include <algorithm>
#include <array>
#include <set>

#include "shell/LookArt.h"

namespace {

// Keeps the character's look together with the clothes and jewelry owned, and moves them between
// memory and a stored record. Load reads the record, has MakeWhole mend it and then hands it to
// Take; when nothing can be read it falls back to SetDefaults. SaveData goes the other way through
// ToRecord. The catalogues are part of the record, so worn items are checked against the player's
// own ownership marks, and the tables here supply prices and places when a catalogue has to be
// built afresh.
constexpr std::array<std::int32_t, 33> kClothPrices{100,  100,  100,  180,  180,  180,  180,  180,  180,   350,   520,
                                                    1100, 1400, 2200, 2200, 2200, 2900, 2900, 3500, 4200,  4500,  5300,
                                                    6500, 7100, 7100, 8000, 8700, 10500, 10500, 14800, 16900, 19900, 19900};
struct Jewel {
    std::int32_t price, place;
};
// A row's position becomes the jewel's ID, so new order here would change what stored IDs mean.
// `place` is the index in the worn jewelry where the piece may go.
constexpr std::array<Jewel, 10> kJewelCatalogue{{{6200, 0}, {9900, 0}, {12000, 1}, {13300, 0}, {15500, 1},
                                          {18900, 0}, {37000, 0}, {55000, 1}, {86000, 0}, {25000000, 2}}};

// The IDs a catalogue must hold, each once, for the wardrobe's tiles to find them.
template <class Item>
bool HoldsExactly(const Array<Item>& items, std::int32_t first, std::int32_t last) {
    // With the right length, IDs in range and no duplicates, none can be missing. For clothes, -2
    // to 32 needs 32 + 2 + 1 = 35 items.
    if (items.IsNull() || items.Length() != static_cast<std::size_t>(last - first + 1)) return false;
    std::set<std::int32_t> ids;
    for (const Item& i : items)
        if (i.ID < first || i.ID > last || !ids.insert(i.ID).second) return false;
    return true;
}

// A default catalogue that keeps whether the player owned each ID the old one held.
template <class Item>
Array<Item> RebuiltKeepingOwnership(const Array<Item>& old, Array<Item> fresh) {
    if (old.IsNull()) return fresh;
    for (Item& item : fresh) {
        const auto it = std::find_if(old.begin(), old.end(), [&](const Item& o) { return o.ID == item.ID; });
        // Items owned by default stay owned whatever the old entry says. For the others a nonzero
        // old status becomes 1, and prices come from the fresh catalogue.
        if (it != old.end() && item.PurchaseStatus == 0) item.PurchaseStatus = it->PurchaseStatus != 0 ? 1 : 0;
    }
    return fresh;
}

}  // namespace

Array<ClothesData> CharacterDB::DefaultClothes() {
    // IDs -2 and -1 are free and owned from the start, so there is always something to wear. The
    // 33 priced clothes follow with IDs 0 to 32.
    std::vector<ClothesData> v{{-2, 1, 0}, {-1, 1, 0}};
    for (std::size_t id = 0; id < kClothPrices.size(); ++id) v.emplace_back(static_cast<std::int32_t>(id), 0, kClothPrices[id]);
    return Array<ClothesData>(std::move(v));
}

Array<JewelryData> CharacterDB::DefaultJewelry() {
    std::vector<JewelryData> v;
    for (std::size_t id = 0; id < kJewelCatalogue.size(); ++id) v.emplace_back(static_cast<std::int32_t>(id), 0, kJewelCatalogue[id].price, kJewelCatalogue[id].place);
    return Array<JewelryData>(std::move(v));
}

void CharacterDB::InitializeDefaultData() {
    AllClothes = DefaultClothes();
    AllJewelry = DefaultJewelry();
}

void CharacterDB::SetDefaults() {
    SkinColor = 3;
    Chest = Eyes = EyesColor = Nose = Lips = Hairstyle = Brows = Beard = 0;
    Cloth = -1;
    Jewelry = {-1, -1, -1};
    HairColor = {Text(kHairColor), Text(kHairColor), Text(kHairColor)};
    InitializeDefaultData();
}

// Mends the record in place and returns one message per repair, or none if it was whole. The
// catalogues come first because the worn jewelry and clothing are looked up in them afterwards.
std::vector<std::string> CharacterDB::MakeWhole(CharacterData& d) {
    std::vector<std::string> mended;
    if (!HoldsExactly(d.AllClothes, -2, 32)) {
        d.AllClothes = RebuiltKeepingOwnership(d.AllClothes, DefaultClothes());
        mended.emplace_back("the clothing catalogue was rebuilt");
    }
    if (!HoldsExactly(d.AllJewelry, 0, 9)) {
        d.AllJewelry = RebuiltKeepingOwnership(d.AllJewelry, DefaultJewelry());
        mended.emplace_back("the jewelry catalogue was rebuilt");
    }
    if (d.Jewelry.IsNull() || d.Jewelry.Length() != kPlaces) {
        std::vector<std::int32_t> places(kPlaces, -1);
        // Keeps the places that exist and leaves the rest empty: a stored {4} becomes {4, -1, -1},
        // and entries past the third are dropped.
        if (!d.Jewelry.IsNull()) std::copy_n(d.Jewelry.begin(), std::min(kPlaces, d.Jewelry.Length()), places.begin());
        d.Jewelry = Array<std::int32_t>(std::move(places));
        mended.emplace_back("the worn jewelry was made whole");
    }
    for (std::size_t place = 0; place < kPlaces; ++place) {
        std::int32_t& worn = d.Jewelry[place];
        if (worn == -1) continue;
        const auto it = std::find_if(d.AllJewelry.begin(), d.AllJewelry.end(), [&](const JewelryData& j) { return j.ID == worn; });
        // A worn piece must exist, be owned and belong to this place. By the default catalogue
        // jewel 2 has place 1, so wearing it in place 0 empties that place.
        if (it == d.AllJewelry.end() || it->PurchaseStatus == 0 || it->Type != static_cast<std::int32_t>(place)) {
            worn = -1;
            mended.emplace_back("jewelry place " + std::to_string(place) + " was emptied");
        }
    }
    if (d.HairColor.IsNull() || d.HairColor.Length() != kPlaces ||
        std::any_of(d.HairColor.begin(), d.HairColor.end(), [](const Text& t) { return t.IsNull(); })) {
        std::vector<Text> colors(kPlaces, Text(kHairColor));
        // Colours that are present survive; just the null or absent ones take the default.
        if (!d.HairColor.IsNull())
            for (std::size_t k = 0; k < std::min(kPlaces, d.HairColor.Length()); ++k)
                if (!d.HairColor[k].IsNull()) colors[k] = d.HairColor[k];
        d.HairColor = Array<Text>(std::move(colors));
        mended.emplace_back("the hair colours were made whole");
    }
    if (d.Cloth != -1) {
        const auto it = std::find_if(d.AllClothes.begin(), d.AllClothes.end(), [&](const ClothesData& c) { return c.ID == d.Cloth; });
        if (it == d.AllClothes.end() || it->PurchaseStatus == 0) {
            d.Cloth = -1;
            mended.emplace_back("the worn clothing was put back to the basic outfit");
        }
    }
    // Picture indexes outside the figure's lists: the default picture.
    struct Index {
        // Points into the record being mended, so writing the fallback through it changes `d`
        // itself.
        std::int32_t* value;
        std::size_t count;
        // The chest alone accepts -1; the other indexes start at 0.
        std::int32_t lowest, fallback;
        const char* name;
    };
    const Index indexes[] = {
        {&d.SkinColor, look_art::SkinColors().size(), 0, 3, "skin colour"},
        {&d.Chest, look_art::Chests().size(), -1, 0, "chest"},
        {&d.Eyes, look_art::Eyes().size(), 0, 0, "eyes"},
        {&d.EyesColor, look_art::EyeColors().size(), 0, 0, "eye colour"},
        {&d.Nose, look_art::Noses().size(), 0, 0, "nose"},
        {&d.Lips, look_art::Lips().size(), 0, 0, "lips"},
        {&d.Hairstyle, look_art::Hairstyles().size(), 0, 0, "hairstyle"},
        {&d.Brows, look_art::Brows().size(), 0, 0, "brows"},
        {&d.Beard, look_art::Beards().size(), 0, 0, "beard"},
    };
    for (const Index& i : indexes) {
        // The count is an exclusive limit: with 5 pictures, 0 to 4 pass and 5 is reset.
        if (*i.value >= i.lowest && *i.value < static_cast<std::int32_t>(i.count)) continue;
        *i.value = i.fallback;
        mended.emplace_back(std::string("the ") + i.name + " was put back to the default");
    }
    return mended;
}

// Moves the arrays out of the record, so the caller must not read them afterwards.
void CharacterDB::Take(CharacterData&& d) {
    SkinColor = d.SkinColor;
    Chest = d.Chest;
    Eyes = d.Eyes;
    EyesColor = d.EyesColor;
    Nose = d.Nose;
    Lips = d.Lips;
    Hairstyle = d.Hairstyle;
    Brows = d.Brows;
    Beard = d.Beard;
    Cloth = d.Cloth;
    Jewelry = std::move(d.Jewelry);
    HairColor = std::move(d.HairColor);
    AllClothes = std::move(d.AllClothes);
    AllJewelry = std::move(d.AllJewelry);
}

void CharacterDB::Load() {
    // A look the figure cannot be dressed from must not keep the phone scene from opening.
    std::optional<CharacterData> stored = ReadRecordOr("The look cannot be read, the default look is used: ");
    if (!stored) {
        SetDefaults();
        return;
    }
    // Mending has to finish before Take, so the members never hold a broken look. Load does not
    // save the repairs; they reach the record with the next SaveData.
    for (const std::string& m : MakeWhole(*stored)) game_.Logger().Warning("The stored look was mended: " + m);
    Take(std::move(*stored));
}

CharacterData CharacterDB::ToRecord() const {
    return CharacterData(SkinColor, Chest, Eyes, EyesColor, Nose, Lips, Hairstyle, Brows, Beard, Cloth, Jewelry, HairColor, AllClothes,
                         AllJewelry);
}

void CharacterDB::SaveData() { WriteRecord(ToRecord()); }

void CharacterDB::ClearData() {
    SetDefaults();
    // Counts the clears, so a change in the number shows that the look was reset.
    ++clears_;
    SaveData();
}

// Returns null for an unknown ID or a null catalogue. The pointer leads into AllClothes, so do not
// keep it across Load or ClearData, which replace the array.
const ClothesData* CharacterDB::FindCloth(std::int32_t id) const {
    if (AllClothes.IsNull()) return nullptr;
    for (const ClothesData& c : AllClothes)
        if (c.ID == id) return &c;
    return nullptr;
}

const JewelryData* CharacterDB::FindJewelry(std::int32_t id) const {
    if (AllJewelry.IsNull()) return nullptr;
    for (const JewelryData& j : AllJewelry)
        if (j.ID == id) return &j;
    return nullptr;
}

// Casting away const is allowed here because this overload is called on a non-const object; the
// search itself stays in one place.
ClothesData* CharacterDB::FindCloth(std::int32_t id) { return const_cast<ClothesData*>(std::as_const(*this).FindCloth(id)); }
JewelryData* CharacterDB::FindJewelry(std::int32_t id) { return const_cast<JewelryData*>(std::as_const(*this).FindJewelry(id)); }
