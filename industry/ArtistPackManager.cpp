// ArtistPackManager: the custom pack's editor and the roster adder.
//
// Sections: rules - the editor - the adder - building them.
#include "industry/ArtistPackManager.h"

#include <algorithm>

#include "core/Animations.h"
#include "core/ArtistsDatabase.h"
#include "core/Kit.h"
#include "core/TitleRule.h"
#include "industry/ArtistListManager.h"
#include "industry/FeatsFromArtists.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"

namespace {

// Usable width inside the side margins, on layouts that count the screen as 1080 wide. The
// builders size cards, fields and buttons from it.
constexpr float kWidth = 1080 - 2 * theme::kMargin;
// Bar height: one primary button with kSpace4 above and below. PackParts::List keeps the same
// height free under the rows, so a bar does not cover the last one.
constexpr float kBar = theme::kPrimaryButton + 2 * theme::kSpace4;  // a menu across the foot

// Takes channels from 0 to 255 and scales them to 0..1, fully opaque: 55 becomes about 0.216.
ui::Color Rgb(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }
const ui::Color kMarked = Rgb(55, 0, 0);       // a delete row marked
const ui::Color kSelected = Rgb(58, 135, 58);  // an adder row selected
const ui::Color kFlashRed = Rgb(150, 0, 0);    // an empty input's placeholder, flashing
const ui::Color kPlaceholder = theme::kTextSecondary;

std::string Dollars(std::int64_t fee) { return "$" + NumberFormat::Format(fee, "N0"); }

// Exact, case-sensitive matches of a name. A null pack counts as 0. Callers use the number itself
// as well as the test for zero, because a pack may hold the same name more than once.
std::size_t Count(const Array<ArtistData>& pack, const std::string& name) {
    if (pack.IsNull()) return 0;
    return static_cast<std::size_t>(std::count_if(pack.begin(), pack.end(), [&](const ArtistData& a) { return a.artistName == name; }));
}

// Accepts a null node, so the handlers can run on an instance whose builder did not set that
// scene, menu or button.
void SetShown(ui::Node* n, bool on) {
    if (n) n->SetActive(on);
}

// A row's name: shown as typed, cut short with an ellipsis.
ui::Text& NameLabel(ui::Node& row, const std::string& name, float right) {
    // The label must hold the name unchanged, since ShowMarks reads it back to find which rows are
    // marked. With rich text off, markup in a name shows as plain characters.
    ui::Text& t = kit::Label(row, "Name", name, theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
    t.SetRichText(false);
    t.wrap = false;
    t.ellipsis = true;
    t.node().SetStretch(theme::kSpace4, 0, right, 0);
    return t;
}

// Right-aligned with equal-width digits, so the fees of neighbouring rows line up. The box is 320
// wide, which the delete mark's position counts on.
ui::Text& FeeLabel(ui::Node& row, std::int64_t fee, ui::Color color) {
    ui::Text& t = kit::Label(row, "Fee", Dollars(fee), theme::kBody, color, ui::TextAnchor::MiddleRight);
    t.tabularFigures = true;
    t.node().Place({1, 0.5f}, {-theme::kSpace4, 0}, {320, 60}, {1, 0.5f});
    return t;
}

}  // namespace

// ==================================================================== rules

std::optional<std::int64_t> ArtistPackManager::TypedFee(const std::string& input) {
    // Empty input means "no fee given", which lets ChangePrice keep the old one. Any other text
    // yields a fee: what cannot be read counts as 0, and the clamp then lifts it to kMinFee.
    if (input.empty()) return std::nullopt;
    // Groups and "$" are passed over; more digits than a fee holds count as the most.
    const std::int64_t fee = FeatsFromArtists::ReadFee(input).value_or(0);
    return std::clamp(fee, kMinFee, kMaxFee);
}

// Trims before checking, so outer blanks neither fail the check nor reach the pack. nullopt means
// the name is refused. Whether the name is already taken is not tested here; Rename adds that.
std::optional<std::string> ArtistPackManager::NewName(const std::string& typed) {
    std::string name = titles::Trim(typed);
    if (titles::CheckText(name) != titles::Check::Ok) return std::nullopt;
    return name;
}

// Refuses a name the pack already holds. The artist being renamed is counted too, so confirming an
// unchanged name gives nullopt and nothing is written.
std::optional<std::string> ArtistPackManager::Rename(const Array<ArtistData>& pack, const std::string& typed) {
    auto name = NewName(typed);
    if (!name || Count(pack, *name) > 0) return std::nullopt;
    return name;
}

// Drops each entry whose name is listed, so artists sharing a name go together, and keeps the
// others in their order. Repeated names in the list do no harm. A null pack gives an empty array,
// not a null one.
Array<ArtistData> ArtistPackManager::Without(const Array<ArtistData>& pack, const std::vector<std::string>& names) {
    std::vector<ArtistData> kept;
    if (!pack.IsNull())
        for (const ArtistData& a : pack)
            if (std::find(names.begin(), names.end(), a.artistName.View()) == names.end()) kept.push_back(a);
    return Array<ArtistData>(std::move(kept));
}

// Pack artists whose name the roster lacks, ordered by name. Only names are compared: an artist
// with another fee but a known name is not missing. Two pack entries with the same unknown name
// both come out.
std::vector<ArtistData> ArtistPackManager::Missing(const Array<ArtistData>& pack, const Array<ArtistData>& roster) {
    std::vector<ArtistData> out;
    for (const ArtistData& a : ArtistListManager::SortedByName(pack, "\n"))  // no name holds a line break
        if (Count(roster, a.artistName.ToString()) == 0) out.push_back(a);
    return out;
}

// ==================================================================== the editor

void ArtistPackManager::OnEnable() {
    Game& g = game();
    // The adder needs both lists: the pack to offer from and the career's roster to compare with.
    // The selection is emptied before the rows are built, because new rows start unselected and
    // the two must agree.
    if (StartStatus == kAdder) {
        SavedArtists = g.Get<ArtistsCustomPack>().LoadArtists();
        ArtistsSave = g.Get<ArtistsDatabase>().LoadArtists();
        AddArtists.clear();
        AmountAdd = 0;
        ShowCount(0);
        BuildAdderList();
        return;
    }
    if (StartStatus == kInert) return;
    // Listeners go on here and come off in OnDisable, so the fee inputs are formatted while the
    // editor is enabled.
    AttachFeeInputs(true);
    SavedArtists = g.Get<ArtistsCustomPack>().LoadArtists();
    // Marks do not outlive a closing of the editor: it reopens on the plain list with the normal
    // menu, whatever was showing before.
    ArtistNamesDel.clear();
    SetShown(Scenes[1], false);
    SetShown(Scenes[2], false);
    SetShown(Scenes[0], true);
    SetShown(MenuObj[0], true);
    SetShown(MenuObj[1], false);
    BuildList();
}

void ArtistPackManager::OnDisable() {
    if (StartStatus == kEditor) AttachFeeInputs(false);
}

void ArtistPackManager::AttachFeeInputs(bool attach) {
    // The fee inputs of the profile (1) and of the new-artist form (3). Clearing first keeps
    // repeated enabling from stacking listeners, but it also drops any listener added to these
    // inputs elsewhere.
    for (ui::InputField* input : {Inputs[1], Inputs[3]}) {
        if (!input) continue;
        input->onValueChanged.RemoveAllListeners();
        if (attach)
            input->onValueChanged.AddListener([input](const std::string& text) {
                // Rewrites the typed text in the fee's display form. Setting it without notifying
                // keeps the rewrite from calling this listener again, and text already in that
                // form is left alone.
                const std::string shown = FeatsFromArtists::FeeText(text);
                if (shown != text) input->SetTextWithoutNotify(shown);
            });
    }
}

// One counter serves both uses: marked rows in the editor, selected rows in the adder.
void ArtistPackManager::ShowCount(std::size_t n) {
    if (AmountDeletes) AmountDeletes->SetText(std::to_string(n));
}

// The pack's rows by name. In the list a press opens the artist's profile; in the delete mode
// it marks or unmarks the row.
void ArtistPackManager::BuildRows(bool deleting) {
    if (!content_) return;
    // Rows are rebuilt from scratch, so pointers to earlier rows must not be kept across a call.
    content_->DestroyChildren();
    const auto sorted = ArtistListManager::SortedByName(SavedArtists, "\n");
    SetShown(empty_, sorted.empty());
    // Node names come from the position, not the artist, so two artists with the same name still
    // get different nodes.
    std::size_t k = 0;
    for (const ArtistData& a : sorted) {
        ui::Node& row = content_->AddChild("Artist" + std::to_string(k++));
        row.Add<ui::LayoutElement>().preferredHeight = 112;
        kit::Card(row);
        NameLabel(row, a.artistName.ToString(), 360);
        FeeLabel(row, a.fitCost, deleting ? theme::kTextSecondary : theme::kMoney);
        // The centre sits 344 left of the fee's right edge: 320 for the fee box plus 24, half the
        // icon, so the two touch without overlapping. The icon is created visible; ShowMarks hides
        // it on unmarked rows.
        if (deleting) kit::Icon(row, "Mark", "fa:check", 48, theme::kWarning).node().Place({1, 0.5f}, {-theme::kSpace4 - 344, 0}, {48, 48});
        // Copied for the listener, which outlives both the loop and the sorted list.
        const Text name = a.artistName;
        row.Add<ui::Button>().onClick.AddListener([this, name, deleting] {
            if (deleting) {
                ToggleDelete(name);
                return;
            }
            // The profile is filled before it is shown, so it does not appear with the previous
            // artist's values.
            GetName(name);
            OnOffScenes(0);
        });
    }
}

void ArtistPackManager::BuildList() { BuildRows(false); }

void ArtistPackManager::GetName(const Text& name) {
    // Cleared first, so a name that is not found leaves no artist selected and ShowProfile returns
    // at once.
    current_.reset();
    if (SavedArtists.IsNull()) return;
    // The index refers to SavedArtists in its stored order, not to the sorted copy the rows were
    // built from. ChangeName and ChangePrice write through it.
    for (std::size_t i = 0; i < SavedArtists.Length(); ++i)
        if (SavedArtists[i].artistName == name) {
            current_ = i;
            break;
        }
    ShowProfile();
}

void ArtistPackManager::ShowProfile() {
    if (!current_) return;
    const ArtistData& a = SavedArtists[*current_];
    if (TextProfile[0]) TextProfile[0]->SetText(a.artistName.ToString());
    if (TextProfile[1]) TextProfile[1]->SetText(Dollars(a.fitCost));
    if (Inputs[0]) Inputs[0]->SetTextWithoutNotify(a.artistName.ToString());
    // Unlike the name, the fee is set with notification, so the listener from AttachFeeInputs puts
    // the bare digits into display form.
    if (Inputs[1]) Inputs[1]->SetText(std::to_string(a.fitCost));
    // Slots 0 and 2 are the pencils, 1 and 3 the editors that replace them. A profile therefore
    // opens with both lines in reading state, even if an editor was left open on the last artist.
    for (int i : {0, 2}) OnButtonObj(i);
    for (int i : {1, 3}) OffButtonObj(i);
}

// Refills one input from the stored artist, the fee or the name, and leaves the other as it is.
void ArtistPackManager::ShowProfileInput(bool fee) {
    if (!current_) return;
    const ArtistData& a = SavedArtists[*current_];
    if (fee && Inputs[1]) Inputs[1]->SetText(std::to_string(a.fitCost));
    if (!fee && Inputs[0]) Inputs[0]->SetTextWithoutNotify(a.artistName.ToString());
}

void ArtistPackManager::OnOffScenes(int i) {
    // Steps between the scenes: 0 goes from the list to the profile, 1 back to the list, 2 opens
    // the new-artist form, 3 closes it. Other values do nothing.
    switch (i) {
        case 0:
            SetShown(Scenes[0], false);
            SetShown(Scenes[1], true);
            break;
        case 1:
            SetShown(Scenes[1], false);
            SetShown(Scenes[0], true);
            // No reload here: the profile's handlers change SavedArtists and save it in the same
            // step, so the copy in memory is current. The rebuild brings a renamed artist to its
            // new place in the order.
            BuildList();
            break;
        case 2:
            // The list stays active under the form. The inputs are reset on each opening, so
            // nothing is left from an earlier attempt, and the fee starts with a usable value.
            SetShown(Scenes[2], true);
            if (Inputs[2]) Inputs[2]->SetText("");
            if (Inputs[3]) Inputs[3]->SetText("1 000");
            break;
        case 3:
            SetShown(Scenes[2], false);
            SavedArtists = game().Get<ArtistsCustomPack>().LoadArtists();
            BuildList();
            break;
        default: break;
    }
}

void ArtistPackManager::OnButtonObj(int i) {
    if (i >= 0 && i < 4) SetShown(ButtonsObj[i], true);
}

void ArtistPackManager::OffButtonObj(int i) {
    if (i >= 0 && i < 4) SetShown(ButtonsObj[i], false);
}

void ArtistPackManager::ChangeName() {
    if (current_ && Inputs[0])
        if (const auto name = Rename(SavedArtists, Inputs[0]->GetText())) {
            SavedArtists[*current_].artistName = Text(*name);
            game().Get<ArtistsCustomPack>().SaveArtists(SavedArtists);
            if (TextProfile[0]) TextProfile[0]->SetText(*name);
        }
    OnButtonObj(0);
    OffButtonObj(1);
}

void ArtistPackManager::ChangePrice() {
    if (current_ && Inputs[1])
        if (const auto fee = TypedFee(Inputs[1]->GetText())) {
            SavedArtists[*current_].fitCost = *fee;
            game().Get<ArtistsCustomPack>().SaveArtists(SavedArtists);
            if (TextProfile[1]) TextProfile[1]->SetText(Dollars(*fee));
        }
    OnButtonObj(2);
    OffButtonObj(3);
}

void ArtistPackManager::RemoveArtistByName() {
    if (current_) {
        // Removal goes by name, so other entries with the same name leave with this one.
        SavedArtists = Without(SavedArtists, {SavedArtists[*current_].artistName.ToString()});
        // The index must go as soon as the array shrinks: it could now point at another artist or
        // past the end.
        current_.reset();
        game().Get<ArtistsCustomPack>().SaveArtists(SavedArtists);
    }
    OnOffScenes(1);
}

void ArtistPackManager::Flash(ui::InputField* input) {
    // Recolours the placeholder, which can be seen only while the input is empty. Callers
    // therefore flash inputs that hold no text.
    if (input && input->placeholder) StartSequence(Animations::ColorFade(*input->placeholder, kFlashRed, kPlaceholder, 0.5f));
}

void ArtistPackManager::AddArtist() {
    ui::InputField* nameIn = Inputs[2];
    ui::InputField* feeIn = Inputs[3];
    if (!nameIn || !feeIn) return;
    // Blanks alone are no name: the input is emptied, so its placeholder shows and flashes.
    if (!nameIn->GetText().empty() && titles::Trim(nameIn->GetText()).empty()) nameIn->SetText("");
    // Both inputs are tested before returning, so when both are empty both flash at once.
    if (nameIn->GetText().empty() || feeIn->GetText().empty()) {
        if (nameIn->GetText().empty()) Flash(nameIn);
        if (feeIn->GetText().empty()) Flash(feeIn);
        return;
    }
    const auto name = NewName(nameIn->GetText());
    if (!name) {
        // Markup or characters a name may not hold: the typed name flashes, nothing is added.
        if (nameIn->textComponent) StartSequence(Animations::ColorFade(*nameIn->textComponent, kFlashRed, theme::kText, 0.5f));
        return;
    }
    // The fee input is not empty at this point, so TypedFee always returns a value; the fallback
    // just satisfies the optional.
    const std::int64_t fee = TypedFee(feeIn->GetText()).value_or(kMinFee);
    Game& g = game();
    auto& pack = g.Get<ArtistsCustomPack>();
    // The new artist is appended to the pack as it is stored now, not to the copy held since the
    // screen opened. A name already in the pack is accepted here, unlike in Rename.
    SavedArtists = pack.LoadArtists();
    std::vector<ArtistData> rows;
    if (!SavedArtists.IsNull()) rows = SavedArtists.Vec();
    rows.emplace_back(Text(*name), fee, g.Random().Range(50, 73));
    SavedArtists = Array<ArtistData>(std::move(rows));
    pack.SaveArtists(SavedArtists);
    // Saving comes before this call, because closing the form reloads the pack from storage.
    OnOffScenes(3);
}

// ---------------------------------------------------------------- delete mode

void ArtistPackManager::OnDeleteArtists() {
    // The marks are emptied before the rows are built, since ShowMarks colours the new rows from
    // this list.
    ArtistNamesDel.clear();
    BuildDeleteRows();
    SetShown(MenuObj[1], true);
    SetShown(MenuObj[0], false);
    ShowCount(0);
}

// New rows come with their check icons showing, so ShowMarks must follow each rebuild.
void ArtistPackManager::BuildDeleteRows() {
    BuildRows(true);
    ShowMarks();
}

void ArtistPackManager::ShowMarks() {
    if (!content_) return;
    for (const auto& row : content_->Children()) {
        // A destroyed row can still be among the children right after a rebuild, and must not be
        // touched.
        if (row->IsDestroyed()) continue;
        const ui::Text* name = row->At("Name").Get<ui::Text>();
        // A row's state is not stored on the row but worked out from its label text. Rows that
        // share a name are therefore marked and unmarked together.
        const bool marked = name && std::find(ArtistNamesDel.begin(), ArtistNamesDel.end(), name->GetText()) != ArtistNamesDel.end();
        if (auto* back = row->Get<ui::Image>()) back->SetColor(marked ? kMarked : theme::kSurface);
        row->At("Mark").SetActive(marked);
    }
}

// Marks or unmarks all artists of one name. The name is entered once per matching row, so the
// list's size equals the number of marked rows: with two artists called "Ana", one press stores
// "Ana" twice and shows 2, and the next press removes both.
void ArtistPackManager::ToggleDelete(const Text& name) {
    const std::string n = name.ToString();
    if (std::find(ArtistNamesDel.begin(), ArtistNamesDel.end(), n) != ArtistNamesDel.end())
        ArtistNamesDel.erase(std::remove(ArtistNamesDel.begin(), ArtistNamesDel.end(), n), ArtistNamesDel.end());
    else
        ArtistNamesDel.insert(ArtistNamesDel.end(), std::max<std::size_t>(1, Count(SavedArtists, n)), n);
    ShowMarks();
    ShowCount(ArtistNamesDel.size());
}

void ArtistPackManager::PopulateArtistsAllDelete() {
    const auto sorted = ArtistListManager::SortedByName(SavedArtists, "\n");
    game().Logger().Info("ArtistNamesDel.Count = " + std::to_string(ArtistNamesDel.size()) +
                         " / SortArtists.Length = " + std::to_string(sorted.size()));
    // Comparing sizes is enough because the list holds one entry per marked row. With 3 of 5 rows
    // marked, all 5 become marked; with 5 of 5, the marks are cleared. An empty pack compares 0
    // with 0 and stays without marks.
    const bool allMarked = ArtistNamesDel.size() == sorted.size();
    ArtistNamesDel.clear();
    if (!allMarked)
        for (const ArtistData& a : sorted) ArtistNamesDel.push_back(a.artistName.ToString());
    BuildDeleteRows();
    ShowCount(ArtistNamesDel.size());
}

void ArtistPackManager::DeletesArtistsByName() {
    SavedArtists = Without(SavedArtists, ArtistNamesDel);
    ArtistNamesDel.clear();
    // The save must come before OffDeleteArtists, which reloads the pack and would bring the
    // deleted artists back. With nothing marked, the same artists are written again and the mode
    // simply ends.
    game().Get<ArtistsCustomPack>().SaveArtists(SavedArtists);
    OffDeleteArtists();
}

// The common way out of the delete mode, for Cancel, Back and a finished deletion. The pack on
// screen is the stored one again and the marks are gone.
void ArtistPackManager::OffDeleteArtists() {
    ArtistNamesDel.clear();
    ShowCount(0);
    SetShown(MenuObj[0], true);
    SetShown(MenuObj[1], false);
    SavedArtists = game().Get<ArtistsCustomPack>().LoadArtists();
    BuildList();
}

// ==================================================================== the adder

void ArtistPackManager::BuildAdderList() {
    if (!content_) return;
    content_->DestroyChildren();
    // Compared with ArtistsSave in memory, so artists just added disappear from the list without a
    // reload.
    const auto missing = Missing(SavedArtists, ArtistsSave);
    SetShown(empty_, missing.empty());
    std::size_t k = 0;
    for (const ArtistData& a : missing) {
        ui::Node& row = content_->AddChild("Artist" + std::to_string(k++));
        row.Add<ui::LayoutElement>().preferredHeight = 112;
        kit::Card(row);
        NameLabel(row, a.artistName.ToString(), 360);
        FeeLabel(row, a.fitCost, theme::kText);
        // The row's colour is its state: two rows alike in every way are still two choices.
        ui::Image* back = row.Get<ui::Image>();
        // The artist is captured by value, as the list it comes from is local. The image pointer
        // belongs to the row that owns the button, so it lives as long as the listener does.
        row.Add<ui::Button>().onClick.AddListener([this, a, back] {
            // The state is read before it is changed, and the colour and the selection are then
            // switched together. Another colour set on the row from outside would make it count as
            // unselected.
            const bool selected = back->GetColor() == kSelected;
            ToggleAdd(a, !selected);
            back->SetColor(selected ? theme::kSurface : kSelected);
        });
    }
}

void ArtistPackManager::ToggleAdd(const ArtistData& artist, bool select) {
    if (select) {
        AddArtists.push_back(artist);
        ++AmountAdd;
    } else if (const auto it = std::find(AddArtists.begin(), AddArtists.end(), artist); it != AddArtists.end()) {
        AddArtists.erase(it);
        --AmountAdd;
    }
    ShowCount(static_cast<std::size_t>(AmountAdd));
}

void ArtistPackManager::AddAsrtistToPack() {
    std::vector<ArtistData> rows;
    if (!ArtistsSave.IsNull()) rows.assign(ArtistsSave.begin(), ArtistsSave.end());
    // Selected artists go after the existing roster, whose order is kept.
    rows.insert(rows.end(), AddArtists.begin(), AddArtists.end());
    ArtistsSave = Array<ArtistData>(std::move(rows));
    // Nothing is written when nothing is selected.
    if (!AddArtists.empty()) game().Get<ArtistsDatabase>().SaveArtists(ArtistsSave);
    AddArtists.clear();
    AmountAdd = 0;
    ShowCount(0);
    // Comes after the selection is cleared, because the new rows all start unselected.
    BuildAdderList();
}

// ==================================================================== building

struct PackParts {
    // A scrolling list filling `view` between `top` and a menu bar at its foot, with the note
    // that shows while it is empty.
    static void List(ArtistPackManager& m, ui::Node& view, float top, const char* emptyKey, const char* emptyEnglish) {
        ui::Node& list = kit::Fill(view, "List", 0, kBar, 0, top);
        m.content_ = &kit::ScrollColumn(list, theme::kSpace2, {theme::kMargin, theme::kMargin, 0, theme::kSpace3});
        ui::Text& empty = kit::LocalLabel(view, "Empty", emptyKey, emptyEnglish, theme::kBody, theme::kTextSecondary);
        // The note is a child of the view, not of the scrolling column, so clearing the rows does
        // not destroy it. The row builders show it when they have no rows.
        empty.node().Place({0.5f, 1}, {0, -top - theme::kSpace5}, {kWidth, 120}, {0.5f, 1});
        m.empty_ = &empty.node();
    }

