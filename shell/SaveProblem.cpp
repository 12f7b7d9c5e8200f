// The card shown when a step could not be saved.
#include "shell/SaveProblem.h"

#include "core/Kit.h"
#include "core/Localization.h"
#include "core/Theme.h"
#include "core/Wallet.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "core/Panels.h"

namespace save_problem {

namespace {

constexpr const char* kHost = "SaveProblem";

ui::Node& Build(ui::Ui& ui) {
    auto scope = ui.Building();
    ui::Node& host = ui.Persistent().AddChild(kHost);
    host.SetStretch();
    ui::Node& layer = kit::Overlay(host, "Layer", 950);
    ui::Node& card = layer.AddChild("Card");
    card.Place({0.5f, 0.5f}, {0, 0}, {900, 820});
    kit::Card(card, theme::kRaised);
    kit::Icon(card, "Icon", "fa:triangle-exclamation", 96, theme::kWarning).node().Place({0.5f, 1}, {0, -110}, {96, 96});
    ui::Text& title = kit::LocalLabel(card, "Title", "SaveFailedTitle", "Not saved", theme::kTitle, theme::kText);
    title.node().Place({0.5f, 1}, {0, -220}, {800, 80});
    title.bold = true;
    ui::Text& body = kit::LocalLabel(card, "Body", "SaveFailedBody",
                                     "The last step could not be saved, so none of it was kept: your career is as it was before it. "
                                     "The disk may be full or not writable.",
                                     theme::kBody, theme::kTextSecondary);
    body.node().Place({0.5f, 1}, {0, -380}, {780, 220});
    ui::Text& reason = kit::Label(card, "Reason", "", theme::kCaption, theme::kTextSecondary);
    reason.node().Place({0.5f, 1}, {0, -555}, {780, 100});
    ui::Button& ok = kit::PrimaryButton(card, "Ok", "Ok", "OK");
    ok.node().Place({0.5f, 0}, {0, 100}, {780, theme::kPrimaryButton});
    ok.onClick.AddListener([&host] { host.Child("Layer")->SetActive(false); });
    return host;
}

}  // namespace

ui::Node* Card(ui::Ui& ui) {
    ui::Node* host = ui.Persistent().Child(kHost);
    if (!host) return nullptr;
    ui::Node* layer = host->Child("Layer");
    return layer && layer->ActiveSelf() ? layer->Child("Card") : nullptr;
}

void Show(ui::Ui& ui, const std::string& why) {
    ui::Node* host = ui.Persistent().Child(kHost);
    if (!host) host = &Build(ui);
    ui::Node& layer = *host->Child("Layer");
    if (auto* reason = layer.Find("Card/Reason")) reason->Require<ui::Text>().SetText(why);
    layer.SetActive(true);
    // The wallet holds money of the step that was not kept: nothing of it may be written back
    // as the screen closes, and the next use reads the slot as it is.
    ui.game().Get<Wallet>().Forget();
    // What is on screen holds the step that was not kept; the menu reads the slot afresh.
    if (ui.SceneIndex() != scenes::kMenu) ui.LoadScene(scenes::kMenu);
}

void Install(ui::Ui& ui) {
    ui::Ui* u = &ui;
    ui.OnSaveFailed([u](const std::string& why) { Show(*u, why); });
}

}  // namespace save_problem
