// WikiManager: the artist's wiki page.
//
// Sections: rules - opening - the biography - history lists - layout.
#include "career/WikiManager.h"

#include <algorithm>
#include <exception>

#include "career/ProductsData.h"
#include "career/WikiDB.h"
#include "core/AlbumDataManager.h"
#include "core/AudienceTables.h"
#include "core/Kit.h"
#include "core/LabelDatabase.h"
#include "core/Localization.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/Tables.h"
#include "core/Wallet.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"

// ---------------------------------------------------------------- rules

namespace wiki {

// Works out the figures of the artist's page and builds and fills the page itself. Build makes the
// nodes and hands their pointers to the component, Awake fetches the texts, and OnEnable checks
// the fans, loads the saved records and writes them into the page. The history tabs share one
// container: a tab clears it and makes rows from the lists OnEnable took from WikiDB, without
// reading the file again. A list is built in a fixed order, ClearHistory, then NewRow and Height
// for a row, then FitHistory, because the container's height comes from the totals that Height
// collects.
Counts ReleaseCounts(const Array<AlbumData>& albums, const Array<SongReleased>& songs) {
    Counts c;
    if (!albums.IsNull())
        for (const AlbumData& a : albums) {
            // Albums in any other state count neither as albums nor as EPs.
            if (a.releasedStatus.View() != "Released") continue;
            // The limit is nine tracks: 8 make an EP, 9 an album. A missing song list counts as 0
            // tracks and so as an EP.
            const int tracks = a.songNames.IsNull() ? 0 : a.songNames.Count();
            (tracks < 9 ? c.EPs : c.Albums) += 1;
        }
    if (!songs.IsNull())
        for (const SongReleased& s : songs) {
            // Singles are counted within the total and not beside it: ten songs of which three are
            // singles give AllSongs 10 and Singles 3.
            ++c.AllSongs;
            if (s.albumStatus.View() == "%singlestatus%") ++c.Singles;
        }
    return c;
}

// Looks through the whole array for the earliest release, so the songs need not be in date order.
// Releases in 2023 and 2021 give "2021-" followed by the present word; no songs, or a null array,
// give "-".
std::string CareerYears(const Array<SongReleased>& songs, const std::string& present) {
    const SongReleased* first = nullptr;
    if (!songs.IsNull())
        for (const SongReleased& s : songs)
            if (!first || s.ReleaseDate < first->ReleaseDate) first = &s;
    if (!first) return "-";
    return first->ReleaseDate.ToString("yyyy") + "-" + present;
}

// The stored "now" is a fixed mark, swapped here for the word in the player's language. A contract
// from 2021 that ended in 2023 reads "2021-2023", one that ended in its first year just "2021",
// and a running one "2021-" and the word for now.
std::string Term(const LabelWiki& l, const std::string& now) {
    const std::string end = l.End.View() == "now" ? now : l.End.ToString();
    if (std::to_string(l.Year) == l.End.View()) return end;
    return std::to_string(l.Year) + "-" + end;
}

// Cash plus the price of the products whose PurchaseStatus is 1. With 1000 in the wallet, a
// product of 300 at status 1 and one of 500 at status 0, the result is 1300.
std::int64_t NetWorth(Game& g) {
    std::int64_t worth = g.Get<Wallet>().money();
    auto& products = g.Get<ProductsDataDB>();
    // A slot that never opened the shops owns nothing; the table is not made just to be read.
    if (!tables::TableExists(g, products.GetFilePath())) return worth;
    // A read that gives no table leaves the cash as the whole worth.
    if (const auto table = products.Read())
        for (const ProductsData& p : *table)
            if (p.PurchaseStatus == 1) worth += p.Price;
    return worth;
}

}  // namespace wiki

// ---------------------------------------------------------------- opening