    static ui::Node& Bar(ui::Node& view, const char* name) {
        ui::Node& bar = view.AddChild(name);
        // Anchored to both bottom corners with a width delta of 0, the bar spans the view at
        // whatever width it has.
        bar.SetAnchors({0, 0}, {1, 0});
        bar.SetPivot({0.5f, 0});
        bar.SetSizeDelta({0, kBar});
        bar.Add<ui::Image>().SetColor(theme::kBackground);
        return bar;
    }

    // A counter at the left of a bar: the number and what it counts.
    static ui::Text& Counter(ui::Node& bar, const char* key, const char* english) {
        // The number takes 96 and its label, after a gap of kSpace2, 200. The builders repeat this
        // sum as `left` to place the buttons after it, so a change here must be made there too.
        ui::Text& n = kit::Label(bar, "Count", "0", theme::kHeading, theme::kText, ui::TextAnchor::MiddleRight);
        n.bold = true;
        n.tabularFigures = true;
        n.node().Place({0, 0.5f}, {theme::kMargin, 0}, {96, 80}, {0, 0.5f});
        ui::Text& what = kit::LocalLabel(bar, "CountLabel", key, english, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        what.wrap = false;
        what.autoSize = true;
        what.minFontSize = theme::kTiny;
        what.node().Place({0, 0.5f}, {theme::kMargin + 96 + theme::kSpace2, 0}, {200, 60}, {0, 0.5f});
        return n;
    }

    static ui::Button& BarButton(ui::Node& bar, bool primary, const char* name, const char* key, const char* english, float x, float w) {
        ui::Button& b = primary ? kit::PrimaryButton(bar, name, key, english) : kit::SecondaryButton(bar, name, key, english);
        // Callers give the left edge, while Place takes the centre: x = 100 and w = 200 put the
        // centre at 200.
        b.node().Place({0, 0.5f}, {x + w / 2, 0}, {w, theme::kPrimaryButton});
        return b;
    }

    // A labelled input across a form or card: the caption above, the box under it.
    static ui::InputField& Field(ui::Node& parent, const char* name, float top, const char* captionKey, const char* caption,
                                 const char* hintKey, const char* hint, float width) {
        ui::Node& box = parent.AddChild(name);
        // The caption (60) hangs from the top and the input (kTouch) stands on the bottom, which
        // leaves kSpace1 between them. BuildEditor repeats this height to place what comes below.
        box.Place({0.5f, 1}, {0, -top}, {width, 60 + theme::kSpace1 + theme::kTouch}, {0.5f, 1});
        kit::LocalLabel(box, "Caption", captionKey, caption, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft)
            .node()
            .Place({0, 1}, {0, 0}, {width, 60}, {0, 1});
        ui::Node& in = box.AddChild("Input");
        in.Place({0, 0}, {0, 0}, {width, theme::kTouch}, {0, 0});
        return kit::InputBox(in, hintKey, hint, theme::kBody, kPlaceholder);
    }

    // A profile line: caption, value, the pencil (edit button `pencil`) and the editor that
    // takes the line's place (edit button `pencil` + 1: an input and its confirm).
    static void EditLine(ArtistPackManager& m, ui::Node& card, const char* name, float top, const char* key, const char* english,
                         int pencil, ui::Color valueColor, const char* hintKey, const char* hint, bool isFee) {
        // BuildEditor counts with the same 180 when it sizes the card and places the second line,
        // so the values must change together.
        constexpr float kLine = 180;
        const float inner = kWidth - 2 * theme::kSpace4;
        ui::Node& line = card.AddChild(name);
        line.Place({0.5f, 1}, {0, -top}, {inner, kLine}, {0.5f, 1});
        kit::LocalLabel(line, "Caption", key, english, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft)
            .node()
            .Place({0, 1}, {0, 0}, {inner, 50}, {0, 1});
        ui::Text& value = kit::Label(line, "Value", "", theme::kHeading, valueColor, ui::TextAnchor::MiddleLeft);
        value.SetRichText(false);
        value.wrap = false;
        value.ellipsis = true;
        value.tabularFigures = isFee;
        value.node().Place({0, 0}, {0, 0}, {inner - theme::kTouch - theme::kSpace2, theme::kTouch}, {0, 0});
        m.TextProfile[isFee ? 1 : 0] = &value;

        ui::Button& pen = kit::IconButton(line, "Edit", "fa:pen", theme::kTouch);
        pen.node().Place({1, 0}, {-theme::kTouch / 2, theme::kTouch / 2}, {theme::kTouch, theme::kTouch});
        m.ButtonsObj[pencil] = &pen.node();

        ui::Node& editor = line.AddChild("Editor");
        editor.Place({0, 0}, {0, 0}, {inner, theme::kTouch}, {0, 0});
        ui::Node& in = editor.AddChild("Input");
        in.Place({0, 0}, {0, 0}, {inner - theme::kTouch - theme::kSpace2, theme::kTouch}, {0, 0});
        ui::InputField& field = kit::InputBox(in, hintKey, hint, theme::kBody, kPlaceholder);
        if (isFee) field.contentType = ui::InputField::ContentType::IntegerNumber;
        else field.characterLimit = static_cast<int>(titles::kLimit);
        m.Inputs[isFee ? 1 : 0] = &field;
        ui::Button& apply = kit::IconButton(editor, "Apply", "fa:check", theme::kTouch);
        apply.node().Place({1, 0}, {-theme::kTouch / 2, theme::kTouch / 2}, {theme::kTouch, theme::kTouch});
        // The editor shares the line's lower part with the value and the pencil. It starts hidden,
        // and the two button slots are switched in opposite directions.
        m.ButtonsObj[pencil + 1] = &editor;
        editor.SetActive(false);

        ArtistPackManager* self = &m;
        pen.onClick.AddListener([self, pencil, isFee] {
            self->OffButtonObj(pencil);
            self->OnButtonObj(pencil + 1);
            // The editor opens on the value as it stands, not on a refused one typed before.
            self->ShowProfileInput(isFee);
        });
        // Both handlers end by bringing the pencil back and hiding the editor, whether or not the
        // value was accepted.
        apply.onClick.AddListener([self, isFee] { isFee ? self->ChangePrice() : self->ChangeName(); });
    }
};

// Builds the editor onto the page and fills the arrays its handlers index: Scenes (list, profile,
// form), MenuObj (normal, delete), ButtonsObj, Inputs and TextProfile. The positions are fixed,
// since the handlers address them by number.
ArtistPackManager& ArtistPackManager::BuildEditor(ui::Node& page, float headerHeight) {
    auto& m = page.Add<ArtistPackManager>();
    m.StartStatus = kEditor;
    ArtistPackManager* self = &m;

    // The list, with its two menus at the foot.
    ui::Node& view = page;
    ui::Text& hint = kit::LocalLabel(view, "Hint", "CustomPackHint",
                                     "These artists are yours to feature when a new game starts with the custom pack.", theme::kCaption,
                                     theme::kTextSecondary);
    hint.node().Place({0.5f, 1}, {0, -headerHeight}, {kWidth, 110}, {0.5f, 1});
    PackParts::List(m, view, headerHeight + 110 + theme::kSpace3, "CustomPackEmpty", "The custom pack has no artists.");
    // Scene 0 is the list node alone; the hint, the empty note and the menus are its siblings and
    // are not switched with it.
    m.Scenes[0] = &view.At("List");

    // Two buttons and the kSpace3 between them fill kWidth exactly.
    const float half = (kWidth - theme::kSpace3) / 2;
    ui::Node& menu = PackParts::Bar(view, "Menu");
    PackParts::BarButton(menu, true, "New", "PackNewArtist", "New artist", theme::kMargin, half).onClick.AddListener([self] {
        self->OnOffScenes(2);
    });
    PackParts::BarButton(menu, false, "Delete", "PackDeleteMode", "Delete", theme::kMargin + half + theme::kSpace3, half)
        .onClick.AddListener([self] { self->OnDeleteArtists(); });
    m.MenuObj[0] = &menu;

    ui::Node& del = PackParts::Bar(view, "DeleteMenu");
    m.AmountDeletes = &PackParts::Counter(del, "PackMarked", "marked");
    const float left = theme::kMargin + 96 + theme::kSpace2 + 200 + theme::kSpace3;
    // What is left between the counter and the right margin, less two gaps, shared by three
    // buttons.
    const float third = (1080 - theme::kMargin - left - 2 * theme::kSpace2) / 3;
    PackParts::BarButton(del, false, "MarkAll", "PackMarkAll", "All", left, third).onClick.AddListener([self] {
        self->PopulateArtistsAllDelete();
    });
    PackParts::BarButton(del, false, "Cancel", "Cancel", "Cancel", left + third + theme::kSpace2, third).onClick.AddListener([self] {
        self->OffDeleteArtists();
    });
    ui::Button& confirm = PackParts::BarButton(del, true, "Confirm", "PackDeleteMarked", "Delete", left + 2 * (third + theme::kSpace2), third);
    confirm.node().Get<ui::Image>()->SetColor(theme::kWarning);
    confirm.onClick.AddListener([self] { self->DeletesArtistsByName(); });
    // Esc leaves the delete mode before it leaves the page.
    del.Add<kit::ClosesOnBack>([self] { self->OffDeleteArtists(); });
    del.SetActive(false);
    m.MenuObj[1] = &del;

    // An artist's profile, over the list.
    ui::Node& profile = kit::Panel(page, "Profile");
    m.Scenes[1] = &profile;
    kit::ScreenHeader(profile, profile, "PackArtist", "Artist");
    ui::Node& card = profile.AddChild("Card");
    // Two lines of 180 with kSpace4 above, between and below them. The second line therefore
    // starts at 2 * kSpace4 + 180.
    card.Place({0.5f, 1}, {0, -200}, {kWidth, 2 * 180 + 3 * theme::kSpace4}, {0.5f, 1});
    kit::Card(card);
    PackParts::EditLine(m, card, "NameLine", theme::kSpace4, "PackName", "Name", 0, theme::kText, "PackNameHint", "Artist name", false);
    PackParts::EditLine(m, card, "FeeLine", 2 * theme::kSpace4 + 180, "PackFee", "Fee for a feat", 2, theme::kMoney, "PackFeeHint",
                        "100 to 1 000 000", true);
    ui::Text& range = kit::LocalLabel(profile, "FeeRange", "PackFeeRange", "Fees run from $100 to $1,000,000.", theme::kCaption,
                                      theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    range.node().Place({0.5f, 1}, {0, -200 - (2 * 180 + 3 * theme::kSpace4) - theme::kSpace3}, {kWidth, 50}, {0.5f, 1});
    ui::Button& remove = kit::SecondaryButton(profile, "Delete", "PackDeleteArtist", "Delete from the pack");
    remove.node().Place({0.5f, 0}, {0, theme::kMargin + theme::kPrimaryButton / 2}, {kWidth, theme::kPrimaryButton});
    if (auto* label = remove.node().At("Label").Get<ui::Text>()) label->SetColor(theme::kWarning);
    remove.onClick.AddListener([self] { self->RemoveArtistByName(); });
    // Back and Esc hide the profile; the list then shows the pack as saved.
    profile.Add<kit::WhenHidden>([self] {
        // Runs the return to the list only while the list is still hidden. If it is already
        // showing, there is nothing to go back from.
        if (self->Scenes[0] && !self->Scenes[0]->ActiveSelf()) self->OnOffScenes(1);
    });

    // The new-artist form, over the list.
    ui::Node& form = kit::Panel(page, "NewArtist");
    m.Scenes[2] = &form;
    kit::ScreenHeader(form, form, "PackNewArtist", "New artist");
    ui::InputField& name = PackParts::Field(form, "Name", 220, "PackName", "Name", "PackNameHint", "Artist name", kWidth);
    name.characterLimit = static_cast<int>(titles::kLimit);
    m.Inputs[2] = &name;
    // Below the name field: its top at 220, its height of 60 + kSpace1 + kTouch, then a gap of
    // kSpace5.
    ui::InputField& fee = PackParts::Field(form, "Fee", 220 + 60 + theme::kSpace1 + theme::kTouch + theme::kSpace5, "PackFee",
                                           "Fee for a feat", "PackFeeHint", "100 to 1 000 000", kWidth);
    fee.contentType = ui::InputField::ContentType::IntegerNumber;
    m.Inputs[3] = &fee;
    ui::Text& formRange = kit::LocalLabel(form, "FeeRange", "PackFeeRange", "Fees run from $100 to $1,000,000.", theme::kCaption,
                                          theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    formRange.node().Place({0.5f, 1}, {0, -(220 + 2 * (60 + theme::kSpace1 + theme::kTouch) + theme::kSpace5 + theme::kSpace2)},
                           {kWidth, 50}, {0.5f, 1});
    ui::Button& add = kit::PrimaryButton(form, "Add", "PackAdd", "Add to the pack");
    add.node().Place({0.5f, 0}, {0, theme::kMargin + theme::kPrimaryButton / 2}, {kWidth, theme::kPrimaryButton});
    add.onClick.AddListener([self] { self->AddArtist(); });
    form.Add<kit::WhenHidden>([self] {
        // Back and Esc leave the form as its own close does: the list shows the pack from its file.
        self->SavedArtists = self->game().Get<ArtistsCustomPack>().LoadArtists();
        self->BuildList();
    });
    return m;
}

// Builds the same component in its other role. Scenes, menus and inputs are not set here, as the
// adder uses just the list, its empty note and the counter, which shows the number selected.
ArtistPackManager& ArtistPackManager::BuildAdder(ui::Node& view) {
    view.Add<ui::Image>().SetColor(theme::kBackground);
    auto& m = view.Add<ArtistPackManager>();
    m.StartStatus = kAdder;
    ArtistPackManager* self = &m;
    kit::ScreenHeader(view, view, "PackAdderTitle", "From your pack");
    ui::Text& hint = kit::LocalLabel(view, "Hint", "PackAdderHint",
                                     "Artists of your custom pack that this career has not met yet. Pick them to bring them in.",
                                     theme::kCaption, theme::kTextSecondary);
    hint.node().Place({0.5f, 1}, {0, -176}, {kWidth, 110}, {0.5f, 1});
    PackParts::List(m, view, 176 + 110 + theme::kSpace3, "PackAdderEmpty", "Every artist of your pack is already in this career.");
    ui::Node& bar = PackParts::Bar(view, "Menu");
    m.AmountDeletes = &PackParts::Counter(bar, "PackSelected", "selected");
    const float left = theme::kMargin + 96 + theme::kSpace2 + 200 + theme::kSpace3;
    // A single button takes all the room from the counter to the right margin.
    PackParts::BarButton(bar, true, "Add", "PackAddToCareer", "Add", left, 1080 - theme::kMargin - left).onClick.AddListener([self] {
        self->AddAsrtistToPack();
    });
    return m;
}
