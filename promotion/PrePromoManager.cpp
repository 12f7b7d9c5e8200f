// PrePromoManager: the promotion panel's screens.
#include "promotion/PrePromoManager.h"

#include <algorithm>

#include "core/AlbumDataManager.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/Panels.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "core/Wallet.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "promotion/InstPostsCreator.h"
#include "promotion/PrePromoSteps.h"
#include "promotion/TTsCreator.h"
#include "promotion/TwitPostsCreator.h"
#include "promotion/VideoCreator.h"
#include "releases/AlbumLayout.h"

using album_layout::kWidth;
using pre_promo::kMicroblog;
using pre_promo::kPhotoFeed;
using pre_promo::kShortVideos;
using pre_promo::kVideoSite;

namespace {

// Both strings are compared with stored statuses in Populate: the singles tab keeps songs whose
// albumStatus equals the first, the albums tab keeps albums whose releasedStatus equals the
// second. They are data values, not screen text, so translating or rewording them would leave the
// tabs empty.
const Text kSingleStatus("%singlestatus%");
const Text kNotReleased("Not released");

// The photo posts of the steps, as the photo-feed app captions them.
constexpr std::int32_t kPhotoKinds[4] = {InstPostsCreator::kAnnouncement, InstPostsCreator::kFirstSnippet,
                                         InstPostsCreator::kSecondSnippet, InstPostsCreator::kReleaseDate};
// Indexed by step number. The album ladder has one snippet more than the single one, so the
// release date sits at index 4 here and at index 3 above. The lengths must agree with the bounds
// tested in UpPrePromoInsta and UpPrePromoInstaALB.
constexpr std::int32_t kPhotoKindsALB[5] = {InstPostsCreator::kAnnouncement, InstPostsCreator::kFirstSnippet,
                                            InstPostsCreator::kSecondSnippet, InstPostsCreator::kThirdSnippet,
                                            InstPostsCreator::kReleaseDate};

std::string Local(Game& g, std::string_view key, std::string_view english) {
    return LocalizationCont::UpdateTextStatic(g, key, english).ToString();
}

// The template (0..7) of a channel's singles or albums.
std::size_t TemplateOf(int channel, bool albums) { return static_cast<std::size_t>(2 * channel + (albums ? 1 : 0)); }

// Relies on the order of the button's children: the first is the done look, the next two together
// are the open look. A button with fewer than three children is left as it is. Whether it can be
// pressed is set separately by RestoreButtons.
void SetDone(ui::Button& b, bool done) {
    ui::Node& n = b.node();
    if (n.ChildCount() < 3) return;
    n.ChildAt(0).SetActive(done);
    n.ChildAt(1).SetActive(!done);
    n.ChildAt(2).SetActive(!done);
}

}  // namespace

// ---------------------------------------------------------------- opening

void PrePromoManager::Start() {
    // Only an instance holding the whole set of screens publishes it. A step screen's Scenes holds
    // just its teaser panel, and without the size test it would overwrite the list that OnOffScene
    // and NextPrePromo index.
    if (Scenes.size() >= 6) game().Get<Statics>().ScenesSt = Scenes;
}

