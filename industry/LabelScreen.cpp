// LabelScreen: offers, the offer detail, the counter-proposal, signing, the contract panel,
// termination and the overview widget.
#include "industry/LabelScreen.h"

#include <algorithm>
#include <cmath>

#include "career/WikiDB.h"
#include "core/DailyStatDB.h"
#include "core/LabelDatabase.h"
#include "core/Localization.h"
#include "core/Theme.h"
#include "core/MoneyText.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "industry/LabelRules.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "platform/Unicode.h"
#include "platform/ui/Ui.h"

namespace {

// Drives the label table through its views: the player opens an offer, may bargain over it once,
// signs it, and later ends the contract. Handlers load the rows from LabelDatabase, find theirs by
// the shared NameLabel or by the signed status, and save the array back after a change. Signing
// and ending also move money through Wallet and the daily ledger and report to WikiDB. LoadTexts
// has to run before a view is drawn, because the drawing methods pick their words from
// LocalizeTexts by index.
struct Entry {
    const char* key;
    const char* english;
};
// Entry 6's default and entry 22's key are spelled with a Cyrillic capital Es, as the tables hold them.
constexpr std::array<Entry, 25> kEntries{{
    {"YouHaveToRelease", "You have to release"},
    {"Year2", "years"},
    {"Year3", "years"},
    {"ToYear", "to"},
    {"IfLateFine", "If late, fine"},
    {"OfProfitsStreams", "of profits (Streams)"},
    {"OfProfitsConcerts", "of profits (\xD0\xA1oncerts)"},
    {"AdvancePayment", "Advance payment"},
    {"DiscountsTxt", "off on features, video clips, producers, ghostwriters and studio"},
    {"OurStudioForFree", "Our studio for free"},
    {"Promotion", "Promotion"},
    {"ToPopularity", "to popularity"},
    {"Discounts", "Discounts"},
    {"Streams", "streams"},
    {"Concerts", "concerts"},
    {"LabelShare", "Label's share"},
    {"Advance", "Advance"},
    {"RejectedYourProposal", "rejected your proposal"},
    {"YouMustCompleteContract", "You must complete the contract by"},
    {"YouWillPay", "You will pay a"},
    {"IfYouFailDeadline", "fine if you fail to meet the deadline"},
    {"Remaining", "Remaining"},
    {"You\xD0\xA1"
     "anTerminate",
     "You can terminate it now"},
    {"Term", "Term"},
    {"LabelIsAbsent", "LABEL IS ABSENT"},
}};

const ui::Color kGrey{0.6f, 0.6f, 0.6f, 1}, kWhite{1, 1, 1, 1};
const ui::Color kUnmet{0.65882355f, 0, 0, 1}, kMet{0, 0.6431373f, 0.02745098f, 1};

// The amount passes through single precision, so above 16,777,216 its last digits can change. Use
// the result for display, not for sums.
std::string Compact(std::int64_t v) { return money_text::CompactAmount(static_cast<float>(v)); }

// The row named `name` in the table, or null.
LabelData* Named(Array<LabelData>& labels, const Text& name) {
    if (labels.IsNull()) return nullptr;
    // The pointer leads into the caller's array, so that array has to outlive it. Callers edit the
    // row through it and then save the same array. AddLabel adds no second label of a name, which
    // is what lets a name stand for one row.
    for (auto& l : labels)
        if (l.LabelName == name) return &l;
    return nullptr;
}

// The n-th image in a node's hierarchy, the node's own first (depth first), or null.
ui::Image* NthImage(ui::Node& node, std::size_t n) {
    std::vector<ui::Image*> images;
    node.CollectInChildren(images);
    return n < images.size() ? images[n] : nullptr;
}

void SetText(ui::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

}  // namespace

LabelScreen::Statics& LabelScreen::S() const { return game().Get<Statics>(); }

// The other methods use these texts by position, so the order of kEntries is fixed: an entry
// inserted in the middle would shift the words after it.
void LabelScreen::LoadTexts() {
    const bool table = game().Get<LocalizationLoader::State>().localizedText.has_value();
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        std::string s = table ? LocalizationCont::UpdateTextStatic(game(), kEntries[i].key, kEntries[i].english).ToString()
                              : std::string(kEntries[i].english);
        // These four, the two forms of years and the streams and concerts words, stand inside a
        // line, after a number or in brackets, so a translation's capital is lowered. The English
        // defaults are already lower case.
        if (table && (i == 1 || i == 2 || i == 13 || i == 14)) s = unicode::ToLower(s);
        LocalizeTexts[i] = std::move(s);
    }
}

