// The feat picker: slots, shares and fees, the artist list and its filters.
//
// Sections: rules - slots and shares - confirming and charging - lists and filters -
// lifecycle - building the panels.
#include "industry/ArtistListManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <regex>

#include "core/ArtistsDatabase.h"
#include "core/DailyStatDB.h"
#include "core/FeatHandOver.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/MoneyText.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/SongDataManager.h"
#include "core/Wallet.h"
#include "industry/SongsCreatorCont.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/Unicode.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Ui.h"

namespace {

using namespace hand_over;

// Prices live in 32-bit preferences; a fee beyond that range is held at its edge rather
// than wrapping into a negative price.
std::int32_t Narrow(std::int64_t v) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The two fees as confirming charges them: never below 0, whatever the preferences hold.
std::int64_t Fees(Game& game) { return FeatHandOver::Price(game.Prefs(), 1) + FeatHandOver::Price(game.Prefs(), 2); }

std::string N0(std::int64_t v) { return NumberFormat::Format(v, "N0"); }

// A null node is passed over, so callers can switch views that a given layout does not have.
void SetActive(ui::Node* n, bool on) {
    if (n) n->SetActive(on);
}

// Gives null for a missing node and for a position past the last child, which lets CheckFeat
// address slot children by number without knowing how many there are.
ui::Node* ChildOf(ui::Node* n, std::size_t i) { return n && i < n->ChildCount() ? &n->ChildAt(i) : nullptr; }

// The slot's texts in child order: the artist name first, the fee second.
ui::Text* SlotText(ui::Node* slot, std::size_t which) {
    if (!slot) return nullptr;
    // `which` counts texts, not children, and a child may hold several. The slot builder adds the
    // name and the fee first, so 0 and 1 stay right only while nothing with a text comes before
    // them.
    std::vector<ui::Text*> texts;
    for (std::size_t i = 0; i < slot->ChildCount(); ++i) slot->ChildAt(i).CollectInChildren(texts);
    return which < texts.size() ? texts[which] : nullptr;
}

// The row builders add their label ahead of the other texts, such as the avatar's initials. A text
// put before the label would be filled with the artist's name and read back as the pick.
ui::Text* FirstText(ui::Node& n) {
    std::vector<ui::Text*> texts;
    n.CollectInChildren(texts);
    return texts.empty() ? nullptr : texts.front();
}

// Takes the first character of each of the first two words, in upper case: "ann lee roy" gives
// "AL". Tags are stripped first so that their letters don't count, and only a plain space starts a
// new word.
std::string Initials(const std::string& name) {
    std::string out;
    bool start = true;
    for (char32_t c : unicode::Decode(ui::StripTags(name))) {
        if (c == U' ') {
            start = true;
            continue;
        }
        // The limit of two is in characters, not bytes, since an accented or non-Latin letter
        // takes several bytes.
        if (start && out.size() < 8 && unicode::Length(out) < 2) unicode::Append(out, unicode::ToUpper(c));
        start = false;
    }
    return out;
}

// A calm colour taken from the name, for the avatar behind the initials.
ui::Color NameColor(const std::string& name) {
    // An FNV-1a hash over the name's bytes, wrapping in unsigned arithmetic. The same name gives
    // the same colour on each run, so an artist looks alike in the list and in a slot.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // The hash picks one of 360 hues, scaled to 0 up to 6 so that its whole part selects the
    // sector of the colour wheel. With h % 360 = 90 the hue is 1.5, x is 0.21 and case 1 gives
    // (0.21, 0.42, 0); adding m makes it (0.37, 0.58, 0.16). Channels therefore stay between 0.16
    // and 0.58, dark enough for light initials.
    const float hue = static_cast<float>(h % 360u) / 60.0f;
    const float c = 0.42f, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = 0.16f;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

// Shared by the slots and the list rows. The avatar must have a child named "Initials" for the
// letters to appear; without it only the colour is set.
void FillAvatar(ui::Node* avatar, const std::string& name) {
    if (!avatar) return;
    if (auto* image = avatar->Get<ui::Image>()) image->SetColor(NameColor(name));
    if (ui::Node* initials = avatar->Child("Initials"))
        if (auto* t = initials->Get<ui::Text>()) t->SetText(Initials(name));
}

void ShowFriendship(ui::Slider* meter, float friendship) {
    if (!meter) return;
    // Friendship runs to 100 and the meter to 1. The value is set without notifying because this
    // is a display, not a move by the player. Where FriendshipColor gives nothing, the fill keeps
    // whatever colour it has, so a reused row must get its own colour back first.
    meter->SetValueWithoutNotify(friendship / 100.0f);
    if (auto colour = ArtistListManager::FriendshipColor(friendship); colour && meter->fillRect)
        if (auto* fill = meter->fillRect->Get<ui::Image>()) fill->SetColor(*colour);
}

}  // namespace

// ==================================================================== rules

std::int64_t ArtistListManager::ReducedFee(std::int64_t fee, int share) {
    // Each percent of share takes 0.4% off the fee, so even a share of 100 leaves 60% to pay. The
    // discount is rounded up to a whole unit: a fee of 999 at share 1 has 3.996 off, which becomes
    // 4, and 995 remains.
    const float off = static_cast<float>(share) / 250.0f * static_cast<float>(fee);
    return fee - static_cast<std::int64_t>(std::ceil(off));
}

std::string ArtistListManager::DollarText(std::int64_t amount) { return "$" + N0(amount); }

std::string ArtistListManager::StripSizeTags(const std::string& text) {
    // Undoes RowText: the fee suffix goes together with the space before it, and the bare artist
    // name is left. The lazy matches stop at the first closing tag, and a text without a size tag
    // comes back unchanged. The pattern is static so that it is compiled once.
    static const std::regex tag(" <size=.*?>.*?</size>");
    return std::regex_replace(text, tag, "");
}

std::string ArtistListManager::RowText(const ArtistData& artist) {
    // StripSizeTags must be able to cut this suffix off again, since a pick is read from the row's
    // text. Keep the single space before the size tag, and keep the size tag outermost.
    return Fmt("{0} <size=-5><color=#00A407>(${1})</color></size>", artist.artistName.ToString(), N0(artist.fitCost));
}

// Each limit belongs to the band above it: 25 already has the second colour, and 90 has none. The
// last test is for exactly 100, so a value beyond it also returns nothing.
std::optional<ui::Color> ArtistListManager::FriendshipColor(float f) {
    if (f < 25) return ui::Color{0.682f, 0, 0, 1};
    if (f < 50) return ui::Color{0.831f, 0.31f, 0.004f, 1};
    if (f < 70) return ui::Color{1, 0.647f, 0.004f, 1};
    if (f < 80) return ui::Color{0.624f, 0.655f, 0.011f, 1};
    if (f < 90) return ui::Color{0.349f, 0.651f, 0.019f, 1};
    if (f == 100) return ui::Color{0, 0.643f, 0.027f, 1};
    return std::nullopt;  // 90 to below 100 keeps the template's colour
}

// Reads back what BoundText writes, so "$1 500" gives 1500. A sign, a comma or a letter makes the
// whole text invalid, which means a parsed bound can't be negative.
std::optional<std::int64_t> ArtistListManager::ParseBound(const std::string& text) {
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '$' || std::isspace(c)) continue;
        // The no-break spaces a grouped number may carry (U+00A0, U+202F).
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0) {
            // Skips the second byte of the pair; the loop's own step passes the first.
            ++i;
            continue;
        }
        if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            static_cast<unsigned char>(text[i + 2]) == 0xAF) {
            // Two more bytes belong to this space, and left in place they would fail the digit
            // test.
            i += 2;
            continue;
        }
        if (!std::isdigit(c)) return std::nullopt;
        digits += static_cast<char>(c);
    }
    // A field with nothing but signs and spaces means no bound, which the filter keeps as 0. That
    // differs from nullopt, which stands for text that is not a number.
    if (digits.empty()) return 0;
    return NumberFormat::TryParseInt64(digits);
}

std::string ArtistListManager::BoundText(std::int64_t bound) {
    std::string s = N0(bound);
    // ParseBound refuses commas but skips spaces, so the grouping has to be spaces for the field's
    // text to be read again on the next key press.
    std::replace(s.begin(), s.end(), ',', ' ');
    return s;
}

