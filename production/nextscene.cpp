// nextscene: the step buttons of the step-by-step creators.
#include "production/nextscene.h"

#include <algorithm>

#include "core/FeatRequestDatabase.h"
#include "core/Panels.h"
#include "core/ReleasesDatabase.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "core/TitleRule.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "production/CreatorLayout.h"
#include "production/CreatorSteps.h"
#include "production/ProductionRules.h"
#include "production/RemixManager.h"
#include "production/SwitcherManager.h"

// The song creator's first step turns a typed title into one of four outcomes: the next step
// opens, the field flashes, or one of two notices comes up. NextSceneSwitcher takes that decision
// and hands notices to ShowNotice, which runs ShowFor as a sequence and keeps its id in
// noticeSequence_, so one timer runs at a time. ShowFor holds a NodeRef across the wait, since the
// node may be gone by then. The remaining methods leave a creator by switching panels or loading
// SceneNumber, two of them after testing MoneyCheck.
ui::Sequence nextscene::ShowFor(ui::Node& node, float seconds) {
    const ui::NodeRef ref = node.Ref();
    Log& log = node.ui().log();
    node.SetActive(true);
    log.Info("Включение объекта");
    co_await ui::Seconds(seconds);
    if (ui::Node* n = ref.Get()) n->SetActive(false);
    log.Info("Выключение объекта");
}

void nextscene::NextSceneSwitcher() {
    SwitcherManager* part = switcherManager;
    if (!part || !part->songNameInput) return;
    Game& g = game();
    auto& log = g.Logger();
    ui::InputField& input = *part->songNameInput;
    using production::TitleCheck;
    // The trimmed title feeds the check, both lookups and the field, so blanks at the ends never
    // make two titles differ.
    const std::string title = titles::Trim(input.GetText());
    auto& drafts = g.Get<SongDataManager>();
    const Array<SongReleased> releases = g.Get<ReleasesDatabase>().LoadSongs();
    const auto check = production::CheckTitle(title, releases, drafts.songsList, g.Get<FeatRequestDatabase>().AcceptedTitles());
    // These two lookups serve the log and do not steer the switch below, which goes by `check`
    // alone.
    if (check != TitleCheck::Empty && check != TitleCheck::Invalid) {
        const bool draft = drafts.CheckIfSongExists(Text(title));
        const bool release = !releases.IsNull() && std::any_of(releases.begin(), releases.end(),
                                                               [&](const SongReleased& r) { return r.SongName == title; });
        log.Info(std::string("CheckIfSong: ") + (draft ? "True" : "False"));
        log.Info(std::string("CheckIfRelease: ") + (release ? "True" : "False"));
    }
    // Both notices go off before the outcome is known. ShowNotice stops a running ShowFor before
    // its own hiding step, so without this a "taken" notice would stay up beside an "invalid" one.
    for (ui::Node* n : {part->SongTitleExists, part->SongTitleInvalid})
        if (n) n->SetActive(false);
    switch (check) {
        case TitleCheck::Ok:
            // Set without notifying, so the field's change listeners do not run for a text the
            // code itself put there.
            input.SetTextWithoutNotify(title);  // what is shown is what the song will be called
            if (songsCreatorCont) songsCreatorCont->songs2On();
            return;
        case TitleCheck::Empty:
            // Blanks only: cleared, so the placeholder shows and flashes.
            input.SetTextWithoutNotify("");
            if (textToChange) StartSequence(creator_layout::ColorFade(textToChange->node().Ref(), *textToChange, targetColor, originalColor, colorChangeDuration));
            log.Info("Color Updated");
            return;
        case TitleCheck::Taken:
            ShowNotice(part->SongTitleExists);
            log.Info("Такая песня уже существует");
            return;
        case TitleCheck::Invalid:
            ShowNotice(part->SongTitleInvalid);
            log.Info("The title holds characters a title cannot have");
            return;
    }
}

void nextscene::ShowNotice(ui::Node* notice) {
    // A notice shown again starts its time again.
    if (noticeSequence_) ui().Sequences().Stop(noticeSequence_);
    // With no notice to show the id becomes 0, which the test above reads as nothing to stop.
    noticeSequence_ = notice ? StartSequence(ShowFor(*notice, kNoticeSeconds)) : 0;
}

void nextscene::NextSceneSong() {
    // While MoneyCheck is set the player stays where they are and the steps keep their state.
    if (switcherManager && switcherManager->MoneyCheck) return;
    if (songsCreatorCont) songsCreatorCont->resetScenes();
    NextSceneManager::NextSceneSt(game(), panels::kSongCreator, panels::kSongList);
    SwitcherManager::CloseSteps(game());
}

void nextscene::NextScene() { ui().LoadScene(SceneNumber); }

void nextscene::NextSceneRemix() {
    if (remixManager && remixManager->MoneyCheck) return;
    ui().LoadScene(SceneNumber);
}
