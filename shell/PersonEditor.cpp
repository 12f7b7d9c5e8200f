// PersonEditor: the artist figure and the look editor.
#include "shell/PersonEditor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Localization.h"
#include "core/PersonSwitch.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/Unicode.h"
#include "platform/ui/Ui.h"
#include "shell/CharacterDB.h"
#include "shell/LookArt.h"

namespace look {

// Draws the artist figure from the look record in CharacterDB and changes both together.
// LoadPerson reads the record and passes its values through the same choice methods the editor
// uses; they update the figure's layers, move the outline or count and write the choice into the
// record in memory. StatusSceneHair names the hair part whose colour the sliders edit. Showing the
// editor wires its controls; hiding it unwires them and saves, provided the record was not reset
// since it was loaded.
std::optional<Color32> ParseHtmlColor(std::string_view text) {
    const auto c = ui::Color::FromHtml(text);
    if (!c) return std::nullopt;
    // Rounded to the nearest, so a byte that became a fraction comes back the same: 43 is about
    // 0.1686, and times 255 that is 42.99, which cutting off would turn into 42.
    const auto byte = [](float f) { return static_cast<std::uint8_t>(std::lround(f * 255.0f)); };
    return Color32{byte(c->r), byte(c->g), byte(c->b), 255};
}

std::string HtmlColorOf(ui::Color c) { return "#" + c.RgbDigits(); }

std::int32_t SellBackPrice(std::int32_t price) {
    // A price of 99 gives about 69.3 and so 70; a price of 0 gives 0.
    const float share = static_cast<float>(price) * 0.7f;
    return static_cast<std::int32_t>(std::ceil(share));
}

}  // namespace look

namespace {

ui::Color ToColor(Color32 c) {
    return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f, static_cast<float>(c.b) / 255.0f, 1};
}

// Shows the outline of one choice and hides the others.
void Outline(const std::vector<ui::Node*>& outlines, int chosen) {
    for (std::size_t k = 0; k < outlines.size(); ++k)
        if (outlines[k]) outlines[k]->SetActive(static_cast<int>(k) == chosen);
}

bool Within(int i, std::size_t count) { return i >= 0 && static_cast<std::size_t>(i) < count; }

// The next (1), previous (-1) or stored (2) entry of a list of n, wrapping round.
int Step(int current, int i, int stored, int n) {
    // An empty list would make the remainder below divide by zero.
    if (n <= 0) return current;
    switch (i) {
        case 1: return (current + 1) % n;
        // Adding n first keeps the sum from going negative, since the remainder in C++ keeps the
        // sign: from entry 0 of 5, a step back gives 4.
        case -1: return (current - 1 + n) % n;
        case 2: return stored;
        default: return current;
    }
}

// Shows a picture, or hides the image for an empty entry (or one outside the list).
void ShowPicture(ui::Image& image, const std::vector<std::string>& pictures, int i) {
    if (!Within(i, pictures.size()) || pictures[static_cast<std::size_t>(i)].empty()) {
        image.node().SetActive(false);
        return;
    }
    image.SetAsset(pictures[static_cast<std::size_t>(i)]);
    image.node().SetActive(true);
}

}  // namespace

// ---------------------------------------------------------------- figure

void PersonEditor::OnOffPersonSt(Game& game, int i) {
    if (i != 1 && i != -1) return;
    if (ui::Node* root = game.Get<Statics>().PersonObjSt[0].Get()) root->SetActive(i == 1);
}

void PersonEditor::ApplyPos() {
    // For the figure this only sets the places; PersonPos moves it to them, so it has to run
    // afterwards. A value other than 1 or 2 changes neither place.
    switch (game().Prefs().GetInt("Resolution", 0)) {
        case 1:
            MenuPos = {-245, -322};
            EditorPos = {6.5f, -528.06f};
            break;
        case 2:
            MenuPos = {-238, -345};
            EditorPos = {6.5f, -556.73f};
            break;
        default: break;
    }
    if (menuStage) {
        // The card reaches from under the fans card down to where the figure is cut.
        constexpr float kTopFromCanvasTop = 928;
        const float bottom = MenuPos.y - look_art::kHeight * kMenuScale / 2;
        menuStage->SetAnchors({0.5f, 0.5f}, {0.5f, 1});
        menuStage->SetPivot({0.5f, 0});
        menuStage->SetAnchoredPosition({0, bottom});
        // The anchors span from the parent's middle to its top, and this height is added to that
        // span. With a parent 1920 high and a bottom of -700, -228 is added to 960: the card is
        // 732 high and its top lies 928 below the parent's.
        menuStage->SetSizeDelta({984, -kTopFromCanvasTop - bottom});
    }
}