std::vector<ArtistData> ArtistListManager::SortedByName(const Array<ArtistData>& roster, const std::string& leaveOut) {
    std::vector<ArtistData> out;
    if (roster.IsNull()) return out;
    // The name to leave out must match exactly, case included.
    for (const auto& a : roster)
        if (!(a.artistName == leaveOut)) out.push_back(a);
    // Names are ordered without regard to case first. The raw comparison then settles names that
    // differ in case alone, so "Ann" and "ann" keep a fixed order whatever order the roster has.
    std::stable_sort(out.begin(), out.end(), [](const ArtistData& a, const ArtistData& b) {
        const std::string la = unicode::ToLower(a.artistName.View()), lb = unicode::ToLower(b.artistName.View());
        if (la != lb) return la < lb;
        return a.artistName.View() < b.artistName.View();
    });
    return out;
}


// ==================================================================== slots and shares

struct ArtistListManager::Slot {
    ui::Node* node;
    ui::Slider* slider;
    ui::Text* shareText;
    // A reference, as is featSong: writing s.income changes incomeFeat1 or incomeFeat2 itself.
    // SlotMoved depends on that when it reads both members right after setting one.
    int& income;
    std::string& featSong;
    ui::Text* artistName;
    const hand_over::TextKey& featKey;
    const hand_over::IntKey& priceKey;
    const hand_over::IntKey& remixKey;
};

// The values are matched to the fields of Slot by position, so a change in one order needs the
// same change in the other. Any k other than 1 means the second slot.
ArtistListManager::Slot ArtistListManager::SlotOf(int k) {
    if (k == 1) return {Feat1, slider, TextShareFeat, incomeFeat1, FeatSong1, ArtistName, kFeat1, kFeat1Price, kFeat1Remix};
    return {Feat2, slider2, TextShareFeat2, incomeFeat2, FeatSong2, ArtistName2, kFeat2, kFeat2Price, kFeat2Remix};
}

const ArtistData* ArtistListManager::FindArtist(const std::string& name) {
    // The roster is loaded when the screen is shown; a slider moved before that loads it here.
    if (!rosterLoaded_) {
        roster_ = game().Get<ArtistsDatabase>().LoadArtists();
        rosterLoaded_ = true;
    }
    // Names are compared whole, so callers strip the fee suffix first. The pointer returned points
    // into roster_ and is good only until the roster is loaded again, as OnEnable does.
    if (name.empty() || roster_.IsNull()) return nullptr;
    for (const auto& a : roster_)
        if (a.artistName == name) return &a;
    return nullptr;
}

void ArtistListManager::CheckFeat1() { CheckFeat(1); }
void ArtistListManager::CheckFeat2() { CheckFeat(2); }

// Redraws a slot from the preferences in one of three states: empty, picked, or already on the
// song. It is more than a redraw, because it also writes the slot's price, and that price is what
// confirming charges.
void ArtistListManager::CheckFeat(int k) {
    Slot s = SlotOf(k);
    // The artist picker's manager has no slots, and its calls end here before they touch a price.
    if (!s.node) return;
    auto& prefs = game().Prefs();
    // The two children for a feat already on the song come last, and a slot without them is still
    // accepted.
    const bool extra = s.node->ChildCount() > 7;
    auto show = [&](std::initializer_list<std::size_t> children, bool on) {
        for (std::size_t i : children) SetActive(ChildOf(s.node, i), on);
    };
    std::string feat = s.featKey.Read(prefs);
    if (feat.empty()) {
        show({0}, false);
        show({3}, true);
        show({1, 2, 5, 6}, false);
        if (extra) show({7, 8}, false);
        if (s.slider && s.shareText) {
            s.slider->SetValue(0);
            // The slider alone would not do: the income member feeds the split and the share sum,
            // so it is cleared here with it.
            s.income = 0;
        }
        return;
    }

    feat = StripSizeTags(feat);
    // The bare name is stored back, so later readers such as the list, which leaves out the first
    // feat by exact name, compare it with roster names directly.
    s.featKey.Write(prefs, feat);
    if (ui::Text* name = SlotText(s.node, 0)) name->SetText(feat);
    const ArtistData* artist = FindArtist(feat);
    // An unknown artist does not empty the slot; it stays filled, with a fee of 0.
    if (!artist) game().Logger().Warning("Feat artist not in the roster: " + feat);
    const std::int64_t fee = artist ? artist->fitCost : 0;
    // Any nonzero flag marks a feat brought over from the remixed song. Its stored price is left
    // alone in this method, and its remove button is disabled below.
    const bool carried = s.remixKey.Read(prefs) != 0;
    ui::Text* feeText = SlotText(s.node, 1);
    auto setFee = [&](std::int64_t amount) {
        if (feeText) feeText->SetText(DollarText(amount));
    };
    // With no share given the full fee stands; with one, ReducedFee lowers it, so 1000 at share 25
    // shows $900. In both cases the stored price is 0 when the slot's feat is already on the song,
    // so it is not paid for twice. A carried feat skips both branches and can only have its text
    // set to $0.
    if (s.income == 0 && !carried) {
        setFee(fee);
        s.priceKey.Write(prefs, s.featSong.empty() ? Narrow(fee) : 0);
    } else if (s.income == 0 && RemixText && s.remixKey.Read(prefs) == 1) {
        setFee(0);
    } else if (s.income > 0 && !carried) {
        const std::int64_t reduced = ReducedFee(fee, s.income);
        setFee(reduced);
        s.priceKey.Write(prefs, s.featSong.empty() ? Narrow(reduced) : 0);
    }

    if (s.featSong.empty()) {
        show({0, 1, 2, 5, 6}, true);
        show({3}, false);
        if (extra) show({7, 8}, false);
    } else {
        // For a feat already on the song, the picking controls give way to the fixed name. Child
        // 4, the title, is in none of these lists and stays visible in each state.
        show({0, 1, 2, 3, 5, 6}, false);
        show({7, 8}, true);
        if (s.artistName) s.artistName->SetText(s.featSong);
    }
    // A feat carried over from the remixed song stays: its remove control rests.
    if (ui::Node* group = ChildOf(s.node, 2)) {
        FillAvatar(group->Child("Avatar"), feat);
        if (ui::Node* remove = group->Child("Remove"))
            if (auto* b = remove->Get<ui::Button>()) b->SetInteractable(!carried);
    }
}

void ArtistListManager::UpdateText() { SlotMoved(1); }

void ArtistListManager::UpdateText2() {
    game().Logger().Info("Text2");
    SlotMoved(2);
}

// Runs on each slider move and turns the position into a share, a fee, the player's own share and
// the total on the button. The results go to the preferences as well, because the confirm reads
// them from there and not from the sliders.
void ArtistListManager::SlotMoved(int k) {
    Slot s = SlotOf(k);
    auto& prefs = game().Prefs();
    const float value = s.slider ? s.slider->Value() : 0.0f;
    // Shares are whole percents, with halves going to the even neighbour: 0.125 becomes 12 and
    // 0.375 becomes 38.
    s.income = static_cast<int>(NumberFormat::RoundHalfEven(value * 100.0f));
    auto shareLine = [&](int income) { return "% " + LocalizeOfIncome + ": " + std::to_string(income); };
    // The first line is rewritten only when the first slider moves, the second on either move.
    // That is how the second text gets its initial value from the single UpdateText call in Awake.
    if (k == 1 && TextShareFeat) TextShareFeat->SetText(shareLine(incomeFeat1));
    if (TextShareFeat2) TextShareFeat2->SetText(shareLine(incomeFeat2));

    // The price of a feat carried over with a remix is not recalculated, though its share still
    // counts in the sum below.
    if (s.remixKey.Read(prefs) == 0) {
        const ArtistData* artist = FindArtist(StripSizeTags(s.featKey.Read(prefs)));
        // Starts from the full fee for a slot without a slider. It is 0 for an unknown artist and
        // for a feat already on the song.
        std::int64_t price = artist && s.featSong.empty() ? artist->fitCost : 0;
        if (artist && s.slider) {
            const std::int64_t reduced = ReducedFee(artist->fitCost, s.income);
            if (ui::Text* feeText = SlotText(s.node, 1)) feeText->SetText(DollarText(reduced));
            price = s.featSong.empty() ? reduced : 0;
        }
        s.priceKey.Write(prefs, Narrow(price));
    }

    // Two feats at 30 and 20 leave 50. At 70 and 50 the result is -20, which is stored and shown
    // as it is; BackFeats refuses to confirm while it is below 0.
    int share = 100 - incomeFeat1 - incomeFeat2;
    if (k == 2 && !(FeatSong1.empty() && FeatSong2.empty()) && SongName) {
        // The song already carries a feat: its own share is what the new feat takes from.
        auto& drafts = game().Get<SongDataManager>();
        // The drafts are read again so that the song's stored share is current.
        drafts.LoadSongsFromFile();
        for (const auto& song : drafts.songsList)
            if (song.songName == SongName->GetText()) {
                // With 80 left on the song after its first feat, a second feat at 25 leaves 55.
                // Counting from 100 would hand the first feat's part back to the player.
                share = song.YourShare - incomeFeat2;
                break;
            }
    }
    kYourShare.Write(prefs, share);
    ShowShare(share);
    UpdatePriceText();
}

