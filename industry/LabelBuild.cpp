// LabelBuild: the label screen's node tree — the header, the five views and the offers row —
// and the overview widget's card.
#include "core/Kit.h"
#include "industry/LabelScreen.h"
#include "platform/ui/Ui.h"

namespace {

// The side margin in Build follows from this width: (1080 - 984) / 2 leaves 48 on either side of a
// row.
constexpr float kWidth = 984;
constexpr float kHeader = 160;
constexpr float kRowHeight = 232;
constexpr float kInner = kWidth - 2 * theme::kSpace5;

// Anchor and pivot both sit at the parent's top centre, so top counts downward and is negated for
// y. The text starts empty; callers keep the returned reference in one of the screen's vectors so
// that it can be filled later.
ui::Text& Line(ui::Node& parent, const std::string& name, float top, float height, float size, ui::Color color = theme::kText,
               ui::TextAnchor align = ui::TextAnchor::UpperLeft) {
    ui::Text& t = kit::Label(parent, name, "", size, color, align);
    t.node().Place({0.5f, 1}, {0, -top}, {kInner, height}, {0.5f, 1});
    t.autoSize = true;  // a longer language shrinks rather than runs into the next line
    return t;
}

// Offsets count down from the parent's top as in Line, so lines laid on the card measure from the
// card's own top, not from the view's.
ui::Node& CardAt(ui::Node& parent, const std::string& name, float top, float height) {
    ui::Node& n = parent.AddChild(name);
    n.Place({0.5f, 1}, {0, -top}, {kWidth, height}, {0.5f, 1});
    kit::Card(n);
    return n;
}

// A bar from 0 to its maximum, in whole steps: a meter to read, or (control) a slider.
ui::Slider& Bar(ui::Node& parent, const std::string& name, float top, ui::Color fillColor, bool control) {
    ui::Slider& s = kit::Meter(parent, name, 20, fillColor, control);
    // A slider takes 72 in height and a meter 24, so whatever is stacked below must allow for the
    // kind of bar above it.
    s.node().Place({0.5f, 1}, {0, -top}, {kInner, control ? 72.0f : 24.0f}, {0.5f, 1});
    s.wholeNumbers = true;
    return s;
}

ui::Button& FootButton(ui::Node& view, const std::string& name, const char* key, const char* english, bool primary, int side) {
    ui::Button& b = primary ? kit::PrimaryButton(view, name, key, english) : kit::SecondaryButton(view, name, key, english);
    // Side 0 spans the full width, -1 is the left half and 1 the right half. Each half gives up
    // half of the gap, and its centre moves by (w + gap) / 2, which leaves exactly one gap in the
    // middle. With a gap of 24, w is 480 and x is 252 either way, so the inner edges lie at -12
    // and 12.
    const float w = side == 0 ? kWidth : (kWidth - theme::kCardGap) / 2;
    const float x = side == 0 ? 0 : static_cast<float>(side) * (w + theme::kCardGap) / 2;
    b.node().Place({0.5f, 0}, {x, theme::kSpace5}, {w, theme::kPrimaryButton}, {0.5f, 0});
    return b;
}

// One offers row: children 0 to 5 are its texts; the captions sit under a seventh child.
ui::Node& OfferRow(ui::Node& container, std::size_t index) {
    // The order in which children are added is part of the contract, since the texts are found by
    // index: name 0, LPs 1, EPs 2, singles 3, years 4, advance 5. A new child belongs after these,
    // or the indices shift.
    ui::Node& row = container.AddChild("Offer" + std::to_string(index));
    row.Add<ui::LayoutElement>().preferredHeight = kRowHeight;
    row.SetSizeDelta({kWidth, kRowHeight});
    kit::Card(row);
    // No listener is attached, because this function knows only the container and the index and
    // not the offer or the screen; the code that creates the row has to connect the click.
    row.Add<ui::Button>();
    ui::Text& name = kit::Label(row, "Name", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    name.bold = true;
    // The name stays on one line and is cut with an ellipsis at 600, which keeps a long one from
    // wrapping down into the figures.
    name.wrap = false;
    name.ellipsis = true;
    name.node().Place({0, 1}, {theme::kSpace5, -theme::kSpace4}, {600, 64}, {0, 1});
    // Four equal columns between the side paddings; column k has its centre at k + 0.5 cells, so
    // the first lies half a cell in and the last three and a half.
    const float cell = (kWidth - 2 * theme::kSpace5) / 4;
    const char* names[4] = {"LPs", "EPs", "Singles", "Years"};
    for (int k = 0; k < 4; ++k) {
        ui::Text& v = kit::Label(row, names[k], "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleCenter);
        v.tabularFigures = true;
        v.node().Place({0, 0}, {theme::kSpace5 + cell * (static_cast<float>(k) + 0.5f), 76}, {cell, 56}, {0.5f, 0});
    }
    ui::Text& advance = kit::Label(row, "Advance", "", theme::kHeading, theme::kMoney, ui::TextAnchor::MiddleRight);
    advance.bold = true;
    advance.wrap = false;
    advance.node().Place({1, 1}, {-theme::kSpace5, -theme::kSpace4}, {300, 64}, {1, 1});
    // The captions reuse the names of the figures, so the parent tells them apart. Stretching this
    // node over the row gives both the same coordinates, and each caption, reaching from 32 up to
    // 72, ends just below its figure at 76.
    ui::Node& captions = row.AddChild("Captions");
    captions.SetStretch();
    const struct {
        const char* key;
        const char* english;
    } words[4] = {{"LabelRowLPs", "LP"}, {"LabelRowEPs", "EP"}, {"LabelRowSingles", "Singles"}, {"LabelRowYears", "Years"}};
    for (int k = 0; k < 4; ++k) {
        ui::Text& c = kit::LocalLabel(captions, names[k], words[k].key, words[k].english, theme::kTiny, theme::kTextSecondary);
        c.node().Place({0, 0}, {theme::kSpace5 + cell * (static_cast<float>(k) + 0.5f), 32}, {cell, 40}, {0.5f, 0});
    }
    return row;
}

}  // namespace

// Builds all five views at once and hands their texts, bars and buttons to the component through
// vectors. Positions in those vectors carry the meaning, so the order of the push_back calls below
// must stay in step with the code that fills them.
LabelScreen& LabelScreen::Build(ui::Node& panel) {
    auto scope = panel.ui().Building();
    ui::Node& root = kit::Fill(panel, "Label");
    auto& m = root.Add<LabelScreen>();
    m.LoadTexts();
    m.panel_ = &panel;

    ui::Button& back = kit::IconButton(root, "Back", "fa:chevron-left", 96);
    back.node().Place({0, 1}, {theme::kMargin + 48, -kHeader / 2}, {96, 96});
    // The listeners hold the component by reference. They rely on it staying on root, the ancestor
    // of all these buttons, for as long as a button can be pressed.
    back.onClick.AddListener([&m] { m.Back(); });
    ui::Text& title = kit::LocalLabel(root, "Title", "LabelTitle", "Record label", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 1}, {theme::kMargin + 120, -kHeader / 2}, {800, 80}, {0, 0.5f});

    // The order must match the constants kList to kRejected, which index scene below. Every view
    // starts inactive, so nothing but the header shows until the screen picks one.
    const char* viewNames[5] = {"Offers", "Offer", "Contract", "Talk", "Rejected"};
    for (const char* v : viewNames) {
        ui::Node& view = kit::Fill(root, v, 0, 0, 0, kHeader);
        view.SetActive(false);
        m.scene.push_back(&view);
    }

    // 0: the offers list.
    ui::Node& list = *m.scene[kList];
    // The 15,000 in this text repeats the limit in LabelManager::TierOf; a change there has to
    // reach this sentence and its translations too.
    ui::Text& empty = kit::LocalLabel(list, "Empty", "LabelNoOffers",
                                      "No offers yet. Labels court artists with more than 15,000 fans.", theme::kBody,
                                      theme::kTextSecondary);
    empty.node().Place({0.5f, 1}, {0, -theme::kSpace6}, {kInner, 200}, {0.5f, 1});
    m.emptyList = &empty.node();
    ui::Node& rows = kit::Fill(list, "Rows");
    const float side = (1080 - kWidth) / 2;
    m.contentContainer = &kit::ScrollColumn(rows, theme::kCardGap, ui::Padding{side, side, 0, theme::kSpace5});
    // Only the function is stored here; no row exists yet. Rows are made through it when there are
    // offers to list.
    m.offerRow = OfferRow;

    // 1: the offer in detail.
    ui::Node& detail = *m.scene[kDetail];
    ui::Node& terms = CardAt(detail, "Terms", 0, 940);
    const struct {
        const char* name;
        float top, height, size;
        ui::Color color;
    } lines[6] = {{"Name", 40, 72, theme::kTitle, theme::kText},        {"Quotas", 136, 220, theme::kBody, theme::kText},
                  {"Term", 372, 56, theme::kBody, theme::kTextSecondary}, {"Fine", 444, 56, theme::kBody, theme::kCaution},
                  {"Shares", 532, 120, theme::kBody, theme::kText},     {"Perks", 676, 400, theme::kBody, theme::kText}};
    for (const auto& l : lines) {
        ui::Text& t = Line(terms, l.name, l.top, l.height, l.size, l.color);
        // The exact float comparison works because both sides come from the same constant. Any
        // further entry given the title size would turn bold as well.
        if (l.size == theme::kTitle) t.bold = true;
        m.ContractText.push_back(&t);
    }
    ui::Button& negotiate = FootButton(detail, "Negotiate", "LabelNegotiate", "Negotiate", false, -1);
    kit::Icon(negotiate.node(), "Icon", "fa:comment", 44).node().Place({0, 0.5f}, {56, 0}, {44, 44});
    m.ButtonSuggestion = &negotiate;
    negotiate.onClick.AddListener([&m] { m.NextTalk(); });
    FootButton(detail, "SignOffer", "LabelSign", "Sign", true, 1).onClick.AddListener([&m] { m.SignatureLabel(); });

    // 2: the signed contract.
    ui::Node& contract = *m.scene[kContract];
    ui::Node& card = CardAt(contract, "Progress", 0, 960);
    ui::Text& name = Line(card, "Name", 40, 72, theme::kTitle);
    name.bold = true;
    m.ContractActiveText.push_back(&name);
    const struct {
        const char* name;
        const char* key;
        const char* english;
        ui::Color color;
    } quotas[3] = {{"LPs", "LabelRowLPs", "LP", theme::kServiceMain},
                   {"EPs", "LabelRowEPs", "EP", theme::kServiceThird},
                   {"Singles", "LabelRowSingles", "Singles", theme::kServiceSecond}};
    std::vector<ui::Slider*> bars;
    for (int k = 0; k < 3; ++k) {
        // Each quota takes 136: a 56-high text line, then its bar 72 below the line's top. The
        // tops are 152, 288 and 424, so the last bar ends at 424 + 72 + 24 = 520, clear of the
        // next line at 560.
        const float top = 152 + static_cast<float>(k) * 136;
        ui::Text& caption = kit::LocalLabel(card, std::string(quotas[k].name) + "Caption", quotas[k].key, quotas[k].english, theme::kBody,
                                            theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        caption.node().Place({0.5f, 1}, {0, -top}, {kInner, 56}, {0.5f, 1});
        // Figure and caption share one rectangle, aligned right and left, so they read as a single
        // line.
        ui::Text& figure = kit::Label(card, quotas[k].name, "", theme::kBody, theme::kText, ui::TextAnchor::MiddleRight);
        figure.tabularFigures = true;
        figure.node().Place({0.5f, 1}, {0, -top}, {kInner, 56}, {0.5f, 1});
        m.ContractActiveText.push_back(&figure);
        bars.push_back(&Bar(card, std::string(quotas[k].name) + "Bar", top + 72, quotas[k].color, false));
    }
    // ContractActiveText now holds the name at 0 and the quotas at 1 to 3; this is 4, followed by
    // the end date at 5 and the fine at 6.
    m.ContractActiveText.push_back(&Line(card, "Remaining", 560, 56, theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft));
    bars.push_back(&Bar(card, "TermBar", 632, theme::kAccent, false));
    m.ContractActiveText.push_back(&Line(card, "EndDate", 700, 56, theme::kBody, theme::kTextSecondary, ui::TextAnchor::MiddleLeft));
    m.ContractActiveText.push_back(&Line(card, "Fine", 784, 200, theme::kBody, theme::kCaution, ui::TextAnchor::UpperLeft));
    // Bars 0 to 2 are the quotas in the order of their texts, and 3 is the term.
    m.StatContract = bars;
    ui::Button& terminate = FootButton(contract, "Terminate", "LabelTerminate", "Terminate", true, 0);
    m.ButtonTerminate = &terminate;
    // Depends on the kit naming a button's caption "Label"; the confirmation step below needs that
    // text.
    m.terminateCaption = &terminate.node().At("Label").Require<ui::Text>();
    auto& confirm = terminate.node().Add<kit::ConfirmPresses>(*m.terminateCaption, 2, [&m] { m.TerminateContract(); });
    // The click reaches only the confirmation, which alone holds the call to TerminateContract.
    // Connecting the button to that method directly would end a contract without asking again.
    terminate.onClick.AddListener([&confirm] { confirm.Press(); });

    // 3: the counter-proposal.
    ui::Node& talk = *m.scene[kTalk];
    ui::Node& sliders = CardAt(talk, "Terms", 0, 1080);
    ui::Text& talkName = Line(sliders, "Name", 40, 72, theme::kTitle);
    talkName.bold = true;
    m.ContractTalkText.push_back(&talkName);
    const char* termNames[5] = {"TalkAdvance", "TalkStreams", "TalkConcerts", "TalkPromotion", "TalkDiscount"};
    const ui::Color termColors[5] = {theme::kMoney, theme::kServiceThird, theme::kServiceThird, theme::kServiceSecond, theme::kAccent};
    for (int k = 0; k < 5; ++k) {
        // Steps of 184 hold a 64-high text and a 72-high slider; the last slider starts at 880 +
        // 80 = 960 and ends at 1032, inside the card's 1080.
        const float top = 144 + static_cast<float>(k) * 184;
        // The name already took index 0, so the text of slider k is at k + 1: slider 0 is
        // described by text 1.
        m.ContractTalkText.push_back(&Line(sliders, termNames[k], top, 64, theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft));
        m.ContractTalk.push_back(&Bar(sliders, std::string(termNames[k]) + "Slider", top + 80, termColors[k], true));
    }
    FootButton(talk, "TalkBack", "LabelTalkBack", "Back", false, -1).onClick.AddListener([&m] { m.OffSuggestion(); });
    FootButton(talk, "SendProposal", "LabelSend", "Send", true, 1).onClick.AddListener([&m] { m.SaveNewData(); });

    // 4: the rejection notice.
    ui::Node& rejected = *m.scene[kRejected];
    ui::Node& notice = CardAt(rejected, "Notice", theme::kSpace6, 360);
    kit::Icon(notice, "Icon", "fa:ban", 96, theme::kWarning).node().Place({0.5f, 1}, {0, -theme::kSpace5}, {96, 96}, {0.5f, 1});
    ui::Text& why = Line(notice, "Text", 176, 140, theme::kHeading, theme::kText, ui::TextAnchor::MiddleCenter);
    // The rejection text shares the vector with the proposal view although it lies on another one.
    // It comes last, at index 6, so the term texts keep 1 to 5.
    m.ContractTalkText.push_back(&why);
    FootButton(rejected, "CloseNotice", "LabelClose", "Close", true, 0).onClick.AddListener([&m] { m.OffSuggestionFail(); });
    return m;
}

// Puts the same component on a small card but fills only ContractActiveText. The views, bars and
// buttons are not set here, so methods that serve both forms must cope without them. The card is
// not placed either; the caller does that, and the columns assume it is kWidth wide.
LabelScreen& LabelScreen::BuildWidget(ui::Node& parent) {
    ui::Node& w = parent.AddChild("LabelWidget");
    kit::Card(w, theme::kRaised);
    auto& m = w.Add<LabelScreen>();
    m.LoadTexts();
    ui::Text& head = kit::Label(w, "Label", "", theme::kHeading, theme::kText, ui::TextAnchor::UpperLeft);
    head.bold = true;
    // The inset of 200 keeps the heading above the figures, whose tops reach 132 + 60 = 192.
    head.node().SetStretch(theme::kSpace5, 200, theme::kSpace5, theme::kSpace4);
    m.ContractActiveText.push_back(&head);
    const float cell = (kWidth - 2 * theme::kSpace5) / 3;
    const struct {
        const char* name;
        const char* key;
        const char* english;
    } quotas[3] = {{"LPs", "LabelRowLPs", "LP"}, {"EPs", "LabelRowEPs", "EP"}, {"Singles", "LabelRowSingles", "Singles"}};
    for (int k = 0; k < 3; ++k) {
        const float x = theme::kSpace5 + cell * (static_cast<float>(k) + 0.5f);
        ui::Text& v = kit::Label(w, quotas[k].name, "", theme::kHeading, theme::kText);
        v.tabularFigures = true;
        v.node().Place({0, 0}, {x, 132}, {cell, 60}, {0.5f, 0});
        m.ContractActiveText.push_back(&v);
        kit::LocalLabel(w, std::string(quotas[k].name) + "Caption", quotas[k].key, quotas[k].english, theme::kTiny, theme::kTextSecondary)
            .node()
            .Place({0, 0}, {x, 92}, {cell, 40}, {0.5f, 0});
    }
    ui::Text& note = kit::LocalLabel(w, "Note", "LabelWidgetNote", "Your label distributes your music while the contract runs.",
                                     theme::kCaption, theme::kTextSecondary);
    note.node().Place({0.5f, 0}, {0, theme::kSpace3}, {kInner, 60}, {0.5f, 0});
    // Indices 0 to 3 mean the same as on the full screen, but 4 is this note instead of the
    // remaining time, and there is no 5 or 6.
    m.ContractActiveText.push_back(&note);
    return m;
}