void LabelScreen::OnEnable() {
    if (ContractActiveText.size() == 5) UpdateScene();
    if (!scene.empty()) {
        // CheckSigned comes first: it shows the contract view and writes the label's name there,
        // and InitializedLabel reads the name back from that text.
        CheckSigned();
        InitializedLabel();
    }
    if (offerRow && contentContainer) PopulateLabelsList();
    if (!scene.empty()) {
        auto& st = S().sceneStatic;
        st.assign(scene.size(), ui::NodeRef());
        if (scene[0]) st[0] = scene[0]->Ref();
        if (scene.size() > 1 && scene[1]) st[1] = scene[1]->Ref();
        game().Logger().Info("scenes not null");
    } else {
        game().Logger().Info("scenes null");
    }
    if (!ContractText.empty()) UpdateContract();
    // The handler declines while the panel is hidden, by returning false, and otherwise returns
    // what Back reports. OnDisable removes it, because it captures this component.
    if (panel_) ui().PushBackHandler(this, [this] { return panel_->ActiveInHierarchy() && Back(); });
}

void LabelScreen::OnDisable() {
    for (ui::Slider* s : ContractTalk)
        if (s) s->onValueChanged.RemoveAllListeners();
    if (panel_) ui().RemoveBackHandlers(this);
}

void LabelScreen::Show(View v) {
    if (static_cast<std::size_t>(v) < scene.size() && scene[v]) scene[v]->SetActive(true);
}
void LabelScreen::Hide(View v) {
    if (static_cast<std::size_t>(v) < scene.size() && scene[v]) scene[v]->SetActive(false);
}
bool LabelScreen::Active(View v) const {
    return static_cast<std::size_t>(v) < scene.size() && scene[v] && scene[v]->ActiveSelf();
}

bool LabelScreen::Back() {
    if (Active(kTalk)) OffSuggestion();
    else if (Active(kRejected)) OffSuggestionFail();
    else if (Active(kDetail)) OnOffContract();
    else if (panel_ && panel_->ActiveSelf()) panel_->SetActive(false);
    else return false;
    return true;
}

// ---------------------------------------------------------------- list and detail

void LabelScreen::CheckSigned() {
    auto labels = game().Get<LabelDatabase>().LoadLabels();
    if (const LabelData* c = LabelDatabase::FirstSigned(labels)) {
        UpdateContractActive(*c);
        Hide(kList);
        Show(kContract);
    } else {
        Show(kList);
        Hide(kContract);
    }
    for (View v : {kDetail, kTalk, kRejected}) Hide(v);
}

void LabelScreen::InitializedLabel() {
    if (!ContractActiveText.empty() && ContractActiveText[0] && !ContractActiveText[0]->GetText().empty() && Active(kContract))
        S().NameLabel = Text(ContractActiveText[0]->GetText());
}

void LabelScreen::ClearContentContainer() {
    if (!contentContainer) return;
    // Backwards, so that removing a child can't move one still to be visited to another index.
    for (std::size_t i = contentContainer->ChildCount(); i-- > 0;) contentContainer->ChildAt(i).Destroy();
}

void LabelScreen::PopulateLabelsList() {
    ClearContentContainer();
    const auto labels = game().Get<LabelDatabase>().LoadLabels();
    std::size_t k = 0;
    if (!labels.IsNull()) {
        for (const auto& l : labels) {
            ui::Node& row = offerRow(*contentContainer, k++);
            std::vector<ui::Text*> texts;
            // Only direct children that are texts count, in child order; the six cells below
            // depend on that order.
            for (std::size_t i = 0; i < row.ChildCount(); ++i)
                if (auto* t = row.ChildAt(i).Get<ui::Text>()) texts.push_back(t);
            if (texts.size() < 6) {
                game().Logger().Error("The offers row holds fewer than six texts: " + row.Path());
                continue;
            }
            texts[0]->SetText(l.LabelName.ToString());
            texts[1]->SetText(std::to_string(l.AmountLPs));
            texts[2]->SetText(std::to_string(l.AmountEPs));
            texts[3]->SetText(std::to_string(l.AmountSingles));
            texts[4]->SetText(std::to_string(l.Duration));
            texts[5]->SetText("$" + Compact(l.Prepayment));
            ui::Text* name = texts[0];
            // The click reads the name from the row's own text, so that text has to hold the exact
            // LabelName: it becomes the key for Named.
            if (auto* b = row.Get<ui::Button>()) b->onClick.AddListener([this, name] { OpenOfferRow(*name); });
        }
    }
    // k also counts a row skipped for its texts, so the empty notice depends on the table, not on
    // what could be filled in.
    if (emptyList) emptyList->SetActive(k == 0);
}

