// ReruVeriManager: the day's custom orders and unread counter, the app's texts, and the app.
//
// Sections: day - texts - lifecycle - beats and prices - profile and tabs - inbox and
// conversation - picker and delivery - reviews.
#include "beats/ReruVeriManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "beats/BeatReviewDatabase.h"
#include "beats/BeatStudioRules.h"
#include "beats/BeatsManager.h"
#include "beats/MarketplaceRules.h"
#include "beats/MarketplaceTexts.h"
#include "beats/ReruVeriDatabase.h"
#include "core/Animations.h"
#include "core/AudienceTables.h"
#include "core/AvatarData.h"
#include "core/BeatDatabase.h"
#include "core/DailyStatDB.h"
#include "core/GalleryManager.h"
#include "core/HandOver.h"
#include "core/Localization.h"
#include "core/MoneyText.h"
#include "core/PlayerProfileDB.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/Preferences.h"
#include "platform/ui/Ui.h"
#include "platform/ui/VirtualList.h"

namespace {

// The draws of an order by the marketplace audience: quality [qLow, qHigh), the day's draw
// [0, range) and the budget [dLow, dHigh).
struct OrderRow {
    // Inclusive upper bound of the audience level. GenerateOrder takes the first row whose bound
    // is not below the level, so 250 still uses the second row and 251 moves to the third.
    std::int64_t upTo;
    std::int32_t qLow, qHigh, range, dLow, dHigh;
};
// The rows have to stay sorted by upTo, and the last has to keep the largest int64, because the
// search in GenerateOrder has no other end. As the audience grows the day's range shrinks from
// 1100 to 65, while the 15 draws that bring an order stay the same, so orders become more
// frequent.
constexpr OrderRow kOrderRows[] = {
    {50, 15, 31, 1100, 50, 151},
    {250, 20, 36, 750, 120, 261},
    {1000, 26, 42, 500, 220, 451},
    {5000, 32, 43, 380, 450, 1355},
    {10000, 39, 51, 300, 800, 2410},
    {50000, 45, 61, 220, 1200, 3010},
    {100000, 53, 69, 190, 1750, 3410},
    {250000, 61, 76, 160, 3100, 5251},
    {500000, 67, 83, 140, 4400, 7651},
    {1000000, 70, 89, 100, 5700, 10101},
    {3000000, 75, 93, 90, 8000, 16251},
    {6000000, 79, 95, 80, 12500, 21501},
    {10000000, 83, 98, 70, 18500, 32051},
    {std::numeric_limits<std::int64_t>::max(), 88, 100, 65, 24500, 51901},
};

// A localization key together with the English text handed to the lookup beside it.
struct OrderKey {
    const char* key;
    const char* english;
};
// Position matters: OrderText reads entry k at index k - 22. The first six are openings that end
// where the amount follows; the last two are closing questions that TextOrderBase appends after
// the amount.
constexpr OrderKey kOrderTexts[8] = {
    {"AnswerOrder1", "Hello. I'm interested in purchasing a custom beat from you. My budget is"},
    {"AnswerOrder2", "Hi! I am interested in purchasing a custom beat for"},
    {"AnswerOrder3", "Good day. Can I order a custom beat for"},
    {"AnswerOrder4", "Hi! Can you make a custom beat for"},
    {"AnswerOrder5", "Hello. I would like to order a custom beat. The budget is"},
    {"AnswerOrder6", "Hi! Can you make a custom beat for"},
    {"AnswerOrder7", "Can you help"},
    {"AnswerOrder8", "Does that work"},
};

// Rounds up and saturates, because converting a float outside the int64 range to an integer is
// undefined in C++. For example 25.5 gives 26, and a NaN gives 0.
std::int64_t CeilToLong(float v) {
    const float c = std::ceil(v);
    // NaN is the one value that differs from itself.
    if (!(c == c)) return 0;
    // As a float this constant rounds to 2^63, one past the largest int64, so equality has to be
    // caught as well.
    if (c >= 9.2233720e18f) return std::numeric_limits<std::int64_t>::max();
    if (c <= -9.2233720e18f) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(c);
}

}  // namespace

// Accepts 22 to 29 and throws for other numbers, which keeps the table index between 0 and 7.
Text ReruVeriManager::OrderText(Game& game, int k) {
    if (k < 22 || k > 29) throw ArgumentError("the order texts are entries 22 to 29, not " + std::to_string(k));
    const OrderKey& t = kOrderTexts[k - 22];
    return LocalizationCont::UpdateTextStatic(game, t.key, t.english);
}

Text ReruVeriManager::TextOrderBase(Game& game, std::int32_t budget) {
    const std::string amount = " $" + std::to_string(budget);
    const auto text = [&](int k) { return OrderText(game, k).ToString(); };
    switch (game.Random().Range(0, 6)) {
        case 0: return Text(text(22) + amount);
        case 1: return Text(text(23) + amount + ". " + text(28) + "?");
        case 2: return Text(text(24) + amount);
        case 3: return Text(text(25) + amount + "?");
        case 4: return Text(text(26) + amount + ". " + text(29) + "?");
        default: return Text(text(27) + amount + "?");
    }
}

// Creates the day's custom orders, from none to three, and puts them at the head of the stored
// inbox. The audience level picks a row, the row sets the odds, the quality and the budget, and
// the table is written once at the end.
void ReruVeriManager::GenerateOrder(Game& game, DateTime date) {
    auto& fans = game.Get<FansDatabase>();
    fans.LoadData();
    // One hundredth of the fans, rounded up, is added to the marketplace's own audience. With
    // ReruVeri at 30 and 2550 fans the level is 30 + 26 = 56, which selects the row up to 250.
    const std::int64_t level = fans.ReruVeri + CeilToLong(static_cast<float>(fans.FansAmount) * 0.01f);
    // Below 26 the method leaves before drawing a random number or touching the inbox.
    if (level < 26) return;

    // Ends at the latest on the last row, whose bound no level can exceed.
    const OrderRow* row = &kOrderRows[0];
    while (level > row->upTo) ++row;
    auto& random = game.Random();
    // Drawn once for the day. The first order asks for exactly this quality and the later ones for
    // a scaled version of it.
    const std::int32_t quality = random.Range(row->qLow, row->qHigh);
    const std::int32_t draw = random.Range(0, row->range);
    game.Logger().Info("random = " + std::to_string(draw));
    // Draws 0 and 1 give three orders, 2 to 4 give two, 5 to 14 give one, and larger draws none.
    // In the first row that is 15 chances in 1100 of getting an order, in the last row 15 in 65.
    const int orders = draw <= 1 ? 3 : draw <= 4 ? 2 : draw <= 14 ? 1 : 0;
    if (orders == 0) return;

    auto& db = game.Get<ReruVeriDatabase>();
    std::vector<ReruVeriData> messages = db.LoadMessages().Vec();
    for (int i = 0; i < orders; ++i) {
        // Integer division rounds the budget down to a multiple of ten: a draw of 147 becomes 140.
        // The first row's exclusive bound of 151 is what lets 150 itself come up.
        const std::int32_t budget = 10 * (random.Range(row->dLow, row->dHigh) / 10);
        // The draw runs from 0 to 21, so the genre list needs at least 22 entries.
        const Text& genre = BeatsManager::genres()[static_cast<std::size_t>(random.Range(0, 22))];
        Text opening = TextOrderBase(game, budget);
        std::int32_t asked = quality;
        // Second and third orders vary the day's quality by a factor from 0.8 to 1.4. Quality 40
        // with factor 1.25 asks for 50; quality 90 with the same factor would be 113, so a fresh
        // value from 88 to 99 is drawn instead.
        if (i > 0) {
            const std::int64_t q = CeilToLong(random.Range(0.8f, 1.4f) * static_cast<float>(quality));
            asked = q > 100 ? random.Range(88, 100) : static_cast<std::int32_t>(q);
        }
        // The list passed in already holds the orders added earlier in this loop, so the name is
        // chosen with the day's other new clients in view.
        Text client = marketplace::NewClientName(random, messages);
        // The four message slots are the client's opening, the player's answer, the client's reply
        // and the closing text after a delivery. A new order fills just the first. The order
        // carries its creation date and a second date 28 days later.
        ReruVeriData order(random, std::move(client), {std::move(opening), Text::Empty(), Text::Empty(), Text::Empty()},
                           budget, TextLiteral<"%order%">(), asked, genre, date, date.AddDays(28));
        // Inserting at the front keeps the newest conversation first, the order in which the inbox
        // shows them.
        messages.insert(messages.begin(), std::move(order));
    }
    db.SaveMessages(Array<ReruVeriData>(std::move(messages)));
    game.Logger().Info("CREATING MESSAGE " + std::to_string(orders));
}