namespace {
struct Local {
    const char* key;
    const char* english;
};
// The position is what counts: the page asks for these texts by number. 0 and 1 serve the career
// lines, 2 to 5 the tours, 6 to 8 the contract states, 9 to 12 the contract rows, 13 to 18 the
// award categories in the order of Nominations, and 19 the empty list. A new text belongs at the
// end, with LocalizeTexts grown to match.
constexpr Local kTexts[20] = {{"Independent", "Independent"},
                              {"Present", "present"},
                              {"Profit", "Profit"},
                              {"Countries2", "Countries"},
                              {"Concerts", "Concerts"},
                              {"Year", "Year"},
                              {"Completed", "Completed"},
                              {"InProgress", "In progress"},
                              {"Terminated", "Terminated"},
                              {"Advance", "Advance"},
                              {"Term", "Term"},
                              {"Status", "Status"},
                              {"Present", "now"},
                              {"ArtistYear", "Artist of the year"},
                              {"AlbumDebutYear", "Album debut of the year"},
                              {"FavouriteMusicVideo", "Favourite music video"},
                              {"FavouriteSocialArtist", "Favourite social artist"},
                              {"FavouriteArtist", "Favourite artist"},
                              {"FavouriteSong", "Favourite song"},
                              {"WikiHistoryEmpty", "Nothing here yet"}};

// The sign is set before the currency mark and the digits come from the positive amount, so -500
// reads "-$500" and not "$-500".
std::string Money(std::int64_t v) { return (v < 0 ? "-$" : "$") + NumberFormat::Format(v < 0 ? -v : v, "N0"); }
}  // namespace

// Must run before OnEnable, which uses these texts. The size of LocalizeTexts drives the loop, so
// it may not exceed the 20 entries of kTexts.
void WikiManager::Awake() {
    for (std::size_t k = 0; k < LocalizeTexts.size(); ++k)
        LocalizeTexts[k] = LocalizationCont::UpdateTextStatic(game(), kTexts[k].key, kTexts[k].english).ToString();
}

void WikiManager::OnEnable() {
    Game& g = game();
    // Reset before the fan check, so a locked page holds zeros and not the counts of an earlier
    // showing.
    Albums = EPs = Singles = AllSongs = 0;
    auto& fans = g.Get<FansDatabase>();
    fans.LoadData();
    // Measured on every showing: a page found locked opens once the fans are there.
    status = fans.FansAmount >= wiki::kOpensAt ? 1 : 0;
    if (Scene[0]) Scene[0]->SetActive(status == 1);
    if (Scene[1]) Scene[1]->SetActive(status != 1);
    // The cover hides the page while its layout settles; the locked notice needs none.
    if (Scene[2]) Scene[2]->SetActive(status == 1);
    // A locked page stops here and reads neither history, songs nor profile.
    if (status != 1) return;

    // Emptied before the load: if it throws, the tabs show empty lists and not the rows of the
    // last showing.
    tours_ = List<TourWiki>::New();
    labels_ = List<LabelWiki>::New();
    awards_ = List<AwardsWiki>::New();
    bool historyRead = true;
    try {
        auto& db = g.Get<WikiDB>();
        db.Load();
        // A damaged file does not throw; Load reports it through Damaged. Both that and an
        // exception must end in historyRead being false, or the page would show an unreadable
        // history as a merely empty one.
        historyRead = !db.Damaged();
        tours_ = db.Tours;
        labels_ = db.Labels;
        awards_ = db.Awards;
    } catch (const std::exception& e) {
        historyRead = false;
        g.Logger().Error(std::string("The wiki's history cannot be read; the page shows without it: ") + e.what());
    }
    if (historyNote_) historyNote_->SetActive(!historyRead);

    SavedSongs = g.Get<ReleasesDatabase>().LoadSongs();
    auto& profile = g.Get<PlayerProfileDB>();
    // A profile that cannot be read is logged and does not stop the page; the lines below then
    // show what the profile object holds.
    try {
        profile.Load();
    } catch (const std::exception& e) {
        g.Logger().Error(std::string("The profile cannot be read: ") + e.what());
    }
    if (TextName) TextName->SetText(profile.Name.ToString());
    // Reads the profile's fields, so it has to come after the load above.
    ShowBiography();
    StartSequence(LayoutRefresh());

    if (PersonalInfo[0]) PersonalInfo[0]->SetText(profile.FullName.ToString());
    if (PersonalInfo[1]) PersonalInfo[1]->SetText(Fmt(LocalizationCont::UpdateTextStatic(g, "WikiBorn", "{0} (age {1})").ToString(),
                                                     std::to_string(profile.YearOfBirth), std::to_string(profile.Age)));
    if (PersonalInfo[2]) PersonalInfo[2]->SetText(profile.Country.ToString());
    if (PersonalInfo[3]) PersonalInfo[3]->SetText(Money(wiki::NetWorth(g)));

    if (MusicCareerInfo[0]) MusicCareerInfo[0]->SetText(profile.Name.ToString());
    if (MusicCareerInfo[1]) MusicCareerInfo[1]->SetText(wiki::CareerYears(SavedSongs, LocalizeTexts[1]));
    const Array<LabelData> labels = g.Get<LabelDatabase>().LoadLabels();
    // Null when no label is signed; the line then shows the "Independent" text.
    const LabelData* signed_ = LabelDatabase::FirstSigned(labels);
    if (MusicCareerInfo[2]) MusicCareerInfo[2]->SetText(signed_ ? signed_->LabelName.ToString() : LocalizeTexts[0]);
    const wiki::Counts c = wiki::ReleaseCounts(g.Get<AlbumDataManager>().Load(), SavedSongs);
    Albums = c.Albums;
    EPs = c.EPs;
    Singles = c.Singles;
    AllSongs = c.AllSongs;
    // The order must follow the last four career lines made in Build, which sit at positions 3 to
    // 6 of MusicCareerInfo.
    const std::int32_t counts[4] = {Albums, EPs, Singles, AllSongs};
    for (std::size_t k = 0; k < 4; ++k)
        if (MusicCareerInfo[3 + k]) MusicCareerInfo[3 + k]->SetText(std::to_string(counts[k]));

    const bool stored = !profile.Descs.IsNull() && profile.Descs.Length() > 2 && !profile.Descs[2].IsNull();
    // Only a stored biography goes into the field. The generated one is left out, so that pressing
    // Save without typing does not turn it into a text of the player's own.
    if (DescInput && stored) DescInput->SetTextWithoutNotify(profile.Descs[2].ToString());
    PopulateTours();
}