void LabelScreen::OpenOfferRow(const ui::Text& nameText) {
    auto& s = S();
    s.NameLabel = Text(nameText.GetText());
    // Goes through the shared references rather than scene, so an instance that only lists offers
    // can open the detail too.
    if (s.sceneStatic.size() > 1 && s.sceneStatic[1] && s.sceneStatic[0]) {
        s.sceneStatic[1].Get()->SetActive(true);
        s.sceneStatic[0].Get()->SetActive(false);
    }
    UpdateContract();
}

void LabelScreen::OnOffContract() {
    if (Active(kList)) {
        Show(kDetail);
        Hide(kList);
        UpdateContract();
    } else if (Active(kDetail)) {
        Show(kList);
        Hide(kDetail);
        // Rebuilt because a negotiation may have changed the advance shown in the offer's row.
        if (offerRow && contentContainer) PopulateLabelsList();
    }
}

// Redraws the detail from the saved row of the selected label, so handlers save before they call
// it. With no such row, or fewer than six texts, what was drawn before stays.
void LabelScreen::UpdateContract() {
    if (ContractText.size() < 6) return;
    auto labels = game().Get<LabelDatabase>().LoadLabels();
    const LabelData* o = Named(labels, S().NameLabel);
    if (!o) return;
    const auto& L = LocalizeTexts;
    SetText(ContractText[0], o->LabelName.ToString());
    SetText(ContractText[1], Fmt("{3}:\n\u2022 {0}x LPs\n\u2022 {1}x EPs\n\u2022 {2}x Singles", std::to_string(o->AmountLPs),
                                 std::to_string(o->AmountEPs), std::to_string(o->AmountSingles), L[0]));
    // The end date is the one SignatureLabel will store. Terms under 5 years take the first of two
    // word forms, longer ones the second; in English both read the same.
    SetText(ContractText[2], Fmt("{0} {2} ({3} {1})", std::to_string(o->Duration), label_rules::TermEnd(*o).ToString("dd.MM.yyyy"),
                                 o->Duration < 5 ? L[1] : L[2], L[3]));
    SetText(ContractText[3], Fmt("{1}: ${0}", Compact(LabelDatabase::Fine(*o)), L[4]));
    SetText(ContractText[4], Fmt("\u2022 {0}% {2}\n\u2022 {1}% {3}", std::to_string(o->IncomeStreams), std::to_string(o->IncomeConcerts),
                                 L[5], L[6]));
    // Studio is kept in tenths: 45 is shown as 4.5. The placeholders are numbered, so the argument
    // order here differs from the order on screen.
    SetText(ContractText[5], Fmt("\u2022 {4}: <color=#008305>+${0}</color>\n\u2022 {6} ({1})\n\u2022 {7} (+{2}% {8})\n\u2022 -{3}% {5}",
                                 Compact(o->Prepayment), NumberFormat::ToString(static_cast<float>(o->Studio) / 10),
                                 std::to_string(o->Promotion), std::to_string(o->Discount), L[7], L[8], L[9], L[10], L[11]));
    if (ButtonSuggestion) {
        // A status of 1 means the one counter-proposal has been made. The button's second image
        // and its caption are recoloured separately to match.
        const bool open = o->SuggestionStatus != 1;
        ButtonSuggestion->SetInteractable(open);
        if (ui::Image* img = NthImage(ButtonSuggestion->node(), 1)) img->SetColor(open ? kWhite : kGrey);
        if (ui::Node* caption = ButtonSuggestion->node().Child("Label"))
            if (auto* t = caption->Get<ui::Text>()) t->SetColor(open ? theme::kText : theme::kTextDisabled);
    }
}

// ---------------------------------------------------------------- signing

