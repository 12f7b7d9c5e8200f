// PhotoPicker: the desktop's gallery, a file dialog for one JPEG or PNG image.
#pragma once

#include <QString>

#include <memory>

#include "platform/Device.h"

namespace desktop {

// Opens a window-modal file dialog over the game's window and answers when it closes: the
// chosen file, or cancelled. A desktop has no permission to ask for. The dialog starts in the
// folder of the last pick (the pictures folder, or home, at first).
class PhotoPicker final : public PhotoSource {
public:
    void PickPhoto(std::function<void(PhotoPick)> answer) override;

private:
    // Shared with open dialogs, which may close after the picker is gone.
    std::shared_ptr<QString> lastFolder_ = std::make_shared<QString>();
};

}  // namespace desktop
