// Ads: the run's advertising as the shell installed it.
#include "platform/Ads.h"

#include "platform/Game.h"
#include "platform/ui/Ui.h"

// Looks up the AdsHub anew on each call, so what the shell installs later is picked up; a missing
// interstitial or service gives a warning instead of an error.
void ShowInterstitial(Game& game, int placement) {
    const auto& hub = game.Get<AdsHub>();
    if (!hub.interstitial) {
        game.Logger().Warning("Ads are not set up in this run");
        return;
    }
    hub.interstitial(placement);
}

AdsService* AdsServiceOf(Game& game) {
    AdsService* service = game.Get<AdsHub>().service;
    if (!service) game.Logger().Warning("Ads are not set up in this run");
    return service;
}

float AdsNow(ui::Ui& ui) {
    const auto& clock = ui.game().Get<AdsHub>().clock;
    // An empty clock falls back to UI time.
    return static_cast<float>(clock ? clock() : ui.Time());
}
