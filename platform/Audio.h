// Audio: the one looped music track the game plays behind its scenes. The game only starts it,
// mutes and unmutes it and asks whether it plays; the machine decides how it sounds.
#pragma once

#include <filesystem>

class AudioSource {
public:
    virtual ~AudioSource() = default;
    // Starts the track from its beginning and loops it; nothing when it already plays.
    virtual void Play() = 0;
    virtual bool IsPlaying() const = 0;
    // A muted track goes on playing without a sound, so unmuting resumes where it is.
    virtual void SetMute(bool muted) = 0;
    virtual bool Mute() const = 0;
};

// Plays nothing but keeps the state the game sets: a headless run, a machine without
// multimedia, a track that could not be opened.
class SilentAudioSource final : public AudioSource {
public:
    void Play() override {
        if (playing_) return;
        playing_ = true;
        ++starts_;
    }
    bool IsPlaying() const override { return playing_; }
    void SetMute(bool muted) override { muted_ = muted; }
    bool Mute() const override { return muted_; }
    // How often the track was started from its beginning.
    int Starts() const { return starts_; }

private:
    bool playing_ = false;
    bool muted_ = false;
    int starts_ = 0;
};