// Runs each time the object is shown, so the screen is rebuilt from current data. The order
// matters: the selected name is resolved to a song or album first, because RestoreButtons reads
// those copies. Instances whose ActiveStart is not 1 skip all of it.
void PrePromoManager::OnEnable() {
    if (ActiveStart != 1) return;
    Game& g = game();
    auto& st = g.Get<Statics>();
    auto& songs = g.Get<SongDataManager>();
    // Without this flag the lookups below use the tables already in memory, and SavedAlbums may
    // have been filled by another instance, since Statics is shared.
    if (ActiveLoad == 1) {
        songs.LoadSongsFromFile();
        st.SavedAlbums = g.Get<AlbumDataManager>().Load();
    }
    if (hand_over::kSelectedName.Has(g.Prefs()) && textName) {
        const std::string name = hand_over::kSelectedName.Read(g.Prefs());
        textName->SetText(name);
        // Both are cleared before the search so that a name found in neither table cannot leave
        // the previous selection's progress on screen. A song and an album may share a name; then
        // both are kept and the ladder's kind decides which one counts.
        LoadedAlbum.reset();
        LoadedSong.reset();
        if (!st.SavedAlbums.IsNull())
            for (const AlbumData& album : st.SavedAlbums)
                if (album.albumName == name) {
                    LoadedAlbum = album;
                    break;
                }
        if (const SongData* song = songs.FindSong(name)) LoadedSong = *song;
    }
    // Hidden before RestoreButtons, which shows it again when the selected album has no tracks.
    if (TitleExists) TitleExists->SetActive(false);
    ClearList();
    RestoreButtons();
    ShowChannel();
}

// An instance's role is told by which button list was filled: the first non-empty one gives the
// channel and the kind. With none filled there is no ladder, and RestoreButtons leaves at once.
std::optional<PrePromoManager::Ladder> PrePromoManager::StepLadder() {
    const std::array<Ladder, 8> all{{{&buttonInst, kPhotoFeed, false},
                                     {&buttonInstALB, kPhotoFeed, true},
                                     {&buttonYt, kVideoSite, false},
                                     {&buttonYtALB, kVideoSite, true},
                                     {&buttonTT, kShortVideos, false},
                                     {&buttonTTALB, kShortVideos, true},
                                     {&buttonTwit, kMicroblog, false},
                                     {&buttonTwitALB, kMicroblog, true}}};
    for (const Ladder& l : all)
        if (!l.buttons->empty()) return l;
    return std::nullopt;
}

Text PrePromoManager::Name() const { return Text(textName ? textName->GetText() : std::string()); }

// Closes every step, then marks those below the stored progress as done and opens the one at it.
// With progress 2 on a four-step ladder, buttons 0 and 1 look done, button 2 can be pressed and
// button 3 stays closed.
void PrePromoManager::RestoreButtons() {
    const auto ladder = StepLadder();
    if (!ladder) return;
    auto& buttons = *ladder->buttons;
    const auto n = static_cast<std::size_t>(ladder->album ? pre_promo::AlbumLadder(ladder->channel).steps
                                                          : pre_promo::SingleLadder(ladder->channel).steps);
    const std::size_t count = std::min(n, buttons.size());
    for (std::size_t k = 0; k < count; ++k)
        if (buttons[k]) buttons[k]->SetInteractable(false);
    const Array<std::int32_t>* points = nullptr;
    if (ladder->album) {
        // An album without tracks has nothing to promote: the notice appears and the method
        // returns with every step still closed, whatever progress is stored.
        if (!LoadedAlbum || LoadedAlbum->songNames.IsNull() || LoadedAlbum->songNames.Count() == 0) {
            if (TitleExists) TitleExists->SetActive(true);
            UpdateButtons(buttons);
            return;
        }
        points = &LoadedAlbum->PrePromoPoints;
    } else if (LoadedSong) {
        points = &LoadedSong->PrePromoPoints;
    }
    // A finished ladder may store more than its step count: a single on the photo feed ends at 5
    // with four steps. The loop below is therefore bounded by count as well, and no button is
    // opened because 5 is past the last one.
    const std::int32_t p = points ? pre_promo::Progress(*points, ladder->channel) : 0;
    game().Logger().Info("PrePromoPoints = " + std::to_string(p));
    UpdateButtons(buttons);
    for (std::size_t k = 0; k < count && static_cast<std::int32_t>(k) < p; ++k)
        if (buttons[k]) SetDone(*buttons[k], true);
    // Nothing of that name: every step stays closed.
    if ((LoadedSong || LoadedAlbum) && p >= 0 && static_cast<std::size_t>(p) < count && buttons[static_cast<std::size_t>(p)])
        buttons[static_cast<std::size_t>(p)]->SetInteractable(true);
}

