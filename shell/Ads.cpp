// Ads: interstitials, their first-ad delay and cooldown.
#include "shell/Ads.h"

#include "core/ScreenRatio.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"
#include "shell/LocalAds.h"

// Keeps one set of ad objects for the run and decides when an interstitial may show. The first
// object of each class to wake becomes its instance and is moved under the persistent node, while
// later ones destroy themselves. A request goes from the hub or a static call to AdsManager::Show,
// which stores the placement and calls ShowAd. The ad service answers through the listener
// methods, which mark ads loaded, restart the cooldown and ask for the next ad.
bool KeepForRun(ui::Node& node) {
    ui::Ui& u = node.ui();
    if (node.Parent() == &u.Persistent()) return true;
    if (u.Persistent().Child(node.Name())) return false;
    node.MoveTo(u.Persistent());
    return true;
}

// ---------------------------------------------------------------- AdsInitializer

void AdsInitializer::Awake() {
    auto& s = game().Get<Statics>();
    if (!s._instance) {
        s._instance = this;
        KeepForRun(node());
    } else {
        node().Destroy();
    }
    InitializeAds();
}

void AdsInitializer::OnDestroy() {
    auto& s = game().Get<Statics>();
    // A duplicate is destroyed too, and must not clear the pointer to the instance that stays.
    if (s._instance == this) s._instance = nullptr;
}

void AdsInitializer::InitializeAds() {
    _gameId = _androidGameId;
    AdsService& service = LocalAds::For(ui());
    // The check on IsInitialized lets later scenes call this again without starting the service
    // twice.
    if (!service.IsInitialized() && service.IsSupported()) service.Initialize(_gameId, _testMode, this, node().Ref());
}

void AdsInitializer::OnInitializationComplete() { game().Logger().Info("Ads initialization complete."); }

void AdsInitializer::OnInitializationFailed(const std::string& error, const std::string& message) {
    game().Logger().Info("Ads initialization failed: " + error + " - " + message);
}

// ---------------------------------------------------------------- AdsManager

void AdsManager::Awake() {
    auto& s = game().Get<Statics>();
    if (!s._instance) {
        s._instance = this;
        KeepForRun(node());
        Game& g = game();
        // The hook captures the game and not this manager, since Show looks up the current
        // instance at each call.
        g.Get<AdsHub>().interstitial = [&g](int placement) { Show(g, placement); };
    } else {
        node().Destroy();
    }
}

void AdsManager::OnDestroy() {
    auto& s = game().Get<Statics>();
    if (s._instance == this) {
        s._instance = nullptr;
        game().Get<AdsHub>().interstitial = nullptr;
    }
}

void AdsManager::Show(Game& game, int placement) {
    auto* manager = game.Get<AdsManager::Statics>()._instance;
    if (!manager || !manager->interstitialAd) {
        // Started straight in a slot: the menu that makes the ads objects never ran.
        game.Logger().Warning("Ads are not set up in this run");
        return;
    }
    // The placement is stored first because ShowAd takes no argument and reads it back through
    // Selected.
    game.Get<InterstitialAd::Statics>().statusAdId = placement;
    manager->interstitialAd->ShowAd();
}

void AdsManager::ShowInterstitialAD(Game& game) { Show(game, 0); }
void AdsManager::ShowInterstitialAD2(Game& game) { Show(game, 1); }

// ---------------------------------------------------------------- InterstitialAd

float InterstitialAd::Now() const { return AdsNow(ui()); }

// Any value but 1 counts as placement 0, so the result can index the two-entry arrays.
int InterstitialAd::Selected() const { return game().Get<Statics>().statusAdId == 1 ? 1 : 0; }

int InterstitialAd::IndexOf(const std::string& placement) const {
    for (int i = 0; i < 2; ++i)
        if (interstitialAdId[static_cast<std::size_t>(i)] == placement) return i;
    return -1;
}