// Counts from the stored table on each call, not from the records the inbox has on screen, so a
// change has to be saved before it shows in the count.
std::int32_t ReruVeriManager::CountUnread(Game& game) {
    return marketplace::CountUnread(game.Get<ReruVeriDatabase>().LoadMessages().Vec());
}

// Refreshes both places where the number appears, the counter text and the badge. The badge does
// its own count from the table, so the two agree as long as nothing is saved in between.
std::int32_t ReruVeriManager::CalculateOrders() {
    const std::int32_t n = CountUnread(game());
    if (CounterOrders) CounterOrders->SetText(std::to_string(n));
    UpdateMessageBar();
    return n;
}

// ---------------------------------------------------------------- texts

namespace {

namespace mt = marketplace_texts;

const ui::Color kGrey{0.7f, 0.7f, 0.7f, 1};
const ui::Color kWhite{1, 1, 1, 1};
const ui::Color kOverlay{0.071f, 0.071f, 0.071f, 1};
const ui::Color kStarBlue{0.08235294f, 0.43137255f, 1, 1};
const ui::Color kFlashRed{0.682f, 0, 0, 1};
constexpr float kFlashSeconds = 0.5f;

// An overlay's colour as it is, at this opacity; nothing when there is no overlay.
void SetAlpha(ui::Image* image, float alpha) {
    if (!image) return;
    ui::Color c = image->GetColor();
    c.a = alpha;
    image->SetColor(c);
}

// Goes through Texts, so the first use also loads the tables. The index is not checked here and
// has to be a valid position in LocalizeTexts.
std::string T(Game& game, int k) { return ReruVeriManager::Texts(game).LocalizeTexts[static_cast<std::size_t>(k)].ToString(); }

// Accepts a null node, and leaves a node alone when it is already in the wanted state, so that
// SetActive is called just for real changes.
void Show(ui::Node* n, bool on) {
    if (n && n->ActiveSelf() != on) n->SetActive(on);
}

// The first conversation of the client, or nullptr.
ReruVeriData* FindMessage(std::vector<ReruVeriData>& messages, const Text& client) {
    // The result points into the vector, so it is valid only until records are added, removed or
    // moved. SaleBeatAgree looks the client up again for this reason after its changes.
    for (auto& m : messages)
        if (m.NameUser == client) return &m;
    return nullptr;
}
BeatData* FindBeat(std::vector<BeatData>& beats, const Text& name) {
    // The beat's name serves as its key, and with duplicates the first one is taken. The pointer
    // has the same limited life as the one from FindMessage.
    for (auto& b : beats)
        if (b.BeatName == name) return &b;
    return nullptr;
}

void SetText(Array<Text>& texts, std::size_t i, Text t) {
    // A null array becomes four empty texts and a shorter one is padded to four, so slots 0 to 3
    // can be written whatever state the record was stored in.
    if (texts.IsNull()) texts = Array<Text>{Text::Empty(), Text::Empty(), Text::Empty(), Text::Empty()};
    auto v = texts.Vec();
    while (v.size() < 4) v.push_back(Text::Empty());
    v[i] = std::move(t);
    texts = Array<Text>(std::move(v));
}
Text Msg(const ReruVeriData& m, std::size_t i) {
    // A null array, a short array and a null entry all read as an empty text, so callers can build
    // bubbles from old or incomplete records without checking.
    if (m.MessageText.IsNull() || m.MessageText.Length() <= i || m.MessageText[i].IsNull()) return Text::Empty();
    return m.MessageText[i];
}

std::string Decimal(float v) { return NumberFormat::ToString(v); }

}  // namespace

// Loads the text tables at first use and afterwards returns the same ones.
MarketplaceTextTables& ReruVeriManager::Texts(Game& game) {
    auto& t = game.Get<MarketplaceTextTables>();
    if (!t.loaded) {
        // Set before the two fills, so a call back into this method while they run would not start
        // loading again.
        t.loaded = true;
        LoadLocalizeReviews(game);
        FillLocalizeTexts(game);
    }
    return t;
}

void ReruVeriManager::LoadLocalizeReviews(Game& game) {
    auto& t = game.Get<MarketplaceTextTables>();
    // Marks the tables as loaded even when this method is called directly. Texts will then no
    // longer fill LocalizeTexts, so such a caller has to run FillLocalizeTexts too.
    t.loaded = true;
    // Without a loaded localization table the built-in English is used directly. With one, each
    // lookup passes "null" in place of the English text.
    const bool table = game.Get<LocalizationLoader::State>().localizedText.has_value();
    const auto pick = [&](const std::string& key, const char* english) {
        return table ? LocalizationCont::UpdateTextStatic(game, key, "null") : Text(english);
    };
    // Entry 0 of both tables keeps its built-in text and is not looked up; the numbered keys start
    // at 1, so entry 3 uses "ReviewQuality3" and "ReviewBasis3".
    for (std::size_t i = 0; i < 26; ++i) {
        t.TextsQuality[i] = i == 0 ? Text(mt::kQuality[i]) : pick("ReviewQuality" + std::to_string(i), mt::kQuality[i]);
        t.TextsBasis[i] = i == 0 ? Text(mt::kBasis[i]) : pick("ReviewBasis" + std::to_string(i), mt::kBasis[i]);
    }
    // The speed table has 25 entries, one fewer than the other two, and therefore needs its own
    // loop.
    for (std::size_t i = 0; i < 25; ++i) t.TextsSpeed[i] = i == 0 ? Text(mt::kSpeed[i]) : pick("ReviewSpeed" + std::to_string(i), mt::kSpeed[i]);
    // One counter runs through the seven tables, so entry i of table k has the key number 6k + i +
    // 1. Table 2 begins at "Answer13" and the last key is "Answer42". Changing the loop order
    // would attach the translations to the wrong answers.
    int n = 1;
    for (std::size_t k = 0; k < 7; ++k)
        for (std::size_t i = 0; i < 6; ++i) t.Answers[k][i] = pick("Answer" + std::to_string(n++), mt::kAnswers[k][i]);
}

// Fills the app's own texts and leaves the loaded flag alone, so it can be run again at any time
// to refresh them.
void ReruVeriManager::FillLocalizeTexts(Game& game) {
    auto& t = game.Get<MarketplaceTextTables>();
    const bool table = game.Get<LocalizationLoader::State>().localizedText.has_value();
    for (const auto& e : mt::kApp) {
        Text s = table ? LocalizationCont::UpdateTextStatic(game, e.key, e.nullFallback ? "Null" : e.english) : Text(e.english);
        if (e.index == 0) {
            std::string up = s.ToString();
            // The cast to unsigned char is needed because std::toupper is undefined for negative
            // values, which the bytes of non-ASCII letters can be.
            for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            s = Text(up);
        }
        t.LocalizeTexts[static_cast<std::size_t>(e.index)] = std::move(s);
    }
}

// Draws one of six answers from a table. The player's lines are 0 for yes, 1 for refusing an offer
// on a beat and 6 for refusing an order. The client's are 2 after a refusal, 3 and 4 for an
// accepted or rejected counter-offer on a beat, and 5 after a yes to a beat offer; 4 also serves
// orders.
Text ReruVeriManager::DrawAnswer(Game& game, int table) {
    const auto& t = Texts(game);
    // An unknown table gives an empty text without consuming a random number.
    if (table < 0 || table > 6) return Text::Empty();
    return t.Answers[static_cast<std::size_t>(table)][static_cast<std::size_t>(game.Random().Range(0, 6))];
}

// Words the player's counter-offer: kind 0 is for an existing beat, kind 1 for a custom order, and
// other kinds give an empty text.
Text ReruVeriManager::TextsPropose(Game& game, std::int32_t price, int kind) {
    const std::string p = " $" + std::to_string(price);
    // Joins a text, the price, an optional second text after a full stop, and the ending. For
    // price 300, form(10, "?", 14) yields text 10, " $300. ", text 14 and a question mark.
    const auto form = [&](int a, const char* tail, int b = -1) {
        return Text(T(game, a) + p + (b >= 0 ? ". " + T(game, b) : std::string()) + tail);
    };
    if (kind == 0) {
        switch (game.Random().Range(0, 6)) {
            case 0: return form(8, "");
            case 1: return form(9, "?");
            case 2: return form(10, "?", 14);
            case 3: return form(11, "?", 14);
            case 4: return form(12, "");
            default: return form(13, "?");
        }
    }
    if (kind == 1) {
        switch (game.Random().Range(0, 5)) {
            case 0: return form(15, "");
            case 1: return form(16, "?", 21);
            case 2: return form(17, "?", 14);
            case 3: return form(18, "");
            default: return form(20, "");
        }
    }
    return Text::Empty();
}