void ArtistListManager::ShowShare(int share) {
    if (YourShareText) {
        const std::string value = std::to_string(share);
        // The number turns red while the feats take more than the whole song.
        YourShareText->SetText(YourShareLocalize + ": " + (share < 0 ? "<color=#FF5A5F>" + value + "</color>" : value));
    }
    // Only the feats panel is given a split bar; the array is filled as a whole or not at all.
    if (!splitBar[0]) return;
    // The first feat's part is what the other two leave of 100, not incomeFeat1, since a first
    // feat already on the song has no slider value. When the feats ask too much, the parts add up
    // to more than 100 and are scaled down: share -20 with a second feat at 50 gives 0, 70 and 50
    // out of 120. The minimum of 1 keeps the division defined.
    const float you = static_cast<float>(std::max(share, 0));
    const float second = static_cast<float>(std::max(incomeFeat2, 0));
    const float first = std::max(0.0f, 100.0f - static_cast<float>(share) - second);
    const float total = std::max(you + first + second, 1.0f);
    float from = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const float part = (i == 0 ? you : i == 1 ? first : second) / total;
        ui::Node* seg = splitBar[i];
        // The anchors are fractions of the bar, and each segment starts where the one before
        // ended. With a size delta of 0 its width comes from the anchors alone, so the bar can be
        // resized freely.
        seg->SetAnchors({from, 0}, {from + part, 1});
        seg->SetSizeDelta({0, 0});
        // An empty part is hidden rather than left as a rounded card of no width.
        seg->SetActive(part > 0);
        from += part;
    }
}

void ArtistListManager::UpdatePriceText() {
    if (FeatPrice) FeatPrice->SetText("OK - " + money_text::FeatFee(Fees(game())));
}

// Empties the first slot and closes the gap, so a lone feat always sits in slot one. A feat
// carried over with a remix can't be removed, and then only the price text is refreshed.
void ArtistListManager::CancelFeat() {
    auto& prefs = game().Prefs();
    if (kFeat1Remix.Read(prefs) == 0) {
        kFeat1.Clear(prefs);
        kFeat1Price.Clear(prefs);
        kYourShare.Clear(prefs);
        // The second feat moves up into the first slot, with its fee and its share.
        kFeat1.Write(prefs, kFeat2.Read(prefs));
        kFeat1Price.Write(prefs, kFeat2Price.Read(prefs));
        kFeat2.Clear(prefs);
        kFeat2Price.Clear(prefs);
        // Must come before CheckFeat2, which finds the second key empty and sets slider2 back to
        // 0; the share to move up would be lost.
        if (slider && slider2) slider->SetValue(slider2->Value());
        CheckFeat2();
        // Works out the share and price of the feat now in the first slot, so that CheckFeat1
        // below draws it with the new income.
        UpdateText();
        CheckFeat1();
        // With the first slot empty, the second can't be filled.
        if (ButtonFeat2) ButtonFeat2->SetInteractable(!kFeat1.Read(prefs).empty());
    }
    UpdatePriceText();
}

// Clearing the key is enough for CheckFeat2 to show the slot empty and reset its slider. The first
// slot needs no change.
void ArtistListManager::CancelFeat2() {
    auto& prefs = game().Prefs();
    if (kFeat2Remix.Read(prefs) == 0) {
        kFeat2.Clear(prefs);
        kFeat2Price.Clear(prefs);
        CheckFeat2();
    }
    UpdatePriceText();
}

// For a remix, finds the release it is made from and hands that song's feats to the preferences.
// It has to run before anything in OnEnable that draws the slots from them.
void ArtistListManager::CheckFeats() {
    if (!RemixText) return;
    const auto name = remix::SourceKey(RemixText->GetText());
    // A title that yields no source name has no feats to bring over, and the preferences stay as
    // they are.
    if (!name) return;
    game().Logger().Info("OriginalKey: " + *name);
    const Array<SongReleased> releases = game().Get<ReleasesDatabase>().LoadSongs();
    if (releases.IsNull()) return;
    for (const auto& song : releases)
        if (song.SongName == *name) {
            FeatHandOver::CarrySourceFeats(game().Prefs(), song);
            return;
        }
}

// ==================================================================== confirming and charging

::Wallet& ArtistListManager::Wallet() const { return game().Get<::Wallet>(); }

void ArtistListManager::Flash(ui::Text* text, ui::Color to) {
    // The sequence runs on this component, so a disabled panel starts none.
    if (text && IsEnabled()) StartSequence(SongsCreatorCont::Flash(*text, kFlashRed, to, kFlashSeconds));
}

// Confirms the feats on the workbench. The checks run first, and each one returns before anything
// is written: nothing to pay, a share below 0, too little money, no such draft. After them the
// panel closes, the draft is filled and saved, and only then is the money taken.
void ArtistListManager::BackFeats() {
    Game& g = game();
    auto& prefs = g.Prefs();
    auto& log = g.Logger();
    const std::int64_t amount = Fees(g);
    // With no fee the panel just closes, and the draft is not touched. A second confirm after a
    // paid one ends here too, since paying sets both prices to 0.
    if (amount == 0) {
        if (songsCreatorCont) songsCreatorCont->FeatsOff();
        return;
    }
    // Flashes the share text, while the money check below flashes the price, so the player sees
    // which of the two is in the way.
    if (kYourShare.Read(prefs) < 0) {
        Flash(textToChange2, kWhite);
        return;
    }
    ::Wallet& wallet = Wallet();
    // Having exactly the amount is enough.
    if (wallet.money() < amount) {
        Flash(textToChange, kMoneyGreen);
        return;
    }
    // The draft comes first: with no draft to write to, nothing is closed or charged.
    auto& drafts = g.Get<SongDataManager>();
    drafts.LoadSongsFromFile();
    const std::string songName = SongName ? SongName->GetText() : std::string();
    // Points into songsList, so the list must not be reloaded or changed in length until the draft
    // has been saved.
    SongData* song = nullptr;
    for (auto& s : drafts.songsList)
        if (s.songName == songName) {
            song = &s;
            break;
        }
    if (!song) {
        log.Error("No song in production named \"" + songName + "\": the feats were not added.");
        return;
    }
    if (songsCreatorCont) songsCreatorCont->FeatsOff();

    // The figure written to the song is not what the player pays. It is a random 70% to 95% of the
    // artist's full fee, rounded up and independent of the share: a fee of 1000 gives about 700 to
    // 950. An artist missing from the roster gives 0.
    auto feeWeight = [&](const std::string& feat) {
        const ArtistData* artist = FindArtist(feat);
        const std::int64_t fee = artist ? artist->fitCost : 0;
        return static_cast<std::int64_t>(std::ceil(g.Random().Range(0.7f, 0.95f) * static_cast<float>(fee)));
    };
    const std::string feat1 = StripSizeTags(kFeat1.Read(prefs));
    const std::string feat2 = StripSizeTags(kFeat2.Read(prefs));
    // An empty slot leaves the draft's field as it was, so confirming a second feat doesn't wipe
    // the first.
    if (!feat1.empty()) {
        song->Feat1 = Text(feat1);
        song->FeatPrice1 = feeWeight(feat1);
    }
    if (!feat2.empty()) {
        song->Feat2 = Text(feat2);
        song->FeatPrice2 = feeWeight(feat2);
    }
    // The preference is the one value that takes both sliders and the feats already on the song
    // into account.
    song->YourShare = kYourShare.Read(prefs);
    log.Info("FeatSong1 = " + song->Feat1.ToString());
    log.Info("FeatSong2 = " + song->Feat2.ToString());
    log.Info("song.FeatPrice1 = " + std::to_string(song->FeatPrice1));
    log.Info("song.FeatPrice2 = " + std::to_string(song->FeatPrice2));
    log.Info("song.YourShare = " + std::to_string(song->YourShare));
    // Read back from the draft rather than from the slots, so that featsLine below also hears of a
    // feat the song had before.
    const std::string bookedFeat1 = song->Feat1.ToString(), bookedFeat2 = song->Feat2.ToString();
    drafts.SaveSongsToFile();

    wallet.SpendMoney(amount);
    // The day's statistics get the same amount the wallet lost; change the two together.
    g.Get<DailyStatDB>().Book(&DailyStat::OtherSpend, amount);
    // What is paid for is on the song now: another confirm must not charge it again.
    kFeat1Price.Write(prefs, 0);
    kFeat2Price.Write(prefs, 0);
    UpdatePriceText();

    // The callback is optional and is told only after the draft is saved and the fees are paid.
    if (featsLine) featsLine(bookedFeat1, bookedFeat2);
    if (songsCreatorCont) songsCreatorCont->MoneyTxtOn(2);
}

