// OptionsSave: the options panel.
#include "shell/OptionsSave.h"

#include "core/Kit.h"
#include "core/Localization.h"
#include "core/PlayerProfileDB.h"
#include "core/TitleRule.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "shell/Ads.h"
#include "shell/MenuManager.h"
#include "shell/MusicSwitch.h"
#include "shell/Scenes.h"

// Runs the options panel: Build lays out the card and connects its buttons to the one OptionsSave
// component, which keeps the captions, the name editor and the end-of-career count in step.
// LoadLocalizeText must have filled LocalizeTxt before OnEnable writes captions from it, and
// OnEnable puts the panel back to its resting state at every opening. Name changes go through
// PlayerProfileDB, and the last tap on the end button starts DeleteSaveAll, a sequence spread over
// several frames.
void OptionsSave::LoadLocalizeText() {
    Game& g = game();
    LocalizeTxt[0] = LocalizationCont::UpdateTextStatic(g, "Music", "Music").ToString();
    LocalizeTxt[1] = LocalizationCont::UpdateTextStatic(g, "On", "On").ToString();
    LocalizeTxt[2] = LocalizationCont::UpdateTextStatic(g, "Off", "Off").ToString();
    LocalizeTxt[3] = LocalizationCont::UpdateTextStatic(g, "EndCareer", "End Career").ToString();
    LocalizeTxt[4] = LocalizationCont::UpdateTextStatic(g, "ForSure", "For sure?").ToString();
    LocalizeTxt[5] = LocalizationCont::UpdateTextStatic(g, "EditWallet", "Money and energy").ToString();
}

void OptionsSave::ShowMusic() {
    // The state is read from the music switch, not kept here, so the caption cannot drift from it.
    // With the switch on and English texts it reads Music (On), the bracket in its own colour.
    if (Musictext) Musictext->SetText(LocalizeTxt[0] + " <color=#79E7B6>(" + (music::IsOn(game()) ? LocalizeTxt[1] : LocalizeTxt[2]) + ")");
}

void OptionsSave::ShowName() {
    Game& g = game();
    auto& profile = g.Get<PlayerProfileDB>();
    try {
        profile.Load();
    } catch (const std::exception& e) {
        g.Logger().Error(std::string("The profile cannot be read: ") + e.what());
        // The name shown before stays, and OnEnable goes on to the music line, since a profile
        // that cannot be read must not stop the panel from opening.
        return;
    }
    if (nameText) nameText->SetText(profile.Name.ToString());
}

void OptionsSave::OnEnable() {
    if (inputNick) inputNick->SetTextWithoutNotify("");
    if (objs[0]) objs[0]->SetActive(true);
    if (objs[1]) objs[1]->SetActive(false);
    if (nameNotice) nameNotice->node().SetActive(false);
    // Taps from an earlier opening do not count: three before closing and one after would
    // otherwise wipe the career.
    SaverDel = 0;
    if (SaveDelText) SaveDelText->SetText(LocalizeTxt[3]);
    if (walletText) walletText->SetText(LocalizeTxt[5]);
    ShowName();
    // Each time, not only the first: the menu's settings may have switched it meanwhile.
    ShowMusic();
}

void OptionsSave::EditNick(int status) {
    if (nameNotice) nameNotice->node().SetActive(false);
    if (status != 1) {
        if (objs[0]) objs[0]->SetActive(false);
        if (objs[1]) objs[1]->SetActive(true);
        return;
    }
    // A missing input field counts as an empty name, which saves nothing and simply closes the
    // editor below.
    const std::string typed = inputNick ? inputNick->GetText() : std::string();
    if (!typed.empty()) {
        // A name of blanks is taken as typed; markup and control characters never are.
        if (titles::CheckText(titles::Trim(typed)) == titles::Check::Invalid) {
            if (nameNotice) {
                nameNotice->SetText(
                    LocalizationCont::UpdateTextStatic(game(), "StageNameInvalid", "A stage name cannot contain < or > or control characters")
                        .ToString());
                nameNotice->node().SetActive(true);
            }
            game().Logger().Warning("The stage name was refused: it holds markup or control characters");
            // Leaving here keeps the editor open with the typed text, and nothing has been loaded
            // or saved yet.
            return;
        }
        auto& profile = game().Get<PlayerProfileDB>();
        profile.Load();
        profile.Name = Text(typed);
        profile.Save();
        game().Logger().Info("SAVE!!!");
        if (nameText) nameText->SetText(typed);
        if (statusName) statusName->SetText(typed);
    }
    if (objs[0]) objs[0]->SetActive(true);
    if (objs[1]) objs[1]->SetActive(false);
}

void OptionsSave::MusicOnOff() {
    music::SetOn(game(), !music::IsOn(game()));
    ShowMusic();
}

void OptionsSave::DeleteSave() {
    // The old count is compared before it goes up: the first three taps see 0, 1 and 2 and show
    // 1/3, 2/3 and 3/3, and the fourth sees 3 and starts the wipe.
    if (SaverDel++ >= 3) {
        StartSequence(DeleteSaveAll());
        return;
    }
    if (SaveDelText) SaveDelText->SetText(Fmt("{0} ({1}/3)", LocalizeTxt[4], std::to_string(SaverDel)));
}

