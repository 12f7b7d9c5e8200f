// LocalAds: our own stand-in for the advertising service.
#include "shell/LocalAds.h"

#include <algorithm>
#include <cmath>

#include "core/Localization.h"
#include "core/Theme.h"
#include "platform/Format.h"
#include "platform/Game.h"

namespace {

// Keeps the run's service with the Game. It is the sole owner, and AdsHub is given only the bare
// pointer, so the two must change together, as they do in Install.
struct Holder {
    std::unique_ptr<AdsService> service;
};

// Runs the service's waits; lives on the persistent root.
struct AdsHost : ui::Component {};

// Both parameters are taken by value because the coroutine outlives the call that started it. A
// reference to the caller's lambda would dangle once the wait begins.
ui::Sequence After(float seconds, std::function<void()> then) {
    co_await ui::Seconds(seconds);
    then();
}

// Counts down by adding up frame times, then leaves the bar full and the closing text in place.
// With 4.2 of 5 seconds left the label shows 5 and the bar stands at 1 - 4.2 / 5 = 0.16. A run of
// zero seconds skips the loop, so the division never sees a zero.
ui::Sequence Countdown(ui::Text& label, ui::Image& bar, float seconds, Game& game) {
    const ui::NodeRef labelRef = label.node().Ref();
    const ui::NodeRef barRef = bar.node().Ref();
    float left = seconds;
    // Taken before the first wait, so the frame time can be read after a wait without going
    // through the label, which may be gone by then.
    ui::Ui& u = label.node().ui();
    while (left > 0) {
        // label and bar are plain references, so the node refs have to be tested after every wait
        // and before either is touched.
        if (!labelRef || !barRef) co_return;
        label.SetText(Fmt(LocalizationCont::UpdateTextStatic(game, "AdEndsIn", "Ends in {0}").View(),
                          std::to_string(static_cast<int>(std::ceil(left)))));
        bar.SetFillAmount(1 - left / seconds);
        co_await ui::NextFrame();
        left -= u.DeltaTime();
    }
    // The last wait of the loop is followed by no test inside it, so the nodes are tested once
    // more here.
    if (!labelRef || !barRef) co_return;
    bar.SetFillAmount(1);
    label.SetText(LocalizationCont::UpdateTextStatic(game, "AdFinished", "Thanks for watching").ToString());
}

}  // namespace

// The first call makes a LocalAds and later calls return the same one. A service put in by Install
// beforehand is kept and returned instead.
AdsService& LocalAds::For(ui::Ui& ui) {
    auto& h = ui.game().Get<Holder>();
    if (!h.service) Install(ui, std::make_unique<LocalAds>(ui));
    return *h.service;
}

// The assignment destroys the previous service. Setting the hub's pointer right after it keeps the
// hub from pointing at the destroyed one.
void LocalAds::Install(ui::Ui& ui, std::unique_ptr<AdsService> service) {
    auto& h = ui.game().Get<Holder>();
    h.service = std::move(service);
    ui.game().Get<AdsHub>().service = h.service.get();
}

// Finds the shared node by its name and makes it on first use. Both the waiting sequences and the
// ad hang on it, which is why "Ad" can be looked up there.
ui::Node& LocalAds::Host() {
    if (ui::Node* n = ui_.Persistent().Child("LocalAds")) return *n;
    ui::Node& n = ui_.Persistent().AddChild("LocalAds");
    n.SetStretch();
    n.Add<AdsHost>();
    return n;
}

// The service counts as initialized at once, while the listener hears of it through a sequence and
// not from inside this call. The listener is a bare pointer, so it is used only if the caller's
// node is still there.
void LocalAds::Initialize(const std::string&, bool, AdsListener* listener, ui::NodeRef alive) {
    initialized_ = true;
    Host().Require<AdsHost>().StartSequence(After(0, [listener, alive] {
        if (alive) listener->OnInitializationComplete();
    }));
}

// The placement is recorded even when the caller has gone by then, so a later Show can still use
// it. Loading the same placement twice leaves one entry, which lets Show use it up with a single
// erase.
void LocalAds::Load(const std::string& placement, AdsListener* listener, ui::NodeRef alive) {
    Host().Require<AdsHost>().StartSequence(After(kLoadSeconds, [this, placement, listener, alive] {
        if (std::find(loaded_.begin(), loaded_.end(), placement) == loaded_.end()) loaded_.push_back(placement);
        if (alive) listener->OnAdLoaded(placement);
    }));
}

// Looks the host up directly and not through Host(), so that asking does not create the node.
bool LocalAds::Showing() const {
    const ui::Node* host = ui_.Persistent().Child("LocalAds");
    return host && host->Child("Ad");
}