// Takes and books the two fees alone: no draft is written and the price keys keep their values.
// With too little money it returns without a sign to the player.
void ArtistListManager::BackFeat() {
    const std::int64_t amount = Fees(game());
    ::Wallet& wallet = Wallet();
    if (wallet.money() < amount) return;
    wallet.SpendMoney(amount);
    game().Get<DailyStatDB>().Book(&DailyStat::OtherSpend, amount);
}

// ==================================================================== lists and filters

void ArtistListManager::ClearRows() {
    if (!contentContainer) return;
    // The list's count goes to 0 before its row nodes are destroyed, so it isn't left counting
    // rows that no longer exist.
    if (auto* list = contentContainer->Get<ui::VirtualList>()) list->SetCount(0);
    contentContainer->DestroyChildren();
    // The colours are keyed by the row's address. A later row could be created at an old address
    // and would then pick up a colour that isn't its own.
    meterColours_.clear();
}

// The container must exist, which Fill checks first. A container built without a list gets one
// here, with the standard row height.
ui::VirtualList& ArtistListManager::Rows() {
    if (auto* list = contentContainer->Get<ui::VirtualList>()) return *list;
    auto& list = contentContainer->Add<ui::VirtualList>();
    list.rowHeight = theme::kRowHeight;
    return list;
}

void ArtistListManager::Fill(std::vector<ArtistData> artists) {
    if (!contentContainer || !artistRowTemplate) return;
    // BindArtist looks artists up in listed_ by index, so the list is replaced before the count
    // changes, and the two must stay the same length.
    listed_ = std::move(artists);
    ui::VirtualList& rows = Rows();
    // Both callbacks are set before the count, so they are in place when rows are first needed.
    rows.makeRow = [this](ui::Node& parent, const std::string& name) -> ui::Node& { return MakeArtistRow(parent, name); };
    rows.bindRow = [this](ui::Node& row, std::size_t i) { BindArtist(row, i); };
    rows.SetCount(listed_.size());
}

// Builds a row without an artist; BindArtist fills it and may do so again with another one.
// Whatever belongs to the row itself, such as its listener and its template colour, is set up here
// once.
ui::Node& ArtistListManager::MakeArtistRow(ui::Node& parent, const std::string& name) {
    ui::Node& row = artistRowTemplate(parent, name);
    // The fill colour is noted before any artist is shown, because ShowFriendship paints over it.
    if (ui::Node* meter = row.Child("Friendship"))
        if (auto* bar = meter->Get<ui::Slider>(); bar && bar->fillRect)
            if (auto* fill = bar->fillRect->Get<ui::Image>()) meterColours_[&row] = fill->GetColor();
    auto* button = row.Get<ui::Button>();
    // The template may or may not bring a button of its own, and a press is needed either way.
    if (!button) button = &row.Add<ui::Button>();
    // The row's text names the artist it shows at the press, whichever that is by then.
    ui::Node* at = &row;
    button->onClick.AddListener([this, at] {
        ui::Text* label = FirstText(*at);
        if (!label) return;
        // This is the label with its fee suffix. CheckFeat cuts the suffix off when it next reads
        // the slot's key.
        const std::string text = label->GetText();
        if (songsCreatorCont) songsCreatorCont->SaveFeat(text);
        else SongsCreatorCont::SaveFeat(game(), text);
    });
    return row;
}

void ArtistListManager::BindArtist(ui::Node& row, std::size_t index) {
    // An index past the list throws here rather than reading beyond it.
    const ArtistData& a = listed_.at(index);
    ui::Text* label = FirstText(row);
    if (!label) {
        game().Logger().Error("Artist row without a text: " + row.Path());
        return;
    }
    label->SetText(RowText(a));
    FillAvatar(row.Child("Avatar"), a.artistName.ToString());
    if (ui::Node* meter = row.Child("Friendship")) {
        auto* bar = meter->Get<ui::Slider>();
        // A friendship from 90 to below 100 sets no colour. Without this step a row that last
        // showed a friendship of 10 would keep its red for an artist at 95.
        if (const auto own = meterColours_.find(&row); own != meterColours_.end() && bar && bar->fillRect)
            if (auto* fill = bar->fillRect->Get<ui::Image>()) fill->SetColor(own->second);
        ShowFriendship(bar, a.friendship);
    }
    // Rounded down, so 89.9 reads 89 and 100 appears only once it is reached.
    if (ui::Node* value = row.Child("FriendshipValue"))
        if (auto* t = value->Get<ui::Text>()) t->SetText(std::to_string(static_cast<int>(std::floor(a.friendship))));
}

// The first feat is left out so that the same artist can't be picked again for the second slot.
void ArtistListManager::PopulateArtistsList() {
    ClearRows();
    Fill(SortedByName(roster_, kFeat1.Read(game().Prefs())));
}

void ArtistListManager::PopulateArtistsList2() {
    if (!contentContainer || !friendshipRowTemplate || roster_.IsNull()) return;
    // Sorted in a copy, so roster_ keeps its order and the pointers FindArtist gave out still name
    // the same artists.
    std::vector<ArtistData> byFriendship(roster_.begin(), roster_.end());
    // Highest friendship first; the stable sort leaves equal values in roster order.
    std::stable_sort(byFriendship.begin(), byFriendship.end(),
                     [](const ArtistData& a, const ArtistData& b) { return a.friendship > b.friendship; });
    for (std::size_t i = 0; i < byFriendship.size(); ++i) {
        const ArtistData& a = byFriendship[i];
        // These rows are real nodes, one for each artist, not the reused rows of the picker. An
        // index in the name keeps them apart.
        ui::Node& row = friendshipRowTemplate(*contentContainer, "Friend" + std::to_string(i));
        ui::Text* label = FirstText(row);
        if (!label) {
            game().Logger().Error("Friendship row without a text: " + row.Path());
            continue;
        }
        label->SetText(a.artistName.ToString());
        std::vector<ui::Slider*> sliders;
        row.CollectInChildren(sliders);
        if (!sliders.empty()) ShowFriendship(sliders.front(), a.friendship);
    }
}

// "B" closes the filter card, "L" opens it on the name and "Lmoney" on the fee range. Opening also
// sets statusSort, which tells ApplySort which filter to use; closing leaves it, and any other
// string does nothing.
void ArtistListManager::OnOffFilt(const std::string& status) {
    ui::Node* panel = objFilt.size() > 0 ? objFilt[0] : nullptr;
    ui::Node* byName = objFilt.size() > 1 ? objFilt[1] : nullptr;
    ui::Node* byFee = objFilt.size() > 2 ? objFilt[2] : nullptr;
    if (status == "B") {
        SetActive(panel, false);
    } else if (status == "L") {
        SetActive(panel, true);
        SetActive(byName, true);
        SetActive(byFee, false);
        statusSort = 0;
    } else if (status == "Lmoney") {
        SetActive(panel, true);
        SetActive(byName, false);
        SetActive(byFee, true);
        statusSort = 1;
    }
}