ui::Sequence OptionsSave::DeleteSaveAll() {
    if (sceneLoad) sceneLoad->SetActive(true);
    // One frame passes so the loading node can be drawn before the wipe and the scene load begin.
    co_await ui::NextFrame();
    MenuManager::DeleteSave(game());
    auto load = ui().LoadSceneAsync(scenes::kMenu);
    // Each turn gives the frame back, because a loop without the wait would hold up the very load
    // it watches. The ad follows once progress reaches 0.9.
    while (load->Progress() < 0.9f) {
        game().Logger().Info("WAITING");
        co_await ui::NextFrame();
    }
    AdsManager::ShowInterstitialAD2(game());
}

// ---------------------------------------------------------------- layout

namespace {

// A quiet button whose caption the panel writes itself.
ui::Button& LineButton(ui::Node& parent, const std::string& name, float width, ui::Text*& caption) {
    ui::Node& n = parent.AddChild(name);
    n.SetSizeDelta({width, theme::kSecondaryButton});
    auto& card = kit::Card(n, theme::kSurface);
    card.outline = theme::kOutline;
    card.outlineColor = theme::kLine;
    caption = &kit::Label(n, "Label", "", theme::kBody, theme::kText);
    caption->node().SetStretch(24, 0, 24, 0);
    return n.Add<ui::Button>();
}

}  // namespace

OptionsSave& OptionsSave::Build(ui::Node& root) {
    // The card is taller by one button and one gap than its base of 860, the room the wallet row
    // takes below the music row.
    constexpr float kWidth = 984, kHeight = 860 + theme::kSecondaryButton + theme::kSpace3, kHeader = 176;
    constexpr float kInner = kWidth - 2 * theme::kMargin;
    auto scope = root.ui().Building();
    ui::Node& overlay = kit::Overlay(root, "OptionsCanvas", 57);
    ui::Node& card = overlay.AddChild("Options");
    card.Place({0.5f, 0.5f}, {0, 0}, {kWidth, kHeight});
    kit::Card(card, theme::kRaised);
    // The callbacks below capture this component by reference, so it has to exist before they are
    // made and live as long as the card's buttons.
    auto& o = card.Add<OptionsSave>();

    ui::Text& title = kit::LocalLabel(card, "Title", "Options", "Options", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 1}, {theme::kMargin, -kHeader / 2}, {kInner - theme::kTouch, 80}, {0, 0.5f});
    ui::Button& back = kit::IconButton(card, "Back", "fa:xmark", theme::kTouch);
    back.node().Place({1, 1}, {-theme::kSpace4 - theme::kTouch / 2, -kHeader / 2}, {theme::kTouch, theme::kTouch});
    back.onClick.AddListener([&overlay] { overlay.SetActive(false); });

    kit::LocalLabel(card, "NameCaption", "StageName", "Stage name", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft)
        .node()
        .Place({0, 1}, {theme::kMargin, -(kHeader + 30)}, {kInner, 50}, {0, 0.5f});
    ui::Node& name = card.AddChild("Name");
    name.Place({0.5f, 1}, {0, -(kHeader + 70)}, {kInner, theme::kTouch}, {0.5f, 1});
    // The three callbacks open the editor, confirm the name and cancel. Cancelling puts the
    // display back directly, without EditNick, so nothing typed is checked or saved.
    const kit::TitleEditor editor = kit::TitleWithEditor(
        name, 0, kInner, titles::kLimit, true, [&o] { o.EditNick(0); }, [&o] { o.EditNick(1); },
        [&o] {
            o.objs[0]->SetActive(true);
            o.objs[1]->SetActive(false);
            if (o.nameNotice) o.nameNotice->node().SetActive(false);
        });
    o.objs = {editor.display, editor.editor};
    o.inputNick = editor.input;
    o.nameText = editor.title;
    ui::Text& notice = kit::Label(card, "NameNotice", "", theme::kCaption, theme::kWarning, ui::TextAnchor::MiddleLeft);
    notice.node().Place({0, 1}, {theme::kMargin, -(kHeader + 70 + theme::kTouch + 40)}, {kInner, 60}, {0, 0.5f});
    notice.node().SetActive(false);
    o.nameNotice = &notice;

    ui::Button& musicButton = LineButton(card, "Music", kInner, o.Musictext);
    musicButton.node().Place({0.5f, 1}, {0, -(kHeader + 320)}, {kInner, theme::kSecondaryButton}, {0.5f, 1});
    musicButton.onClick.AddListener([&o] { o.MusicOnOff(); });

    // The money and energy editor opens over the scene in the options' place.
    ui::Button& wallet = LineButton(card, "EditWallet", kInner, o.walletText);
    wallet.node().Place({0.5f, 1}, {0, -(kHeader + 320 + theme::kSecondaryButton + theme::kSpace3)}, {kInner, theme::kSecondaryButton}, {0.5f, 1});
    wallet.onClick.AddListener([&o] {
        // Whoever owns the panel supplies this function; until then a press changes nothing and
        // the options stay open.
        if (!o.openWalletEditor) return;
        // The card's parent is the overlay, so the whole layer goes, not the card alone.
        o.node().Parent()->SetActive(false);
        o.openWalletEditor();
    });

    ui::Button& end = LineButton(card, "EndCareer", kInner, o.SaveDelText);
    end.node().Place({0.5f, 0}, {0, theme::kSpace6}, {kInner, theme::kSecondaryButton}, {0.5f, 0});
    o.SaveDelText->SetColor(theme::kWarning);
    end.onClick.AddListener([&o] { o.DeleteSave(); });
    return o;
}
