// StudioPage: the Studio tab.
#include "shell/StudioPage.h"

#include <exception>

#include "core/Kit.h"
#include "core/Localization.h"
#include "core/Panels.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "production/StudioManager.h"
#include "production/SwitcherManager.h"
#include "shell/HubCard.h"

namespace {

// Lays out the Studio tab from top to bottom and wires its buttons to the screens they open. Build
// makes the title, the new song button, a column of cards and the compact studio, and keeps the
// text of the first card as songsLine. Refresh reads the drafts again and writes their number into
// that text, both when the page is enabled and when it is called from outside. Most cards open a
// numbered panel through Open, while the others go to a screen switcher directly.
constexpr float kCardHeight = 128;  // seven entries and the studio fit above the tab bar
constexpr float kWidth = 984;

// Places a card with its top edge `top` units below the parent's top, centred, and returns the
// text of its second line so that the caller can rewrite it.
ui::Text& EntryCard(ui::Node& parent, const std::string& name, float top, const char* icon, const char* key, const char* english,
                    const char* lineKey, const char* lineEnglish, std::function<void()> onPress) {
    ui::Node& card = parent.AddChild(name);
    card.Place({0.5f, 1}, {0, -top}, {kWidth, kCardHeight}, {0.5f, 1});
    return hub::EntryCard(card, kCardHeight, icon, key, english, lineKey, lineEnglish, std::move(onPress));
}

}  // namespace

void StudioPage::Open(int panel) { hub::OpenPanel(game(), panel); }

void StudioPage::OnEnable() { Refresh(); }

void StudioPage::Refresh() {
    // The line is null until Build has made the songs card, so a refresh that comes earlier does
    // nothing.
    if (!songsLine) return;
    auto& drafts = game().Get<SongDataManager>();
    // Read again from the file, so the count follows what is saved.
    drafts.LoadSongsFromFile();
    // A list that is null counts as no songs.
    const std::size_t n = drafts.songsList.IsNull() ? 0 : drafts.songsList.Count();
    if (n == 0) {
        songsLine->SetText(LocalizationCont::UpdateTextStatic(game(), "NoSongsYet", "No songs in progress").ToString());
    } else {
        const Text format = LocalizationCont::UpdateTextStatic(game(), "SongsInProgress", "{0} in progress");
        // The number fills the mark of the localised pattern: 3 drafts give "3 in progress" in
        // English.
        songsLine->SetText(Fmt(format.ToString(), std::to_string(n)));
    }
}

StudioPage& StudioPage::Build(ui::Node& page) {
    ui::Node& body = page.AddChild("StudioHub");
    body.SetStretch();
    auto& m = body.Add<StudioPage>();
    ui::Text& title = kit::LocalLabel(body, "Title", "TabStudio", "Studio", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0.5f, 1}, {0, -theme::kSpace5}, {kWidth, 80}, {0.5f, 1});

    ui::Button& create = kit::PrimaryButton(body, "NewSong", "NewSong", "New song");
    create.node().Place({0.5f, 1}, {0, -176}, {kWidth, theme::kPrimaryButton}, {0.5f, 1});
    // The button callbacks copy this pointer, as they run long after Build has returned.
    Game* game = &page.ui().game();
    create.onClick.AddListener([game] { SwitcherManager::OpenOneScreen(*game); });

    // Running offset of the next card: below the button first, then moved on by a card's height
    // and a gap. A new card needs its own step, or the next one lands on top of it.
    float top = 176 + theme::kPrimaryButton + theme::kSpace5;
    // The count is the page's: a localised line would write over it when first shown.
    m.songsLine = &EntryCard(body, "OpenSongs", top, "fa:music", "MySongs", "My songs", nullptr, "",
                             [&m] { m.Open(panels::kSongList); });
    top += kCardHeight + theme::kRowGap;
    EntryCard(body, "OpenSteps", top, "fa:list-ol", "StepByStepSong", "Step-by-step song", "StepByStepLine",
              "Title, production and costs, one step at a time", [game] { SwitcherManager::OpenMultiStep(*game); });
    top += kCardHeight + theme::kRowGap;
    EntryCard(body, "OpenRemix", top, "fa:rotate", "RemixASong", "Remix a song", "RemixLine", "A new take on one of your releases",
              [&m] { m.Open(panels::kRemixPicker); });
    top += kCardHeight + theme::kRowGap;
    EntryCard(body, "OpenVideos", top, "fa:video", "Videos", "Videos", "VideosLine", "Music videos and videos of your own",
              [&m] { m.Open(panels::kVideoList); });
    top += kCardHeight + theme::kRowGap;
    EntryCard(body, "OpenSkills", top, "fa:user", "Skills", "Skills", "SkillsLine", "Lyrics, flow, voice and production",
              [&m] { m.Open(panels::kSkills); });
    top += kCardHeight + theme::kRowGap;
    // The beat studio has a canvas of its own over the tab pages.
    EntryCard(body, "OpenBeats", top, "fa:headphones", "BeatsCard", "Beats", "BeatsLine", "Make beats and put them on sale",
              [game] { NextSceneManager::NextSceneD2(*game, panels::kBeatList); });
    top += kCardHeight + theme::kRowGap;
    // The studio's levels at a glance; a press opens the full studio.
    StudioManager& compact = StudioManager::BuildCompact(body);
    compact.node().Place({0.5f, 1}, {0, -top}, {kWidth, 344}, {0.5f, 1});
    compact.node().Add<ui::Button>().onClick.AddListener([&m] { m.Open(panels::kStudio); });
    return m;
}