// Runs over several frames. The content is switched off for a frame, switched on again and marked
// for layout, and one more frame passes before the cover goes. Taking the cover away earlier would
// show the rows still moving into place.
ui::Sequence WikiManager::LayoutRefresh() {
    if (Scene[0]) Scene[0]->SetActive(true);
    co_await ui::NextFrame();
    if (ContainerObj) ContainerObj->SetActive(false);
    co_await ui::NextFrame();
    if (ContainerObj) ContainerObj->SetActive(true);
    if (contentContainer) contentContainer->MarkLayoutDirty();
    co_await ui::NextFrame();
    if (Scene[2]) Scene[2]->SetActive(false);
}

// Switches the biography card: 0 shows the editor (Scene[4]), 1 the finished text (Scene[3]).
// Other values change nothing.
void WikiManager::OnOffTours(int i) {
    if (i == 0) {
        if (Scene[3]) Scene[3]->SetActive(false);
        if (Scene[4]) Scene[4]->SetActive(true);
    } else if (i == 1) {
        if (Scene[4]) Scene[4]->SetActive(false);
        if (Scene[3]) Scene[3]->SetActive(true);
    }
}

// The number holds two scenes counted from 1: the tens digit is the one to hide, the units digit
// the one to show. 45 hides Scene[3] and shows Scene[4].
void WikiManager::OnOffScene(int a) {
    const int from = a / 10 - 1, to = a % 10 - 1;
    // Digits outside 1 to 5 are dropped before they can index Scene: 40 gives to = -1 and 61 gives
    // from = 5, and both return.
    if (from < 0 || to < 0 || from >= 5 || to >= 5) return;
    if (Scene[static_cast<std::size_t>(from)]) Scene[static_cast<std::size_t>(from)]->SetActive(false);
    if (Scene[static_cast<std::size_t>(to)]) Scene[static_cast<std::size_t>(to)]->SetActive(true);
}

// ---------------------------------------------------------------- the biography

