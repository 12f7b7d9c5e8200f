// iPhoneController: the phone's home screen and its apps, one panel shown at a time. Each
// button of the phone runs one of the handlers below, which hides one panel and shows
// another; which app is open is simply which panel shows. An app not built yet has no panel:
// its handlers log a warning and change nothing.
#pragma once

#include "platform/ui/Widgets.h"

class iPhoneController : public ui::Component {
public:
    // ------------------------------------------------------------ the panels it switches
    ui::Node* MainMenuObject = nullptr;   // the home screen with the app icons
    ui::Node* SpotifyObject = nullptr;    // the main streaming service's artist page
    ui::Node* AppleObject = nullptr;      // the second service's
    ui::Node* SpotifyCharts = nullptr;
    ui::Node* AppleCharts = nullptr;
    ui::Node* AmazonObject = nullptr;     // the third service's
    ui::Node* AmazonCharts = nullptr;
    ui::Node* YTmusicObject = nullptr;    // the video service's music page
    ui::Node* YTmusicCharts = nullptr;
    ui::Node* YoutubeObject = nullptr;    // the video channel
    ui::Node* TikTokObject = nullptr;     // the short-video app
    ui::Node* InstObject = nullptr;       // the photo feed
    ui::Node* TwitObject = nullptr;       // the microblog
    ui::Node* DailyAdsObject = nullptr;   // the ad campaigns
    ui::Node* SpotifyDescObject = nullptr;
    ui::Node* SpotifyStatsObject = nullptr;
    ui::Node* WikiObject = nullptr;

    // ------------------------------------------------------------ the handlers
    void MenuToSpotify() { Switch(MainMenuObject, SpotifyObject); }
    void SpotifyToMenu() { Switch(SpotifyObject, MainMenuObject); }
    void SpotifyToCharts() { Switch(SpotifyObject, SpotifyCharts); }
    void ChartsToSpotify() { Switch(SpotifyCharts, SpotifyObject); }
    void MenuToApple() { Switch(MainMenuObject, AppleObject); }
    void AppleToMenu() { Switch(AppleObject, MainMenuObject); }
    void AppleToCharts() { Switch(AppleObject, AppleCharts); }
    void ChartsToApple() { Switch(AppleCharts, AppleObject); }
    void MenuToAmazon() { Switch(MainMenuObject, AmazonObject); }
    void AmazonToMenu() { Switch(AmazonObject, MainMenuObject); }
    void AmazonToCharts() { Switch(AmazonObject, AmazonCharts); }
    void ChartsToAmazon() { Switch(AmazonCharts, AmazonObject); }
    void MenuToYT() { Switch(MainMenuObject, YTmusicObject); }
    void YTtoMenu() { Switch(YTmusicObject, MainMenuObject); }
    void YTtoCharts() { Switch(YTmusicObject, YTmusicCharts); }
    void ChartsToYT() { Switch(YTmusicCharts, YTmusicObject); }
    void MainMenuToYoutube() { Switch(MainMenuObject, YoutubeObject); }
    void YoutubeToMainMenu() { Switch(YoutubeObject, MainMenuObject); }
    void MenuToTiktok() { Switch(MainMenuObject, TikTokObject); }
    void TiktokToMenu() { Switch(TikTokObject, MainMenuObject); }
    void MenuToInst() { Switch(MainMenuObject, InstObject); }
    void InstToMenu() { Switch(InstObject, MainMenuObject); }
    void MenuToTwit() { Switch(MainMenuObject, TwitObject); }
    void TwitToMenu() { Switch(TwitObject, MainMenuObject); }
    void MenuToDailyAds() { Switch(MainMenuObject, DailyAdsObject); }
    void DailyAdsToMenu() { Switch(DailyAdsObject, MainMenuObject); }
    void SpotifyToDesc() { Switch(SpotifyObject, SpotifyDescObject); }
    void DescToSpotify() { Switch(SpotifyDescObject, SpotifyObject); }
    void SpotifyToStats() { Switch(SpotifyObject, SpotifyStatsObject); }
    void statsToSpotify() { Switch(SpotifyStatsObject, SpotifyObject); }
    void MenuToWiki() { Switch(MainMenuObject, WikiObject); }
    void WikiToMenu() { Switch(WikiObject, MainMenuObject); }

    // Hides `from`, then shows `to` (so the closing app's hide work runs before the opening
    // app builds itself); with either unset, a warning and nothing else.
    void Switch(ui::Node* from, ui::Node* to);

protected:
    // Shown: the apps read the artist's current name and bios. Hidden: the phone goes back to
    // its home screen for the next time.
    void OnEnable() override;
    void OnDisable() override;
};
