// HeldPicker: a gallery that answers a pick with what the test says, when the test says.
#pragma once

#include <functional>
#include <utility>

#include "platform/Device.h"

class HeldPicker : public PhotoSource {
public:
    void PickPhoto(std::function<void(PhotoPick)> answer) override { pending = std::move(answer); }
    void Answer(PhotoPick pick) {
        auto a = std::move(pending);
        pending = nullptr;
        if (a) a(std::move(pick));
    }
    std::function<void(PhotoPick)> pending;
};