void WikiManager::ShowBiography() {
    const auto& p = game().Get<PlayerProfileDB>();
    std::string bio;
    // The player's own text sits in slot 2 of Descs. A null or short array, or a null slot, gives
    // the generated sentence instead, built from the current profile, so it follows a changed name
    // or country.
    if (!p.Descs.IsNull() && p.Descs.Length() > 2 && !p.Descs[2].IsNull()) {
        bio = p.Descs[2].ToString();
    } else {
        bio = Fmt(LocalizationCont::UpdateTextStatic(game(), "WikiBio", "{0} (real name {1}) - is a musical performer born in {2} in {3}").ToString(),
                  p.Name.ToString(), p.FullName.ToString(), p.Country.ToString(), std::to_string(p.YearOfBirth));
    }
    for (ui::Text* d : Description)
        if (d) d->SetText(bio);
}

// Stores the typed biography, or clears it when the field is empty, then shows what the profile
// holds and returns to the finished text. A failed save takes the same way back, with the earlier
// biography restored.
void WikiManager::NewDesc() {
    auto& p = game().Get<PlayerProfileDB>();
    const std::string typed = DescInput ? DescInput->GetText() : std::string();
    std::vector<Text> descs = p.Descs.IsNull() ? std::vector<Text>{} : p.Descs.Vec();
    // Slot 2 must exist before it is written. An array that is already longer keeps its length,
    // and the other slots keep their texts.
    if (descs.size() < 4) descs.resize(4);
    if (typed.empty()) {
        descs[2] = Text();
    } else {
        game().Logger().Info("DescInput.text saved = " + typed);
        descs[2] = Text(typed);
    }
    // Kept for the catch below. The new text goes into a separate array, so this one still holds
    // the earlier biography and the page never shows a text that was not saved.
    const Array<Text> before = p.Descs;
    p.Descs = Array<Text>(std::move(descs));
    try {
        p.Save();
    } catch (const std::exception& e) {
        p.Descs = before;
        game().Logger().Error(std::string("The biography could not be saved: ") + e.what());
    }
    ShowBiography();
    StartSequence(LayoutRefresh());
    OnOffTours(1);
}

// ---------------------------------------------------------------- history lists

namespace {
constexpr float kWidth = 984;
constexpr float kLineHeight = 52;
}  // namespace

// The totals must go to zero together with the rows, or the next list would get the height of
// both. rows_ is left running: it only numbers node names, so new rows do not repeat the names of
// those just destroyed.
void WikiManager::ClearHistory() {
    if (contentContainerTours) contentContainerTours->DestroyChildren();
    historyHeight_ = 0;
    historyRows_ = 0;
}

// Call after the last row. Sets the container's height from the collected totals, then has the
// surrounding column laid out again so that the scroll range follows.
void WikiManager::FitHistory() {
    if (!contentContainerTours) return;
    if (historyRows_ == 0) {  // an empty list says so
        ui::Text& none = kit::Label(*contentContainerTours, "None" + std::to_string(rows_++), LocalizeTexts[19], theme::kCaption,
                                    theme::kTextSecondary);
        // Passing through Height counts the note as a row, so the sum below gives 80 with no gap.
        Height(none.node(), 80);
    }
    // Gaps lie only between rows: three rows of 300 give 900 plus two gaps. The max keeps the
    // number of gaps from going below zero.
    const float h = historyHeight_ + static_cast<float>(std::max(historyRows_ - 1, 0)) * theme::kRowGap;
    contentContainerTours->Require<ui::LayoutElement>().preferredHeight = h;
    contentContainerTours->SetSizeDelta({kWidth, h});
    if (contentContainer) contentContainer->MarkLayoutDirty();
}

// Makes an empty card with a coloured stripe on its left edge. The caller adds the contents and
// must then call Height, without which the row has no height of its own and is missing from the
// totals.
ui::Node& WikiManager::NewRow(const char* kind, ui::Color stripeColor) {
    ui::Node& row = contentContainerTours->AddChild(std::string(kind) + std::to_string(rows_++));
    kit::Card(row);
    ui::Node& band = row.AddChild("Band");
    // Anchored along the whole left edge, so the size {12, 0} means 12 wide and as tall as the
    // row, whatever height the row gets later.
    band.SetAnchors({0, 0}, {0, 1});
    band.SetPivot({0, 0.5f});
    band.SetSizeDelta({12, 0});
    ui::Node& stripe = band.AddChild("Stripe");
    stripe.SetStretch();
    kit::Card(stripe, stripeColor, 6).raycastTarget = false;
    return row;
}