// Refuses when the placement is not loaded or another ad is up, and reports that through a
// sequence, as the other answers are. Otherwise it builds the ad, and the outcome is reported only
// when the close button is pressed.
void LocalAds::Show(const std::string& placement, AdsListener* listener, ui::NodeRef alive) {
    ui::Node& host = Host();
    auto it = std::find(loaded_.begin(), loaded_.end(), placement);
    if (it == loaded_.end() || host.Child("Ad")) {
        host.Require<AdsHost>().StartSequence(After(0, [placement, listener, alive] {
            if (alive) listener->OnShowFailure(placement, "NOT_READY", "The placement " + placement + " is not loaded");
        }));
        return;
    }
    // One load pays for one showing. The entry goes as soon as the ad opens, so even a skipped ad
    // needs a new Load.
    loaded_.erase(it);
    Game& game = ui_.game();
    const double started = ui_.Time();

    auto scope = ui_.Building();
    ui::Node& ad = host.AddChild("Ad");
    ad.SetStretch();
    ad.Add<ui::Canvas>().sortingOrder = 1000;
    ad.Add<ui::Image>().SetColor(theme::kBackground);

    ui::Node& card = ad.AddChild("Card");
    card.Place({0.5f, 0.5f}, {0, 0}, {900, 900});
    auto& cardImage = card.Add<ui::Image>();
    cardImage.SetColor(theme::kRaised);
    cardImage.cornerRadius = theme::kRadius;

    ui::Node& mark = card.AddChild("Mark");
    mark.Place({0.5f, 1}, {0, -260}, {240, 240});
    auto& markImage = mark.Add<ui::Image>();
    markImage.SetAsset("app-icon");

    ui::Node& title = card.AddChild("Title");
    title.Place({0.5f, 1}, {0, -470}, {800, 90});
    auto& titleText = title.Add<ui::Text>();
    titleText.SetFontSize(theme::kTitle);
    titleText.bold = true;
    titleText.SetColor(theme::kText);
    titleText.SetText(LocalizationCont::UpdateTextStatic(game, "AdTitle", "Advertisement").ToString());

    ui::Node& line = card.AddChild("Line");
    line.Place({0.5f, 1}, {0, -560}, {780, 100});
    auto& lineText = line.Add<ui::Text>();
    lineText.SetFontSize(theme::kBody);
    lineText.SetColor(theme::kTextSecondary);
    lineText.SetText(LocalizationCont::UpdateTextStatic(game, "AdLine", "A break between songs. The show goes on in a moment.").ToString());

    ui::Node& barBack = card.AddChild("Progress");
    barBack.Place({0.5f, 0}, {0, 150}, {780, 16});
    auto& back = barBack.Add<ui::Image>();
    back.SetColor(theme::kLine);
    back.cornerRadius = 8;
    ui::Node& barFill = barBack.AddChild("Fill");
    barFill.SetStretch();
    auto& fill = barFill.Add<ui::Image>();
    fill.SetColor(theme::kAccent);
    fill.cornerRadius = 8;
    fill.fill = ui::Image::Fill::Horizontal;
    fill.SetFillAmount(0);

    ui::Node& count = card.AddChild("Countdown");
    count.Place({0.5f, 0}, {0, 90}, {780, 60});
    auto& countText = count.Add<ui::Text>();
    countText.SetFontSize(theme::kCaption);
    countText.SetColor(theme::kTextSecondary);

    ui::Node& close = ad.AddChild("Close");
    close.Place({1, 1}, {-90, -90}, {112, 112});
    auto& closeImage = close.Add<ui::Image>();
    closeImage.SetColor(theme::kRaised);
    closeImage.cornerRadius = 56;
    ui::Node& closeGlyph = close.AddChild("Glyph");
    closeGlyph.Place({0.5f, 0.5f}, {0, 0}, {56, 56});
    auto& glyph = closeGlyph.Add<ui::Image>();
    glyph.SetAsset("fa:xmark");
    glyph.SetColor(theme::kText);
    // The cross lies over the button's own image, so it must not take the pointer from it.
    glyph.raycastTarget = false;
    auto& closeButton = close.Add<ui::Button>();
    // The end of the countdown does not close the ad, only this button does. Closed after 3.2
    // seconds it counts as skipped, at 5 seconds or later as completed. The captures are copies
    // because the listener runs long after Show has returned.
    closeButton.onClick.AddListener([this, placement, listener, alive, started] {
        const bool completed = ui_.Time() - started >= static_cast<double>(kRunSeconds);
        Close(placement, listener, alive, completed);
    });
    host.Require<AdsHost>().StartSequence(After(0, [placement, listener, alive] {
        if (alive) listener->OnShowStart(placement);
    }));
    // The countdown runs on the ad's own node, so it ends with the ad.
    ad.Add<AdsHost>().StartSequence(Countdown(countText, fill, kRunSeconds, game));
}

// Removes the ad whether or not the caller still exists, and reports only if it does.
void LocalAds::Close(const std::string& placement, AdsListener* listener, ui::NodeRef alive, bool completed) {
    if (ui::Node* ad = Host().Child("Ad")) ad->Destroy();
    if (alive) listener->OnShowComplete(placement, completed ? AdCompletion::Completed : AdCompletion::Skipped);
}
