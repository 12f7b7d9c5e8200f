// PhoneApps: what the artist's phone holds — the home screen with the top-songs widget and an
// icon per app, and the apps' pages, switched by the phone's controller. The streaming
// services' pages carry the release catalogue lists that the scene's preload fills.
#pragma once

#include <array>

#include "releases/PreloadManager.h"

class iPhoneController;
class ScenesController;

namespace scenes {

struct PhoneApps {
    iPhoneController* controller = nullptr;
    std::array<ui::Node*, catalogue::kLists> contents{};  // the catalogue lists' containers
    CatalogueList::RowTemplate catalogueRow;
};

// Builds the phone's screens in `screen` (the phone's display); the app pages are hidden and
// the home screen shown whenever the phone goes away, through the scene's controller.
PhoneApps BuildPhoneApps(ui::Node& phone, ui::Node& screen, ScenesController& scenes);

}  // namespace scenes
