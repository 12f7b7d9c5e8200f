// The artist's phone scene (scene 1): six canvases, the tab pages, the panels every screen
// is switched to by number, the status bar, the tab bar, the phone and the loading overlay.
#include <array>

#include "career/CreditManager.h"
#include "career/MusicAwardsManager.h"
#include "core/DailystatManager.h"
#include "core/HypeRepManager.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/MonthStat.h"
#include "core/NotificationManager.h"
#include "core/PersonSwitch.h"
#include "core/PlayerProfileDB.h"
#include "core/ScenesController.h"
#include "core/ScreenRatio.h"
#include "core/Wallet.h"
#include "day/TimeManager.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "production/CreatorManager.h"
#include "production/CreatorManagerRemix.h"
#include "production/SongListScene.h"
#include "production/StudioManager.h"
#include "production/SwitcherManager.h"
#include "production/UpgradeManager.h"
#include "production/UpgradeRemix.h"
#include "production/UpgradeSong.h"
#include "promotion/PrePromoManager.h"
#include "promotion/VideoCreator.h"
#include "releases/AlbumEditor.h"
#include "releases/AlbumList.h"
#include "releases/AlbumStreamsManager.h"
#include "releases/AlbumsManager.h"
#include "releases/PreloadManager.h"
#include "releases/ReleaseStreamsManager.h"
#include "releases/ReleasedSongsList.h"
#include "releases/RemixPicker.h"
#include "releases/SinglesGrid.h"
#include "shell/BeatScreens.h"
#include "shell/CareerPage.h"
#include "shell/CareerScreens.h"
#include "shell/DamageNotice.h"
#include "shell/MarketplaceScreens.h"
#include "shell/MoneyEnergyEditor.h"
#include "shell/MusicPage.h"
#include "shell/OptionsSave.h"
#include "shell/PersonEditor.h"
#include "shell/PhoneApps.h"
#include "shell/RewardedAdShop.h"
#include "shell/Scenes.h"
#include "shell/StudioPage.h"
#include "shell/WorkbenchScreens.h"
#include "sim/FansManager.h"
#include "sim/SpotStatsManager.h"

