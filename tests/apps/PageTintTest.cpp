// The artist pages' avatar as a player changes it: on the two tinted pages the new photo's
// average colour tints the page, is kept for the slot and comes back after a restart; the third
// service's page changes its picture and keeps no colour. A stored colour that is not one is
// reported and leaves the default tint.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "apps/ArtistPage.h"
#include "apps/SpotifyManager.h"
#include "core/PlayerProfileDB.h"
#include "core/Theme.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/ImageCodec.h"
#include "platform/Preferences.h"
#include "platform/ui/Ui.h"
#include "shell/Scenes.h"
#include "support/HeldPicker.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// A picture of one purple.
imaging::Image Purple() {
    imaging::Image img{40, 30, std::vector<std::uint8_t>(40 * 30 * 4, 255)};
    for (std::size_t i = 0; i < 40 * 30; ++i) img.pixels[i * 4 + 1] = 0;
    return img;
}

struct PageCase {
    const char* app;      // the phone's icon
    const char* avatar;   // the avatar's button on the page
    const char* key;      // the slot's kept tint, or "" for none
};

// The page's tint: the first image that carries it.
ui::Color Tint(ui::Node& page) {
    if (auto* m = page.Get<SpotifyManager>()) return m->backgroundSpotify[0]->GetColor();
    if (auto* m = page.Get<AppleManager>()) return m->backgroundApple->GetColor();
    ADD_FAILURE() << page.Path() << " has no tint";
    return {};
}

struct Phone {
    std::unique_ptr<TestGame> t = std::make_unique<TestGame>(20240101);
    std::unique_ptr<ui::Ui> u;
    std::unique_ptr<UiDriver> d;
    HeldPicker* picker = nullptr;

    explicit Phone(std::function<void(Game&)> before = nullptr) {
        Game& g = t->game();
        auto& profile = g.Get<PlayerProfileDB>();
        profile.Name = Text("Nova");
        profile.Save();
        if (before) before(g);
        Start();
    }
    // The program again on the same data folder.
    void Restart() {
        t->game().Prefs().Save();  // as the program does when it quits
        d.reset();
        u.reset();
        t->Restart();
        Start();
    }
    void Start() {
        auto p = std::make_unique<HeldPicker>();
        picker = p.get();
        t->game().GetDevice().SetPhotoSource(std::move(p));
        u = std::make_unique<ui::Ui>(t->game());
        d = std::make_unique<UiDriver>(*u);
        scenes::StartGame(*u, 1);
        d->Tick(2);
        d->Press("Tab3");
        d->Tick(30);
    }
    ui::Node& Open(const PageCase& c) {
        d->Press(std::string("Phone/Screen/Home/Apps/") + c.app);
        d->Tick(2);
        return d->Node(std::string("Phone/Screen/") + c.app);
    }
    void PickAvatar(const PageCase& c) {
        d->Press(c.avatar);
        d->Tick();
        const auto file = t->dir() / "pick.png";
        files::WriteAtomic(file, imaging::EncodePng(Purple()).Value());
        picker->Answer(PhotoPick{PhotoPick::Outcome::Picked, file});
        d->Tick(5);
    }
};

const PageCase kTinted[] = {
    {"Soundtide", "Phone/Screen/Soundtide/Artist/Content/Banner/Avatar", "SpotifyColor1"},
    {"Melodia", "Phone/Screen/Melodia/Artist/Content/ArtistCard/Avatar", "AppleColor1"},
};

const ui::Color kDefaultTint = ui::Color::Rgb8(0x80, 0x80, 0x80, 255) * ui::Color{1, 1, 1, 0.88f};

TEST(PageTint, APickedAvatarTintsThePageAndTheTintComesBackAfterARestart) {
    // The photo is kept as a small JPEG, so the kept average is only near the picture's
    // purple (the exact rule is the average's own test); what matters here is that the page
    // shows it, keeps it for the slot and shows the kept digits after a restart.
    for (const PageCase& c : kTinted) {
        SCOPED_TRACE(c.app);
        Phone p;
        ui::Node& page = p.Open(c);
        EXPECT_EQ(Tint(page), kDefaultTint);  // no avatar yet
        p.PickAvatar(c);
        const std::string kept = p.t->game().Prefs().GetString(c.key);
        const auto digits = ui::Color::FromRgbDigits(kept);
        ASSERT_TRUE(digits) << kept;
        EXPECT_GT(digits->r, digits->g + 0.2f) << kept;
        EXPECT_GT(digits->b, digits->g + 0.2f) << kept;
        const ui::Color shown = Tint(page);
        EXPECT_EQ((ui::Color{shown.r, shown.g, shown.b, 1}).RgbDigits(), kept);
        EXPECT_EQ(shown.a, 0.88f);

        p.Restart();
        EXPECT_EQ(Tint(p.Open(c)), (*digits * ui::Color{1, 1, 1, 0.88f}));
    }
}

TEST(PageTint, AStoredTintThatIsNoColourIsReportedAndTheDefaultStays) {
    for (const PageCase& c : kTinted) {
        SCOPED_TRACE(c.app);
        Phone p([&c](Game& g) { g.Prefs().SetString(c.key, "purple"); });
        ui::Node& page = p.Open(c);
        EXPECT_TRUE(p.t->log().Has(LogLevel::Warning, "Could not convert the stored colour: purple"));
        EXPECT_EQ(Tint(page), (ui::Color{0.5f, 0.5f, 0.5f, 0.88f}));  // as the page was built
    }
}

// Both tinted pages carry their tint on the artist's card, a rounded card below the page's
// header like every card: no band of it runs across the top of the page.
TEST(PageTint, TheTintIsTheArtistsCardBelowTheHeader) {
    for (const PageCase& c : kTinted) {
        SCOPED_TRACE(c.app);
        Phone p;
        ui::Node& page = p.Open(c);
        const ui::Image* tint = nullptr;
        if (auto* m = page.Get<SpotifyManager>()) tint = m->backgroundSpotify[0];
        if (auto* m = page.Get<AppleManager>()) tint = m->backgroundApple;
        ASSERT_NE(tint, nullptr);
        EXPECT_EQ(tint->cornerRadius, theme::kRadius);
        const ui::Rect card = tint->node().WorldRect();
        EXPECT_TRUE(tint->node().IsAncestorOf(p.d->Node(c.avatar))) << "the avatar sits on it";
        EXPECT_LE(card.Top(), p.d->Node(std::string("Phone/Screen/") + c.app + "/Switch").WorldRect().y);
        EXPECT_GE(card.x, page.WorldRect().x);
        EXPECT_LE(card.Right(), page.WorldRect().Right());
    }
}

TEST(PageTint, TheThirdServicesAvatarChangesThePictureAndKeepsNoColour) {
    const PageCase c{"Bandstream", "Phone/Screen/Bandstream/Artist/Content/ArtistCard/Avatar", ""};
    Phone p;
    ui::Node& page = p.Open(c);
    ui::Node& icon = p.d->Node(std::string(c.avatar) + "/Icon");
    EXPECT_TRUE(icon.ActiveSelf());  // the placeholder, until a photo shows
    p.PickAvatar(c);
    EXPECT_FALSE(icon.ActiveSelf());
    auto& avatar = page.Require<AmazonManager>().AvatarObject;
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->GetSource(), ui::Image::Source::Photo);
    for (const char* key : {"SpotifyColor1", "AppleColor1", "AmazonColor1"}) EXPECT_FALSE(p.t->game().Prefs().HasKey(key)) << key;
}

}  // namespace
