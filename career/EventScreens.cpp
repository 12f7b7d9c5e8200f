// The events screens: the list of the day's offers, the detail of one, and accepting it.
#include <algorithm>

#include "career/EventData.h"
#include "career/EventManager.h"
#include "core/AudienceTables.h"
#include "core/DailyStatDB.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/Theme.h"
#include "core/Wallet.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"

namespace {

const ui::Color kEarn{0, 0.6431373f, 0.02745098f, 1};
const ui::Color kPay{0.68235296f, 0, 0, 1};
constexpr float kFlashSeconds = 0.5f;
constexpr float kWidth = 984;
constexpr float kHeader = 120;

std::string N0(std::int32_t v) { return NumberFormat::Format(static_cast<double>(v), "N0"); }

// The icons the five icon numbers show.
constexpr std::array<const char*, 5> kIcons{"fa:microphone", "fa:music", "fa:star", "fa:money-bill", "fa:heart"};

template <std::size_t N>
std::int32_t IndexOf(const std::array<Text, N>& texts, const Text& t) {
    auto it = std::find(texts.begin(), texts.end(), t);
    return it == texts.end() ? -1 : static_cast<std::int32_t>(it - texts.begin());
}

// An index outside the list gives an empty text, so a stored -1 shows blank instead of reading
// past the array. The empty text is static because the function returns a reference.
const Text& At(const auto& texts, std::int32_t i) {
    static const Text empty = Text::Empty();
    return i >= 0 && static_cast<std::size_t>(i) < texts.size() ? texts[static_cast<std::size_t>(i)] : empty;
}

const EventData* FirstOfKind(const Array<EventData>& table, std::int32_t kind) {
    if (table.IsNull()) return nullptr;
    for (const auto& e : table)
        if (e.NameIndex == kind) return &e;
    return nullptr;
}

}  // namespace

// Puts the shared texts into the current language. Stored offers hold indexes, not words, so they
// follow along; with no localisation loaded the present texts stay.
void EventManager::LocalizeTexts(Game& game) {
    if (!game.Get<LocalizationLoader::State>().localizedText) return;
    auto& s = game.Get<Statics>();
    for (std::size_t k = 0; k < kKinds; ++k) {
        const Kind& kind = kKindTable[k];
        if (kind.nameKey) s.NameEvent[k] = LocalizationCont::UpdateTextStatic(game, kind.nameKey, kind.name);
        s.Description[k] = LocalizationCont::UpdateTextStatic(game, kind.descKey, kind.desc);
    }
    const std::string hype = LocalizationCont::UpdateTextStatic(game, "Hype", "hype").ToString();
    s.DescText = {::Text("+" + hype), ::Text("++" + hype), LocalizationCont::UpdateTextStatic(game, "Money", "money"),
                  ::Text("+" + LocalizationCont::UpdateTextStatic(game, "Rep-", "rep").ToString())};
}

void EventManager::Awake() {
    // Only the list is built with both panels in scene. Without this test a badge or detail
    // instance would overwrite the shared panels with its own null pointers, and SceneManager
    // would have nothing to switch.
    if (!contentContainer) return;
    auto& s = game().Get<Statics>();
    s.sceneStatic = scene;
    LocalizeTexts(game());
}

EventManager::RowLook EventManager::RowOf(Game& game, const EventData& e) {
    const auto& s = game.Get<Statics>();
    RowLook r;
    r.name = At(s.NameEvent, e.NameIndex).ToString();
    r.effect = e.MoneyAmount != 0 ? "+$" + N0(e.MoneyAmount) : At(s.DescText, e.DescIndex).ToString();
    switch (e.NameIndex) {
        // Sign and colour follow the kind, not MoneySatus, so the case numbers must agree with the
        // rows of kKindTable: 7 to 10 earn; 12, 13 and 16 pay. Amounts are stored positive, hence
        // the minus written for payments.
        case 7: case 8: case 9: case 10:
            r.effect = "+$" + N0(e.MoneyAmount);
            r.effectColor = kEarn;
            break;
        case 12: case 13: case 16:
            r.effect = "-$" + N0(e.MoneyAmount);
            r.effectColor = kPay;
            break;
        default: break;
    }
    return r;
}