void PrePromoManager::UpdateButtons(const std::vector<ui::Button*>& buttons) {
    for (ui::Button* b : buttons)
        if (b) SetDone(*b, false);
}

// ---------------------------------------------------------------- steps

bool PrePromoManager::Afford(std::int32_t cost) {
    auto& wallet = game().Get<Wallet>();
    // A balance equal to the cost is enough. Nothing is spent here; the energy is subtracted in
    // TakeSingleStep or TakeAlbumStep, after the progress is saved.
    if (wallet.energy() >= cost) return true;
    wallet.FlashEnergy();
    return false;
}

// The common path of all steps: check the energy, store the step, reload the copies, redraw the
// buttons. True means the step is saved and paid for, so callers publish their post, clip or video
// only after it.
bool PrePromoManager::Take(bool album, int channel, int i) {
    Game& g = game();
    const pre_promo::Ladder& ladder = album ? pre_promo::AlbumLadder(channel) : pre_promo::SingleLadder(channel);
    // The range is tested before costs is indexed; a step outside the ladder passes on and is
    // refused by the taking function. The energy is checked here too because that function refuses
    // silently, while Afford flashes the wallet.
    if (i >= 0 && i < ladder.steps && !Afford(ladder.costs[static_cast<std::size_t>(i)])) return false;
    const Text name = Name();
    const bool taken = album ? pre_promo::TakeAlbumStep(g, name, channel, i) : pre_promo::TakeSingleStep(g, name, channel, i);
    if (!taken) return false;
    // The screen shows what is stored now.
    auto& songs = g.Get<SongDataManager>();
    if (const SongData* song = songs.FindSong(name.View())) LoadedSong = *song;
    else LoadedSong.reset();
    // An album step changes both tables, the tracks' bonus in one and the progress in the other,
    // so the album is read again as well; otherwise RestoreButtons would work from the old
    // progress.
    if (album) {
        auto& st = g.Get<Statics>();
        st.SavedAlbums = g.Get<AlbumDataManager>().Load();
        LoadedAlbum.reset();
        if (!st.SavedAlbums.IsNull())
            if (const AlbumData* found = AlbumDataManager::Find(st.SavedAlbums, name)) LoadedAlbum = *found;
    }
    RestoreButtons();
    return true;
}

void PrePromoManager::UpPrePromoInsta(int i) {
    // The bounds come first in the condition because i also indexes kPhotoKinds after the step is
    // taken.
    if (i < 0 || i >= 4 || !Take(false, kPhotoFeed, i)) return;
    InstPostsCreator::CreateInstPosts(game(), Name(), kPhotoKinds[i]);
}

void PrePromoManager::UpPrePromoYt(int i) { Take(false, kVideoSite, i); }

void PrePromoManager::UpPrePromoTT(int i) {
    if (!Take(false, kShortVideos, i)) return;
    // Clips are numbered from 1 and steps from 0, so step 0 publishes clip 1 and step 2 publishes
    // clip 3.
    TTsCreator::CreateTT(game(), Name(), i + 1);
}

void PrePromoManager::UpPrePromoTwit(int i) { Take(false, kMicroblog, i); }

void PrePromoManager::UpPrePromoInstaALB(int i) {
    if (i < 0 || i >= 5 || !Take(true, kPhotoFeed, i)) return;
    InstPostsCreator::CreateInstPostALB(game(), Name(), kPhotoKindsALB[i]);
}

void PrePromoManager::UpPrePromoYtALB(int i) { Take(true, kVideoSite, i); }

void PrePromoManager::UpPrePromoTTALB(int i) {
    if (!Take(true, kShortVideos, i)) return;
    TTsCreator::CreateTTALB(game(), Name(), i + 1);
}

void PrePromoManager::UpPrePromoTwitALB(int i) { Take(true, kMicroblog, i); }

