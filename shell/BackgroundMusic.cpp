// BackgroundMusic: the run's looped music, kept across scene loads.
#include "shell/BackgroundMusic.h"

#include "platform/Game.h"
#include "shell/Ads.h"

// Keeps one music source for the run and lets the settings switch it by muting. The first player
// to wake becomes the instance and opens the track, Start plays or mutes it, and later players
// destroy themselves before opening anything. The static switches work on the source passed to
// them and write the preference even when it is null.
void BackgroundMusic::Awake() {
    Music = game().Prefs().GetInt("Music", 1);
    auto& s = game().Get<Statics>();
    if (s.instance) {
        node().Destroy();
        return;
    }
    s.instance = this;
    KeepForRun(node());
    const auto track = game().AssetsDir() / kTrack;
    if (game().AssetsDir().empty()) game().Logger().Warning("No assets folder: the background music is silent");
    audioSource = game().GetDevice().OpenMusic(track);
}

void BackgroundMusic::Start() {
    // A duplicate that still reaches Start has no source and is not the instance, so it leaves the
    // music alone.
    if (!audioSource || game().Get<Statics>().instance != this) return;
    // Off at start: never started, so the first switch to on starts it from the beginning.
    if (Music == 1) {
        if (!audioSource->IsPlaying()) audioSource->Play();
    } else {
        audioSource->SetMute(true);
    }
}

void BackgroundMusic::OnDestroy() {
    auto& s = game().Get<Statics>();
    if (s.instance == this) s.instance = nullptr;
}

AudioSource* BackgroundMusic::Source(Game& game) {
    BackgroundMusic* m = game.Get<Statics>().instance;
    return m ? m->audioSource.get() : nullptr;
}

void BackgroundMusic::SwitchOff(Game& game, AudioSource* source) {
    if (source) source->SetMute(true);
    game.Prefs().SetInt("Music", 0);
}

void BackgroundMusic::SwitchOn(Game& game, AudioSource* source) {
    if (source) {
        source->SetMute(false);
        // Playing music is only unmuted and goes on from where it is, without a restart.
        if (!source->IsPlaying()) source->Play();
    }
    game.Prefs().SetInt("Music", 1);
}