void EventManager::PopulateSongList() {
    if (!contentContainer || !rowTemplate) return;
    // Old rows go first, so each showing rebuilds the list. With no offers rowTemplate is not
    // called, which leaves the text for an empty list in view.
    contentContainer->DestroyChildren();
    const auto table = game().Get<EventDatabase>().Load();
    if (table.IsNull()) return;
    for (const auto& e : table) {
        ui::Node& row = rowTemplate(*contentContainer);
        const RowLook look = RowOf(game(), e);
        row.At("Name").Require<ui::Text>().SetText(look.name);
        ui::Text& effect = row.At("Effect").Require<ui::Text>();
        effect.SetText(look.effect);
        if (look.effectColor) effect.SetColor(*look.effectColor);
        // A new row shows icon 0. Another number hides it and shows its own, for example 4 the
        // heart; a number outside the icons leaves the row with none.
        if (e.ImageStatus != 0) {
            row.At("Icons").ChildAt(0).SetActive(false);
            if (e.ImageStatus > 0 && static_cast<std::size_t>(e.ImageStatus) < row.At("Icons").ChildCount())
                row.At("Icons").ChildAt(static_cast<std::size_t>(e.ImageStatus)).SetActive(true);
        }
    }
}

void EventManager::SaveNameEvent(Game& game, const std::string& shownName) {
    auto& s = game.Get<Statics>();
    // The row hands over only its shown text, so the kind is found by name. The index must be set
    // before the panels switch, because showing the detail runs OnEnable, whose LoadEvent reads
    // it.
    s.nameIndex = IndexOf(s.NameEvent, ::Text(shownName));
    game.Logger().Info("NameIndex = " + std::to_string(s.nameIndex) + " / Name = " + shownName);
    SceneManager(game, 1);
}

void EventManager::SceneManager(Game& game, int i) {
    auto& scenes = game.Get<Statics>().sceneStatic;
    // The tens digit is the panel to hide, the units digit the one to show: 1 hides the list (0)
    // and shows the detail (1), 10 does the reverse. A null panel is skipped.
    const int hide = i / 10, show = i % 10;
    if (hide >= 0 && hide < 2 && scenes[static_cast<std::size_t>(hide)]) scenes[static_cast<std::size_t>(hide)]->SetActive(false);
    if (show >= 0 && show < 2 && scenes[static_cast<std::size_t>(show)]) scenes[static_cast<std::size_t>(show)]->SetActive(true);
}

::Text EventManager::CalCulateDesc(Game& game, const ::Text& eventName) {
    const auto& s = game.Get<Statics>();
    const std::int32_t k = IndexOf(s.NameEvent, eventName);
    return k < 0 ? ::Text::Empty() : s.Description[static_cast<std::size_t>(k)];
}

std::string EventManager::CalculateDesc2(const ::Text& desc, std::int32_t energy, std::int32_t money, std::int32_t mStatus) {
    // The energy bolt is sprite 0 of the energy sheet, in the energy blue.
    const std::string bolt = "\n<color=#5B8EED><sprite=0>";
    switch (mStatus) {
        case 1:
            // Without an energy cost the bolt line is left out; 500 money with 75 energy gives a
            // green +$500 and below it the bolt with 75.
            if (energy <= 0) return "<color=#00A407>+$" + N0(money);
            return "<color=#00A407>+$" + N0(money) + bolt + std::to_string(energy);
        case -1: return desc.ToString() + bolt + std::to_string(energy);
        case 0: return desc.ToString() + "\n<color=#AE0000>-$" + N0(money);
        default: return "";
    }
}

void EventManager::LoadEvent() {
    // Without a name text this instance is the badge or the list, and there is no detail to fill.
    if (!Text_[0]) return;
    Game& g = game();
    const auto& s = g.Get<Statics>();
    const auto table = g.Get<EventDatabase>().Load();
    const EventData* e = FirstOfKind(table, s.nameIndex);
    // The selected offer may no longer be in the table, for instance once it was accepted; blank
    // texts then replace what the last offer left behind.
    if (!e) {
        for (ui::Text* t : Text_)
            if (t) t->SetText("");
        for (ui::Node* n : Image)
            if (n) n->SetActive(false);
        return;
    }
    const ::Text& name = At(s.NameEvent, e->NameIndex);
    Text_[0]->SetText(name.ToString());
    if (Text_[1]) Text_[1]->SetText(CalCulateDesc(g, name).ToString());
    if (Text_[2]) Text_[2]->SetText(CalculateDesc2(At(s.DescText, e->DescIndex), e->EnergyCost, e->MoneyAmount, e->MoneySatus));
    for (std::size_t k = 0; k < Image.size(); ++k)
        if (Image[k]) Image[k]->SetActive(static_cast<std::int32_t>(k) == e->ImageStatus);
}