// Works in several presses: -1 opens the panel, then a choice of 0 or more takes the step and
// makes the video, while -2 closes the panel. The teaser is the ladder's last step, index 2 for a
// single and 3 for an album, costing 75 either way.
void PrePromoManager::Teaser(bool album, int choice) {
    ui::Node* panel = Scenes.empty() ? nullptr : Scenes[0];
    const pre_promo::Ladder& ladder = album ? pre_promo::AlbumLadder(kVideoSite) : pre_promo::SingleLadder(kVideoSite);
    const int step = ladder.steps - 1;
    const std::int32_t cost = ladder.costs[static_cast<std::size_t>(step)];
    // Handled before the energy test, so the panel can be closed even when the wallet is short.
    if (choice == -2) {
        if (panel) panel->SetActive(false);
        return;
    }
    if (!Afford(cost)) return;
    if (choice == -1) {
        if (panel) panel->SetActive(true);
        return;
    }
    // The teaser is made only for a step actually taken: a second press finds it done.
    if (!Take(album, kVideoSite, step) || !videoCreator) return;
    if (album) videoCreator->ReleaseVideoPrePromoALB(choice, *this, panel);
    else videoCreator->ReleaseVideoPrePromo(choice, *this, panel);
}

// Two calls make one post: the first, with a step number, opens the input and remembers the step
// in a; the second, with 10, publishes the text for that step. The code 10 lies outside both
// ladders, so it cannot be mistaken for a step.
void PrePromoManager::Prompt(bool album, int i) {
    Game& g = game();
    const pre_promo::Ladder& ladder = album ? pre_promo::AlbumLadder(kMicroblog) : pre_promo::SingleLadder(kMicroblog);
    if (i == 10) {
        const std::string text = InputTwit ? InputTwit->GetText() : std::string();
        if (text.empty()) {
            if (InputTwit && InputTwit->placeholder) {
                // A flash still running is stopped first, or two sequences would set the
                // placeholder's colour in the same frames. A flash that runs to its end sets
                // flash_ to 0, so a finished one is not stopped again.
                if (flash_) ui().Sequences().Stop(flash_);
                flash_ = StartSequence(FlashPlaceholder(*InputTwit->placeholder));
            }
            return;
        }
        // A post only for a step taken: without its energy nothing is published.
        if (Take(album, kMicroblog, a)) {
            if (album) TwitPostsCreator::CreateTwitPostsALB(g, Name(), Text(text));
            else TwitPostsCreator::CreateTwitPosts(g, Name(), Text(text));
        }
        // The prompt closes whether or not the step was taken; only an empty text keeps it open.
        OffTexttwit();
        return;
    }
    if (i >= 0 && i < ladder.steps && Afford(ladder.costs[static_cast<std::size_t>(i)])) {
        if (InputTextTwit) InputTextTwit->SetActive(true);
        a = i;
        e = ladder.costs[static_cast<std::size_t>(i)];
        if (InputTwit) InputTwit->SetText("");
    }
    if (TwitEnergy) TwitEnergy->SetText(Fmt("<sprite=0>{0}", std::to_string(e)));
}

void PrePromoManager::OffTexttwit() {
    if (InputTextTwit) InputTextTwit->SetActive(false);
}

// Starts at dark red and brings green and blue up to grey in half a second, then holds grey until
// one second has passed. At 0.25 seconds t is 0.5, so both channels stand at 0.294 while red stays
// at 0.588.
ui::Sequence PrePromoManager::FlashPlaceholder(ui::Text& placeholder) {
    // The sequence outlives the call and the node may be destroyed between frames, so the
    // reference is tested after each wait before the placeholder is touched.
    const ui::NodeRef ref = placeholder.node().Ref();
    ui::Ui& u = ui();
    float elapsed = 0;
    while (elapsed < 1) {
        if (!ref) co_return;
        const float t = std::min(1.0f, 2 * elapsed);
        placeholder.SetColor({0.588f, 0.588f * t, 0.588f * t, 1});
        co_await ui::NextFrame();
        elapsed += u.DeltaTime();
    }
    if (ref) placeholder.SetColor(kPlaceholderGrey);
    flash_ = 0;
}

