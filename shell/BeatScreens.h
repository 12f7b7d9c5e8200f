// BeatScreens: the beat studio's three panels on canvas 2 — the list, the creator and the beat
// page — laid out for one BeatsManager each.
#pragma once

#include <functional>

#include "core/Panels.h"
#include "platform/ui/Widgets.h"

void BuildBeatScreens(const std::function<ui::Node&(panels::Panel)>& panel);