void LabelScreen::SignatureLabel() {
    auto& db = game().Get<LabelDatabase>();
    auto labels = db.LoadLabels();
    LabelData* o = Named(labels, S().NameLabel);
    // A second press finds the row signed and stops here, so the advance is paid once.
    if (!o || o->Status == "signed") return;
    if (LabelDatabase::FirstSigned(labels)) return;  // one contract at a time
    o->Status = TextLiteral<"signed">();
    game().Get<Wallet>().AddMoney(o->Prepayment);
    auto& ledger = game().Get<DailyStatDB>();
    // Loaded before the addition, so that the advance is added to the stored figures of the
    // ledger.
    ledger.Load();
    ledger.Other += o->Prepayment;
    ledger.Save();
    // EndDate has to be set before StartDate, which TermEnd still reads as the offer's day. An
    // offer of 1 March for 2 years signed on 10 March ends 730 days after 1 March, and 9 days
    // already count as elapsed at signing.
    o->EndDate = label_rules::TermEnd(*o);
    o->StartDate = Today(game());
    game().Logger().Info(Fmt("StartDate: {0} / EndDate: {1} / Status: {2}", o->StartDate.ToString(), o->EndDate.ToString(),
                             o->Status.ToString()));
    // A copy, so that the wiki entry and the panel have the finished row whatever the save does
    // with the array.
    const LabelData row = *o;
    db.SaveLabels(labels);
    game().Get<WikiDB>().SaveNewLabel(row);
    UpdateContractActive(row);
    Hide(kDetail);
    Show(kContract);
}

// ---------------------------------------------------------------- the counter-proposal

void LabelScreen::NextTalk() {
    auto labels = game().Get<LabelDatabase>().LoadLabels();
    const LabelData* o = Named(labels, S().NameLabel);
    if (!o || o->SuggestionStatus == 1) return;
    UpdateContractTalk(*o);
    Hide(kDetail);
    Show(kTalk);
    for (std::size_t i = 0; i < ContractTalk.size() && i < 5; ++i) {
        if (!ContractTalk[i]) continue;
        // Without the removal, each reopening would add another listener to the slider.
        ContractTalk[i]->onValueChanged.RemoveAllListeners();
        ContractTalk[i]->onValueChanged.AddListener([this, i](float) { UpdateTxt(static_cast<int>(i)); });
    }
}

// Slider i writes text i + 1, because text 0 is the label's name and text 6 the rejection. The
// shares and percentages go through CompactAmount too.
void LabelScreen::WriteTalkText(int i, float value) {
    if (ContractTalkText.size() < 7) return;
    const auto& L = LocalizeTexts;
    const std::string v = money_text::CompactAmount(value);
    switch (i) {
        case 0: SetText(ContractTalkText[1], Fmt("{1}:  <size=80%><color=#008305>${0}", v, L[16])); break;
        case 1: SetText(ContractTalkText[2], Fmt("{2}: <size=80%><color=#0081CD>{0}% ({1})", v, L[13], L[15])); break;
        case 2: SetText(ContractTalkText[3], Fmt("{2}: <size=80%><color=#0081CD>{0}% ({1})", v, L[14], L[15])); break;
        case 3: SetText(ContractTalkText[4], Fmt("{1}: <size=80%><color=#E0004A>{0}%", v, L[10])); break;
        case 4: SetText(ContractTalkText[5], Fmt("{1}: <size=80%><color=#9100D7>{0}%", v, L[12])); break;
        default: break;
    }
}

// Prepares the negotiation from the offer's terms. The range is set before the value, which
// belongs to the new offer's range and not to the last one's. As the value is set without notice,
// the text is written directly; this also fills the text when a slider is missing.
void LabelScreen::UpdateContractTalk(const LabelData& o) {
    if (ContractTalkText.size() >= 7) SetText(ContractTalkText[0], o.LabelName.ToString());
    const auto ranges = label_rules::TalkRanges(o);
    for (int i = 0; i < 5; ++i) {
        if (static_cast<std::size_t>(i) < ContractTalk.size() && ContractTalk[static_cast<std::size_t>(i)]) {
            ui::Slider& s = *ContractTalk[static_cast<std::size_t>(i)];
            s.maxValue = ranges[static_cast<std::size_t>(i)].maximum;
            s.minValue = ranges[static_cast<std::size_t>(i)].minimum;
            s.SetValueWithoutNotify(ranges[static_cast<std::size_t>(i)].initial);
        }
        WriteTalkText(i, ranges[static_cast<std::size_t>(i)].initial);
    }
}

void LabelScreen::UpdateTxt(int i) {
    if (i < 0 || i > 4 || static_cast<std::size_t>(i) >= ContractTalk.size() || !ContractTalk[static_cast<std::size_t>(i)]) return;
    // Rounded as SaveNewData rounds when it stores a term, so that the text and the stored term
    // agree: 18.6 becomes 19 in both.
    WriteTalkText(i, std::nearbyint(ContractTalk[static_cast<std::size_t>(i)]->Value()));
}