// Keeps a fee bound in step with its field while the player types. Index 0 is the lower bound and
// 1 the upper; others are ignored.
void ArtistListManager::FiltChanged(const std::string& text, ui::InputField& input, int index) {
    if (index < 0 || index > 1) return;
    auto& bound = inputInt[static_cast<std::size_t>(index)];
    std::string bare;
    for (char c : text)
        if (c != '$' && !std::isspace(static_cast<unsigned char>(c))) bare += c;
    // An emptied field means 0 and is left empty. Writing the bound back here would put a "0" in
    // front of whatever the player types next.
    if (bare.empty()) {
        bound = 0;
        return;
    }
    // Not a whole number from 0 up: the bound stays, and the field shows it again.
    if (const auto parsed = ParseBound(text); parsed && *parsed >= 0) bound = *parsed;
    // Rewrites the field in grouped form, so "1500" turns into "1 500", while "12a" brings back
    // the bound from before. It must not notify, or the change would call this handler again.
    input.SetTextWithoutNotify(BoundText(bound));
}

void ArtistListManager::FiltChanged2(const std::string& text) {
    // The field and bound numbers differ by one because the first input field is the name search.
    if (inputFilt.size() > 1 && inputFilt[1]) FiltChanged(text, *inputFilt[1], 0);
}

void ArtistListManager::FiltChanged3(const std::string& text) {
    if (inputFilt.size() > 2 && inputFilt[2]) FiltChanged(text, *inputFilt[2], 1);
}