// ---------------------------------------------------------------- the channel screen

void PrePromoManager::NextPrePromo(Game& game, int channel) {
    if (channel < 0 || channel >= pre_promo::kChannels) return;
    auto& st = game.Get<Statics>();
    // Stored before the panel is opened, because ShowChannel reads it when the channel screen is
    // enabled.
    st.statusPromo = channel;
    // A channel opens on its list, whichever screen the panel was left on.
    for (std::size_t k = 0; k < st.ScenesSt.size(); ++k)
        if (st.ScenesSt[k]) st.ScenesSt[k]->SetActive(k == 0);
    NextSceneManager::NextSceneD2(game, panels::kPromotion);
}

void PrePromoManager::ShowChannel() {
    const int s = game().Get<Statics>().statusPromo;
    if (s < 0 || s >= pre_promo::kChannels) return;
    // The channel's first index in the lists that hold two entries per channel: short videos,
    // channel 2, own entries 4 and 5.
    const auto k = static_cast<std::size_t>(2 * s);
    if (!ObjPromo.empty()) {
        // Only the open channel's objects, however the last one was left.
        for (std::size_t j = 0; j < ObjPromo.size(); ++j)
            if (ObjPromo[j]) ObjPromo[j]->SetActive(j == k || j == k + 1);
        if (k + 1 < ButtonsPromo.size()) ColorButton(ButtonsPromo[k], ButtonsPromo[k + 1], 1, 0.5f);
    }
    // The singles tab is the one shown on opening, so its template decides whether this instance
    // has a list to fill. OnEnable has already cleared the old rows.
    if (contentContainer && rowTemplates[TemplateOf(s, false)]) Populate(s, false);
    if (static_cast<std::size_t>(s) < buttonAlbums.size() && buttonAlbums[static_cast<std::size_t>(s)]) {
        if (auto* image = buttonAlbums[static_cast<std::size_t>(s)]->node().Get<ui::Image>()) {
            ui::Color c = image->GetColor();
            c.a = 0.5f;
            image->SetColor(c);
        }
    }
}

void PrePromoManager::Tab(int channel, bool albums) {
    // Populate only appends, so the previous tab's rows must go first or both lists would show
    // together.
    ClearList();
    Populate(channel, albums);
    const auto s = static_cast<std::size_t>(channel);
    ui::Button* singles = s < buttonSingles.size() ? buttonSingles[s] : nullptr;
    ui::Button* albumsTab = s < buttonAlbums.size() ? buttonAlbums[s] : nullptr;
    if (albums) ColorButton(albumsTab, singles, 1, 0.5f);
    else ColorButton(singles, albumsTab, 1, 0.5f);
}

void PrePromoManager::ClearList() {
    if (contentContainer) contentContainer->DestroyChildren();
}

