// QtMusic: the background music's track played by Qt Multimedia, looped for ever; built only
// where Qt Multimedia is found (elsewhere the device's music stays silent).
#pragma once

#include <filesystem>
#include <memory>

#include "platform/Audio.h"

class QMediaPlayer;
class QAudioOutput;

namespace desktop {

class QtMusic final : public AudioSource {
public:
    explicit QtMusic(const std::filesystem::path& track);
    ~QtMusic() override;

    void Play() override;
    bool IsPlaying() const override;
    void SetMute(bool muted) override;
    bool Mute() const override;

private:
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};

}  // namespace desktop