void PersonEditor::OnOffPerson(int i) {
    if ((i == 1 || i == -1) && PersonObj[0]) PersonObj[0]->SetActive(i == 1);
}

void PersonEditor::PersonPos(int i) {
    if ((i != 1 && i != -1) || !PersonObj[1]) return;
    const float scale = i == 1 ? kMenuScale : kEditorScale;
    PersonObj[1]->SetAnchoredPosition(i == 1 ? MenuPos : EditorPos);
    PersonObj[1]->SetLocalScale({scale, scale, 1});
    if (PersonPress) PersonPress->raycastTarget = i == 1;
}

// Rebuilds the figure and the wardrobe from the record and can run again: old tiles go first, then
// the record is read, then each layer is set from it, and the sliders follow the hair colours.
void PersonEditor::LoadPerson() {
    auto& db = game().Get<CharacterDB>();
    for (ui::Node* tile : ObjClothes) tile->Destroy();
    for (ui::Node* tile : ObjJewelry) tile->Destroy();
    ObjClothes.clear();
    ObjID.clear();
    ObjJewelry.clear();
    ObjIDJew.clear();
    db.Load();
    LoadLocalization();
    auto& s = game().Get<Statics>();
    s.PersonObjSt = {PersonObj[0] ? PersonObj[0]->Ref() : ui::NodeRef{}, PersonObj[1] ? PersonObj[1]->Ref() : ui::NodeRef{}};
    loaded_ = true;
    loadedClears_ = db.Clears();

    // A stored colour that does not parse leaves the part's present colour in place.
    for (std::size_t k = 0; k < 3; ++k)
        if (auto c = look::ParseHtmlColor(db.HairColor[k].ToString())) ColorsHair[k] = *c;
    // The images must carry the colours early: NextBeard and NextHair copy the hair's colour to
    // the second layer, and CaptureHairColors later reads all three back from the images.
    for (int part = 0; part < 3; ++part) PartImage(part).SetColor(ToColor(ColorsHair[static_cast<std::size_t>(part)]));

    ApplyNewColor(db.SkinColor);
    ApplyNewChest(db.Chest);
    ApplyNewEyes(db.Eyes);
    // Comes after the eye shape, because it colours the group that ApplyNewEyes has just shown.
    NewColorEyes(db.EyesColor);
    ApplyNewNose(db.Nose);
    ApplyNewLips(db.Lips);
    // Code 2 takes the stored entry. The second hair layer depends on beard and hair together, so
    // it is settled only once NextHair has run too.
    NextBeard(2);
    NextHair(2);
    NextBrows(2);

    UpdateSliders(0);
    // Called directly so that channels and labels are written even while the sliders have no
    // listeners.
    for (int c = 0; c < 3; ++c)
        if (ColorSliders[static_cast<std::size_t>(c)]) ColorChange(ColorSliders[static_cast<std::size_t>(c)]->Value(), c);

    PopulateClothes();
    PopulateJewelry();
    for (std::int32_t id = 0; id <= 32; ++id) UpdateClothes(id);
    for (std::int32_t id = 0; id <= 9; ++id) UpdateJewelry(id);
}

void PersonEditor::OpenEditor(int page) {
    PersonPos(-1);
    OnOffPerson(1);
    OnOffScenes(page);
    if (panel_) panel_->SetActive(true);
}

void PersonEditor::CloseEditor() {
    BackSceneEditor();
    if (panel_) panel_->SetActive(false);
}

// ---------------------------------------------------------------- choices