void LabelScreen::SaveNewData() {
    auto& db = game().Get<LabelDatabase>();
    auto labels = db.LoadLabels();
    LabelData* o = Named(labels, S().NameLabel);
    if (!o || ContractTalk.size() < 5) return;
    label_rules::Terms asked{};
    for (std::size_t i = 0; i < 5; ++i) asked[i] = ContractTalk[i] ? ContractTalk[i]->Value() : 0;
    // Judged on the raw slider positions; rounding comes only when the terms are stored.
    const auto v = label_rules::Judge(*o, asked, game().Random());
    auto& log = game().Logger();
    const auto f = [](float x) { return NumberFormat::ToString(x); };
    log.Info(Fmt("(TotalDiff){0} = {1} + {2} + {3} + {4} + {5}", f(v.total), f(v.scores[0]), f(v.scores[1]), f(v.scores[2]),
                 f(v.scores[3]), f(v.scores[4])));
    log.Info("chance: " + std::to_string(v.chance));
    log.Info("chanceRandom: " + std::to_string(v.draw));
    // Set ahead of the branch, because both outcomes save the array: an offer allows one proposal,
    // accepted or not.
    o->SuggestionStatus = 1;
    if (!v.accepted) {
        log.Info("fail");
        const std::string name = o->LabelName.ToString();
        db.SaveLabels(labels);
        if (ContractTalkText.size() >= 7) SetText(ContractTalkText[6], Fmt("{0} {1}!", name, LocalizeTexts[17]));
        Hide(kTalk);
        Show(kRejected);
        return;
    }
    // The offer takes over the five negotiated terms; quotas, duration and studio stay. They are
    // saved before UpdateContract, which loads the table anew.
    o->Prepayment = static_cast<std::int32_t>(std::nearbyint(asked[0]));
    o->IncomeStreams = static_cast<std::int32_t>(std::nearbyint(asked[1]));
    o->IncomeConcerts = static_cast<std::int32_t>(std::nearbyint(asked[2]));
    o->Promotion = static_cast<std::int32_t>(std::nearbyint(asked[3]));
    o->Discount = static_cast<std::int32_t>(std::nearbyint(asked[4]));
    db.SaveLabels(labels);
    Hide(kTalk);
    Show(kDetail);
    UpdateContract();
}

void LabelScreen::OffSuggestion() {
    Hide(kTalk);
    Show(kDetail);
    UpdateContract();
}

void LabelScreen::OffSuggestionFail() {
    Hide(kRejected);
    Show(kDetail);
    UpdateContract();
}

// ---------------------------------------------------------------- the contract

std::string LabelScreen::QuotaText(std::int32_t done, std::int32_t amount) const {
    return Fmt("{0}/{1}", std::to_string(done), std::to_string(amount));
}

void LabelScreen::UpdateContractActive(const LabelData& c) {
    const auto r = label_rules::RemainingOf(c, Today(game()));
    game().Logger().Info("DaysDifference: " + std::to_string(r.sinceOffer));
    const auto& L = LocalizeTexts;
    auto text = [&](std::size_t i) { return i < ContractActiveText.size() ? ContractActiveText[i] : nullptr; };
    SetText(text(0), c.LabelName.ToString());
    SetText(text(1), QuotaText(c.LPs, c.AmountLPs));
    SetText(text(2), QuotaText(c.EPs, c.AmountEPs));
    SetText(text(3), QuotaText(c.Singles, c.AmountSingles));
    // Past the end date a dash replaces the number. One year ended 3 days ago gives 368 days since
    // the offer, so the unit is days and the value -3.
    SetText(text(4), r.value < 0 ? L[21] + ": -" : Fmt("{2}: {0} {1}", std::to_string(r.value), label_rules::UnitWord(r), L[21]));
    SetText(text(5), Fmt("{1} {0}", c.EndDate.ToString("dd.MM.yyyy"), L[18]));
    SetText(text(6), Fmt("{1} ${0} {2}!", Compact(LabelDatabase::Fine(c)), L[19], L[20]));
    const bool met = LabelDatabase::QuotasMet(c);
    if (ButtonTerminate)
        if (ui::Image* img = NthImage(ButtonTerminate->node(), 0)) img->SetColor(met ? kMet : kUnmet);
    // Overwrites the fine warning written above, so it has to come after it.
    if (met) SetText(text(6), "<color=#008305>" + L[22]);
    // Pairs of maximum and value. The last bar runs on elapsed days: a 2-year term with 530 days
    // left shows 200 of 730.
    const std::array<std::pair<float, float>, 4> bars{{{static_cast<float>(c.AmountLPs), static_cast<float>(c.LPs)},
                                                        {static_cast<float>(c.AmountEPs), static_cast<float>(c.EPs)},
                                                        {static_cast<float>(c.AmountSingles), static_cast<float>(c.Singles)},
                                                        {static_cast<float>(c.Duration) * 365, static_cast<float>(r.sinceOffer)}}};
    for (std::size_t i = 0; i < StatContract.size() && i < 4; ++i) {
        if (!StatContract[i]) continue;
        StatContract[i]->minValue = 0;
        StatContract[i]->maxValue = bars[i].first;
        StatContract[i]->SetValueWithoutNotify(bars[i].second);
    }
}