// ---------------------------------------------------------------- lifecycle

void ReruVeriManager::Awake() {
    // The row callbacks have to be in place before the first fill, because for a long list
    // FillList just sets the count and refreshes.
    SetUpVirtualLists();
    // Run explicitly because Texts skips the fill once the loaded flag is set; this way the app's
    // texts are renewed with every Awake. The call to Texts below then loads whatever has not been
    // loaded yet.
    FillLocalizeTexts(game());
    Texts(game());
    for (int t = 0; t < 4; ++t)
        if (auto* in = PricesInput[static_cast<std::size_t>(t)]) in->onValueChanged.AddListener([this, t](const std::string& s) { OnPriceChanged(s, t); });
    if (AgreePriceInput) AgreePriceInput->onValueChanged.AddListener([this](const std::string& s) { OnAgreePriceChanged(s); });
    if (AvatarObject) {
        // Looks for the record under the same name that NewAvatar passes to the gallery, and stops
        // at the first match.
        for (const auto& a : game().Get<AvatarDatabase>().Load())
            if (a.NameAvatar == "ReruVeri") {
                game().Logger().Info("AvatarName: " + a.AvatarNamePath.ToString());
                game().Get<GalleryManager>().LoadPhoto(*AvatarObject, a.AvatarNamePath);
                break;
            }
    }
}

void ReruVeriManager::OnEnable() {
    // The app opens on the home tab last chosen.
    for (int v = 0; v < kViews; ++v) ShowView(static_cast<View>(v), v == kHeader || v == (statusHomeInfo == 0 ? kBeatsTab : kProfileTab));
    // Puts the indicator, the title colours and the overlay into their resting state for the
    // chosen tab and clears isMoving, so a slide cut short earlier cannot keep the tab buttons
    // blocked.
    SnapIndicator();
    CalculateOrders();
    // The bio is kept in slot 3 of the profile's descriptions. It is set without notification
    // because this is a load and not an edit.
    if (InputDesc) {
        auto& profile = game().Get<PlayerProfileDB>();
        profile.Load();
        if (!profile.Descs.IsNull() && profile.Descs.Length() > 3 && !profile.Descs[3].IsNull())
            InputDesc->SetTextWithoutNotify(profile.Descs[3].ToString());
    }
    if (ArtistNameTxt) ArtistNameTxt->SetText(game().Get<PlayerProfileDB>().NameArtist().ToString());
    PopulateBeatList();
    FillStatistics();
}

void ReruVeriManager::OnDisable() {
    // Closing the app is the point at which the typed bio is stored.
    SaveBio();
    SnapIndicator();
}

void ReruVeriManager::SaveBio() {
    if (!InputDesc) return;
    const std::string& bio = InputDesc->GetText();
    // An empty or whitespace-only entry is not saved, so the previous bio stays. all_of is true
    // for an empty string, which covers that case too.
    if (std::all_of(bio.begin(), bio.end(), [](unsigned char c) { return std::isspace(c); })) return;
    auto& profile = game().Get<PlayerProfileDB>();
    // Loaded again before the change, since Save stores the profile as a whole and the other
    // descriptions have to be carried along.
    profile.Load();
    // Padding to four entries makes slot 3 exist before it is compared and written.
    std::vector<Text> descs = profile.Descs.IsNull() ? std::vector<Text>{} : profile.Descs.Vec();
    while (descs.size() < 4) descs.push_back(Text());
    // An unchanged bio causes no write.
    if (descs[3] == bio) return;
    descs[3] = Text(bio);
    profile.Descs = Array<Text>(std::move(descs));
    profile.Save();
}

// The value of View is the index into GameObj, so the order of the enum and of that array have to
// match.
void ReruVeriManager::ShowView(View v, bool shown) { Show(GameObj[static_cast<std::size_t>(v)], shown); }

// ---------------------------------------------------------------- beats and prices

void ReruVeriManager::BindBeat(const BeatRow& row, const BeatData& b) {
    // The name and line fields are used without a check here; both ways of filling a list test
    // them before they bind a row.
    row.name->SetText(b.BeatName.ToString());
    const std::int32_t price = b.Prices.Length() > 0 ? b.Prices[0] : 0;
    row.line->SetText("$" + marketplace::ListPrice(price) + " • " + b.BeatGenre.ToString());
    if (row.cover) {
        // The word "null" as a cover name marks a beat without its own picture, and the stock
        // cover is shown for it.
        if (b.CoverName == "null") row.cover->SetAsset("cover-beat");
        else game().Get<GalleryManager>().LoadPhoto(*row.cover, b.CoverName);
    }
}

namespace {

// The one way the app's two long lists (beats on sale, the inbox) work: `shown` holds the
// records in list order; a row is made once as it comes into view, remembered in `rows`, bound
// to its record whenever it shows one, and a press opens the record it shows.
template <class Row, class Record>
void WireList(ui::Node* container, const std::function<Row(ui::Node&, const std::string&)>& make,
              std::unordered_map<const ui::Node*, Row>& rows, const std::vector<Record>& shown,
              std::function<void(const Row&, const Record&)> bind, std::function<void(const Record&)> open) {
    if (!container || !make) return;
    auto* list = container->Get<ui::VirtualList>();
    // A container without a long list is left to FillList, and a list that already has its
    // callbacks is not wired a second time.
    if (!list || list->makeRow) return;
    // The factory, the row map and the record vector are captured by reference, so they have to
    // outlive the list. SetUpVirtualLists passes members of the manager for this reason and not
    // local copies.
    list->makeRow = [&make, &rows, &shown, list, open](ui::Node& content, const std::string& name) -> ui::Node& {
        const Row row = make(content, name);
        rows[row.node] = row;
        if (row.button)
            row.button->onClick.AddListener([&shown, list, open, node = row.node] {
                // The record is looked up when the button is pressed, because the row may show a
                // different one than when it was made. A row that currently stands for no record
                // ignores the press.
                if (const auto i = list->IndexOf(*node); i && *i < shown.size()) open(shown[*i]);
            });
        return *row.node;
    };
    list->bindRow = [&rows, &shown, bind](ui::Node& node, std::size_t i) {
        const auto it = rows.find(&node);
        // Rows without both text fields stay unbound, which lets the bind functions write to them
        // without checking.
        if (it != rows.end() && i < shown.size() && it->second.name && it->second.line) bind(it->second, shown[i]);
    };
}

// Shows `shown` in the list: through its long list, or, in a container without one, a row
// each built at once.
template <class Row, class Record>
void FillList(ui::Node* container, const std::function<Row(ui::Node&, const std::string&)>& make, const std::vector<Record>& shown,
              long& rowNames, Game& game, const char* prefix, const char* what, const std::function<void(const Row&, const Record&)>& bind,
              const std::function<void(const Record&)>& open) {
    if (auto* list = container->Get<ui::VirtualList>()) {
        // The refresh follows the count because the same number of rows can still stand for
        // different records.
        list->SetCount(shown.size());
        list->Refresh();
        return;
    }
    container->DestroyChildren();
    for (const Record& r : shown) {
        // The number in the name keeps growing across fills, so a rebuilt list does not reuse the
        // names of the rows it replaced.
        const Row row = make(*container, prefix + std::to_string(++rowNames));
        if (!row.name || !row.line) {
            game.Logger().Error(std::string("The ") + what + " row has no text fields.");
            continue;
        }
        bind(row, r);
        // The listener owns a copy of the record. The vector behind r is refilled on the next
        // populate, which would leave a reference dangling.
        if (row.button) row.button->onClick.AddListener([open, r] { open(r); });
    }
}

}  // namespace

void ReruVeriManager::SetUpVirtualLists() {
    // These bind and open actions match those given to FillList in the populate methods, so a row
    // behaves alike in a long list and in a plain container. Change them in both places.
    WireList<BeatRow, BeatData>(beatsContainer, beatRow, beatRows_, shownBeats_, [this](const BeatRow& r, const BeatData& b) { BindBeat(r, b); },
                                [this](const BeatData& b) { NextDetailScene(b.BeatName); });
    WireList<InboxRow, ReruVeriData>(inboxContainer, inboxRow, inboxRows_, shownMessages_,
                                     [this](const InboxRow& r, const ReruVeriData& m) { BindMessage(r, m); },
                                     [this](const ReruVeriData& m) { OnHistory(m.NameUser); });
}

