// The feat request record lives in core, where the song creators reach it too.
#pragma once

#include "core/FeatRequestData.h"