// Puts a label and its value on one line; y counts from the row's top edge and is negative
// downwards. The value is returned so that a caller can recolour it, as the contract status does.
ui::Text& WikiManager::AddLine(ui::Node& row, const std::string& name, const std::string& label, const std::string& value, float y) {
    ui::Text& l = kit::Label(row, name + "Label", label, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    l.wrap = false;
    l.node().Place({0, 1}, {theme::kSpace5, y}, {360, kLineHeight}, {0, 1});
    ui::Text& v = kit::Label(row, name, value, theme::kCaption, theme::kText, ui::TextAnchor::MiddleRight);
    v.wrap = false;
    v.tabularFigures = true;
    // The value gets what the label's 360 and the two margins leave of kWidth, so the two boxes do
    // not overlap.
    v.node().Place({1, 1}, {-theme::kSpace4, y}, {kWidth - 360 - theme::kSpace5 - theme::kSpace4, kLineHeight}, {1, 1});
    return v;
}

namespace {
ui::Text& RowTitle(ui::Node& row, const std::string& text) {
    // Created empty on purpose: the name is set only after rich text is off, so tags typed in it
    // show as plain characters.
    ui::Text& t = kit::Label(row, "Name", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    t.SetRichText(false);  // names are typed by the player
    t.SetText(text);
    t.bold = true;
    t.wrap = false;
    t.ellipsis = true;
    t.node().Place({0, 1}, {theme::kSpace5, -theme::kSpace2}, {kWidth - theme::kSpace5 - theme::kSpace4, 64}, {0, 1});
    return t;
}
}  // namespace

// Call once for a row, when its contents are known. It adds to the totals FitHistory uses, so a
// second call would count the row twice.
void WikiManager::Height(ui::Node& row, float h) {
    row.Add<ui::LayoutElement>().preferredHeight = h;
    row.SetSizeDelta({kWidth, h});
    historyHeight_ += h;
    ++historyRows_;
}

void WikiManager::PopulateTours() {
    if (!contentContainerTours) return;
    ClearHistory();
    auto scope = ui().Building();
    for (int k = 0; k < tours_.Count(); ++k) {
        const TourWiki& t = tours_[static_cast<std::size_t>(k)];
        // The five colours repeat: the sixth tour (k = 5) takes the first one again.
        ui::Node& row = NewRow("Tour", ColorTours[static_cast<std::size_t>(k) % 5]);
        RowTitle(row, t.TourName.ToString());
        // The first line starts below the title, which begins at kSpace2 and is 64 high.
        const float top = -theme::kSpace2 - 64 - theme::kSpace1;
        AddLine(row, "Profit", LocalizeTexts[2], Money(t.Profit), top);
        AddLine(row, "Countries", LocalizeTexts[3], std::to_string(t.Countries), top - kLineHeight);
        AddLine(row, "Concerts", LocalizeTexts[4], std::to_string(t.Concerts), top - 2 * kLineHeight);
        AddLine(row, "Year", LocalizeTexts[5], std::to_string(t.Year), top - 3 * kLineHeight);
        // -top is the part above the lines; four lines of 52 add 208, and kSpace2 closes the card.
        // A line added above needs the 4 raised too.
        Height(row, -top + 4 * kLineHeight + theme::kSpace2);
    }
    FitHistory();
}

void WikiManager::PopulateContracts() {
    if (!contentContainerTours) return;
    ClearHistory();
    auto scope = ui().Building();
    for (int k = 0; k < labels_.Count(); ++k) {
        const LabelWiki& l = labels_[static_cast<std::size_t>(k)];
        // Any status other than the two tested below reads as in progress. The comparison uses the
        // stored English words; the player sees the localized text with the same meaning.
        std::size_t text = 7, colour = 0;
        if (l.Status.View() == "Completed") text = 6, colour = 2;
        else if (l.Status.View() == "Terminated") text = 8, colour = 1;
        ui::Node& row = NewRow("Contract", ColorContracts[colour]);
        RowTitle(row, l.Name.ToString());
        const float top = -theme::kSpace2 - 64 - theme::kSpace1;
        AddLine(row, "Advance", LocalizeTexts[9], Money(l.Advance), top);
        AddLine(row, "Term", LocalizeTexts[10], wiki::Term(l, LocalizeTexts[12]), top - kLineHeight);
        AddLine(row, "Status", LocalizeTexts[11], LocalizeTexts[text], top - 2 * kLineHeight).SetColor(ColorContracts[colour]);
        Height(row, -top + 3 * kLineHeight + theme::kSpace2);
    }
    FitHistory();
}

void WikiManager::PopulateAwards() {
    if (!contentContainerTours) return;
    ClearHistory();
    auto scope = ui().Building();
    for (int k = 0; k < awards_.Count(); ++k) {
        const AwardsWiki& a = awards_[static_cast<std::size_t>(k)];
        ui::Node& row = NewRow("Awards", ColorAwards[1]);
        RowTitle(row, "MUSIC AWARDS " + std::to_string(a.Year));
        const float top = -theme::kSpace2 - 64 - theme::kSpace1;
        for (std::size_t c = 0; c < 6; ++c) {
            // A category the array does not reach counts as not nominated: with four entries,
            // categories 4 and 5 become -1.
            const std::int32_t n = !a.Nominations.IsNull() && a.Nominations.Length() > c ? a.Nominations[c] : -1;
            if (!a.Nominations.IsNull() && a.Nominations.Length() > c)
                game().Logger().Info("award.Nominations[" + std::to_string(c) + "] = " + std::to_string(n));
            const float y = top - static_cast<float>(c) * kLineHeight;
            // The categories' names start at text 13, so c = 5 takes text 18. Only -1 dims the
            // name.
            ui::Text& label = kit::Label(row, "Category" + std::to_string(c), LocalizeTexts[13 + c], theme::kCaption,
                                         n == -1 ? theme::kTextDisabled : theme::kText, ui::TextAnchor::MiddleLeft);
            label.wrap = false;
            label.node().Place({0, 1}, {theme::kSpace5 + 56, y}, {kWidth - 200, kLineHeight}, {0, 1});
            ui::Image& icon = kit::Icon(row, "Result" + std::to_string(c), "fa:f056", 40, theme::kTextDisabled);
            // Centres the 40 high icon in the 52 high line: (52 - 40) / 2 = 6.
            icon.node().Place({0, 1}, {theme::kSpace5, y - 6}, {40, 40}, {0, 1});
            // 0 and 1 replace the placeholder icon and pick the sprite and colour of the same
            // number. Other values keep the dimmed placeholder.
            if (n == 1 || n == 0) {
                icon.SetAsset(AwardsSprites[n == 1 ? 1 : 0]);
                icon.SetColor(ColorAwards[n == 1 ? 1 : 0]);
            }
        }
        Height(row, -top + 6 * kLineHeight + theme::kSpace2);
    }
    FitHistory();
}

// ---------------------------------------------------------------- layout

WikiManager& WikiManager::Build(ui::Node& panel) {
    auto scope = panel.ui().Building();
    ui::Node& root = kit::Fill(panel, "Wiki");
    // The button and tab handlers below hold m by reference, so the component has to live as long
    // as the nodes under root.
    auto& m = root.Add<WikiManager>();
    constexpr float kHeader = 160;
    kit::ScreenHeader(root, panel, "WikiTitle", "Artist wiki", kHeader);

    // [1] The locked notice.
    ui::Node& locked = kit::Fill(root, "Locked", theme::kMargin, 0, theme::kMargin, kHeader);
    kit::Icon(locked, "Lock", "fa:lock", 120, theme::kTextSecondary).node().Place({0.5f, 1}, {0, -220}, {120, 120});
    kit::LocalLabel(locked, "Line", "WikiLocked", "Your wiki page opens once you have 500,000 fans.", theme::kBody, theme::kTextSecondary)
        .node()
        .Place({0.5f, 1}, {0, -320}, {kWidth - 2 * theme::kMargin, 160}, {0.5f, 1});
    locked.SetActive(false);

    // [0] The page, a scrolling column.
    ui::Node& page = kit::Fill(root, "Page", 0, 0, 0, kHeader);
    // The side padding centres the cards: (1080 - 984) / 2 leaves 48 on either side.
    ui::Node& content = kit::ScrollColumn(page, theme::kCardGap, ui::Padding{(1080 - kWidth) / 2, (1080 - kWidth) / 2, 0, theme::kSpace5});
    m.contentContainer = &content;

    const auto Section = [&](const std::string& name, float height) -> ui::Node& {
        ui::Node& card = content.AddChild(name);
        card.Add<ui::LayoutElement>().preferredHeight = height;
        card.SetSizeDelta({kWidth, height});
        kit::Card(card);
        return card;
    };
    const auto Heading = [](ui::Node& card, const char* key, const char* english) {
        ui::Text& h = kit::LocalLabel(card, "Heading", key, english, theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
        h.bold = true;
        h.node().Place({0, 1}, {theme::kSpace4, -theme::kSpace3}, {kWidth - 2 * theme::kSpace4, 60}, {0, 1});
    };

    // The name and the biography: [3] as shown, [4] its editor.
    ui::Node& about = Section("About", 520);
    ui::Text& name = kit::Label(about, "StageName", "", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    name.SetRichText(false);
    name.bold = true;
    name.wrap = false;
    name.autoSize = true;
    name.node().Place({0, 1}, {theme::kSpace4, -theme::kSpace3}, {kWidth - 2 * theme::kSpace4, 80}, {0, 1});
    m.TextName = &name;
    ui::Node& shown = about.AddChild("Biography");
    // The editor below uses the same insets, because the two take turns in one place. The 120
    // keeps the stage name above them free.
    shown.SetStretch(theme::kSpace4, theme::kSpace3, theme::kSpace4, 120);
    ui::Text& bio = kit::Label(shown, "Text", "", theme::kBody, theme::kTextSecondary, ui::TextAnchor::UpperLeft);
    bio.SetRichText(false);
    bio.autoSize = true;
    bio.minFontSize = theme::kTiny;
    // Ends the text above the Edit button, which takes kTouch at the bottom.
    bio.node().SetStretch(0, theme::kTouch + theme::kSpace2, 0, 0);
    ui::Button& edit = kit::SecondaryButton(shown, "Edit", "WikiEdit", "Edit biography");
    edit.node().Place({0, 0}, {0, 0}, {420, theme::kTouch}, {0, 0});
    edit.onClick.AddListener([&m] { m.OnOffTours(0); });

    ui::Node& editor = about.AddChild("Editor");
    editor.SetStretch(theme::kSpace4, theme::kSpace3, theme::kSpace4, 120);
    ui::Node& field = editor.AddChild("Input");
    field.SetStretch(0, theme::kTouch + theme::kSpace2, 0, 0);
    auto& input = kit::InputBox(field, "WikiBioHint", "Write your biography; leave it empty for the generated one", theme::kCaption,
                                theme::kTextDisabled);
    input.multiLine = true;
    input.characterLimit = 600;
    m.DescInput = &input;
    ui::Button& save = kit::PrimaryButton(editor, "Save", "WikiSave", "Save");
    save.node().Place({1, 0}, {0, 0}, {300, theme::kTouch}, {1, 0});
    save.onClick.AddListener([&m] { m.NewDesc(); });
    ui::Button& cancel = kit::SecondaryButton(editor, "Cancel", "Cancel", "Cancel");
    cancel.node().Place({0, 0}, {0, 0}, {300, theme::kTouch}, {0, 0});
    // Only switches back; the typed text stays in the field and the profile is not touched.
    cancel.onClick.AddListener([&m] { m.OnOffTours(1); });
    editor.SetActive(false);
    ui::Text& bioCopy = kit::Label(editor, "Current", "", theme::kTiny, theme::kTextDisabled, ui::TextAnchor::MiddleLeft);
    bioCopy.SetRichText(false);
    bioCopy.node().SetActive(false);  // kept for the page's second biography field
    m.Description = {&bio, &bioCopy};

    // Personal information and the career.
    const auto Lines = [&](ui::Node& card, std::span<const Local> labels, ui::Text** out) {
        // Writes one value pointer for each label, so out needs room for that many: four in
        // PersonalInfo, seven in MusicCareerInfo.
        for (std::size_t k = 0; k < labels.size(); ++k) {
            // Starts under the heading, which is 60 high. The heights given to the two Section
            // calls below repeat this sum, so a change here has to be made there as well.
            const float y = -theme::kSpace3 - 60 - theme::kSpace2 - static_cast<float>(k) * kLineHeight;
            ui::Text& l = kit::LocalLabel(card, std::string(labels[k].key) + "Label", labels[k].key, labels[k].english, theme::kCaption,
                                          theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
            l.wrap = false;
            l.node().Place({0, 1}, {theme::kSpace4, y}, {340, kLineHeight}, {0, 1});
            ui::Text& v = kit::Label(card, labels[k].key, "", theme::kCaption, theme::kText, ui::TextAnchor::MiddleRight);
            v.SetRichText(false);
            v.wrap = false;
            v.ellipsis = true;
            v.tabularFigures = true;
            v.node().Place({1, 1}, {-theme::kSpace4, y}, {kWidth - 340 - 2 * theme::kSpace4, kLineHeight}, {1, 1});
            out[k] = &v;
        }
    };
    constexpr Local kPersonal[4] = {{"WikiFullName", "Full name"}, {"WikiBorn2", "Born"}, {"WikiCountry", "Country"}, {"WikiNetWorth", "Net worth"}};
    ui::Node& personal = Section("Personal", theme::kSpace3 + 60 + theme::kSpace2 + 4 * kLineHeight + theme::kSpace3);
    Heading(personal, "WikiPersonal", "Personal information");
    Lines(personal, kPersonal, m.PersonalInfo.data());
    // OnEnable fills these lines by position: 0 the stage name, 1 the years, 2 the label, 3 to 6
    // the counts. Reordering them here alone would put values beside the wrong labels.
    constexpr Local kCareer[7] = {{"WikiStageName", "Stage name"}, {"WikiYearsActive", "Years active"}, {"WikiLabel", "Label"},
                                  {"WikiAlbums", "Albums"},        {"WikiEPs", "EPs"},                 {"WikiSingles", "Singles"},
                                  {"WikiAllSongs", "All songs"}};
    ui::Node& career = Section("Career", theme::kSpace3 + 60 + theme::kSpace2 + 7 * kLineHeight + theme::kSpace3);
    Heading(career, "WikiCareer", "Music career");
    Lines(career, kCareer, m.MusicCareerInfo.data());

    // The history: three lists in one container.
    ui::Node& bar = content.AddChild("HistoryTabs");
    bar.Add<ui::LayoutElement>().preferredHeight = theme::kTouch;
    bar.SetSizeDelta({kWidth, theme::kTouch});
    static constexpr kit::Segment kChips[3] = {{"Tours", "WikiTours", "Tours"}, {"Contracts", "WikiContracts", "Contracts"},
                                               {"AwardsTab", "WikiAwards", "Awards"}};
    // k is the position in kChips, so the branches must keep the order of the chips.
    auto select = kit::Segmented(bar, kChips, {}, [&m](std::size_t k) {
        if (k == 0) m.PopulateTours();
        else if (k == 1) m.PopulateContracts();
        else m.PopulateAwards();
    });
    ui::Text& note = kit::LocalLabel(content, "HistoryUnreadable", "WikiHistoryUnreadable", "Your career history cannot be read.",
                                     theme::kCaption, theme::kWarning);
    note.node().Add<ui::LayoutElement>().preferredHeight = 60;
    note.node().SetActive(false);
    m.historyNote_ = &note.node();
    ui::Node& history = content.AddChild("History");
    auto& col = history.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Vertical);
    col.spacing = theme::kRowGap;
    col.controlChildWidth = col.forceExpandWidth = true;
    history.Add<ui::LayoutElement>().preferredHeight = 0;  // the rows' heights, set as they are made
    m.contentContainerTours = &history;
    m.ContainerObj = &content;
    // Each showing opens on the tours.
    root.Add<kit::WhenHidden>([select] { select(0); });

    // [2] A cover over the page while its layout settles.
    ui::Node& cover = kit::Fill(root, "Cover", 0, 0, 0, kHeader);
    cover.Add<ui::Image>().SetColor(theme::kBackground);

    // The positions are fixed: OnEnable switches 0 to 2, OnOffTours 3 and 4, and OnOffScene takes
    // the same places counted from 1.
    m.Scene = {&page, &locked, &cover, &shown, &editor};
    return m;
}