void ReruVeriManager::PopulateBeatList() {
    if (!beatsContainer || !beatRow) return;
    // The vector is refilled in place because the long list's callbacks refer to this very object.
    shownBeats_.clear();
    for (auto& b : game().Get<BeatDatabase>().LoadBeats())
        if (b.OnSale()) shownBeats_.push_back(b);
    Show(beatsEmpty, shownBeats_.empty());
    FillList<BeatRow, BeatData>(beatsContainer, beatRow, shownBeats_, rowNames_, game(), "Beat", "beat",
                                [this](const BeatRow& r, const BeatData& b) { BindBeat(r, b); },
                                [this](const BeatData& b) { NextDetailScene(b.BeatName); });
}

void ReruVeriManager::NextDetailScene(const Text& name) {
    // The name is the key with which the beat page, the price editor and the delete button find
    // the beat again in the stored table.
    NameBeat = name;
    // Presses counted on one beat must not carry over to the next.
    SaverDel = 0;
    ShowView(kBeatsTab, false);
    ShowView(kProfileTab, false);
    ShowView(kHeader, false);
    ShowView(kBeatPage, true);
    FillBeatPage();
}

void ReruVeriManager::BackDetail() {
    ShowView(kBeatPage, false);
    ShowView(kBeatsTab, true);
    ShowView(kHeader, true);
}

// Fills the page from the stored beat. Text slots 0 and 1 are the name and the "from" style price
// line, 2 to 5 the four tier prices, 6 to 8 plays and the two reactions, 9 to 11 sales by tier, 12
// their sum, and 13 and 14 the two revenue figures. The line in slot 1 shows one cent less than
// the stored price, so 30 appears as 29.99.
void ReruVeriManager::FillBeatPage() {
    auto beats = game().Get<BeatDatabase>().LoadBeats().Vec();
    const BeatData* b = FindBeat(beats, NameBeat);
    // The lines below index four prices directly. A missing beat or a shorter price list leaves
    // the page as it was.
    if (!b || b->Prices.Length() < 4) return;
    const auto set = [&](std::size_t i, const std::string& s) {
        if (TextDetail[i]) TextDetail[i]->SetText(s);
    };
    const auto compact = [](std::int64_t v) { return money_text::CompactAmount(static_cast<float>(v)); };
    set(0, b->BeatName.ToString());
    set(1, Fmt("{0} ${1}", T(game(), 1), NumberFormat::ToString(static_cast<double>(b->Prices[0]) - 0.01)));
    for (std::size_t t = 0; t < 4; ++t) set(2 + t, marketplace::CentLower(b->Prices[t]));
    set(6, compact(b->TotalPlays));
    set(7, compact(marketplace::Reactions(*b, 0)));
    set(8, compact(marketplace::Reactions(*b, 1)));
    // Adds up the first three tiers, counting a missing entry as 0. The fourth price is the one
    // SaleBeatYes pays out, and that sale removes the beat altogether.
    std::int64_t sum = 0;
    for (std::size_t t = 0; t < 3; ++t) {
        const std::int64_t n = b->AmountSales.Length() > t ? b->AmountSales[t] : 0;
        sum += n;
        set(9 + t, compact(n));
    }
    set(12, compact(sum));
    set(13, "$" + compact(b->RevenueSales.Length() > 0 ? b->RevenueSales[0] : 0));
    set(14, "$" + compact(b->RevenueSales.Length() > 1 ? b->RevenueSales[1] : 0));
    if (CoverDetail) {
        if (b->CoverName == "null") CoverDetail->SetAsset("cover-beat");
        else game().Get<GalleryManager>().LoadPhoto(*CoverDetail, b->CoverName);
    }
    // Also wipes the press count that DeleteBeat may have left in the button's label.
    if (TextDeleteButton) TextDeleteButton->SetText(LocalizationCont::UpdateTextStatic(game(), "MarketDeleteBeat", "Delete beat").ToString());
}

void ReruVeriManager::NextEditScene() {
    auto beats = game().Get<BeatDatabase>().LoadBeats().Vec();
    const BeatData* b = FindBeat(beats, NameBeat);
    if (!b || b->Prices.Length() < 4) return;
    ShowView(kBeatPage, false);
    ShowView(kPriceEditor, true);
    // Placeholders 0 to 3 show the current tier prices and 4 to 7 the recommended ones for the
    // same tiers, so tier t uses slots t and 4 + t.
    for (std::size_t t = 0; t < 4; ++t) {
        if (Placeholder[t]) Placeholder[t]->SetText(marketplace::CentLower(b->Prices[t]) + "...");
        if (PricesInput[t]) PricesInput[t]->SetText("");
        // Zero stands for a tier with no new price entered; EditedPrices tests for it.
        prices[t] = 0;
        if (Placeholder[4 + t])
            Placeholder[4 + t]->SetText(Fmt("* {0} ${1}", T(game(), 0), std::to_string(BeatsManager::RecommendedCalculate(*b, static_cast<int>(t)))));
    }
}

void ReruVeriManager::BackEditScene() {
    ShowView(kPriceEditor, false);
    ShowView(kBeatPage, true);
    FillBeatPage();
}

void ReruVeriManager::OnPriceChanged(const std::string& text, int tier) {
    if (tier < 0 || tier > 3) return;
    const auto k = static_cast<std::size_t>(tier);
    const beat_studio::PriceEntry entry = beat_studio::ReadPrice(text);
    prices[k] = entry.price;
    // Writes the cleaned text back just when it differs, and without notification, since a
    // notification would call this method again from inside itself.
    if (PricesInput[k] && PricesInput[k]->GetText() != entry.text) PricesInput[k]->SetTextWithoutNotify(entry.text);
}

void ReruVeriManager::Edited() {
    auto& db = game().Get<BeatDatabase>();
    auto beats = db.LoadBeats().Vec();
    // The pointer refers into the local vector, so changing the beat changes the table that is
    // saved. Without a matching beat nothing is written.
    if (BeatData* b = FindBeat(beats, NameBeat)) {
        marketplace::ApplyEdited(b->Prices, prices);
        db.SaveBeats(Array<BeatData>(std::move(beats)));
    }
    // The list holds copies of the beats, so it has to be read again to show the new price.
    // BackEditScene then reloads the page the same way.
    PopulateBeatList();
    BackEditScene();
}

void ReruVeriManager::EditedPrices() {
    // Putting a beat on sale needs a price in all four tiers; one zero stops it before the table
    // is read.
    if (std::any_of(prices.begin(), prices.end(), [](std::int32_t p) { return p == 0; })) {
        game().Logger().Info("prices = 0!!!");
        return;
    }
    auto& db = game().Get<BeatDatabase>();
    auto beats = db.LoadBeats().Vec();
    // The beat comes from the hand-over preference and not from NameBeat, which belongs to the
    // page of a beat opened from the list.
    if (BeatData* b = FindBeat(beats, Text(hand_over::kBeatName.Read(game().Prefs())))) {
        b->Status = Text("sale");
        b->Prices = Array<std::int32_t>{prices[0], prices[1], prices[2], prices[3]};
        db.SaveBeats(Array<BeatData>(std::move(beats)));
    }
}

void ReruVeriManager::DeleteBeat() {
    // A beat on sale goes only at the fourth press, as in the studio.
    ++SaverDel;
    // The first three presses change the label to (1/3), (2/3) and (3/3); the next one falls
    // through to the removal.
    if (SaverDel <= 3) {
        if (TextDeleteButton)
            TextDeleteButton->SetText(Fmt("{0} ({1}/3)", LocalizationCont::UpdateTextStatic(game(), "MarketDeleteBeat", "Delete beat").ToString(),
                                          std::to_string(SaverDel)));
        return;
    }
    SaverDel = 0;
    RemoveBeat(NameBeat);
    PopulateBeatList();
    ShowView(kPriceEditor, false);
    ShowView(kBeatPage, false);
    ShowView(kBeatsTab, true);
    ShowView(kHeader, true);
}

// Takes the first beat of that name out of the stored table, whether the player deletes it, a
// client buys it exclusively or it is delivered for an order. An unknown name causes no write.
// Lists on screen keep their copies until they are populated again.
void ReruVeriManager::RemoveBeat(const Text& name) {
    auto& db = game().Get<BeatDatabase>();
    auto beats = db.LoadBeats().Vec();
    const auto it = std::find_if(beats.begin(), beats.end(), [&](const BeatData& b) { return b.BeatName == name; });
    if (it == beats.end()) return;
    beats.erase(it);
    db.SaveBeats(Array<BeatData>(std::move(beats)));
}

