// QtDevice: the machine's services as the game asks for them, answered by Qt.
#pragma once

#include <string>

#include "platform/Device.h"

namespace desktop {

class QtDevice final : public Device {
public:
    // `music`: whether the background music may sound (a screenshot run stays silent).
    explicit QtDevice(bool music = true);
    // The system locale's language in English ("Russian"), as a phone reports it.
    std::string SystemLanguage() const override;
    // The system locale's decimal point.
    std::string DecimalSeparator() const override;
    // Online as the network information backend sees it; false when no backend loads.
    bool InternetReachable() const override;
    bool OpenUrl(const std::string& url) override;
    // The track through Qt Multimedia where it was built in, else silent; a track that is
    // not there is silent too.
    std::unique_ptr<AudioSource> OpenMusic(const std::filesystem::path& track) override;
    // Closes the game's window, which ends the program.
    bool Quit() override;

private:
    bool networkInfo_ = false;
    bool music_ = true;
};

}  // namespace desktop