// Draws the effects of the selected kind, lets OkEvent apply them and removes the offer once that
// went through. Hype and reputation are drawn only at this press, so the stored offer holds no
// figures for them.
void EventManager::OkButton() {
    Game& g = game();
    const std::int32_t kind = g.Get<Statics>().nameIndex;
    const auto table = g.Get<EventDatabase>().Load();
    const EventData* found = FirstOfKind(table, kind);
    if (found && kind >= 0 && kind < kKinds) {
        const EventData e = *found;
        auto& r = g.Random();
        float hype = 0, rep = 0;
        // Tells OkEvent the sign of rep: 1 adds it, 0 subtracts it. The ranges below are therefore
        // all positive, also for a loss.
        int rStatus = 1;
        std::int32_t money = e.MoneyAmount;
        switch (kind) {
            case 0: hype = r.Range(2.2f, 4.4f); break;
            case 1: hype = r.Range(1.9f, 4.0f); break;
            case 2: hype = r.Range(0.3f, 1.0f); money = 0; break;
            case 3:
                rep = r.Range(0.6f, 1.6f);
                hype = r.Range(0.3f, 0.6f);
                break;
            case 4: case 5: case 6: hype = r.Range(0.3f, 0.6f); break;
            case 7: hype = r.Range(0.5f, 0.9f); break;
            case 9: hype = r.Range(1.7f, 3.5f); break;
            case 10:
                rStatus = 0;
                // 45 of 100 draws cost 4 to 9 reputation; on 46 to 100 rep stays 0 and OkEvent
                // leaves the reputation alone.
                if (r.Range(1, 101) <= 45) rep = r.Range(4.0f, 9.0f);
                break;
            case 11: rep = r.Range(2.2f, 3.9f); break;
            case 12: rep = r.Range(2.8f, 4.6f); break;
            case 13: hype = r.Range(4.0f, 8.0f); break;
            case 14: case 15: {
                rStatus = 0;
                const std::int32_t draw = r.Range(1, 101);
                g.Logger().Info("random insult: " + std::to_string(draw));
                // Draws 70 to 100, 31 in 100, give a large gain of hype and no loss. The other 69
                // cost reputation and give a smaller gain of hype.
                if (draw >= 70) {
                    hype = kind == 14 ? r.Range(4.0f, 9.0f) : r.Range(4.5f, 9.5f);
                } else {
                    rep = kind == 14 ? r.Range(6.0f, 13.5f) : r.Range(8.5f, 17.0f);
                    hype = kind == 14 ? r.Range(1.0f, 2.8f) : r.Range(1.6f, 3.3f);
                }
                break;
            }
            case 16: rep = r.Range(1.0f, 2.1f); break;
            // Kind 8 has no case of its own: hype and rep stay 0, and the acceptance brings just
            // its money.
            default: break;
        }
        OkEvent(e.EnergyCost, money, hype, rep, e.MoneySatus, rStatus);
    }
    if (status == 1) {
        // The offer leaves the stored table before the panels switch, since the list reads that
        // table as it appears and would otherwise still show it. The badge is counted last, from
        // the shortened table.
        g.Get<EventDatabase>().RemoveEventByName(kind);
        // The list panel's own component rebuilds its rows when it is shown again.
        SceneManager(g, 10);
        UpdateEventsText(g);
    }
}