void InterstitialAd::Awake() {
    auto& s = game().Get<Statics>();
    if (!s._instance) {
        s._instance = this;
        KeepForRun(node());
        // Only the kept object notes the time, so the first-ad delay runs from its waking and not
        // from each scene load.
        gameStartTime = Now();
    } else {
        node().Destroy();
    }
}

void InterstitialAd::OnDestroy() {
    auto& s = game().Get<Statics>();
    if (s._instance == this) s._instance = nullptr;
}

void InterstitialAd::LoadAd() { LoadAd(Selected()); }

void InterstitialAd::LoadAd(int placement) {
    const auto i = static_cast<std::size_t>(placement == 1 ? 1 : 0);
    // Cleared before the request: the placement counts as not loaded until OnAdLoaded reports it.
    isAdLoaded[i] = false;
    LocalAds::For(ui()).Load(interstitialAdId[i], this, node().Ref());
}

// The first-ad delay is tested first, then a loaded ad with the cooldown over, then the cooldown
// alone. With the cooldown at 390 and the last ad at 1000, a call at 1200 only logs 200 < 390, and
// one at 1390 shows the ad if it is loaded.
void InterstitialAd::ShowAd() {
    const float now = Now();
    const auto selected = static_cast<std::size_t>(Selected());
    if (now - gameStartTime < firstAdDelay) {
        game().Logger().Info("Interstitial ad is not available yet");
        return;
    }
    if (isAdLoaded[selected] && now - lastAdTime >= adCooldown) {
        isAdLoaded[selected] = false;  // a shown ad is spent
        LocalAds::For(ui()).Show(interstitialAdId[selected], this, node().Ref());
        return;
    }
    if (now - lastAdTime < adCooldown) {
        game().Logger().Info(Fmt("{0} < {1}", NumberFormat::ToString(now - lastAdTime), NumberFormat::ToString(adCooldown)));
        game().Logger().Info("Ad cooldown active, please wait.");
        return;
    }
    game().Logger().Warning("Interstitial ad is not ready yet");
    // Reached only when the time is right but no ad is loaded. This call shows nothing; the load
    // serves a later one.
    LoadAd();
}

void InterstitialAd::OnAdLoaded(const std::string& placement) {
    const int i = IndexOf(placement);
    if (i < 0) return;
    isAdLoaded[static_cast<std::size_t>(i)] = true;
    game().Logger().Info("Interstitial ad successfully loaded: " + placement);
}

void InterstitialAd::OnAdFailedToLoad(const std::string& placement, const std::string& error, const std::string& message) {
    // No new request is made here. The next ShowAd that gets past both waits asks again.
    game().Logger().Error(Fmt("Failed to load ad {0}: {1} - {2}", placement, error, message));
}

void InterstitialAd::OnShowStart(const std::string& placement) {
    LetterboxDrawer::OffLetterBoxes(ui());
    game().Logger().Info("Ad started showing: " + placement);
}

void InterstitialAd::OnShowClick(const std::string& placement) { game().Logger().Info("Ad clicked: " + placement); }

void InterstitialAd::OnShowComplete(const std::string& placement, AdCompletion) {
    LetterboxDrawer::OnLetterBoxes(ui());
    const int i = IndexOf(placement);
    if (i < 0) return;
    // Completed or skipped, the cooldown starts again.
    game().Logger().Info("Interstitial ad completed: " + placement);
    lastAdTime = Now();
    // Loads the placement that was shown, not the selected one, which may have changed meanwhile.
    LoadAd(i);
}

// lastAdTime stays as it was, so a failed show does not start the cooldown. A placement that is
// not known falls back to the selected one.
void InterstitialAd::OnShowFailure(const std::string& placement, const std::string& error, const std::string& message) {
    game().Logger().Error(Fmt("Failed to show ad {0}: {1} - {2}", placement, error, message));
    const int i = IndexOf(placement);
    LoadAd(i < 0 ? Selected() : i);
}