void PersonEditor::ApplyNewColor(int i) {
    if (Within(i, Colors.size())) {
        if (PersonImage) PersonImage->SetColor(Colors[static_cast<std::size_t>(i)]);
        for (ui::Image* body : previewBodies_) body->SetColor(Colors[static_cast<std::size_t>(i)]);
    }
    Outline(ObjColors, i);
    StatusColor = i;
    game().Get<CharacterDB>().SkinColor = i;
}

void PersonEditor::ApplyNewChest(int i) {
    if (ChestImage) {
        ui::Color c = ChestImage->GetColor();
        if (Within(i, Chests.size())) {
            ChestImage->SetAsset(Chests[static_cast<std::size_t>(i)]);
            c.a = 1;
        } else {
            ChestImage->SetPlain();
            c.a = 0;
        }
        ChestImage->SetColor(c);
    }
    // Outline 0 stands for no chest, so the rest move up by one: chest 2 lights outline 3 and -1
    // lights outline 0. The record keeps the unshifted number.
    Outline(ObjChests, i + 1);
    StatusChests = i + 1;
    game().Get<CharacterDB>().Chest = i;
}

void PersonEditor::ApplyNewEyes(int i) {
    if (EyesImage && Within(i, EyesSprites.size())) EyesImage->SetAsset(EyesSprites[static_cast<std::size_t>(i)]);
    Outline(OutlineEyes, i);
    // StatusEyes still names the old shape here, so its group is hidden before the new one is
    // shown; the same shape chosen again goes off and on.
    if (Within(StatusEyes, EyesColorsApply.size())) EyesColorsApply[static_cast<std::size_t>(StatusEyes)]->SetActive(false);
    if (Within(i, EyesColorsApply.size())) {
        ui::Node& group = *EyesColorsApply[static_cast<std::size_t>(i)];
        group.SetActive(true);
        if (Within(ColorEyes, ColorsEyes.size())) {
            std::vector<ui::Image*> images;
            group.CollectInChildren(images);
            for (ui::Image* image : images) image->SetColor(ColorsEyes[static_cast<std::size_t>(ColorEyes)]);
        }
    }
    StatusEyes = i;
    game().Get<CharacterDB>().Eyes = i;
}

void PersonEditor::NewColorEyes(int i) {
    if (Within(i, ColorsEyes.size())) {
        // The last shown group, when several are.
        for (auto it = EyesColorsApply.rbegin(); it != EyesColorsApply.rend(); ++it) {
            if (!(*it)->ActiveSelf()) continue;
            std::vector<ui::Image*> images;
            (*it)->CollectInChildren(images);
            for (ui::Image* image : images) image->SetColor(ColorsEyes[static_cast<std::size_t>(i)]);
            break;
        }
    }
    Outline(OutlineColorEyes, i);
    // Remembered for ApplyNewEyes, which paints the next shape's group with it.
    ColorEyes = i;
    game().Get<CharacterDB>().EyesColor = i;
}

void PersonEditor::ApplyNewNose(int i) {
    if (NoseImage && Within(i, NoseSprites.size())) NoseImage->SetAsset(NoseSprites[static_cast<std::size_t>(i)]);
    Outline(OutlineNose, i);
    StatusNose = i;
    game().Get<CharacterDB>().Nose = i;
}

void PersonEditor::ApplyNewLips(int i) {
    if (LipsImage && Within(i, LipsSprites.size())) LipsImage->SetAsset(LipsSprites[static_cast<std::size_t>(i)]);
    Outline(OutlineLips, i);
    StatusLips = i;
    game().Get<CharacterDB>().Lips = i;
}

// ---------------------------------------------------------------- hair and colours

void PersonEditor::ShowSecondHairLayerIfDue() {
    // Due for certain pairs of hair and beard, so NextHair and NextBeard both hide the layer first
    // and ask again here.
    if (!Hairstyle2Layer || !look_art::ShowsSecondHairLayer(StatusHair, StatusBeard)) return;
    Hairstyle2Layer->SetColor(HairstyleImage ? HairstyleImage->GetColor() : ui::Color{});
    Hairstyle2Layer->node().SetActive(true);
}