void EventManager::OkEvent(std::int32_t energy, std::int32_t money, float hype, float rep, std::int32_t mStatus, int rStatus) {
    Game& g = game();
    status = 1;
    auto& wallet = g.Get<Wallet>();
    // Having exactly the needed energy is enough. A refusal leaves status at 0, so OkButton keeps
    // the offer and the detail stays open.
    if (wallet.energy() < energy) {
        wallet.FlashEnergy(kFlashSeconds);
        status = 0;
        return;
    }
    wallet.SubtractEnergy(energy);
    if (money != 0) {
        if (mStatus == 0) {
            if (wallet.money() < money) {
                wallet.FlashMoney(kFlashSeconds);
                status = 0;
                return;
            }
            wallet.SpendMoney(money);
            g.Get<DailyStatDB>().Book(&DailyStat::OtherSpend, money);
        } else if (mStatus == 1) {
            wallet.AddMoney(money);
            g.Get<DailyStatDB>().Book(&DailyStat::Other, money);
        }
    }
    auto& hr = g.Get<HypeRepDatabase>();
    if (hype != 0) {
        // Loaded again before the change so that the sum starts from the stored value; at 98 a
        // gain of 3.5 is held at 100.
        hr.Load();
        hr.HypeAmount = std::min(hr.HypeAmount + hype, 100.0f);
        hr.SaveData();
    }
    if (rep != 0) {
        hr.Load();
        // With a stored 40 and a rep of 5, rStatus 1 gives 45 and rStatus 0 gives 35.
        hr.RepAmount = std::min(rStatus == 1 ? hr.RepAmount + rep : hr.RepAmount - rep, 100.0f);
        hr.SaveData();
    }
}

// ---------------------------------------------------------------- layout

namespace {

ui::Node& Header(ui::Node& root, const char* key, const char* english, std::function<void()> back) {
    ui::Node& header = root.AddChild("Header");
    header.Place({0.5f, 1}, {0, 0}, {kWidth, kHeader}, {0.5f, 1});
    ui::Button& b = kit::IconButton(header, "Back", "fa:chevron-left");
    b.node().Place({0, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {0, 0.5f});
    b.onClick.AddListener(std::move(back));
    ui::Text& title = kit::LocalLabel(header, "Title", key, english, theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 0.5f}, {theme::kTouch + theme::kSpace3, 0}, {kWidth - 2 * theme::kTouch, 80}, {0, 0.5f});
    return header;
}

// Adds one child per icon in the order of kIcons, so the child index equals ImageStatus; the list
// rows and the detail both rely on that. Only icon 0 starts out visible.
void Icons(ui::Node& parent, float size) {
    for (std::size_t k = 0; k < kIcons.size(); ++k) {
        ui::Node& n = parent.AddChild("Icon" + std::to_string(k));
        n.SetStretch();
        kit::Icon(n, "Glyph", kIcons[k], size, theme::kAccent).node().Place({0.5f, 0.5f}, {0, 0}, {size, size});
        n.SetActive(k == 0);
    }
}

}  // namespace