// Rebuilds the list with the filter opened last, starting from the full roster each time, so
// filters don't add up.
void ArtistListManager::ApplySort() {
    ClearRows();
    std::vector<ArtistData> chosen;
    const Array<ArtistData>& roster = roster_;
    const bool hasRoster = !roster.IsNull();
    if (statusSort == 1) {
        game().Logger().Info(Fmt("InputInt1 = {0} & InputInt2 = {1}", std::to_string(inputInt[0]), std::to_string(inputInt[1])));
        // The range applies only when the upper bound is set and lies above the lower one;
        // otherwise the whole roster is listed. From 200 to 900 keeps fees of exactly 200 and 900,
        // while 200 with no upper bound filters nothing.
        if (inputInt[1] != 0 && inputInt[0] < inputInt[1]) {
            if (hasRoster)
                for (const auto& a : roster)
                    if (a.fitCost >= inputInt[0] && a.fitCost <= inputInt[1]) chosen.push_back(a);
        } else if (hasRoster) {
            chosen.assign(roster.begin(), roster.end());
        }
    } else {
        const std::string typed = !inputFilt.empty() && inputFilt[0] ? inputFilt[0]->GetText() : std::string();
        // True for an empty text as well, so a search for nothing lists everyone.
        const bool blank = std::all_of(typed.begin(), typed.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
        // Both sides are put in upper case, so a part of the name is found in any case and at any
        // place.
        const std::string needle = unicode::ToUpper(typed);
        if (hasRoster)
            for (const auto& a : roster)
                if (blank || unicode::ToUpper(a.artistName.View()).find(needle) != std::string::npos) chosen.push_back(a);
    }
    Fill(SortedByName(Array<ArtistData>(std::move(chosen)), kFeat1.Read(game().Prefs())));
    // Closing the card leaves statusSort and the typed values, so reopening it shows the same
    // filter.
    OnOffFilt("B");
}

// ==================================================================== lifecycle

void ArtistListManager::LocalazeTexts() {
    Game& g = game();
    // Without loaded translations the slot titles keep the text they were built with. The two
    // phrases below are looked up regardless and come with an English fallback, because the share
    // lines need them.
    if (g.Get<LocalizationLoader::State>().localizedText) {
        const std::string feat = LocalizationCont::UpdateTextStatic(g, "Feat", "FEAT").ToString();
        for (std::size_t i = 0; i < LocalizeText.size() && i < 2; ++i)
            if (LocalizeText[i]) LocalizeText[i]->SetText(feat + (i == 0 ? " 1" : " 2"));
    }
    YourShareLocalize = LocalizationCont::UpdateTextStatic(g, "YourShare", "Your share").ToString();
    LocalizeOfIncome = unicode::ToUpper(LocalizationCont::UpdateTextStatic(g, "OfIncome", "of income").View());
}

// Translates first, since the UpdateText call below already builds its lines from
// YourShareLocalize and LocalizeOfIncome.
void ArtistListManager::Awake() {
    if (std::any_of(LocalizeText.begin(), LocalizeText.end(), [](ui::Text* t) { return t != nullptr; })) LocalazeTexts();
    if (slider && TextShareFeat) {
        slider->onValueChanged.AddListener([this](float) { UpdateText(); });
        // Fills the texts, the split and the stored share before any slider has moved.
        UpdateText();
    }
    if (slider2 && TextShareFeat2) slider2->onValueChanged.AddListener([this](float) { UpdateText2(); });
}

void ArtistListManager::OnEnable() {
    Game& g = game();
    auto& prefs = g.Prefs();
    auto& log = g.Logger();
    // 1. The fee filters answer while the list is shown.
    if (!filtersBound_ && inputFilt.size() > 2) {
        if (inputFilt[1]) inputFilt[1]->onValueChanged.AddListener([this](const std::string& t) { if (IsEnabled()) FiltChanged2(t); });
        if (inputFilt[2]) inputFilt[2]->onValueChanged.AddListener([this](const std::string& t) { if (IsEnabled()) FiltChanged3(t); });
        // Disabling doesn't remove these listeners, so adding them on each enable would make one
        // key press run the handler several times. Their IsEnabled check keeps them quiet while
        // the panel is hidden.
        filtersBound_ = true;
    }
    // 2. The roster.
    roster_ = g.Get<ArtistsDatabase>().LoadArtists();
    rosterLoaded_ = true;
    log.Info("Number of artists loaded: " + std::to_string(roster_.IsNull() ? 0 : roster_.Length()));
    // 3. The feats the song already carries.
    if (SongName) {
        log.Info("NameSongCont: " + kSelectedSongName.Read(prefs));
        // The song may have changed since the last time. A name left over here would make its slot
        // look already booked and its fee 0.
        FeatSong1.clear();
        FeatSong2.clear();
        auto& drafts = g.Get<SongDataManager>();
        drafts.LoadSongsFromFile();
        for (const auto& song : drafts.songsList) {
            if (!(song.songName == SongName->GetText())) continue;
            if (!song.Feat1.IsNullOrEmpty()) {
                FeatSong1 = song.Feat1.ToString();
                kYourShare.Write(prefs, song.YourShare);
                // The booked feat goes into the slot's key as if it had been picked. FeatSong1 is
                // what tells CheckFeat to show it as fixed and free of charge.
                kFeat1.Write(prefs, FeatSong1);
                ShowShare(song.YourShare);
            }
            if (!song.Feat2.IsNullOrEmpty()) {
                FeatSong2 = song.Feat2.ToString();
                kYourShare.Write(prefs, song.YourShare);
                kFeat2.Write(prefs, FeatSong2);
                ShowShare(song.YourShare);
            }
            break;
        }
        log.Info("FeatSong1: " + FeatSong1 + " / FeatSong2: " + FeatSong2);
        if (songTitle) songTitle->SetText(SongName->GetText());
    } else if (songTitle && RemixText) {
        songTitle->SetText(RemixText->GetText());
    }
    // 4. A remix carries its song's feats.
    if (RemixText) CheckFeats();
    // 5. The second slot opens once the first is taken.
    if (ButtonFeat2) ButtonFeat2->SetInteractable(!kFeat1.Read(prefs).empty());
    // 6. The lists.
    if (contentContainer) {
        if (artistRowTemplate) PopulateArtistsList();
        if (friendshipRowTemplate) PopulateArtistsList2();
        // Back closes one layer at a time: an open filter first, then the picker. It returns false
        // when there is nothing to close, and true when the press was used.
        ui().PushBackHandler(this, [this] {
            if (!objFilt.empty() && objFilt[0] && objFilt[0]->ActiveSelf()) OnOffFilt("B");
            else if (songsCreatorCont) songsCreatorCont->ArtistsOff();
            else return false;
            return true;
        });
    } else if (songsCreatorCont && songsCreatorCont->featsObject == &node()) {
        // Esc on the feats panel closes the panel alone (refused, like its confirm, while the
        // feats take more than the whole song); the screen under it waits for the next press.
        ui().PushBackHandler(this, [this] {
            songsCreatorCont->FeatsOff();
            return true;
        });
    }
    // 7, 8. The slots and the price.
    CheckFeat1();
    CheckFeat2();
    UpdatePriceText();
    // Reads the preference at the end because the draft's share, among others, is written to it in
    // the steps above.
    if (YourShareText) ShowShare(kYourShare.Read(prefs));
}

// The rows are dropped while the panel is hidden, and OnEnable builds them anew from a fresh
// roster. The back handler goes too, since OnEnable pushes another one each time.
void ArtistListManager::OnDisable() {
    if (contentContainer) ClearRows();
    ui().RemoveBackHandlers(this);
}

void ArtistListManager::OnDestroy() {
    // The handlers hold a pointer to this component, so none may outlive it.
    ui().RemoveBackHandlers(this);
    // The picks, prices and shares are passed between panels through the preferences, which
    // outlast the screen. Cleared here, they don't turn up in the next song.
    FeatHandOver::Clear(game().Prefs());
}

// ==================================================================== building the panels

namespace {

constexpr float kHeader = 176;
// The confirm button with a margin above and below it. The list ends this far from the bottom, so
// no slot lies under the button.
constexpr float kFooter = theme::kPrimaryButton + 2 * theme::kMargin;
constexpr float kWidth = 1080 - 2 * theme::kMargin;  // 984
constexpr float kInner = theme::kMargin;
constexpr float kSlotHeight = 364;
constexpr float kSplitHeight = 312;
constexpr float kAvatar = theme::kRowCover;
const ui::Color kShareGrey{0.588f, 0.588f, 0.588f, 1};

ui::Text& TextAt(ui::Node& parent, const std::string& name, const std::string& text, float size, ui::Color color, ui::TextAnchor align,
                 ui::Vec2 anchor, ui::Vec2 pos, ui::Vec2 box, ui::Vec2 pivot) {
    ui::Text& t = kit::Label(parent, name, text, size, color, align);
    t.node().Place(anchor, pos, box, pivot);
    return t;
}

ui::Node& Avatar(ui::Node& parent, float size) {
    ui::Node& a = parent.AddChild("Avatar");
    a.SetSizeDelta({size, size});
    // A radius of half the size makes the card a circle. It takes no presses, so that they reach
    // the row's button.
    kit::Card(a, theme::kRaised, size / 2).raycastTarget = false;
    // FillAvatar looks this child up by its name and fills in the letters later.
    ui::Text& initials = kit::Label(a, "Initials", "", size * 0.38f, theme::kText);
    initials.bold = true;
    initials.wrap = false;
    initials.node().SetStretch();
    return a;
}

using kit::Meter;

ui::InputField& Field(ui::Node& parent, const std::string& name, const std::string& hintKey, const std::string& hint, ui::Vec2 anchor,
                      ui::Vec2 pos, ui::Vec2 size, ui::Vec2 pivot) {
    ui::Node& field = parent.AddChild(name);
    field.Place(anchor, pos, size, pivot);
    auto& back = kit::Card(field, theme::kSurface, theme::kChipRadius);
    back.outline = theme::kOutline;
    back.outlineColor = theme::kLine;
    auto& input = field.Add<ui::InputField>();
    ui::Text& typed = kit::Label(field, "Text", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
    typed.wrap = false;
    typed.tabularFigures = true;
    typed.node().SetStretch(theme::kSpace4, 0, theme::kSpace4, 0);
    ui::Text& placeholder = kit::LocalLabel(field, "Placeholder", hintKey, hint, theme::kBody, theme::kTextDisabled, ui::TextAnchor::MiddleLeft);
    placeholder.wrap = false;
    placeholder.node().SetStretch(theme::kSpace4, 0, theme::kSpace4, 0);
    // The input field works on these two texts: one shows what is typed, the other the hint.
    input.textComponent = &typed;
    input.placeholder = &placeholder;
    return input;
}

// The controls of one slot that Build connects to the manager. The pointers own nothing; the nodes
// belong to the panel.
struct SlotParts {
    ui::Node* slot;
    ui::Slider* share;
    ui::Text* shareText;
    ui::Text* title;
    ui::Text* carriedName;
    ui::Button* add;
    ui::Button* remove;
};

// A feat slot. Its children by position: 0 name, 1 fee, 2 avatar and remove, 3 the empty
// slot's add control, 4 title, 5 share slider, 6 share text, 7 "on this song", 8 that feat's name.
SlotParts FeatSlot(ui::Node& parent, const std::string& name, const std::string& title) {
    // CheckFeat and SlotText find the children by position, so the order of creation below is part
    // of the contract. A new child belongs after the last one, or the numbers used there must
    // change with it.
    ui::Node& slot = parent.AddChild(name);
    slot.SetSizeDelta({kWidth, kSlotHeight});
    kit::Card(slot);
    const float textX = kInner + kAvatar + theme::kSpace3;
    // What remains beside the avatar once the inner margin and the remove button are taken off, so
    // a long name shrinks instead of running under the button.
    const float textW = kWidth - textX - kInner - theme::kTouch - theme::kSpace2;

    ui::Text& artist = TextAt(slot, "Name", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft, {0, 1}, {textX, -100},
                              {textW, 60}, {0, 1});
    artist.bold = true;
    artist.wrap = false;
    artist.autoSize = true;
    ui::Text& fee = TextAt(slot, "Fee", "", theme::kBody, theme::kMoney, ui::TextAnchor::MiddleLeft, {0, 1}, {textX, -164}, {textW, 48},
                           {0, 1});
    fee.tabularFigures = true;

    // Groups the avatar and the remove button under position 2, so one switch hides both.
    // CheckFeat finds them inside by their names.
    ui::Node& group = kit::Fill(slot, "Artist");
    Avatar(group, kAvatar).Place({0, 1}, {kInner, -88}, {kAvatar, kAvatar}, {0, 1});
    ui::Button& remove = kit::IconButton(group, "Remove", "fa:xmark");
    remove.node().Require<ui::Image>().SetColor(theme::kRaised);
    remove.node().Place({1, 1}, {-kInner + theme::kSpace2, -88}, {theme::kTouch, theme::kTouch}, {1, 1});

    ui::Node& add = slot.AddChild("Add");
    add.Place({0.5f, 1}, {0, -92}, {kWidth - 2 * kInner, kSlotHeight - 92 - kInner}, {0.5f, 1});
    auto& addCard = kit::Card(add, theme::kBackground, theme::kRadius);
    addCard.outline = theme::kOutline;
    addCard.outlineColor = theme::kLine;
    kit::Icon(add, "Icon", "fa:plus", 64, theme::kAccent).node().Place({0.5f, 0.5f}, {0, 40}, {64, 64});
    kit::LocalLabel(add, "Label", "FeatAddArtist", "Add an artist", theme::kBody, theme::kTextSecondary)
        .node().Place({0.5f, 0.5f}, {0, -44}, {kWidth - 4 * kInner, 56});
    ui::Button& addButton = add.Add<ui::Button>();

    ui::Text& heading = TextAt(slot, "Title", title, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft, {0, 1},
                               {kInner, -theme::kSpace4}, {kWidth - 2 * kInner, 44}, {0, 1});
    heading.bold = true;

    // The slider and its text stand side by side on the slot's bottom edge. The 300 is the text's
    // width below, so the two numbers must change together.
    const float shareW = kWidth - 2 * kInner - 300 - theme::kSpace3;
    ui::Slider& share = Meter(slot, "Share", 16, theme::kAccent, true);
    share.node().Place({0, 0}, {kInner, theme::kSpace3}, {shareW, theme::kTouch}, {0, 0});
    ui::Text& shareText = TextAt(slot, "ShareText", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleRight, {1, 0},
                                 {-kInner, theme::kSpace3}, {300, theme::kTouch}, {1, 0});
    shareText.tabularFigures = true;
    shareText.wrap = false;
    shareText.autoSize = true;

    ui::Node& onSong = slot.AddChild("OnSong");
    onSong.Place({0, 1}, {kInner, -176}, {520, 64}, {0, 1});
    kit::Card(onSong, theme::kRaised, theme::kChipRadius);
    kit::Icon(onSong, "Icon", "fa:check", 32, theme::kMoney).node().Place({0, 0.5f}, {theme::kSpace3, 0}, {32, 32}, {0, 0.5f});
    kit::LocalLabel(onSong, "Label", "FeatOnSong", "Already on this song", theme::kCaption, theme::kTextSecondary,
                    ui::TextAnchor::MiddleLeft)
        .node().SetStretch(theme::kSpace3 + 32 + theme::kSpace2, 0, theme::kSpace3, 0);
    ui::Text& carried = TextAt(slot, "CarriedName", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft, {0, 1},
                               {kInner, -96}, {kWidth - 2 * kInner, 64}, {0, 1});
    carried.bold = true;
    carried.wrap = false;
    carried.autoSize = true;
    return {&slot, &share, &shareText, &heading, &carried, &addButton, &remove};
}

ui::Node& Header(ui::Node& panel) {
    ui::Node& header = panel.AddChild("Header");
    header.SetAnchors({0, 1}, {1, 1});
    header.SetPivot({0.5f, 1});
    header.SetSizeDelta({0, kHeader});
    return header;
}

// The list fills the panel between the two insets. The node returned is the column inside the
// view, the one that rows are added to.
ui::Node& ScrollList(ui::Node& panel, float top, float bottom, float spacing) {
    ui::Node& view = kit::Fill(panel, "List", 0, bottom, 0, top);
    return kit::ScrollColumn(view, spacing, {theme::kMargin, theme::kMargin, theme::kSpace2, theme::kMargin});
}

}  // namespace

// MakeArtistRow and BindArtist look up "Avatar", "Friendship" and "FriendshipValue" by name, and a
// renamed child would stay blank without an error. The label comes first because FirstText takes
// the first text it finds.
ui::Node& ArtistListManager::ArtistRow(ui::Node& parent, const std::string& name) {
    ui::Node& row = parent.AddChild(name);
    row.SetSizeDelta({kWidth, theme::kRowHeight});
    kit::Card(row);
    const float textX = theme::kSpace4 + kAvatar + theme::kSpace3;
    TextAt(row, "Label", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft, {0, 0.5f}, {textX, 24}, {kWidth - textX - theme::kSpace4, 60},
           {0, 0.5f})
        .wrap = false;
    Avatar(row, kAvatar).Place({0, 0.5f}, {theme::kSpace4, 0}, {kAvatar, kAvatar}, {0, 0.5f});
    ui::Slider& meter = Meter(row, "Friendship", 12, theme::kMoney, false);
    // The 200 leaves room at the right for the heart and the number.
    meter.node().Place({0, 0.5f}, {textX, -34}, {kWidth - textX - 200, 40}, {0, 0.5f});
    kit::Icon(row, "Heart", "fa:heart", 30, theme::kTextSecondary).node().Place({1, 0.5f}, {-theme::kSpace4 - 80, -34}, {30, 30}, {1, 0.5f});
    ui::Text& value = TextAt(row, "FriendshipValue", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleRight, {1, 0.5f},
                             {-theme::kSpace4, -34}, {72, 40}, {1, 0.5f});
    value.tabularFigures = true;
    row.Add<ui::Button>();
    return row;
}

// A row for display only, without a button. PopulateArtistsList2 fills its first text and its
// first slider, so their names don't matter there.
ui::Node& ArtistListManager::FriendshipRow(ui::Node& parent, const std::string& name) {
    ui::Node& row = parent.AddChild(name);
    row.SetSizeDelta({kWidth, theme::kRowHeight});
    kit::Card(row);
    TextAt(row, "Label", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft, {0, 0.5f}, {theme::kSpace5, 28},
           {kWidth - 2 * theme::kSpace5, 56}, {0, 0.5f})
        .wrap = false;
    Meter(row, "Meter", 16, theme::kMoney, false).node().Place({0, 0.5f}, {theme::kSpace5, -36}, {kWidth - 2 * theme::kSpace5, 40}, {0, 0.5f});
    return row;
}

ArtistListManager::Panels ArtistListManager::Build(ui::Node& screen, SongsCreatorCont& cont) { return Build(screen, cont, Setup{}); }

// Builds both panels on the screen, each with its own manager. The two managers don't hold each
// other: a pick travels through the preferences, and the controller switches the panels. Setup
// decides whether the confirm pays at once or leaves the fees to the caller.
ArtistListManager::Panels ArtistListManager::Build(ui::Node& screen, SongsCreatorCont& cont, const Setup& setup) {
    Panels out;
    SongsCreatorCont* c = &cont;

    // ---------------------------------------------------------------- the feats panel
    ui::Node& feats = kit::Panel(screen, "FeatsPanel");
    ui::Node& header = Header(feats);
    ui::Text& title = kit::LocalLabel(header, "Title", "FeatsTitle", "Feats", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 1}, {theme::kMargin, -theme::kSpace5}, {kWidth, 72}, {0, 1});
    ui::Text& song = TextAt(header, "Song", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft, {0, 1},
                            {theme::kMargin, -theme::kSpace5 - 72}, {kWidth, 44}, {0, 1});
    song.wrap = false;
    song.autoSize = true;

    ui::Node& body = ScrollList(feats, kHeader, kFooter, theme::kCardGap);
    const SlotParts one = FeatSlot(body, "Slot1", "FEAT 1");
    const SlotParts two = FeatSlot(body, "Slot2", "FEAT 2");

    ui::Node& split = body.AddChild("Split");
    split.SetSizeDelta({kWidth, kSplitHeight});
    kit::Card(split);
    ui::Text& yours = TextAt(split, "YourShare", "", theme::kHeading, kWhite, ui::TextAnchor::MiddleLeft, {0, 1}, {kInner, -theme::kSpace5},
                             {kWidth - 2 * kInner, 60}, {0, 1});
    yours.bold = true;
    yours.tabularFigures = true;
    ui::Node& bar = split.AddChild("Bar");
    bar.Place({0.5f, 1}, {0, -136}, {kWidth - 2 * kInner, 40}, {0.5f, 1});
    kit::Card(bar, theme::kLine, 20).raycastTarget = false;
    // In the order ShowShare fills them: the player, the first feat, the second.
    const std::array<std::pair<const char*, ui::Color>, 3> segments{
        {{"You", theme::kAccent}, {"Feat1", theme::kTextSecondary}, {"Feat2", theme::kTextDisabled}}};
    std::array<ui::Node*, 3> segs{};
    for (std::size_t i = 0; i < 3; ++i) {
        ui::Node& seg = bar.AddChild(segments[i].first);
        // Until ShowShare runs, the whole bar belongs to the player.
        seg.SetAnchors({0, 0}, {i == 0 ? 1.0f : 0.0f, 1});
        seg.SetSizeDelta({0, 0});
        kit::Card(seg, segments[i].second, 20).raycastTarget = false;
        segs[i] = &seg;
    }
    ui::Text& hint = kit::LocalLabel(split, "Hint", "FeatShareHint", "Every percent you give an artist lowers their fee. Your share can't go below 0.",
                                     theme::kCaption, kShareGrey, ui::TextAnchor::UpperLeft);
    hint.node().Place({0, 1}, {kInner, -200}, {kWidth - 2 * kInner, 84}, {0, 1});

    // A child of the panel and not of the scrolling list, so it stays in view at the bottom.
    ui::Node& confirm = feats.AddChild("Confirm");
    confirm.Place({0.5f, 0}, {0, theme::kMargin}, {kWidth, theme::kPrimaryButton}, {0.5f, 0});
    auto& confirmCard = kit::Card(confirm, theme::kRaised);
    confirmCard.outline = theme::kOutline;
    confirmCard.outlineColor = theme::kAccent;
    ui::Text& price = kit::Label(confirm, "Price", "OK - 0", theme::kHeading, kMoneyGreen);
    price.bold = true;
    price.tabularFigures = true;
    price.node().SetStretch(theme::kSpace3, 0, theme::kSpace3, 0);
    ui::Button& confirmButton = confirm.Add<ui::Button>();

    // Awake and OnEnable read the fields set below and pass over those that are null. They must be
    // filled before the panel comes to life, or the sliders would get no listeners.
    auto& m = feats.Add<ArtistListManager>();
    m.Feat1 = one.slot;
    m.Feat2 = two.slot;
    m.slider = one.share;
    m.slider2 = two.share;
    m.TextShareFeat = one.shareText;
    m.TextShareFeat2 = two.shareText;
    m.YourShareText = &yours;
    m.ButtonFeat2 = two.add;
    m.RemixText = setup.remixText;
    m.SongName = setup.songName;
    m.ArtistName = one.carriedName;
    m.ArtistName2 = two.carriedName;
    m.FeatPrice = &price;
    m.songsCreatorCont = c;
    m.featsLine = setup.featsLine;
    // BackFeats flashes this one when money is short, and the next one when the share is below 0.
    m.textToChange = &price;
    m.textToChange2 = &yours;
    m.LocalizeText = {one.title, two.title};
    m.splitBar = segs;
    m.songTitle = &song;

    // The listeners copy this pointer rather than refer to a local of Build, which is gone by the
    // time a button is pressed.
    ArtistListManager* fm = &m;
    one.add->onClick.AddListener([c] { c->ArtistsOn(); });
    two.add->onClick.AddListener([c] { c->ArtistsOn2(); });
    one.remove->onClick.AddListener([fm] { fm->CancelFeat(); });
    two.remove->onClick.AddListener([fm] { fm->CancelFeat2(); });
    // On the workbench the confirm pays the fees; the creators add them to their total.
    if (setup.songName) confirmButton.onClick.AddListener([fm] { fm->BackFeats(); });
    else confirmButton.onClick.AddListener([c] { c->FeatsOff(); });

    // ---------------------------------------------------------------- the artist picker
    ui::Node& artists = kit::Panel(screen, "ArtistsPanel");
    ui::Node& top = Header(artists);
    kit::IconButton(top, "Back", "fa:arrow-left").node().Place({0, 0.5f}, {theme::kMargin - theme::kSpace2, 0}, {theme::kTouch, theme::kTouch},
                                                               {0, 0.5f});
    ui::Text& pickTitle = kit::LocalLabel(top, "Title", "ChooseArtist", "Choose an artist", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    pickTitle.bold = true;
    pickTitle.wrap = false;
    pickTitle.autoSize = true;
    pickTitle.node().Place({0, 0.5f}, {theme::kMargin + theme::kTouch + theme::kSpace2, 0}, {520, 64}, {0, 0.5f});
    kit::IconButton(top, "ByName", "fa:magnifying-glass").node().Place({1, 0.5f}, {-(theme::kMargin + theme::kTouch + theme::kSpace3), 0},
                                                                        {theme::kTouch, theme::kTouch}, {1, 0.5f});
    kit::IconButton(top, "ByFee", "fa:money-bill").node().Place({1, 0.5f}, {-theme::kMargin, 0}, {theme::kTouch, theme::kTouch}, {1, 0.5f});

    ui::Node& rows = ScrollList(artists, kHeader, 0, theme::kRowGap);
    // Added here with its row height, so Rows finds it and creates no second one.
    rows.Add<ui::VirtualList>().rowHeight = theme::kRowHeight;

    ui::Node& filter = kit::Fill(artists, "Filter");
    // Hidden until OnOffFilt opens it from one of the two header buttons.
    filter.SetActive(false);
    ui::Node& dim = kit::Fill(filter, "Dim");
    dim.Add<ui::Image>().SetColor(theme::kDim);
    ui::Button& dimButton = dim.Add<ui::Button>();
    ui::Node& card = filter.AddChild("Card");
    card.Place({0.5f, 1}, {0, -kHeader}, {kWidth, 520}, {0.5f, 1});
    kit::Card(card, theme::kRaised);
    kit::IconButton(card, "CloseFilter", "fa:xmark").node().Place({1, 1}, {-theme::kSpace3, -theme::kSpace3}, {theme::kTouch, theme::kTouch},
                                                                   {1, 1});

    // This view and the fee view fill the same card, and OnOffFilt shows one at a time. The apply
    // button lies outside both and serves whichever was opened last.
    ui::Node& byName = kit::Fill(card, "NameFilter");
    kit::LocalLabel(byName, "Label", "FilterByName", "Find by name", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft)
        .node().Place({0, 1}, {kInner, -theme::kSpace5}, {kWidth - 2 * kInner - theme::kTouch, 60}, {0, 1});
    ui::InputField& nameInput = Field(byName, "NameInput", "FilterNameHint", "Artist name", {0.5f, 1}, {0, -140},
                                      {kWidth - 2 * kInner, theme::kPrimaryButton}, {0.5f, 1});
    nameInput.characterLimit = 40;

    ui::Node& byFee = kit::Fill(card, "FeeFilter");
    kit::LocalLabel(byFee, "Label", "FilterByFee", "Fee range, $", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft)
        .node().Place({0, 1}, {kInner, -theme::kSpace5}, {kWidth - 2 * kInner - theme::kTouch, 60}, {0, 1});
    // Half of the inner width after the gap, so the two fee fields stand side by side.
    const float half = (kWidth - 2 * kInner - theme::kSpace3) / 2;
    ui::InputField& minFee = Field(byFee, "MinFee", "FilterFrom", "From", {0, 1}, {kInner, -140}, {half, theme::kPrimaryButton}, {0, 1});
    ui::InputField& maxFee = Field(byFee, "MaxFee", "FilterTo", "To", {1, 1}, {-kInner, -140}, {half, theme::kPrimaryButton}, {1, 1});
    for (ui::InputField* f : {&minFee, &maxFee}) {
        f->contentType = ui::InputField::ContentType::IntegerNumber;
        f->characterLimit = 15;  // digits; far below what a 64-bit bound holds
    }
    ui::Button& apply = kit::PrimaryButton(card, "Apply", "FilterApply", "Show artists");
    apply.node().Place({0.5f, 0}, {0, kInner}, {kWidth - 2 * kInner, theme::kPrimaryButton}, {0.5f, 0});

    // This manager gets a list and filters but no slots, song or price text, and the slot methods
    // pass over what is missing. The one class thus serves both panels, and which fields are set
    // decides its role.
    auto& a = artists.Add<ArtistListManager>();
    a.contentContainer = &rows;
    a.artistRowTemplate = &ArtistListManager::ArtistRow;
    a.songsCreatorCont = c;
    // Order matters in both lists: OnOffFilt expects the card, the name view and the fee view, and
    // the filter methods expect the name, the lower fee and the upper fee.
    a.objFilt = {&filter, &byName, &byFee};
    a.inputFilt = {&nameInput, &minFee, &maxFee};
    ArtistListManager* am = &a;
    top.At("Back").Require<ui::Button>().onClick.AddListener([c] { c->ArtistsOff(); });
    top.At("ByName").Require<ui::Button>().onClick.AddListener([am] { am->OnOffFilt("L"); });
    top.At("ByFee").Require<ui::Button>().onClick.AddListener([am] { am->OnOffFilt("Lmoney"); });
    card.At("CloseFilter").Require<ui::Button>().onClick.AddListener([am] { am->OnOffFilt("B"); });
    dimButton.onClick.AddListener([am] { am->OnOffFilt("B"); });
    apply.onClick.AddListener([am] { am->ApplySort(); });

    // ---------------------------------------------------------------- the screen's glue
    cont.featsObject = &feats;
    cont.artistsObject = &artists;
    cont.textToChange = &hint;
    // The slot views a pick switches: the picker goes, the feats panel and the picked slot come.
    cont.FeatScene = {&artists, &feats, one.slot, two.slot, &one.share->node(), &two.share->node()};
    // A controller that is already enabled is told now, once its fields point at the new panels.
    if (cont.IsEnabled()) cont.ShareViews();

    out.featsPanel = &feats;
    out.artistsPanel = &artists;
    out.feats = &m;
    out.artists = &a;
    out.confirm = &confirmButton;
    return out;
}
