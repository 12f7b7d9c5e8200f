// Ads: the advertising service the game talks to — initialise, load and show placements,
// with results coming back to a listener on the UI thread.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Node.h"

class Game;

enum class AdCompletion { Completed, Skipped, Unknown };

class AdsListener {
public:
    virtual ~AdsListener() = default;
    virtual void OnInitializationComplete() {}
    virtual void OnInitializationFailed(const std::string& error, const std::string& message) { (void)error; (void)message; }
    virtual void OnAdLoaded(const std::string& placement) { (void)placement; }
    virtual void OnAdFailedToLoad(const std::string& placement, const std::string& error, const std::string& message) {
        (void)placement; (void)error; (void)message;
    }
    virtual void OnShowStart(const std::string& placement) { (void)placement; }
    virtual void OnShowClick(const std::string& placement) { (void)placement; }
    virtual void OnShowComplete(const std::string& placement, AdCompletion state) { (void)placement; (void)state; }
    virtual void OnShowFailure(const std::string& placement, const std::string& error, const std::string& message) {
        (void)placement; (void)error; (void)message;
    }
};

// A listener is called only while `alive` (its node) still exists.
class AdsService {
public:
    virtual ~AdsService() = default;
    virtual void Initialize(const std::string& gameId, bool testMode, AdsListener* listener, ui::NodeRef alive) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsSupported() const = 0;
    virtual void Load(const std::string& placement, AdsListener* listener, ui::NodeRef alive) = 0;
    virtual void Show(const std::string& placement, AdsListener* listener, ui::NodeRef alive) = 0;
};

// What the run's screens and the day ask of advertising, installed by the shell for the run:
// the service (rewarded placements), and the interstitial shown after a day (placement 0)
// and on leaving for the menu (placement 1). With nothing installed nothing is shown.
struct AdsHub {
    AdsService* service = nullptr;
    std::function<void(int placement)> interstitial;
    // Seconds since the run began, for the ads' delays and cooldowns; the frame clock when
    // unset (tests set their own).
    std::function<double()> clock;
};

// The ads' clock: the hub's, else the frame clock's seconds.
float AdsNow(ui::Ui& ui);

// Shows the run's interstitial for a placement; a warning when the shell installed none.
void ShowInterstitial(Game& game, int placement);
// The run's advertising service, or nullptr (with a warning) when the shell installed none.
AdsService* AdsServiceOf(Game& game);
