// QtMusic: the looped track through a media player and an audio output.
#include "desktop/QtMusic.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace desktop {

QtMusic::QtMusic(const std::filesystem::path& track)
    : output_(std::make_unique<QAudioOutput>()), player_(std::make_unique<QMediaPlayer>()) {
    player_->setAudioOutput(output_.get());
    player_->setLoops(QMediaPlayer::Infinite);
    player_->setSource(QUrl::fromLocalFile(QString::fromStdString(track.string())));
}

// The player is stopped and let go of the output while both still exist; as members, the player is
// then destroyed first.
QtMusic::~QtMusic() {
    player_->stop();
    player_->setAudioOutput(nullptr);
}

// A call while the track is playing changes nothing.
void QtMusic::Play() {
    if (!IsPlaying()) player_->play();
}

bool QtMusic::IsPlaying() const { return player_->playbackState() == QMediaPlayer::PlayingState; }

// Muting acts on the output alone, so the track keeps running silently and IsPlaying stays true.
void QtMusic::SetMute(bool muted) { output_->setMuted(muted); }

bool QtMusic::Mute() const { return output_->isMuted(); }

}  // namespace desktop