void PersonEditor::NextHair(int i) {
    if (Hairstyle2Layer) Hairstyle2Layer->node().SetActive(false);
    auto& db = game().Get<CharacterDB>();
    StatusHair = Step(StatusHair, i, db.Hairstyle, static_cast<int>(HairsSprites.size()));
    if (HairstyleImage) ShowPicture(*HairstyleImage, HairsSprites, StatusHair);
    if (HairstyleTran)
        if (auto size = look_art::HairSize(StatusHair)) HairstyleTran->SetSizeDelta(*size);
    ShowSecondHairLayerIfDue();
    db.Hairstyle = StatusHair;
    ShowHairCount();
}

void PersonEditor::NextBrows(int i) {
    auto& db = game().Get<CharacterDB>();
    StatusBrows = Step(StatusBrows, i, db.Brows, static_cast<int>(BrowsSprites.size()));
    if (BrowsImage) ShowPicture(*BrowsImage, BrowsSprites, StatusBrows);
    db.Brows = StatusBrows;
    ShowHairCount();
}

void PersonEditor::NextBeard(int i) {
    if (Hairstyle2Layer) Hairstyle2Layer->node().SetActive(false);
    auto& db = game().Get<CharacterDB>();
    StatusBeard = Step(StatusBeard, i, db.Beard, static_cast<int>(BeardsSprites.size()));
    if (BeardImage) ShowPicture(*BeardImage, BeardsSprites, StatusBeard);
    ShowSecondHairLayerIfDue();
    db.Beard = StatusBeard;
    ShowHairCount();
}

void PersonEditor::ShowHairCount() {
    if (!hairCount) return;
    // The part on show decides, not the caller: NextBrows during loading does not put up the
    // brows' number while the hair tab is chosen. Index 2 of 14 entries reads 3 / 14.
    const int current = StatusSceneHair == 1 ? StatusBrows : StatusSceneHair == 2 ? StatusBeard : StatusHair;
    const std::size_t total = StatusSceneHair == 1 ? BrowsSprites.size() : StatusSceneHair == 2 ? BeardsSprites.size() : HairsSprites.size();
    hairCount->SetText(std::to_string(current + 1) + " / " + std::to_string(total));
}

ui::Image& PersonEditor::PartImage(int part) const {
    ui::Image* image = part == 1 ? BrowsImage : part == 2 ? BeardImage : HairstyleImage;
    if (!image) throw ui::UiError("the figure has no hair, brows or beard image");
    return *image;
}

// Old listeners go first, so a press moves one step however often this runs; a null step leaves
// both buttons without effect.
void PersonEditor::WireHairButtons(void (PersonEditor::*step)(int)) {
    for (ui::Button* b : ButtonsNext)
        if (b) b->onClick.RemoveAllListeners();
    if (!step) return;
    if (ButtonsNext[0]) ButtonsNext[0]->onClick.AddListener([this, step] { (this->*step)(1); });
    if (ButtonsNext[1]) ButtonsNext[1]->onClick.AddListener([this, step] { (this->*step)(-1); });
}

void PersonEditor::NextSceneHair(int p) {
    switch (p) {
        case 0: WireHairButtons(&PersonEditor::NextHair); break;
        case 1: WireHairButtons(&PersonEditor::NextBrows); break;
        case 2: WireHairButtons(&PersonEditor::NextBeard); break;
        default: WireHairButtons(nullptr); return;
    }
    GradientButtons(ButtonsHair, p);
    // Sets StatusSceneHair, which ShowHairCount reads next.
    UpdateSliders(p);
    ShowHairCount();
}

void PersonEditor::UpdateSliders(int p) {
    if (!Within(p, ColorsHair.size())) return;
    // Set before the sliders move, because ColorChange writes into the part named here.
    StatusSceneHair = p;
    // A copy, so a slider's change handler cannot alter the channels still to be set.
    const Color32 c = ColorsHair[static_cast<std::size_t>(p)];
    const std::array<std::uint8_t, 3> channels{c.r, c.g, c.b};
    for (std::size_t k = 0; k < 3; ++k)
        if (ColorSliders[k]) ColorSliders[k]->SetValue(channels[k]);
}

