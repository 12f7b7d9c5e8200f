// Device: what the game asks of the machine it runs on. The desktop supplies its own;
// the defaults here are what a headless run (tests) has.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Audio.h"

class Log;

// The player's answer when the game asks for one image from the gallery.
struct PhotoPick {
    enum class Outcome {
        Picked,     // `path` is the chosen file
        Cancelled,  // the picker was closed without a choice
        Denied,     // reading images is not allowed
        AskAgain,   // the permission prompt was dismissed; the player may start the pick again
    };
    Outcome outcome = Outcome::Cancelled;
    std::filesystem::path path;
};

// The gallery: a picker for one image. The answer is called exactly once, on the UI thread,
// either before PickPhoto returns or later (while the picker is open the frames go on).
class PhotoSource {
public:
    virtual ~PhotoSource() = default;
    virtual void PickPhoto(std::function<void(PhotoPick)> answer) = 0;
};

class Device {
public:
    virtual ~Device() = default;
    // The system language in English ("Russian", "Portuguese", ...), as the phone reports it.
    virtual std::string SystemLanguage() const { return "English"; }
    virtual bool InternetReachable() const { return false; }
    // The decimal separator of the system's number format ("." or "," and the like).
    virtual std::string DecimalSeparator() const { return "."; }
    // Opens a web page or a mail-to link in the desktop's opener; false when nothing could.
    virtual bool OpenUrl(const std::string& url) { (void)url; return false; }
    // The looped track of the background music; a silent source where nothing can play it.
    virtual std::unique_ptr<AudioSource> OpenMusic(const std::filesystem::path& track) {
        (void)track;
        return std::make_unique<SilentAudioSource>();
    }
    // Asks the program to close (saving as at any quit); false when there is nothing to close,
    // as in a headless run.
    virtual bool Quit() { return false; }
    // Asks the gallery for one image; without a gallery the pick is cancelled at once.
    virtual void PickPhoto(std::function<void(PhotoPick)> answer) {
        if (photos_) photos_->PickPhoto(std::move(answer));
        else answer(PhotoPick{});
    }
    // Installs the gallery (the desktop's file picker; a test's scripted source).
    void SetPhotoSource(std::unique_ptr<PhotoSource> source) { photos_ = std::move(source); }

private:
    std::unique_ptr<PhotoSource> photos_;
};