// Builds one row for each matching record, read afresh from storage, with the name in the first
// text and the progress in the second if the template has one. The count n both numbers the row
// names and decides whether the empty note is shown.
void PrePromoManager::Populate(int channel, bool albums) {
    const RowTemplate& make = rowTemplates[TemplateOf(channel, albums)];
    if (!contentContainer || !make) return;
    Game& g = game();
    auto scope = ui().Building();
    const pre_promo::Ladder& ladder = albums ? pre_promo::AlbumLadder(channel) : pre_promo::SingleLadder(channel);
    const std::string progress = Local(g, "PromoStepsDone", "{0} of {1} steps done");
    int n = 0;
    const auto add = [&](const Text& name, const Array<std::int32_t>& points) {
        ui::Node& row = make(*contentContainer, "Row" + std::to_string(n++));
        std::vector<ui::Text*> texts;
        row.CollectInChildren(texts);
        if (texts.empty()) {
            g.Logger().Error(row.Path() + ": the row template has too few texts");
            return;
        }
        texts[0]->SetText(name.ToString());
        // Capped at the ladder's length because a finished ladder can store a larger number: a
        // stored 5 on a four-step ladder reads as 4 of 4.
        const std::int32_t done = std::min(pre_promo::Progress(points, channel), ladder.steps);
        if (texts.size() > 1) texts[1]->SetText(Fmt(progress, std::to_string(done), std::to_string(ladder.steps)));
    };
    if (albums) {
        const auto table = g.Get<AlbumDataManager>().Load();
        if (!table.IsNull())
            for (const AlbumData& album : table)
                if (album.releasedStatus == kNotReleased) add(album.albumName, album.PrePromoPoints);
    } else {
        auto& songs = g.Get<SongDataManager>();
        songs.LoadSongsFromFile();
        if (!songs.songsList.IsNull())
            for (const SongData& song : songs.songsList)
                if (song.albumStatus == kSingleStatus) add(song.songName, song.PrePromoPoints);
    }
    if (emptyNote) emptyNote->SetActive(n == 0);
}

void PrePromoManager::SaveName(int code) {
    // Written before the screens switch, since the step screen reads the selection in OnEnable as
    // it appears.
    if (textName) hand_over::kSelectedName.Write(game().Prefs(), textName->GetText());
    OnOffScene(code);
}

void PrePromoManager::OnOffScene(int code) {
    auto& screens = game().Get<Statics>().ScenesSt;
    // Code 13 gives hide 0 and show 2: the channel screen goes and the third screen comes. A digit
    // of 0 gives -1, which valid refuses.
    const int hide = code / 10 - 1, show = code % 10 - 1;
    const auto valid = [&](int k) { return k >= 0 && static_cast<std::size_t>(k) < screens.size() && screens[static_cast<std::size_t>(k)]; };
    // Both indexes are checked before either screen is touched, so a bad code leaves the current
    // screen visible.
    if (!valid(hide) || !valid(show)) {
        game().Logger().Error("No promotion screens for the code " + std::to_string(code));
        return;
    }
    // Hiding comes before showing, so a code naming the same screen twice still ends with it
    // shown.
    screens[static_cast<std::size_t>(hide)]->SetActive(false);
    screens[static_cast<std::size_t>(show)]->SetActive(true);
}

void PrePromoManager::OffButtons() {
    for (ui::Node* o : ObjPromo)
        if (o) o->SetActive(false);
    // Steps by two, so only the first tab button of each channel's pair returns to full opacity;
    // the second keeps its own.
    for (std::size_t k = 0; k < ButtonsPromo.size(); k += 2)
        if (ButtonsPromo[k])
            if (auto* image = ButtonsPromo[k]->node().Get<ui::Image>()) {
                ui::Color c = image->GetColor();
                c.a = 1;
                image->SetColor(c);
            }
}

// Changes only the alpha of the two images and keeps their colours. Both buttons and both images
// are checked before anything is set, so a missing one never leaves a pair half updated.
void PrePromoManager::ColorButton(ui::Button* button, ui::Button* other, float opacity, float otherOpacity) {
    if (!button || !other) {
        game().Logger().Error("Button reference is not set.");
        return;
    }
    ui::Image* image = button->node().Get<ui::Image>();
    ui::Image* otherImage = other->node().Get<ui::Image>();
    if (!image || !otherImage) {
        game().Logger().Error("Button does not have an Image component.");
        return;
    }
    ui::Color c = image->GetColor();
    c.a = std::clamp(opacity, 0.0f, 1.0f);
    image->SetColor(c);
    ui::Color o = otherImage->GetColor();
    o.a = std::clamp(otherOpacity, 0.0f, 1.0f);
    otherImage->SetColor(o);
}

void PrePromoManager::DelKeyALB(const std::string& name) { game().Prefs().DeleteKey(name + "PrePromo_InstALB"); }