void PersonEditor::ColorChange(float value, int c) {
    Color32& working = ColorsHair[static_cast<std::size_t>(std::clamp(StatusSceneHair, 0, 2))];
    if (c >= 0 && c <= 2) {
        // The channel rounds up and the percentage down: 42.1 stores 43 and shows 16%, as 42.1 of
        // 255 is about 16.5%. The clamp keeps the cast within a byte.
        const auto v = static_cast<std::uint8_t>(std::clamp(std::ceil(value), 0.0f, 255.0f));
        (c == 0 ? working.r : c == 1 ? working.g : working.b) = v;
        if (ui::Text* label = ColorTexts[static_cast<std::size_t>(c)]) {
            const auto percent = static_cast<int>(std::floor(value * 100.0f / 255.0f));
            label->SetText(Fmt("{0} {1}%", ColorsLocalization[static_cast<std::size_t>(c)], std::to_string(percent)));
        }
    }
    ui::Image& image = PartImage(StatusSceneHair);
    image.SetColor(ToColor(working));
    // The second layer wears the hair colour, so it follows while shown; when hidden it takes the
    // colour at its next showing.
    if (StatusSceneHair == 0 && Hairstyle2Layer && Hairstyle2Layer->node().ActiveSelf()) Hairstyle2Layer->SetColor(image.GetColor());
}

// ---------------------------------------------------------------- pages and tabs

void PersonEditor::GradientButtons(const std::vector<TabButton>& buttons, int i) {
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        const bool on = static_cast<int>(k) == i;
        const TabButton& b = buttons[k];
        if (b.gradient) b.gradient->SetActive(on);
        if (b.image) b.image->SetColor(on ? ui::Color{1, 1, 1, 1} : kDimmed);
        if (b.label) b.label->SetColor(on ? ui::Color{1, 1, 1, 1} : kDimmed);
    }
}

void PersonEditor::NextSceneFace(int i) {
    for (ui::Node* page : ScenesFace) page->SetActive(false);
    if (Within(i, ScenesFace.size())) ScenesFace[static_cast<std::size_t>(i)]->SetActive(true);
    GradientButtons(ButtonsFace, i);
}

// Turns one code into a page and the frame around it. Code 4 shows Scenes 6 and 9, hides 0 and 1
// and lights the first wardrobe tab; code -1 shows Scenes 0 alone.
void PersonEditor::OnOffScenes(int i) {
    const auto show = [this](int page, bool on) {
        if (Scenes[static_cast<std::size_t>(page)]) Scenes[static_cast<std::size_t>(page)]->SetActive(on);
    };
    for (int page = 2; page <= 9; ++page) show(page, false);
    // Such a code leaves the pages off and Scenes 0 and 1 as they were.
    if (i < -1 || i > 8) return;
    show(0, i == -1);
    show(1, i >= 0 && i <= 2);
    switch (i) {
        case 0: show(2, true); break;
        case 1: show(3, true); break;
        case 2: show(4, true); break;
        case 3: case 5: show(5, true); break;
        case 4: show(6, true); show(9, true); break;
        case 6: case 8: show(7, true); break;
        case 7: show(8, true); show(9, true); break;
        default: break;
    }
    // The tabs of the page frames follow the page shown.
    if (i >= 0 && i <= 2) GradientButtons(ButtonsLook, i);
    if (i == 4 || i == 7) GradientButtons(ButtonsWardrobe, i == 4 ? 0 : 1);
}

void PersonEditor::BackSceneEditor() {
    if (StatusScene != 0 && StatusScene != 1) return;
    // Placed even when it is then hidden: with StatusScene 0 the figure waits at its home place
    // until it is switched on.
    PersonPos(1);
    OnOffPerson(StatusScene == 1 ? 1 : -1);
}