// ---------------------------------------------------------------- profile and tabs

void ReruVeriManager::NewAvatar() {
    if (AvatarObject) game().Get<GalleryManager>().AddNew(*this, *AvatarObject, Text("ReruVeri"));
}

void ReruVeriManager::FillStatistics() {
    // The first text field stands for the whole statistics block: without it nothing is computed
    // or filled.
    if (!TextStats[0]) return;
    std::int64_t plays = 0, onSale = 0;
    for (const auto& b : game().Get<BeatDatabase>().LoadBeats())
        if (b.OnSale()) {
            plays += b.TotalPlays;
            ++onSale;
        }
    const auto compact = [](std::int64_t v) { return money_text::CompactAmount(static_cast<float>(v)); };
    TextStats[0]->SetText(compact(plays));
    if (TextStats[1]) TextStats[1]->SetText(compact(onSale));
    const std::int32_t rating10 = marketplace::Rating10(game().Get<BeatReviewDatabase>().Load());
    if (TextStats[2]) TextStats[2]->SetText(marketplace::RatingText(rating10));
    auto& fans = game().Get<FansDatabase>();
    fans.LoadData();
    if (TextStats[3]) TextStats[3]->SetText(compact(fans.ReruVeri));
    // One rating is spread over five sliders, with StarFill giving the share of star i.
    for (int i = 0; i < 5; ++i)
        if (auto* s = ReviewsSlider[static_cast<std::size_t>(i)]) s->SetValueWithoutNotify(marketplace::StarFill(rating10, i));
}

void ReruVeriManager::MoveObjectSmoothly() {
    // Presses during a running slide are ignored, since two slides would both move the indicator.
    if (isMoving) return;
    // The indicator goes to Object[1], title 0 fades to grey and title 1 to white.
    // MoveObjectSmoothly2 is the mirror image with Object[2].
    StartMove(1, 0, 1);
    if (GameObj[kProfileTab] && !GameObj[kProfileTab]->ActiveSelf()) {
        ShowView(kProfileTab, true);
        ShowView(kBeatsTab, false);
    }
    // 1 stands for the profile tab and 0 for the beats tab. OnEnable, SnapIndicator and
    // OffMessages read it to return to the right one.
    statusHomeInfo = 1;
    FillStatistics();
}

void ReruVeriManager::MoveObjectSmoothly2() {
    if (isMoving) return;
    StartMove(2, 1, 0);
    if (GameObj[kBeatsTab] && !GameObj[kBeatsTab]->ActiveSelf()) {
        ShowView(kBeatsTab, true);
        ShowView(kProfileTab, false);
    }
    statusHomeInfo = 0;
}

void ReruVeriManager::StartMove(int place, int titleA, int titleB) {
    if (!Object[0] || !Object[static_cast<std::size_t>(place)]) return;
    const ui::Vec3 start = Object[0]->LocalPosition();
    const ui::Vec3 target = Object[static_cast<std::size_t>(place)]->LocalPosition();
    const float dx = target.x - start.x, dy = target.y - start.y;
    // When the indicator is already in place there is no slide. This also keeps Move from dividing
    // by a distance of almost zero.
    if (dx * dx + dy * dy < 1e-10f) return;
    if (Background) Background->SetColor(kOverlay);
    StartSequence(Move(start, target, TextAnimation[static_cast<std::size_t>(titleA)], TextAnimation[static_cast<std::size_t>(titleB)]));
}

// Slides the indicator over several frames while the titles change colour and the overlay fades.
// It relies on StartMove having checked Object[0] and the distance.
ui::Sequence ReruVeriManager::Move(ui::Vec3 start, ui::Vec3 target, ui::Text* a, ui::Text* b) {
    isMoving = true;
    const float dx = target.x - start.x, dy = target.y - start.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    const double t0 = ui().Time();
    for (;;) {
        // moveSpeed is a distance per second, so a longer way takes longer: 300 units at speed 600
        // last half a second. The clamp makes the last frame land exactly on 1.
        const float t = std::clamp(static_cast<float>(ui().Time() - t0) * moveSpeed / d, 0.0f, 1.0f);
        // Smoothstep easing, slow at both ends: a quarter of the time covers about 0.156 of the
        // way, half the time exactly 0.5.
        const float s = t * t * (3 - 2 * t);
        Object[0]->SetLocalPosition({start.x + dx * s, start.y + dy * s, start.z});
        // Blends from the colour the title has at this moment, not from the one at the start, so
        // the change runs ahead of the slide and still ends on the target colour.
        if (a) a->SetColor(ui::Color::Lerp(a->GetColor(), kGrey, s));
        if (b) b->SetColor(ui::Color::Lerp(b->GetColor(), kWhite, s));
        SetAlpha(Background, 1 - s);
        if (t >= 1) break;
        co_await ui::NextFrame();
    }
    // The slide keeps the starting z; the target's own z is taken over here.
    Object[0]->SetLocalPosition(target);
    isMoving = false;
}

// Jumps to the end state of a slide without animating. Object[2] is the resting place for the
// beats tab and Object[1] the one for the profile tab.
void ReruVeriManager::SnapIndicator() {
    if (Object[0] && Object[1] && Object[2]) Object[0]->SetLocalPosition(Object[statusHomeInfo == 0 ? 2 : 1]->LocalPosition());
    if (TextAnimation[0] && TextAnimation[1]) {
        TextAnimation[statusHomeInfo == 0 ? 1 : 0]->SetColor(kGrey);
        TextAnimation[statusHomeInfo == 0 ? 0 : 1]->SetColor(kWhite);
    }
    SetAlpha(Background, 0);
    isMoving = false;
}

// ---------------------------------------------------------------- inbox and conversation

void ReruVeriManager::UpdateMessageBar() {
    const std::int32_t n = CountUnread(game());
    game().Logger().Info("messagesBar = " + std::to_string(n));
    if (!CountOrders) return;
    // No text means no badge, so the value decides both the visibility and the content.
    const auto text = marketplace::BadgeText(n);
    Show(CountOrders, text.has_value());
    if (!text) return;
    std::vector<ui::Text*> texts;
    CountOrders->CollectInChildren(texts);
    // The number goes into the first text found below the badge node.
    if (!texts.empty()) texts.front()->SetText(*text);
}

void ReruVeriManager::OnMessages() {
    ShowView(kBeatsTab, false);
    ShowView(kProfileTab, false);
    ShowView(kHeader, false);
    ShowView(kInbox, true);
    PopulateMessages();
}

void ReruVeriManager::OffMessages() {
    ShowView(statusHomeInfo != 0 ? kProfileTab : kBeatsTab, true);
    ShowView(kInbox, false);
    ShowView(kHeader, true);
    // Conversations opened in the inbox have been marked as read in the meantime, so the counter
    // and the badge are computed again.
    CalculateOrders();
}

void ReruVeriManager::BindMessage(const InboxRow& row, const ReruVeriData& m) {
    row.name->SetText(m.NameUser.ToString());
    // An unread conversation hides its opening behind text 32. The placeholders are in reverse
    // order, which puts the sprite in front of that text.
    row.line->SetText(m.ReadStatus != 0 ? Msg(m, 0).ToString() : Fmt("{1} {0}", T(game(), 32), "<sprite=0>"));
    if (row.avatar)
        if (const auto c = ui::Color::FromHtml(m.ColorAva.ToString())) row.avatar->SetColor(*c);
}

void ReruVeriManager::PopulateMessages() {
    if (!inboxContainer || !inboxRow) return;
    // Replaces the contents of the member that the long list's callbacks refer to, so rows bound
    // from here on show the newly read records.
    shownMessages_ = game().Get<ReruVeriDatabase>().LoadMessages().Vec();
    Show(inboxEmpty, shownMessages_.empty());
    FillList<InboxRow, ReruVeriData>(inboxContainer, inboxRow, shownMessages_, rowNames_, game(), "Message", "inbox",
                                     [this](const InboxRow& r, const ReruVeriData& m) { BindMessage(r, m); },
                                     [this](const ReruVeriData& m) { OnHistory(m.NameUser); });
}

void ReruVeriManager::OnHistory(const Text& name) {
    // The client's name identifies the open conversation. The answer handlers load the table
    // afresh and search for it, so no pointer to a record is kept between presses.
    Username = name;
    ShowView(kInbox, false);
    ShowView(kConversation, true);
    PopulateMessageDM();
}

void ReruVeriManager::OffHistory() {
    // Stops the replies still waiting before the view changes, and then closes a picker left open.
    // The inbox is read again because opening the conversation may have changed its read state.
    ClearBubbles();
    OnOffBeatsList(0);
    PopulateMessages();
    ShowView(kConversation, false);
    ShowView(kInbox, true);
}

