// Records: saved records from named fields.
#include "support/Records.h"

namespace records {

// Arguments are positional, so their order must follow the SongReleased constructor. Launch
// figures of 100, 20, 3 and 0 give a total of 123, with the four kept in the array.
SongReleased Released(const Release& r) {
    // A release's launch streams are the sum of its four platforms'.
    return SongReleased(Text(r.name), Text(r.genre), Text(r.theme), r.date, r.launch[0] + r.launch[1] + r.launch[2] + r.launch[3],
                        Array<std::int64_t>{r.launch[0], r.launch[1], r.launch[2], r.launch[3]}, 0, Text(r.album),
                        Text(r.remixed), Text("false"), Text(r.feat1), Text(r.feat2), r.share, Text(""), 0, r.quality);
}

// The points and indexes keep whatever length the test gives them; nothing is padded.
SongData Drafted(const Draft& d) {
    return SongData(Text(d.name), Text(d.genre), Text(d.theme), Text(d.album), 0, Text(d.remixed), Text("false"), Text(d.feat1),
                    Text(d.feat2), 0, 0, d.share, d.quality, Array<std::int32_t>(d.points), Array<std::int32_t>(d.indexes),
                    Array<std::int32_t>{0, 0, 0, 0}, d.created);
}

// Only name, discount, studio and status vary. The contract dates are fixed and do not follow the
// game's day.
LabelData Labelled(const Label& l) {
    return LabelData(Text(l.name), 0, 0, 0, 1, 1, 2, 10000, 20, 10, 15, l.discount, l.studio, 1, 0, Text(l.status), DateTime(2023, 1, 1),
                     DateTime(2024, 1, 1));
}

}  // namespace records