void PersonEditor::UpdateAdaptiveContents() {
    const int resolution = game().Prefs().GetInt("Resolution", 0);
    ui::Vec2 clothes{470, 230}, jewelry{470, 230};
    if (resolution == 1) clothes = jewelry = {450, 230};
    else if (resolution == 2) {
        jewelry = {436, 230};
        clothes = {437, 230};
    }
    for (std::size_t k = 0; k < 2; ++k) {
        const ui::Vec2 cell = k == 0 ? clothes : jewelry;
        for (ui::Node* grid : {grids[k], ownedGrids[k]})
            if (grid)
                if (auto* g = grid->Get<ui::GridLayout>()) {
                    g->cellSize = cell;
                    // cellSize is written as a plain field, so the layout has to be told of the
                    // change.
                    grid->MarkLayoutDirty();
                }
    }
    // The pages end above the figure, which sits lower on a taller screen.
    if (pagesArea) {
        // These go with the EditorPos values in ApplyPos: 29.56 and 58.23 of them are how far the
        // figure moves down there from -498.5. Change them together.
        const float lower = resolution == 1 ? 89.56f : resolution == 2 ? 178.23f : 0;
        pagesArea->SetSizeDelta({1080, 954 + lower});
    }
}

void PersonEditor::LoadLocalization() {
    constexpr const char* kKeys[3][2] = {{"Red", "RED"}, {"Green", "GREEN"}, {"Blue", "BLUE"}};
    for (std::size_t k = 0; k < 3; ++k)
        ColorsLocalization[k] = unicode::ToUpper(LocalizationCont::UpdateTextStatic(game(), kKeys[k][0], kKeys[k][1]).ToString());
}

// ---------------------------------------------------------------- shown, hidden and saving

void PersonEditor::OnEnable() {
    for (std::size_t k = 0; k < 3; ++k) {
        if (!ColorSliders[k]) continue;
        // Without this a second opening would run ColorChange twice for one move.
        ColorSliders[k]->onValueChanged.RemoveAllListeners();
        ColorSliders[k]->onValueChanged.AddListener([this, c = static_cast<int>(k)](float v) { ColorChange(v, c); });
    }
    // One handler on next and previous, for the hair part the tabs show, however often the
    // editor opens.
    NextSceneHair(StatusSceneHair);
}

void PersonEditor::UnwireControls() {
    WireHairButtons(nullptr);
    for (ui::Slider* s : ColorSliders)
        if (s) s->onValueChanged.RemoveAllListeners();
}

void PersonEditor::OnDisable() {
    // Unwired first: a save that fails must not leave the next opening with two handlers.
    UnwireControls();
    SaveLook();
}

// False before the first LoadPerson and after a reset of the record, when the figure shows a look
// that is no longer stored.
bool PersonEditor::LookIsCurrent() const { return loaded_ && loadedClears_ == game().Get<CharacterDB>().Clears(); }

// Reads the images, not ColorsHair, in the order hair, brows, beard that LoadPerson expects. A
// colour of 43, 0, 0 is stored as #2B0000.
void PersonEditor::CaptureHairColors() {
    auto& db = game().Get<CharacterDB>();
    std::vector<Text> colors;
    for (int part = 0; part < 3; ++part) colors.emplace_back(look::HtmlColorOf(PartImage(part).GetColor()));
    db.HairColor = Array<Text>(std::move(colors));
}

void PersonEditor::SaveLook() {
    // A look reset since it was loaded (the slot wiped) is not written back.
    if (!LookIsCurrent()) return;
    // The choice methods have written theirs into the record already; ColorChange does not, so the
    // hair colours are gathered here.
    CaptureHairColors();
    auto& db = game().Get<CharacterDB>();
    game().Logger().Info("COLOR SAVED = " + db.HairColor[0].ToString());
    db.SaveData();
}

void PersonEditor::SaveOnQuit(ui::Ui& ui) {
    auto& s = ui.game().Get<Statics>();
    // The plain pointer cannot tell whether its editor still exists, so the node reference is
    // tested along with it.
    if (!s.editorNode || !s.editor) return;
    try {
        s.editor->SaveLook();
    } catch (const std::exception& e) {
        // Logged and dropped, so that a failed save does not stop the quit.
        ui.game().Logger().Error(std::string("The look cannot be saved: ") + e.what());
    }
}
