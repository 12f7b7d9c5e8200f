// PersonEditorWardrobe: the wardrobe half of the look editor — the shop's price tiles, buying
// and selling back, the grids of what the player owns, and wearing and taking off.
#include <algorithm>

#include "core/DailyStatDB.h"
#include "core/Wallet.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"
#include "shell/CharacterDB.h"
#include "shell/LookArt.h"
#include "shell/PersonEditor.h"

namespace {

// A refused purchase flashes the money text for this long.
constexpr float kFlashSeconds = 0.5f;

std::string Dollars(std::int32_t amount) { return "$" + NumberFormat::Format(amount, "N0"); }

// Entry k of the tile list and entry k of the id list describe one item, so both lose the same
// index together. Erasing from one alone would pair the later ids with the wrong tiles. The node
// itself isn't destroyed here, so the caller must do that first, while it can still reach the
// pointer.
void Drop(std::vector<ui::Node*>& tiles, std::vector<std::int32_t>& ids, std::size_t at) {
    tiles.erase(tiles.begin() + static_cast<std::ptrdiff_t>(at));
    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

// ---------------------------------------------------------------- tiles

void PersonEditor::MarkWorn(ui::Node& tile, bool worn) {
    if (ui::Node* highlight = tile.Child("Highlight")) highlight->SetActive(worn);
    if (ui::Node* frame = tile.Child("Frame"))
        if (auto* image = frame->Get<ui::Image>()) image->SetColor(worn ? kFrameWorn : kFrameOff);
}

// A negative place asks for the single clothing picture, and 0 to 2 for one of the jewelry
// pictures: place 1 looks up "Well/Place1". The result is null when the node or its Image is
// absent, so callers test it before use.
ui::Image* PersonEditor::TilePicture(ui::Node& tile, int place) {
    ui::Node* n = tile.Find(place < 0 ? "Well/Picture" : "Well/Place" + std::to_string(place));
    return n ? n->Get<ui::Image>() : nullptr;
}

// The tile is found by searching the ids, since an id can't serve as an index here: the free items
// use -2 and -1, and positions shift when an item is sold. Null means the item has no tile in the
// grid.
ui::Node* PersonEditor::ClothTile(std::int32_t id) const {
    for (std::size_t k = 0; k < ObjID.size(); ++k)
        if (ObjID[k] == id) return ObjClothes[k];
    return nullptr;
}

// ApplyJewelry passes whatever the slot holds, including the -1 of an empty slot. A null result
// tells it that there is no earlier tile to unmark.
ui::Node* PersonEditor::JewelryTile(std::int32_t id) const {
    for (std::size_t k = 0; k < ObjIDJew.size(); ++k)
        if (ObjIDJew[k] == id) return ObjJewelry[k];
    return nullptr;
}

// The look table turns the id into a picture index and an optional tint. An index outside
// ClothesSprites leaves the image plain and hidden; without a tint the image keeps the colour it
// already had. DressCloth later copies both picture and colour from here to the figure.
void PersonEditor::FindClothSprite(std::int32_t id, ui::Image& image) {
    const look_art::ClothLook look = look_art::ClothFor(id);
    if (look.picture < 0 || static_cast<std::size_t>(look.picture) >= ClothesSprites.size()) {
        image.SetPlain();
        image.node().SetActive(false);
        return;
    }
    image.SetAsset(ClothesSprites[static_cast<std::size_t>(look.picture)]);
    if (look.tint) image.SetColor(*look.tint);
    image.node().SetActive(true);
}

// A jewelry tile holds up to three pictures, one for each place, and this fills and shows the one
// that matches. Unlike clothing, the id itself is the index into JewelrySprites.
void PersonEditor::FindJewelrySprite(std::int32_t id, const std::array<ui::Image*, 3>& images, int place) {
    if (place < 0 || place > 2 || !images[static_cast<std::size_t>(place)]) return;
    ui::Image& image = *images[static_cast<std::size_t>(place)];
    if (id >= 0 && static_cast<std::size_t>(id) < JewelrySprites.size()) image.SetAsset(JewelrySprites[static_cast<std::size_t>(id)]);
    image.node().SetActive(true);
}

// ---------------------------------------------------------------- owned grids

void PersonEditor::AddCloth(std::int32_t id) {
    if (!ContentClothes || !clothTemplate) return;
    auto scope = ui().Building();
    ui::Node& tile = clothTemplate(*ContentClothes, "Cloth" + std::to_string(id));
    // Tile and id are appended together so that their indexes stay equal. The new tile is last,
    // which PopulateClothes counts on when it takes back() straight after this call.
    ObjClothes.push_back(&tile);
    ObjID.push_back(id);
    if (ui::Image* picture = TilePicture(tile)) FindClothSprite(id, *picture);
    if (ui::Node* none = tile.Find("Well/None")) none->SetActive(id == -2);
    MarkWorn(tile, false);
    // The listener keeps the tile's address and not its index, because Drop shifts the indexes of
    // later tiles when something is sold.
    tile.Require<ui::Button>().onClick.AddListener([this, t = &tile, id] { ApplyCloth(*t, id); });
}

void PersonEditor::AddJewelry(std::int32_t id, int place) {
    if (!ContentJewelry || !jewelryTemplate) return;
    auto scope = ui().Building();
    ui::Node& tile = jewelryTemplate(*ContentJewelry, "Jewel" + std::to_string(id));
    ObjJewelry.push_back(&tile);
    ObjIDJew.push_back(id);
    FindJewelrySprite(id, {TilePicture(tile, 0), TilePicture(tile, 1), TilePicture(tile, 2)}, place);
    MarkWorn(tile, false);
    tile.Require<ui::Button>().onClick.AddListener([this, t = &tile, id, place] { ApplyJewelry(*t, id, place); });
}

// Tiles are appended without clearing the grid, so a second call on a filled grid would add the
// owned items again.
void PersonEditor::PopulateClothes() {
    auto& db = game().Get<CharacterDB>();
    for (const ClothesData& item : db.AllClothes) {
        if (item.PurchaseStatus == 0) continue;
        AddCloth(item.ID);
        ui::Node& tile = *ObjClothes.back();
        const bool worn = item.ID == db.Cloth;
        MarkWorn(tile, worn);
        // db.Cloth already holds this id, so there is no change of outfit to record; the figure
        // just has to be given the tile's picture.
        if (worn) DressCloth(tile, item.ID);
    }
}

// The figure's layers are cleared first, so a place with nothing worn ends up hidden. The layers
// of the worn pieces are then shown again in the loop.
void PersonEditor::PopulateJewelry() {
    auto& db = game().Get<CharacterDB>();
    for (ui::Image* layer : JewelryImages) {
        if (!layer) continue;
        layer->SetPlain();
        layer->node().SetActive(false);
    }
    for (const JewelryData& item : db.AllJewelry) {
        if (item.PurchaseStatus == 0) continue;
        AddJewelry(item.ID, item.Type);
        ui::Node& tile = *ObjJewelry.back();
        const bool worn = std::find(db.Jewelry.begin(), db.Jewelry.end(), item.ID) != db.Jewelry.end();
        MarkWorn(tile, worn);
        // The item's Type is its place on the figure and the index of both the layer and the
        // tile's picture, so it must be 0 to 2 before it is used.
        if (worn && item.Type >= 0 && item.Type <= 2)
            if (ui::Image* layer = JewelryImages[static_cast<std::size_t>(item.Type)])
                if (ui::Image* picture = TilePicture(tile, item.Type)) {
                    layer->SetAsset(picture->AssetName());
                    layer->node().SetActive(true);
                }
    }
}

// Selling an outfit ends here. The tile leaves the grid before the worn outfit is checked, so that
// when ApplyCloth looks up the old outfit it finds nothing, and doesn't try to unmark a destroyed
// tile.
void PersonEditor::RemoveCloth(std::int32_t id) {
    const auto it = std::find(ObjID.begin(), ObjID.end(), id);
    if (it == ObjID.end()) return;
    const auto at = static_cast<std::size_t>(it - ObjID.begin());
    ObjClothes[at]->Destroy();
    Drop(ObjClothes, ObjID, at);
    if (game().Get<CharacterDB>().Cloth != id) return;
    // The basic outfit is always owned; its tile is the second of the grid.
    ui::Node* basic = ClothTile(-1);
    if (!basic && ObjClothes.size() > 1) basic = ObjClothes[1];
    // db.Cloth still holds the sold id at this point, so ApplyCloth sees a change to -1, records
    // it, marks the basic tile and dresses the figure.
    if (basic) ApplyCloth(*basic, -1);
}

// Jewelry has no fallback piece as clothing has: if the sold item was worn, its layer is hidden
// and its slot goes to -1, the value for empty.
void PersonEditor::RemoveJewelry(std::int32_t id, int place) {
    const auto it = std::find(ObjIDJew.begin(), ObjIDJew.end(), id);
    if (it == ObjIDJew.end()) return;
    const auto at = static_cast<std::size_t>(it - ObjIDJew.begin());
    ObjJewelry[at]->Destroy();
    Drop(ObjJewelry, ObjIDJew, at);
    auto& db = game().Get<CharacterDB>();
    // The range is tested before the slot is read. A piece that is owned but not worn stops here,
    // leaving whatever else is worn at that place alone.
    if (place < 0 || place > 2 || db.Jewelry[static_cast<std::size_t>(place)] != id) return;
    if (ui::Image* layer = JewelryImages[static_cast<std::size_t>(place)]) {
        layer->SetPlain();
        layer->node().SetActive(false);
    }
    db.Jewelry[static_cast<std::size_t>(place)] = -1;
}

// ---------------------------------------------------------------- wearing

void PersonEditor::DressCloth(ui::Node& tile, std::int32_t id) {
    if (!ClothImage) return;
    if (id == -2) {
        // No clothing is shown by zero alpha, and the node stays active. The next outfit replaces
        // this colour with that of its tile's picture.
        ClothImage->SetColor({1, 1, 1, 0});
        return;
    }
    ui::Image* picture = TilePicture(tile);
    if (!picture) return;
    ClothImage->SetColor(picture->GetColor());
    if (picture->GetSource() == ui::Image::Source::Asset) ClothImage->SetAsset(picture->AssetName());
    else ClothImage->SetPlain();
}

// Pressing the outfit already worn doesn't take it off, it just dresses the figure again. To
// undress, the player picks the -2 tile. On a change the old tile must be looked up before
// db.Cloth is overwritten, or its mark would stay.
void PersonEditor::ApplyCloth(ui::Node& tile, std::int32_t id) {
    auto& db = game().Get<CharacterDB>();
    if (id != db.Cloth) {
        if (ui::Node* worn = ClothTile(db.Cloth)) MarkWorn(*worn, false);
        db.Cloth = id;
        MarkWorn(tile, true);
    }
    DressCloth(tile, id);
}

// Jewelry works as a toggle within its place: pressing the worn piece takes it off, pressing
// another swaps them. The other two places aren't touched.
void PersonEditor::ApplyJewelry(ui::Node& tile, std::int32_t id, int place) {
    if (place < 0 || place > 2) return;
    auto& db = game().Get<CharacterDB>();
    // This is a reference into the character record, so the assignments to it below change what
    // the character wears.
    std::int32_t& worn = db.Jewelry[static_cast<std::size_t>(place)];
    ui::Image* layer = JewelryImages[static_cast<std::size_t>(place)];
    if (worn == id) {
        if (layer) {
            layer->SetPlain();
            layer->node().SetActive(false);
        }
        worn = -1;
        MarkWorn(tile, false);
        return;
    }
    if (ui::Node* old = JewelryTile(worn)) MarkWorn(*old, false);
    worn = id;
    MarkWorn(tile, true);
    if (layer)
        if (ui::Image* picture = TilePicture(tile, place)) {
            layer->SetAsset(picture->AssetName());
            layer->node().SetActive(true);
        }
}

// ---------------------------------------------------------------- the shop

void PersonEditor::WriteShopTile(const ShopTile& tile, std::int32_t price, bool owned) {
    // An owned item shows what selling it returns, an unowned one what it costs, so the price on
    // the tile is that of the next press.
    if (tile.price) tile.price->SetText(Dollars(owned ? look::SellBackPrice(price) : price));
    if (owned && tile.state) tile.state->SetColor(kOwned);
}

// The id serves twice: to find the catalogue entry and as the index of the shop tile. An entry
// without a tile in that range is left unwritten.
void PersonEditor::UpdateClothes(std::int32_t id) {
    const ClothesData* item = game().Get<CharacterDB>().FindCloth(id);
    if (!item) {
        game().Logger().Warning("Product is null!");
        return;
    }
    if (id >= 0 && static_cast<std::size_t>(id) < ClothesBuyTran.size())
        WriteShopTile(ClothesBuyTran[static_cast<std::size_t>(id)], item->Price, item->PurchaseStatus != 0);
}

void PersonEditor::UpdateJewelry(std::int32_t id) {
    const JewelryData* item = game().Get<CharacterDB>().FindJewelry(id);
    if (!item) {
        game().Logger().Warning("Product is null!");
        return;
    }
    if (id >= 0 && static_cast<std::size_t>(id) < JewelryBuyTran.size())
        WriteShopTile(JewelryBuyTran[static_cast<std::size_t>(id)], item->Price, item->PurchaseStatus != 0);
}

namespace {

// What buying or selling a catalogue item does, the same for clothing and jewelry: the
// money, the ledger, the ownership and the shop tile; `added` and `removed` change the grid.
template <class Item, class Added, class Removed>
void Trade(Game& game, Item& item, const PersonEditor::ShopTile* tile, Added added, Removed removed) {
    auto& wallet = game.Get<Wallet>();
    auto& ledger = game.Get<DailyStatDB>();
    // The ownership flag alone picks the direction, so the same press sells an owned item and buys
    // one that isn't.
    if (item.PurchaseStatus != 0) {
        item.PurchaseStatus = 0;
        const std::int32_t back = look::SellBackPrice(item.Price);
        wallet.AddMoney(back);
        ledger.Book(&DailyStat::Other, back);
        if (tile) {
            if (tile->price) tile->price->SetText(Dollars(item.Price));
            if (tile->state) tile->state->SetColor(PersonEditor::kSoldBack);
        }
        removed();
    } else if (wallet.money() < item.Price) {
        // Having exactly the price is enough: 500 against a price of 500 isn't less, so the
        // purchase goes ahead. A refusal leaves money, ledger and ownership as they were.
        wallet.FlashMoney(kFlashSeconds);
    } else {
        wallet.SpendMoney(item.Price);
        ledger.Book(&DailyStat::OtherSpend, item.Price);
        item.PurchaseStatus = 1;
        if (tile) {
            if (tile->state) tile->state->SetColor(PersonEditor::kOwned);
            if (tile->price) tile->price->SetText(Dollars(look::SellBackPrice(item.Price)));
        }
        added();
    }
    // Saving comes after the callbacks, so that a sale also stores the fallback outfit or the
    // emptied jewelry slot that RemoveCloth or RemoveJewelry has just written.
    game.Get<CharacterDB>().SaveData();
}

// Null stands for an item with no shop tile; Trade then does its work and skips the tile's text
// and colour.
template <class Tiles>
const PersonEditor::ShopTile* TileOf(const Tiles& tiles, std::int32_t id) {
    return id >= 0 && static_cast<std::size_t>(id) < tiles.size() ? &tiles[static_cast<std::size_t>(id)] : nullptr;
}

}  // namespace

void PersonEditor::BuyCloth(std::int32_t id) {
    // The free items (no clothing, the basic outfit) are never sold.
    ClothesData* item = id >= 0 ? game().Get<CharacterDB>().FindCloth(id) : nullptr;
    if (!item) {
        game().Logger().Warning("Product is null!");
        return;
    }
    // Trade gets the catalogue entry itself and not a copy, so the new PurchaseStatus is what
    // SaveData finds. The same holds for jewelry.
    Trade(game(), *item, TileOf(ClothesBuyTran, id), [this, id] { AddCloth(id); }, [this, id] { RemoveCloth(id); });
}

void PersonEditor::BuyJewelry(std::int32_t id) {
    JewelryData* item = game().Get<CharacterDB>().FindJewelry(id);
    if (!item) {
        game().Logger().Warning("Product is null!");
        return;
    }
    // The item's type is the place it is worn at, so it is handed on both to the new tile and to
    // the removal.
    const int place = item->Type;
    Trade(game(), *item, TileOf(JewelryBuyTran, id), [this, id, place] { AddJewelry(id, place); },
          [this, id, place] { RemoveJewelry(id, place); });
}