EventManager& EventManager::BuildList(ui::Node& panel, ui::Node& detailPanel) {
    ui::Node& root = kit::Fill(panel, "Events");
    root.Add<ui::Image>().SetColor(theme::kBackground);
    auto scope = panel.ui().Building();
    ui::Node* p = &panel;
    const auto close = [p] { p->SetActive(false); };
    root.Add<kit::ClosesOnBack>(close);
    Header(root, "EventsTitle", "Today's events", close);
    ui::Node& view = kit::Fill(root, "List", 0, 0, 0, kHeader + theme::kSpace2);
    ui::Node& content = kit::ScrollColumn(view, theme::kRowGap, ui::Padding{48, 48, 0, theme::kSpace5});
    ui::Text& empty = kit::LocalLabel(root, "Empty", "EventsNone", "No offers today. Come back tomorrow.", theme::kBody,
                                      theme::kTextSecondary);
    empty.node().Place({0.5f, 1}, {0, -(kHeader + theme::kSpace5)}, {kWidth, 80}, {0.5f, 1});
    auto& m = root.Add<EventManager>();
    m.contentContainer = &content;
    // Panel 0 is the list and 1 the detail, the numbering that SceneManager's codes use; Awake
    // copies the pair to the shared state.
    m.scene = {&panel, &detailPanel};
    Game* game = &panel.ui().game();
    ui::Node* emptyNode = &empty.node();
    // PopulateSongList calls this once per offer. The first row hides the text for an empty list,
    // so no separate count is needed. The child names Name, Effect and Icons must stay as that
    // method looks them up.
    m.rowTemplate = [game, emptyNode](ui::Node& parent) -> ui::Node& {
        emptyNode->SetActive(false);
        ui::Node& row = parent.AddChild("Row" + std::to_string(parent.ChildCount()));
        row.Add<ui::LayoutElement>().preferredHeight = theme::kRowHeight;
        row.SetSizeDelta({kWidth, theme::kRowHeight});
        kit::Card(row);
        ui::Node& icons = row.AddChild("Icons");
        icons.Place({0, 0.5f}, {theme::kSpace4, 0}, {theme::kRowCover, theme::kRowCover}, {0, 0.5f});
        kit::Card(icons, theme::kRaised, theme::kChipRadius).raycastTarget = false;
        Icons(icons, 56);
        ui::Text& name = kit::Label(row, "Name", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
        name.bold = true;
        name.autoSize = true;
        name.minFontSize = theme::kCaption;
        name.node().SetStretch(theme::kSpace4 + theme::kRowCover + theme::kSpace3, 0, 300, 0);
        ui::Text& effect = kit::Label(row, "Effect", "", theme::kBody, theme::kAccent, ui::TextAnchor::MiddleRight);
        effect.node().Place({1, 0.5f}, {-theme::kSpace4, 0}, {280, 80}, {1, 0.5f});
        ui::Button& select = row.Add<ui::Button>();
        // The label's text is the key by which SaveNameEvent finds the kind, so it must remain
        // exactly the name from NameEvent; a number or prefix added to the label would give index
        // -1.
        select.onClick.AddListener([game, &name] { SaveNameEvent(*game, name.GetText()); });
        return row;
    };
    // Shown again (a day later, after an acceptance), it starts from an empty list.
    root.Add<kit::WhenHidden>([emptyNode] { emptyNode->SetActive(true); });
    return m;
}

EventManager& EventManager::BuildDetail(ui::Node& panel, ui::Node& listPanel) {
    ui::Node& root = kit::Fill(panel, "EventDetail");
    root.Add<ui::Image>().SetColor(theme::kBackground);
    auto scope = panel.ui().Building();
    Game* game = &panel.ui().game();
    // Going back leaves the selection and the offer untouched. It works through the shared panels
    // that the list's Awake has stored.
    const auto back = [game] { SceneManager(*game, 10); };
    root.Add<kit::ClosesOnBack>(back);
    Header(root, "EventsTitle", "Today's events", back);
    ui::Node& card = root.AddChild("Card");
    card.Place({0.5f, 1}, {0, -(kHeader + theme::kSpace3)}, {kWidth, 880}, {0.5f, 1});
    kit::Card(card).raycastTarget = false;
    ui::Node& icons = card.AddChild("Icons");
    icons.Place({0.5f, 1}, {0, -theme::kSpace5}, {200, 200}, {0.5f, 1});
    kit::Card(icons, theme::kRaised, 100).raycastTarget = false;
    Icons(icons, 100);
    ui::Text& name = kit::Label(card, "Name", "", theme::kTitle, theme::kText);
    name.bold = true;
    name.autoSize = true;
    name.minFontSize = theme::kHeading;
    name.node().Place({0.5f, 1}, {0, -(theme::kSpace5 + 224)}, {kWidth - 64, 80}, {0.5f, 1});
    ui::Text& desc = kit::Label(card, "Description", "", theme::kBody, theme::kTextSecondary);
    desc.node().Place({0.5f, 1}, {0, -(theme::kSpace5 + 320)}, {kWidth - 96, 220}, {0.5f, 1});
    ui::Text& effect = kit::Label(card, "Effect", "", theme::kHeading, theme::kText);
    // CalculateDesc2 writes a sprite tag for the energy bolt, which this sheet has to supply.
    effect.spriteSheet = "energy";
    effect.node().Place({0.5f, 0}, {0, theme::kSpace5}, {kWidth - 96, 200}, {0.5f, 0});
    auto& m = root.Add<EventManager>();
    // LoadEvent fixes the order: name, description, effect line. With Text_[0] set and
    // contentContainer left null, this instance acts as the detail and not as the list.
    m.Text_ = {&name, &desc, &effect};
    // Child k is icon k as added by Icons, so nothing else may be put under this node ahead of
    // them.
    for (std::size_t k = 0; k < 5; ++k) m.Image[k] = &icons.ChildAt(k);
    ui::Button& accept = kit::PrimaryButton(root, "Accept", "EventAccept", "Accept");
    accept.node().Place({0.5f, 0}, {0, theme::kSpace5}, {kWidth, theme::kPrimaryButton}, {0.5f, 0});
    accept.onClick.AddListener([&m] { m.OkButton(); });
    (void)listPanel;
    return m;
}