// Ends the signed contract: free of charge when the quotas are met, otherwise against the fine.
// The fine is settled first; then the wiki is told, the row erased and the table saved.
void LabelScreen::TerminateContract() {
    auto& db = game().Get<LabelDatabase>();
    auto labels = db.LoadLabels();
    if (labels.IsNull()) return;
    auto& rows = labels.Vec();
    // The contract's own row ends, whatever label the player last opened.
    const auto it = std::find_if(rows.begin(), rows.end(), [](const LabelData& l) { return l.Status == "signed"; });
    if (it == rows.end()) return;
    // A copy, because the erase below destroys the row while its name is still needed for the log.
    const LabelData contract = *it;
    const auto index = static_cast<int>(it - rows.begin());
    const bool met = LabelDatabase::QuotasMet(contract);
    auto& wallet = game().Get<Wallet>();
    if (!met) {
        const std::int64_t fine = LabelDatabase::Fine(contract);
        // Checked before the fine is taken or the row touched, so a refusal leaves the contract
        // running. Having exactly the fine is enough.
        if (wallet.money() < fine) {
            wallet.FlashMoney(0.5f);
            return;
        }
        wallet.SpendMoney(fine);
        auto& ledger = game().Get<DailyStatDB>();
        ledger.Load();
        ledger.OtherSpend += fine;
        ledger.Save();
    }
    game().Get<WikiDB>().TerminateContractLabel(contract, Today(game()), met ? 1 : 0);
    rows.erase(rows.begin() + index);
    game().Logger().Info(met ? "DELETED2" : "DELETED1");
    // Saved before PopulateLabelsList, which loads the table itself and would otherwise still list
    // the ended contract.
    db.SaveLabels(labels);
    S().NameLabel = Text();
    if (offerRow && contentContainer) PopulateLabelsList();
    Hide(kContract);
    Show(kList);
    game().Logger().Info(Fmt("indexToRemove: {0} && NameLabel: {1}", std::to_string(index), contract.LabelName.ToString()));
}

void LabelScreen::ClearLabels() { game().Get<LabelDatabase>().ClearAllLabels(); }

// ---------------------------------------------------------------- the widget

void LabelScreen::UpdateScene() {
    // Checked here too, as the method is public: a seven-text contract panel would otherwise be
    // overwritten with the widget's layout.
    if (ContractActiveText.size() != 5) return;
    auto labels = game().Get<LabelDatabase>().LoadLabels();
    const auto& L = LocalizeTexts;
    const LabelData* c = LabelDatabase::FirstSigned(labels);
    if (!c) {
        SetText(ContractActiveText[0], L[24] + "...\n<size=30><color=#D1C3E6><line-height=165%>\n" + L[23] + ": -");
        for (std::size_t i = 1; i <= 3; ++i) SetText(ContractActiveText[i], "-");
        return;
    }
    const auto r = label_rules::RemainingOf(*c, Today(game()));
    game().Logger().Info("DaysDifference: " + std::to_string(r.sinceOffer));
    // Name and term share one text here, with the size and colour tags applying from the second
    // line on.
    SetText(ContractActiveText[0], Fmt("{0}\n<size=30><color=#D1C3E6><line-height=165%>\n{3}: {1} {2}", unicode::ToUpper(c->LabelName.View()),
                                       std::to_string(r.value), label_rules::UnitWord(r), L[23]));
    SetText(ContractActiveText[1], QuotaText(c->LPs, c->AmountLPs));
    SetText(ContractActiveText[2], QuotaText(c->EPs, c->AmountEPs));
    SetText(ContractActiveText[3], QuotaText(c->Singles, c->AmountSingles));
}