// Group 0 hides all the buttons, while 1, 2 and 3 just add their own. Switching groups therefore
// takes a call with 0 first, as BeatAgreementOn does.
void ReruVeriManager::OnOffButtonsDM(int i) {
    const auto show = [&](std::initializer_list<std::size_t> ks) {
        for (std::size_t k : ks) Show(ButtonsDM[k], true);
    };
    switch (i) {
        case 0: for (auto* b : ButtonsDM) Show(b, false); break;
        case 1: show({0, 1, 2}); break;
        case 2: show({3, 4}); break;
        case 3: show({5, 6}); break;
        default: break;
    }
}

// Exactly one of the two containers is shown: the first for a conversation that still accepts an
// answer, the second for one that has ended. Bubbles have to go into the matching content node to
// be seen.
void ReruVeriManager::ShowOpen(bool open) {
    Show(ContainersObj[0], open);
    Show(ContainersObj[1], !open);
}

void ReruVeriManager::ClearBubbles() {
    // Bubbles still to come belong to the conversation being left.
    for (long id : pending_) ui().Sequences().Stop(id);
    pending_.clear();
    // Both sides are emptied because an answer can move a conversation from the open container to
    // the ended one.
    if (ContentContainer) ContentContainer->DestroyChildren();
    if (ContentContainer2) ContentContainer2->DestroyChildren();
}

void ReruVeriManager::AddBubble(ui::Node* container, const Text& text, BubbleKind kind, bool player) {
    if (!container || !bubble) return;
    const Bubble b = bubble(*container, "Bubble" + std::to_string(++rowNames_), kind, player, text.ToString());
    if (!b.text) {
        game().Logger().Error("The bubble has no text field.");
        return;
    }
    // A payment notice keeps the wording its builder gave it; callers pass an empty text for it,
    // which would otherwise erase that wording.
    if (kind != kPaymentNotice) b.text->SetText(text.ToString());
}

namespace {
// Both parameters are taken by value, so the coroutine owns them while it waits. References would
// dangle once the caller has returned.
ui::Sequence DelayedBubble(float seconds, std::function<void()> add) {
    co_await ui::Seconds(seconds);
    add();
}
}  // namespace

void ReruVeriManager::Later(float seconds, ui::Node* container, Text text, BubbleKind kind) {
    // Each bubble carries its own text: answering another conversation meanwhile cannot change it.
    auto ref = container ? container->Ref() : ui::NodeRef();
    // The container is held through a reference that yields null once the node is gone, in which
    // case the bubble is dropped. The sequence id is remembered so that ClearBubbles can stop it.
    const long id = StartSequence(DelayedBubble(seconds, [this, ref, text = std::move(text), kind] {
        if (ui::Node* c = ref.Get()) AddBubble(c, text, kind, false);
    }));
    if (id != 0) pending_.push_back(id);
}

// Rebuilds the whole conversation from its stored record, so what appears depends on what the
// answer handlers saved and not on bubbles shown earlier.
void ReruVeriManager::PopulateMessageDM() {
    ClearBubbles();
    auto messages = game().Get<ReruVeriDatabase>().LoadMessages().Vec();
    ReruVeriData* m = FindMessage(messages, Username);
    OnOffButtonsDM(0);
    if (UsernameText) UsernameText->SetText(Username.ToString());
    // Returns the delivery area to its state without a chosen beat, and the delivery button stays
    // disabled until BeatSelection enables it.
    Show(DM5obj[0], true);
    Show(DM5obj[1], false);
    if (ButtonsDM[6])
        if (auto* b = ButtonsDM[6]->Get<ui::Button>()) b->SetInteractable(false);
    if (!m) return;
    game().Logger().Info("message.EndStatus: " + std::to_string(m->EndStatus));
    auto beats = game().Get<BeatDatabase>().LoadBeats().Vec();
    const bool beatExists = FindBeat(beats, m->BeatName) != nullptr;
    const marketplace::Shown shown = marketplace::Show(*m, beatExists);
    ShowOpen(shown.open);
    OnOffButtonsDM(shown.controls);
    ui::Node* to = shown.open ? ContentContainer : ContentContainer2;
    // An empty state means the player has not answered yet, so there is just the client's opening
    // to show, and seeing it counts as reading it.
    const std::string state = m->StatusDialog.IsNull() ? std::string() : m->StatusDialog.ToString();
    if (state.empty()) {
        game().Logger().Info("Username: " + Username.ToString());
        if (m->ReadStatus != 1) {
            m->ReadStatus = 1;
            // A copy is saved because m still points into this vector and is read again right
            // below.
            game().Get<ReruVeriDatabase>().SaveMessages(Array<ReruVeriData>(messages));
        }
        AddBubble(to, Msg(*m, 0), kMessage, false);
        return;
    }
    AddBubble(to, Msg(*m, 0), kMessage, false);
    AddBubble(to, Msg(*m, 1), kMessage, true);
    AddBubble(to, Msg(*m, 2), kMessage, false);
    if (state == marketplace::kPayment) AddBubble(to, Text::Empty(), kPaymentNotice, false);
    // Slot 3 is shown for a delivered order alone. A rejected counter-offer stores its status
    // marker there, and that must not appear as a message.
    if (state == marketplace::kOrderSaled) {
        AddBubble(to, Text::Empty(), kDeliveredCard, true);
        AddBubble(to, Msg(*m, 3), kMessage, false);
        AddBubble(to, Text::Empty(), kPaymentNotice, false);
    }
}

// Money from the marketplace goes to the wallet and to the day's statistics together. The ledger
// is loaded before the addition so that the amount is added to the stored total.
void ReruVeriManager::PayIn(std::int64_t amount) {
    game().Get<Wallet>().AddMoney(amount);
    auto& ledger = game().Get<DailyStatDB>();
    ledger.Load();
    ledger.Reruveri += amount;
    ledger.Save();
}

void ReruVeriManager::MoveToTop(std::vector<ReruVeriData>& messages) {
    // Saves just when FirstMessage reports a change. It may reorder the vector, so the handlers
    // call this after their last use of a record pointer.
    if (marketplace::FirstMessage(messages, Username, game().Logger())) game().Get<ReruVeriDatabase>().SaveMessages(Array<ReruVeriData>(messages));
}

// Accepts the client's request. An offer on an existing beat is paid and closed at once, while a
// custom order stays open until a beat is delivered. The record is saved before the delayed
// bubbles, so leaving the conversation loses no reply.
void ReruVeriManager::SaleBeatYes() {
    auto& db = game().Get<ReruVeriDatabase>();
    auto messages = db.LoadMessages().Vec();
    ReruVeriData* m = FindMessage(messages, Username);
    if (!m) return;
    auto beats = game().Get<BeatDatabase>().LoadBeats().Vec();
    const BeatData* beat = FindBeat(beats, m->BeatName);
    const auto step = marketplace::Answer(*m, beat != nullptr, marketplace::Event::Yes);
    // No step means this answer does not fit the conversation's present state, and the method ends
    // before anything has changed.
    if (!step) return;
    ClearBubbles();
    OnOffButtonsDM(0);
    m->ReadStatus = 1;
    const Text yes = DrawAnswer(game(), 0);
    SetText(m->MessageText, 1, yes);
    if (!marketplace::IsOrder(*m)) {
        m->EndStatus = 1;
        ShowOpen(false);
        AddBubble(ContentContainer2, Msg(*m, 0), kMessage, false);
        AddBubble(ContentContainer2, yes, kMessage, true);
        const Text answer = DrawAnswer(game(), 5);
        SetText(m->MessageText, 2, answer);
        m->StatusDialog = Text(step->status);
        db.SaveMessages(Array<ReruVeriData>(messages));
        // The client pays the exclusive licence at today's price.
        const Text beatName = m->BeatName;
        PayIn(beat->Prices.Length() > 3 ? beat->Prices[3] : 0);
        // May take records out of the vector, so m is not used from here on; the beat's name and
        // the answer were copied beforehand.
        marketplace::DeleteOtherSMS(messages, beatName, Username);
        db.SaveMessages(Array<ReruVeriData>(messages));
        // An exclusive sale takes the beat out of the player's catalogue, and the list on screen
        // is then rebuilt without it.
        RemoveBeat(beatName);
        PopulateBeatList();
        Later(kAnswerDelay, ContentContainer2, answer, kMessage);
        Later(kPaymentDelay, ContentContainer2, Text::Empty(), kPaymentNotice);
    } else {
        OnOffButtonsDM(3);
        ShowOpen(true);
        AddBubble(ContentContainer, Msg(*m, 0), kMessage, false);
        AddBubble(ContentContainer, yes, kMessage, true);
        // The reply names the genre and the wanted quality on a scale of ten, so a stored 45 reads
        // as 4.5.
        const Text answer(Fmt("{0} {1} {2} {3}", T(game(), 30), m->Genre.ToString(), T(game(), 31), Decimal(static_cast<float>(m->Quality) / 10.0f)));
        SetText(m->MessageText, 2, answer);
        m->StatusDialog = Text(step->status);
        // Holds a number of days and not a date: an order created on the 1st and accepted on the
        // 4th gives 3. The review written after the delivery is based on it.
        m->AnswerDate = (Today(game()) - m->CreateDate).Days();
        game().Logger().Info("AnswerDate = " + std::to_string(m->AnswerDate));
        db.SaveMessages(Array<ReruVeriData>(messages));
        Later(kAnswerDelay, ContentContainer, answer, kMessage);
    }
    MoveToTop(messages);
}