namespace scenes {

void SharedSceneServices(ui::Node& root);

namespace {

struct Tab {
    const char* key;
    const char* english;
    const char* icon;
};
constexpr Tab kTabs[6] = {
    {"TabHome", "Home", "fa:house"},     {"TabStudio", "Studio", "fa:microphone"}, {"TabMusic", "Music", "fa:music"},
    {"TabPhone", "Phone", "fa:mobile"},  {"TabCareer", "Career", "fa:star"},      {"TabStats", "Stats", "fa:chart-line"},
};

// The default places of the tab buttons, from the canvas centre.
constexpr float kTabY = -870;
constexpr float kTabX[6] = {-430, -258, -86, 86, 258, 430};

// Which canvas each numbered panel lives on; the rest are on canvas 0 above the tab pages.
int CanvasOfPanel(int index) {
    switch (index) {
        case panels::kFeatRequest: return 1;
        case panels::kMarketplace: return 4;
        case panels::kBeatList: case panels::kNewBeat: case panels::kBeatWorkbench: case panels::kPromotion: return 2;
        default: return 0;
    }
}

// The panels of song production open over the Studio tab's page and go with it: another tab
// hides them, and coming back finds the screen where the player left it.
bool OnStudioPage(int index) {
    switch (index) {
        case panels::kStudio: case panels::kSkills: case panels::kSongList: case panels::kSongCreator:
        case panels::kSongWorkbench: case panels::kRemixPicker: case panels::kRemixCreator: case panels::kRemixWorkbench:
        case panels::kVideoList: case panels::kVideoChoice0: case panels::kVideoChoice1: case panels::kVideoRelease:
            return true;
        default: return false;
    }
}

// The album and release screens open over the Music tab's page and go with it, as the studio's do.
bool OnMusicPage(int index) {
    switch (index) {
        case panels::kReleaseList: case panels::kReleaseStats: case panels::kReleaseStatsReturn:
        case panels::kAlbumList: case panels::kNewAlbum: case panels::kAlbumEditor: case panels::kAlbumStats: return true;
        default: return false;
    }
}

// The Career tab's screens open over its page and go with it, as the studio's do.
bool OnCareerPage(int index) { return index >= panels::kJob && index <= panels::kWiki; }

// Between the status bar and the tab bar.
ui::Node& ContentArea(ui::Node& parent, const std::string& name) {
    return kit::Fill(parent, name, 0, theme::kTabBarHeight, 0, theme::kStatusBarHeight);
}

ui::Node& BuildStatusBar(ui::Node& canvas, ScenesController& controller, ui::Node& options, ui::Node& rewards) {
    ui::Node& bar = kit::StatusBar(canvas);

    // From the left: leave, the stage name over the date, options; the wallet at the right.
    constexpr float kButton = 96;
    const float textLeft = theme::kMargin + kButton + theme::kSpace3;
    const float gearLeft = 1080 - theme::kMargin - kit::kWalletWidth - theme::kSpace2 - kButton;
    const float textWidth = gearLeft - theme::kSpace2 - textLeft;
    ui::Button& leave = kit::IconButton(bar, "LeaveToMenu", "fa:right-from-bracket", kButton);
    leave.node().Place({0, 0.5f}, {theme::kMargin + kButton / 2, 0}, {kButton, kButton});
    leave.onClick.AddListener([&controller] { controller.StartLoadMenu(); });

    ui::Text& artist = kit::Label(bar, "ArtistName", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    artist.bold = true;
    artist.wrap = false;
    artist.autoSize = true;
    artist.node().Place({0, 0.5f}, {textLeft, 18}, {textWidth, 56}, {0, 0.5f});
    // One line whatever the weekday's name: the longest ("Segunda-feira") a little smaller.
    ui::Text& date = kit::Label(bar, "DateText", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    date.wrap = false;
    date.autoSize = true;
    date.minFontSize = theme::kTiny;
    date.node().Place({0, 0.5f}, {textLeft, -26}, {textWidth, 40}, {0, 0.5f});

    ui::Button& gear = kit::IconButton(bar, "Options", "fa:gear", kButton);
    gear.node().Place({0, 0.5f}, {gearLeft + kButton / 2, 0}, {kButton, kButton});
    gear.onClick.AddListener([&options] { options.SetActive(true); });

    // The status bar carries the scene's wallet; a press on it offers the rewarded ads.
    ui::Node& wallet = kit::WalletChips(bar);
    wallet.Add<ui::Image>().SetColor({0, 0, 0, 0});  // takes the press between the chips too
    wallet.Add<ui::Button>().onClick.AddListener([&rewards] { rewards.SetActive(true); });
    // The day engine sits with the wallet and the credit, which it takes from its own object.
    wallet.Add<CreditManager>();
    wallet.Add<TimeManager>().timeText = &date;
    return bar;
}

void BuildTabBar(ui::Node& canvas, ScenesController& controller) {
    ui::Node& back = canvas.AddChild("TabBarBack");
    back.SetAnchors({0, 0}, {1, 0});
    back.SetPivot({0.5f, 0});
    back.SetSizeDelta({0, theme::kTabBarHeight});
    back.Add<ui::Image>().SetColor(theme::kSurface);
    ui::Node& line = back.AddChild("Line");
    line.SetAnchors({0, 1}, {1, 1});
    line.SetPivot({0.5f, 1});
    line.SetSizeDelta({0, 2});
    line.Add<ui::Image>().SetColor(theme::kLine);

    ui::Node& bar = canvas.AddChild("TabBar");
    bar.SetStretch();
    for (int k = 0; k < 6; ++k) {
        ui::Node& tab = bar.AddChild("Tab" + std::to_string(k));
        tab.Place({0.5f, 0.5f}, {kTabX[k], kTabY}, {170, 160});
        auto& hit = tab.Add<ui::Image>();
        hit.SetColor({1, 1, 1, 0});  // takes the press over the whole tab
        ui::Image& icon = kit::Icon(tab, "Icon", kTabs[k].icon, theme::kTabIcon, k == 0 ? ScenesController::kTabOn : ScenesController::kTabOff);
        icon.node().Place({0.5f, 0.5f}, {0, 22}, {theme::kTabIcon, theme::kTabIcon});
        ui::Text& caption = kit::LocalLabel(tab, "Caption", kTabs[k].key, kTabs[k].english, theme::kTiny,
                                            k == 0 ? ScenesController::kTabOn : ScenesController::kTabOff);
        caption.wrap = false;
        caption.autoSize = true;
        caption.node().Place({0.5f, 0.5f}, {0, -46}, {170, 36});
        auto& button = tab.Add<ui::Button>();
        button.tints.pressed = {0.8f, 0.8f, 0.8f, 1};
        button.onClick.AddListener([&controller, k] { controller.NextMenu(k); });
        controller.tabButtons.push_back(&tab);
        controller.imagesMenu.push_back(&icon);
        controller.captionsMenu.push_back(&caption);
    }
}

// The stats tab: the main streaming service's statistics and the monthly statement, one at a
// time under a two-way switch.
MonthStatManager& BuildStatsPage(ui::Node& page) {
    constexpr float kSwitchWidth = 984, kSwitchHeight = theme::kTouch;
    ui::Node& bar = page.AddChild("StatsSwitch");
    bar.Place({0.5f, 1}, {0, -theme::kSpace3}, {kSwitchWidth, kSwitchHeight}, {0.5f, 1});
    const float top = theme::kSpace3 + kSwitchHeight + theme::kSpace2;
    std::vector<ui::Node*> views{&kit::Fill(page, "StreamingView", 0, 0, 0, top), &kit::Fill(page, "StatementView", 0, 0, 0, top)};
    SpotStatsManager::Build(*views[0]);
    MonthStatManager& statement = MonthStatManager::Build(*views[1]);
    constexpr kit::Segment kChips[2] = {{"Streaming", "StatsStreaming", "Streaming"}, {"Statement", "StatsStatement", "Statement"}};
    kit::Segmented(bar, kChips, std::move(views));
    return statement;
}

// Every stored notice, oldest first, in an overlay over the whole scene; returns the overlay.
ui::Node& BuildNotices(ui::Node& root) {
    constexpr float kWidth = 984, kHeight = 1400, kHeader = 176;
    ui::Node& overlay = kit::Overlay(root, "NoticesCanvas", 55);
    ui::Node& card = overlay.AddChild("AllNotices");
    card.Place({0.5f, 0.5f}, {0, 0}, {kWidth, kHeight});
    kit::Card(card, theme::kRaised);
    ui::Text& title =
        kit::LocalLabel(card, "Title", "Notifications", "Notifications", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 1}, {theme::kMargin, -kHeader / 2}, {kWidth - 2 * theme::kMargin - theme::kTouch, 80}, {0, 0.5f});
    ui::Button& back = kit::IconButton(card, "Back", "fa:xmark", theme::kTouch);
    back.node().Place({1, 1}, {-theme::kSpace4 - theme::kTouch / 2, -kHeader / 2}, {theme::kTouch, theme::kTouch});
    back.onClick.AddListener([&overlay] { overlay.SetActive(false); });
    ui::Node& list = kit::Fill(card, "List", theme::kMargin, theme::kMargin, theme::kMargin, kHeader);
    ui::Text& all = kit::Label(kit::ScrollColumn(list, 0), "AllNotifis", "", theme::kBody, theme::kText, ui::TextAnchor::UpperLeft);
    all.lineSpacing = 1.5f;
    ui::Text& empty = kit::LocalLabel(card, "Empty", "NoNotifications", "No notifications yet.", theme::kBody, theme::kTextSecondary);
    empty.node().Place({0.5f, 1}, {0, -(kHeader + theme::kSpace6)}, {kWidth - 2 * theme::kMargin, 60}, {0.5f, 1});
    auto& full = card.Add<NotificationManager>();
    full.AllNotifis = &all;
    full.emptyNote = &empty.node();
    return overlay;
}

// The home page: hype and reputation, the newest notice (a press shows them all), the fans,
// the artist figure with the ways into the look editor, and the next-day button.
PersonEditor& BuildHome(ui::Node& page, ui::Node& canvas, ui::Node& notices, ui::Node& lookPanel) {
    HypeRepManager::Build(page);

    ui::Node& feed = page.AddChild("Notices");
    feed.Place({0.5f, 1}, {0, -432}, {984, 160}, {0.5f, 1});
    kit::Card(feed);
    kit::Icon(feed, "Bell", "fa:bell", 56, theme::kAccent).node().Place({0, 0.5f}, {72, 0}, {56, 56});
    ui::Text& last = kit::Label(feed, "LastNotifi", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
    last.wrap = false;
    last.autoSize = true;
    last.node().Place({0, 0.5f}, {136, 0}, {640, 80}, {0, 0.5f});
    ui::Text& badge = kit::Label(feed, "AmountNotifis", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleRight);
    badge.node().Place({1, 0.5f}, {-40, 0}, {160, 60}, {1, 0.5f});
    auto& newest = feed.Add<NotificationManager>();
    newest.LastNotifi = &last;
    newest.AmountNotifis = &badge;

    feed.Add<ui::Button>().onClick.AddListener([&notices] { notices.SetActive(true); });

    FansManager::Build(page).node().Place({0.5f, 1}, {0, -624}, {984, 160}, {0.5f, 1});

    ui::Button& next = kit::PrimaryButton(page, "NextDay", "NextDay", "Next day");
    // Low enough to leave a card's gap under the look card, whose foot the figure's place sets.
    next.node().Place({0.5f, 0}, {0, theme::kSpace3 + theme::kPrimaryButton / 2}, {984, theme::kPrimaryButton});
    TimeManager* engine = &canvas.At("StatusBar/Wallet").Require<TimeManager>();
    next.onClick.AddListener([engine] { engine->NextDay(); });

    // The figure's card under the look editor, the figure over both.
    ui::Node& stage = PersonEditor::BuildMenuStage(page);
    lookPanel.SetAsLastSibling();
    return PersonEditor::Build(lookPanel, page, stage);
}

ui::Node& BuildPhone(ui::Node& page) {
    ui::Node& phone = page.AddChild("Phone");
    phone.Place({0.5f, 0.5f}, {0, -75}, {900, 1400});
    auto& body = kit::Card(phone, theme::kRaised, 72);
    body.outline = 6;
    body.outlineColor = theme::kLine;
    ui::Node& screen = kit::Fill(phone, "Screen", 24, 24, 24, 24);
    kit::Card(screen, theme::kBackground, 52);
    screen.Add<ui::RectMask>();
    ui::Node& notch = phone.AddChild("Notch");
    notch.Place({0.5f, 1}, {0, -44}, {200, 34});
    kit::Card(notch, theme::kRaised, 17);
    return phone;
}

// Back from a scene of its own (the remix setup with a new remix, a workbench): the phone
// opens on the Studio tab's song list, where the draft waits.
class ReturnToSongList : public ui::Component {
public:
    explicit ReturnToSongList(ScenesController& c) : controller_(c) {}

protected:
    void Start() override {
        auto& flag = game().Get<PhoneReturn>().openSongList;
        if (!flag) return;
        flag = false;
        controller_.NextMenu(1);
        if (controller_.scenes.size() > panels::kSongList && controller_.scenes[panels::kSongList]) controller_.scenes[panels::kSongList]->SetActive(true);
    }

private:
    ScenesController& controller_;
};

}  // namespace

void BuildPhoneScene(ui::Node& root) {
    SharedSceneServices(root);
    Game& game = root.ui().game();
    auto& controller = root.AddChild("Controller").Add<ScenesController>();

    // Canvas 0 holds the tab pages; 1 to 5 are overlays, hidden until a switch shows them.
    for (int k = 0; k < 6; ++k) {
        ui::Node& c = kit::CanvasLayer(root, "Canvas" + std::to_string(k), k * 10, k == 0);
        controller.scenesCanvases.push_back(&c);
    }
    ui::Node& base = *controller.scenesCanvases[0];
    base.Add<ui::Image>().SetColor(theme::kBackground);

    ui::Node& pages = ContentArea(base, "Pages");
    for (int k = 0; k < 6; ++k) {
        ui::Node& page = kit::Fill(pages, "Page" + std::to_string(k));
        page.SetActive(k == 0);
        controller.scenesMenu.push_back(&page);
    }
    controller.phone = &BuildPhone(*controller.scenesMenu[3]);
    const PhoneApps apps = BuildPhoneApps(*controller.phone, controller.phone->At("Screen"), controller);
    StudioPage& studio = StudioPage::Build(*controller.scenesMenu[1]);  // under the studio panels that open over it
    MusicPage& music = MusicPage::Build(*controller.scenesMenu[2]);     // under the album panels
    CareerPage& career = CareerPage::Build(*controller.scenesMenu[4]);  // under the career panels

    // Numbered panels: every screen of the game is switched to by its number.
    std::vector<ui::Node*> panelParents(6);
    panelParents[0] = &ContentArea(base, "Panels");
    for (int k = 1; k < 6; ++k) panelParents[static_cast<std::size_t>(k)] = &kit::Fill(*controller.scenesCanvases[static_cast<std::size_t>(k)], "Panels");
    for (int i = 0; i < panels::kCount; ++i) {
        ui::Node& parent = OnStudioPage(i)                ? *controller.scenesMenu[1]
                           : OnMusicPage(i)                 ? *controller.scenesMenu[2]
                           : OnCareerPage(i)                ? *controller.scenesMenu[4]
                           : i == panels::kLookEditor       ? *controller.scenesMenu[0]  // over the home page, under the figure
                                                            : *panelParents[static_cast<std::size_t>(CanvasOfPanel(i))];
        ui::Node& panel = kit::Panel(parent, "Panel" + std::to_string(i));
        controller.scenes.push_back(&panel);
    }

    OptionsSave& options = OptionsSave::Build(root);
    RewardedAdShop& rewards = RewardedAdShop::Build(root);
    BuildStatusBar(base, controller, *options.node().Parent(), *rewards.node().Parent());
    options.statusName = &base.At("StatusBar/ArtistName").Require<ui::Text>();
    BuildTabBar(base, controller);
    // The options panel opens the money and energy editor; a press on the wallet offers rewards.
    ui::Node& walletChips = base.At("StatusBar/Wallet");
    MoneyEnergyEditor& editor = MoneyEnergyEditor::Build(root, walletChips.Get<MoneyManager>(), walletChips.Get<EnergyManager>());
    options.openWalletEditor = [&editor] { editor.node().Parent()->SetActive(true); };
    const auto panel = [&controller](panels::Panel p) -> ui::Node& { return *controller.scenes[static_cast<std::size_t>(p)]; };
    PersonEditor& look = BuildHome(*controller.scenesMenu[0], base, BuildNotices(root), panel(panels::kLookEditor));
    MonthStatManager& statement = BuildStatsPage(*controller.scenesMenu[5]);
    StudioManager::Build(panel(panels::kStudio));
    UpgradeManager::Build(panel(panels::kSkills));
    SongListScene::Build(panel(panels::kSongList));
    CreatorManager::Build(panel(panels::kSongCreator));
    SwitcherManager::BuildSteps(panel(panels::kSongCreator));
    UpgradeSong::Build(panel(panels::kSongWorkbench), WorkbenchScreens());
    RemixPicker::Build(panel(panels::kRemixPicker)).openRemixSetup = [u = &root.ui()] { u->LoadScene(kRemixSetup); };
    CreatorManagerRemix::Build(panel(panels::kRemixCreator));
    UpgradeRemix::Build(panel(panels::kRemixWorkbench), WorkbenchScreens());
    VideoCreator::BuildHome(panel(panels::kVideoList));
    VideoCreator::BuildSongChoice(panel(panels::kVideoChoice0));
    VideoCreator::BuildForm(panel(panels::kVideoChoice1));
    VideoCreator::BuildPage(panel(panels::kVideoRelease));
    PrePromoManager::Build(panel(panels::kPromotion));
    ReleasedSongsList::Build(panel(panels::kReleaseList));
    ReleaseStreamsManager::Build(panel(panels::kReleaseStats));
    SinglesGrid::Build(panel(panels::kReleaseStatsReturn));
    AlbumList::Build(panel(panels::kAlbumList));
    AlbumsManager::Build(panel(panels::kNewAlbum));
    AlbumEditor::Build(panel(panels::kAlbumEditor));
    AlbumStreamsManager::Build(panel(panels::kAlbumStats));
    MusicAwardsManager::Build(panel(panels::kAwards));
    BuildCareerScreens(career, panel);
    BuildBeatScreens(panel);
    // The marketplace app over the phone (canvas 4); the day refreshes its unread badge.
    base.At("StatusBar/Wallet").Require<TimeManager>().reruVeriManager =
        &BuildMarketplace(panel(panels::kMarketplace), [&game] { NextSceneManager::BackSceneD(game, 4, panels::kMarketplace); });
    // The Studio tab stays shown under its panels: it counts the songs in progress again
    // whenever one of them closes.
    for (int i = 0; i < panels::kCount; ++i)
        if (OnStudioPage(i)) controller.scenes[static_cast<std::size_t>(i)]->Add<kit::WhenHidden>([&studio] { studio.Refresh(); });
        else if (OnMusicPage(i)) controller.scenes[static_cast<std::size_t>(i)]->Add<kit::WhenHidden>([&music] { music.Refresh(); });
        else if (OnCareerPage(i)) controller.scenes[static_cast<std::size_t>(i)]->Add<kit::WhenHidden>([&career] { career.Refresh(); });
    if (auto* name = base.Find("StatusBar/ArtistName")) {
        auto& profile = game.Get<PlayerProfileDB>();
        try {
            profile.Load();
            name->Require<ui::Text>().SetText(profile.Name.ToString());
        } catch (const std::exception& e) {
            game.Logger().Error(std::string("The profile cannot be read: ") + e.what());
        }
    }

    // The day's summary comes up over the tab pages.
    ui::Node& summary = kit::CanvasLayer(root, "SummaryCanvas", 60);
    DailystatManager::Build(summary);
    // The figure hidden for the day comes back when its summary is closed.
    if (ui::Node* day = summary.Find("DaySummaryHost/DaySummary"))
        day->Add<kit::WhenHidden>([day, &game] {
            if (!day->ActiveSelf()) OnOffPersonSt(game, 1);
        });

    // Shown over everything while the menu loads.
    ui::Node& top = kit::CanvasLayer(root, "LoadingCanvas", 100);
    ui::Node& load = kit::Panel(top, "SceneLoad");
    ui::Image& spinner = kit::Icon(load, "Logo", "app-icon", 220);
    spinner.node().Place({0.5f, 0.5f}, {0, 80}, {220, 220});
    kit::LocalLabel(load, "Text", "Loading", "Loading…", theme::kHeading, theme::kTextSecondary).node().Place({0.5f, 0.5f}, {0, -100}, {900, 70});
    controller.SceneLoad = &load;
    options.sceneLoad = &load;
    root.AddChild("Return").Add<ReturnToSongList>(controller);
    root.AddChild("DamageNotice").Add<DamageNotice>();
    // As the scene opens: the date, the tables, the figure, the catalogue lists, the look and the
    // statement, behind the loading overlay.
    auto& preload = root.AddChild("Preload").Add<PreloadManager>();
    preload.LoadScene = &load;
    preload.Prefabs = apps.catalogueRow;
    preload.Contents = apps.contents;
    preload.loadDate = [&engine = base.At("StatusBar/Wallet").Require<TimeManager>()] { engine.LoadData(); };
    preload.monthStatManager = &statement;
    preload.showFigure = [&look] {
        look.ApplyPos();
        look.OnOffPerson(1);
        look.PersonPos(1);
    };
    preload.loadLook = [&look] { look.LoadPerson(); };
}

}  // namespace scenes
