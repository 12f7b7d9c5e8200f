// LocalAds: the advertising service of the desktop and of tests. Placements load after a
// short wait; showing one puts our own placeholder ad over the screen for a few seconds,
// with a close control. Closed after the full run it reports completed, before it skipped.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Ads.h"
#include "platform/ui/Ui.h"

class LocalAds final : public AdsService {
public:
    static constexpr float kLoadSeconds = 0.5f;
    static constexpr float kRunSeconds = 5.0f;

    explicit LocalAds(ui::Ui& ui) : ui_(ui) {}
    void Initialize(const std::string& gameId, bool testMode, AdsListener* listener, ui::NodeRef alive) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsSupported() const override { return true; }
    void Load(const std::string& placement, AdsListener* listener, ui::NodeRef alive) override;
    void Show(const std::string& placement, AdsListener* listener, ui::NodeRef alive) override;

    // The placements that have loaded and not been shown yet.
    const std::vector<std::string>& Loaded() const { return loaded_; }
    bool Showing() const;

    // This run's service (made on first use), installed as the run's advertising.
    static AdsService& For(ui::Ui& ui);
    // Replaces this run's service (tests).
    static void Install(ui::Ui& ui, std::unique_ptr<AdsService> service);

private:
    ui::Node& Host();
    void Close(const std::string& placement, AdsListener* listener, ui::NodeRef alive, bool completed);

    ui::Ui& ui_;
    bool initialized_ = false;
    std::vector<std::string> loaded_;
};