void ReruVeriManager::SaleBeatNo() {
    auto& db = game().Get<ReruVeriDatabase>();
    auto messages = db.LoadMessages().Vec();
    ReruVeriData* m = FindMessage(messages, Username);
    if (!m) return;
    auto beats = game().Get<BeatDatabase>().LoadBeats().Vec();
    const auto step = marketplace::Answer(*m, FindBeat(beats, m->BeatName) != nullptr, marketplace::Event::No);
    if (!step) return;
    OnOffButtonsDM(0);
    ClearBubbles();
    m->ReadStatus = 1;
    m->EndStatus = 1;
    ShowOpen(false);
    // Orders and beat offers have separate sets of refusals; the client's reply below comes from
    // the same table for both.
    const Text no = DrawAnswer(game(), marketplace::IsOrder(*m) ? 6 : 1);
    AddBubble(ContentContainer2, Msg(*m, 0), kMessage, false);
    AddBubble(ContentContainer2, no, kMessage, true);
    SetText(m->MessageText, 1, no);
    const Text answer = DrawAnswer(game(), 2);
    SetText(m->MessageText, 2, answer);
    SetText(m->MessageText, 3, Text::Empty());
    m->StatusDialog = Text(step->status);
    db.SaveMessages(Array<ReruVeriData>(messages));
    MoveToTop(messages);
    Later(kAnswerDelay, ContentContainer2, answer, kMessage);
}

void ReruVeriManager::BeatAgreementOn() {
    OnOffButtonsDM(0);
    OnOffButtonsDM(2);
    // The stored entry is what OnAgreePriceChanged hands on as the previous one, so it is cleared
    // together with the field. A price left from another conversation could otherwise be
    // submitted.
    agreeText_.clear();
    agreePrice = 0;
    if (AgreePriceInput) AgreePriceInput->SetText("");
}

void ReruVeriManager::OnAgreePriceChanged(const std::string& text) {
    // The previous entry goes in along with the new text, and the result replaces both the text
    // and the price, so the two stay in step.
    const marketplace::PriceEntry entry = marketplace::ReadCounterPrice(text, {agreeText_, agreePrice});
    agreeText_ = entry.text;
    agreePrice = entry.price;
    if (AgreePriceInput && AgreePriceInput->GetText() != entry.text) AgreePriceInput->SetTextWithoutNotify(entry.text);
}

void ReruVeriManager::FlashAgreeInput() {
    if (!AgreePriceInput) return;
    // Flashes whichever text is visible: the placeholder while the field is empty, the typed text
    // otherwise.
    ui::Text* t = AgreePriceInput->placeholder && AgreePriceInput->GetText().empty() ? AgreePriceInput->placeholder : AgreePriceInput->textComponent;
    if (!t) return;
    // The end colour is fixed and not read from the text, which could still be partly red from an
    // earlier flash.
    const ui::Color normal = t == AgreePriceInput->placeholder ? ui::Color{0.588f, 0.588f, 0.588f, 1} : ui::Color{1, 1, 1, 1};
    StartSequence(Animations::ColorFade(*t, kFlashRed, normal, kFlashSeconds));
}

void ReruVeriManager::SaleBeatAgree() {
    // An empty or zero price is no offer: the entry flashes and the conversation stays open.
    if (agreePrice <= 0) {
        FlashAgreeInput();
        return;
    }
    auto& db = game().Get<ReruVeriDatabase>();
    auto messages = db.LoadMessages().Vec();
    ReruVeriData* m = FindMessage(messages, Username);
    if (!m) return;
    auto beats = game().Get<BeatDatabase>().LoadBeats().Vec();
    const BeatData* beat = FindBeat(beats, m->BeatName);
    const bool order = marketplace::IsOrder(*m);
    // An offer needs its beat, since the price below comes from it. An order has no beat yet and
    // is checked against its dialogue state instead.
    if (!order && !beat) return;
    if (order && marketplace::Answer(*m, false, marketplace::Event::CounterAccepted) == std::nullopt) return;
    OnOffButtonsDM(0);
    // The client weighs the proposal against the order's own budget or, for a beat, against its
    // fourth price.
    const std::int32_t base = order ? m->Price : (beat->Prices.Length() > 3 ? beat->Prices[3] : 0);
    const bool accepted = marketplace::CounterAccepted(game().Random(), agreePrice, base);
    ui::Node* to = ContentContainer;
    // An accepted order goes on in the open container, so its bubbles stay and the proposal is
    // added below them. In the other cases the conversation ends and is rebuilt on the ended side,
    // starting with the opening.
    if (!accepted || !order) {
        ClearBubbles();
        ShowOpen(false);
        to = ContentContainer2;
        AddBubble(to, Msg(*m, 0), kMessage, false);
    }
    const Text propose = TextsPropose(game(), agreePrice, order ? 1 : 0);
    AddBubble(to, propose, kMessage, true);
    SetText(m->MessageText, 1, propose);
    const Text beatName = m->BeatName;
    if (accepted && !order) {
        SetText(m->MessageText, 2, DrawAnswer(game(), 3));
        m->StatusDialog = Text(marketplace::kPayment);
        m->ReadStatus = 1;
        m->EndStatus = 1;
        // The agreed price is paid, not the list price used for the comparison.
        PayIn(agreePrice);
        marketplace::DeleteOtherSMS(messages, beatName, Username);
        db.SaveMessages(Array<ReruVeriData>(messages));
        RemoveBeat(beatName);
        PopulateBeatList();
    } else if (accepted) {
        OnOffButtonsDM(3);
        SetText(m->MessageText, 2,
                Text(Fmt("{0} {1} {2} {3}", T(game(), 2), m->Genre.ToString(), T(game(), 3), Decimal(static_cast<float>(m->Quality) / 10.0f))));
        m->StatusDialog = Text(marketplace::kNotEndOrder);
        m->ReadStatus = 1;
        // The agreed price replaces the budget, and SaleBeatYesOrder later bases the payment on
        // it. No money moves at this point.
        m->Price = agreePrice;
        db.SaveMessages(Array<ReruVeriData>(messages));
    } else {
        SetText(m->MessageText, 2, DrawAnswer(game(), 4));
        SetText(m->MessageText, 3, Text(marketplace::kRefuse));
        m->StatusDialog = Text(marketplace::kRefuse);
        m->ReadStatus = 1;
        m->EndStatus = 1;
        db.SaveMessages(Array<ReruVeriData>(messages));
    }
    // Looked up again because the sale branch may have removed records from the vector, which
    // would leave the earlier pointer invalid.
    ReruVeriData* after = FindMessage(messages, Username);
    const Text answer = after ? Msg(*after, 2) : Text::Empty();
    Later(kAnswerDelay, accepted && order ? ContentContainer : ContentContainer2, answer, kMessage);
    // Just a beat sale pays right away; an order brings its payment notice with the delivery.
    if (accepted && !order) Later(kPaymentDelay, ContentContainer2, Text::Empty(), kPaymentNotice);
    MoveToTop(messages);
}

// ---------------------------------------------------------------- picker and delivery

void ReruVeriManager::OnOffBeatsList(int i) {
    // 1 opens the picker with nothing selected, and other values close it and reset the delivery
    // area. Closing leaves SelectedBeat alone.
    if (i == 1) {
        SelectedBeat = Text::Empty();
        if (ButtonsDM[6])
            if (auto* b = ButtonsDM[6]->Get<ui::Button>()) b->SetInteractable(false);
        ShowView(kPicker, true);
        PopulatePicker();
        return;
    }
    if (TxtBeatSelect) TxtBeatSelect->SetText("");
    Show(DM5obj[0], true);
    Show(DM5obj[1], false);
    ShowView(kPicker, false);
}

