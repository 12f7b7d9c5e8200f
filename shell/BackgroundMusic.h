// BackgroundMusic: the one music player of the run. Every scene carries one; the first made
// is kept across scene loads and the later ones remove themselves, so a scene load neither
// doubles nor restarts the music. It plays while the preference "Music" is 1, muted while 0.
#pragma once

#include <memory>

#include "platform/Audio.h"
#include "platform/ui/Node.h"

class Game;

class BackgroundMusic : public ui::Component {
public:
    struct Statics {
        BackgroundMusic* instance = nullptr;
    };
    // The looped track, under the assets folder.
    static constexpr const char* kTrack = "music/menu-loop.wav";

    std::unique_ptr<AudioSource> audioSource;
    int Music = 1;  // the preference "Music" when the player was made

    // The run's music source, or nullptr before the first player is made.
    static AudioSource* Source(Game& game);
    // The two switches of the music (settings and options) act on the run's source: off mutes
    // it; on unmutes it and starts it if it is not playing. Both write "Music".
    static void SwitchOff(Game& game, AudioSource* source);
    static void SwitchOn(Game& game, AudioSource* source);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
