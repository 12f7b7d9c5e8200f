// Records: the saved records the tests write, built from named fields — a released song, a
// draft, a label — so a test names what matters and leaves the rest at a plain default.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/LabelData.h"
#include "core/SongData.h"
#include "core/SongReleased.h"
#include "platform/DateTime.h"

namespace records {

struct Release {
    std::string name;
    std::string genre = "Pop";
    std::string theme = "Love";
    DateTime date{2024, 1, 1};
    std::string album = "%singlestatus%";
    std::string remixed = "false";  // "Remixed" once a remix draft was made of it
    std::string feat1 = "";
    std::string feat2 = "";
    std::int32_t share = 100;
    float quality = 0;
    std::array<std::int64_t, 4> launch{};  // the launch streams on the four services
};
// A released song with its launch figures (0 unless given).
SongReleased Released(const Release& r);

struct Draft {
    std::string name;
    std::string genre = "Pop";
    std::string theme = "Love";
    std::string album = "%singlestatus%";
    std::string remixed = "false";  // "true" for a remix
    std::string feat1 = "";
    std::string feat2 = "";
    std::int32_t share = 100;
    float quality = 5;
    std::vector<std::int32_t> points{0, 0};        // PointsUpg
    std::vector<std::int32_t> indexes{0, 0, 0};    // IndexesUpg
    DateTime created{2024, 3, 1};
};
// A draft as the creators leave it, not promoted and without a video.
SongData Drafted(const Draft& d);

struct Label {
    std::string name = "Blue Room";
    std::string status = "signed";  // or "offer"
    std::int32_t discount = 0;      // percent off production costs
    std::int32_t studio = 85;       // the label studio's rating in tenths
};
// A label with a year's contract for an LP, an EP and two singles.
LabelData Labelled(const Label& l);

}  // namespace records