void ReruVeriManager::PopulatePicker() {
    if (!pickerContainer || !pickerRow) return;
    pickerContainer->DestroyChildren();
    bool any = false;
    for (const auto& b : game().Get<BeatDatabase>().LoadBeats()) {
        // Only beats that are not on sale can be delivered; SaleBeatYesOrder tests the same
        // condition again.
        if (b.OnSale()) continue;
        // Set before the row is checked, so the empty notice depends on the beats and not on
        // whether their rows could be built.
        any = true;
        const BeatRow row = pickerRow(*pickerContainer, "Pick" + std::to_string(++rowNames_));
        if (!row.name || !row.line || !row.cover) {
            game().Logger().Error("The picker row has fewer than three fields.");
            continue;
        }
        row.name->SetText(b.BeatName.ToString());
        row.line->SetText(b.BeatGenre.ToString() + " Beat  •  " + Decimal(b.OVR / 10.0f));
        if (row.button) row.button->onClick.AddListener([this, name = b.BeatName] { BeatSelection(name); });
    }
    Show(pickerEmpty, !any);
}

void ReruVeriManager::BeatSelection(const Text& name) {
    // Has to come first, because closing the picker blanks the label and the delivery area that
    // the lines below fill in.
    OnOffBeatsList(0);
    SelectedBeat = name;
    if (ButtonsDM[6])
        if (auto* b = ButtonsDM[6]->Get<ui::Button>()) b->SetInteractable(true);
    Show(DM5obj[0], false);
    Show(DM5obj[1], true);
    if (TxtBeatSelect) TxtBeatSelect->SetText(SelectedBeat.ToString());
}

// Delivers the chosen beat for an accepted order: it works out the payment, closes the
// conversation, pays, removes the beat and adds the client's review.
void ReruVeriManager::SaleBeatYesOrder() {
    auto& db = game().Get<ReruVeriDatabase>();
    auto messages = db.LoadMessages().Vec();
    ReruVeriData* m = FindMessage(messages, Username);
    auto beats = game().Get<BeatDatabase>().LoadBeats().Vec();
    const BeatData* found = FindBeat(beats, SelectedBeat);
    // Everything is verified before the first change: the conversation and the beat still exist,
    // the beat is not on sale, and the order is in a state that accepts a delivery.
    if (!m || !found || found->OnSale() || !marketplace::Answer(*m, true, marketplace::Event::Delivery)) return;
    const BeatData beat = *found;
    OnOffButtonsDM(0);
    m->ReadStatus = 1;
    m->EndStatus = 1;
    ClearBubbles();
    ShowOpen(false);
    AddBubble(ContentContainer2, Msg(*m, 0), kMessage, false);
    AddBubble(ContentContainer2, Msg(*m, 1), kMessage, true);
    AddBubble(ContentContainer2, Msg(*m, 2), kMessage, false);
    AddBubble(ContentContainer2, beat.BeatName, kDeliveredCard, true);
    const marketplace::Payment pay = marketplace::Deliver(beat.OVR, beat.BeatGenre, m->Quality, m->Genre, m->Price);
    Text answer;
    // The codes 4, 5 and 7 equal the numbers of the texts they select. Other codes use text 6 with
    // the percentage, so 20 ends in " 20%!".
    switch (pay.answer) {
        case 4: answer = Text(T(game(), 4)); break;
        case 7: answer = Text(T(game(), 7) + " " + m->Genre.ToString() + "!"); break;
        case 5: answer = Text(T(game(), 5) + " :)"); break;
        default: answer = Text(Fmt("{0} {1}%!", T(game(), 6), std::to_string(pay.percent))); break;
    }
    // From here on the record holds the amount actually paid in place of the agreed price.
    m->Price = pay.amount;
    SetText(m->MessageText, 3, answer);
    m->StatusDialog = Text(marketplace::kOrderSaled);
    PayIn(pay.amount);
    RemoveBeat(beat.BeatName);
    db.SaveMessages(Array<ReruVeriData>(messages));
    // The client's review.
    const marketplace::Review review =
        marketplace::MakeReview(game().Random(), game().Logger(), beat.OVR, beat.BeatGenre, m->Quality, m->Genre, m->AnswerDate);
    auto& reviews = game().Get<BeatReviewDatabase>();
    auto all = reviews.Load().Vec();
    // The newest review goes first, and it takes the client's name and avatar colour from the
    // conversation.
    all.insert(all.begin(), BeatReviewData(m->NameUser, Array<std::int32_t>(review.indexes), review.stars, m->ColorAva));
    reviews.Save(Array<BeatReviewData>(std::move(all)));
    std::string list;
    for (std::size_t i = 0; i < review.indexes.size(); ++i) list += (i ? ", " : "") + std::to_string(review.indexes[i]);
    game().Logger().Info(Fmt("StarsInt: {0}\nText: {1}", std::to_string(review.stars), list));
    MoveToTop(messages);
    Later(kAnswerDelay, ContentContainer2, answer, kMessage);
    Later(kPaymentDelay, ContentContainer2, Text::Empty(), kPaymentNotice);
    SelectedBeat = Text::Empty();
}

// ---------------------------------------------------------------- reviews

void ReruVeriManager::NextReviews() {
    // While a slide or another fade is running the reviews open without the overlay effect.
    if (!isMoving) {
        if (Background2) Background2->SetColor(kOverlay);
        StartSequence(FadeOverlay());
    }
    ShowView(kBeatsTab, false);
    ShowView(kProfileTab, false);
    ShowView(kHeader, false);
    ShowView(kReviews, true);
    if (!reviewsContainer || !reviewRow) return;
    reviewsContainer->DestroyChildren();
    const auto& t = Texts(game());
    const auto reviews = game().Get<BeatReviewDatabase>().Load();
    // Indexes come from stored reviews, so one outside its table gives an empty string in place of
    // a read past the end.
    const auto at = [](const auto& table, std::int32_t i) {
        return i >= 0 && static_cast<std::size_t>(i) < table.size() ? table[static_cast<std::size_t>(i)].ToString() : std::string();
    };
    for (const auto& r : reviews) {
        const ReviewRow row = reviewRow(*reviewsContainer, "Review" + std::to_string(++rowNames_));
        if (!row.name || !row.text) continue;
        row.name->SetText(r.NameUser.ToString());
        const auto& ix = r.IndexsReview;
        // The three indexes belong to the basis, quality and speed tables in that order. A review
        // with one or two indexes shows the basis text alone.
        if (ix.Length() >= 3) row.text->SetText(at(t.TextsBasis, ix[0]) + " " + at(t.TextsQuality, ix[1]) + " " + at(t.TextsSpeed, ix[2]));
        else if (ix.Length() >= 1) row.text->SetText(at(t.TextsBasis, ix[0]));
        // Star s is coloured from a rating of s + 1 upwards, so 3 colours the first three. The
        // first star is coloured whatever the rating, and the others keep the colour they were
        // built with.
        for (int s = 0; s < 5; ++s)
            if (row.stars[static_cast<std::size_t>(s)] && (s == 0 || r.Stars >= s + 1)) row.stars[static_cast<std::size_t>(s)]->SetColor(kStarBlue);
        if (row.avatar)
            if (const auto c = ui::Color::FromHtml(r.ColorAva.ToString())) row.avatar->SetColor(*c);
    }
    Show(reviewsEmpty, reviews.Length() == 0);
}

ui::Sequence ReruVeriManager::FadeOverlay() {
    co_await ui::Seconds(0.05f);
    isMoving = true;
    float elapsed = 0;
    while (elapsed < 0.3f) {
        SetAlpha(Background2, 1 - std::clamp(elapsed / 0.3f, 0.0f, 1.0f));
        co_await ui::NextFrame();
        // Added after the wait, so the time of the frame that has just begun is counted.
        elapsed += ui().DeltaTime();
    }
    // The loop ends without drawing the last step, so full transparency is set here.
    SetAlpha(Background2, 0);
    isMoving = false;
}

void ReruVeriManager::OffReviews() {
    ShowView(kBeatsTab, false);
    ShowView(kReviews, false);
    ShowView(kProfileTab, true);
    ShowView(kHeader, true);
}

void ReruVeriManager::DelAllReviews() {
    // Wipes more than the reviews: the beats and the inbox conversations are cleared as well.
    game().Get<BeatReviewDatabase>().ClearReviews();
    game().Get<BeatDatabase>().ClearAllBeats();
    game().Get<ReruVeriDatabase>().ClearAllMessages();
}
