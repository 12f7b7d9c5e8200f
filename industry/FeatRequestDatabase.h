// The feat request table lives in core, where the song creators check its accepted titles.
#pragma once

#include "core/FeatRequestDatabase.h"
