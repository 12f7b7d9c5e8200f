// ReruVeriDatabase: the marketplace inbox ("ReruVeriData{0}.dat"), newest conversation first.
#pragma once

#include "beats/ReruVeriData.h"
#include "core/BeatDatabase.h"
#include "core/Tables.h"

class ReruVeriDatabase : public tables::ArrayStore<ReruVeriData> {
public:
    static constexpr const char* kFile = "ReruVeriData{0}.dat";

    explicit ReruVeriDatabase(Game& game) : ArrayStore(game, kFile, beats::kTableTexts) {}

    // Empty when there is no file (nothing is written) or the file is unreadable.
    Array<ReruVeriData> LoadMessages() { return Load(); }
    // True when the table was written.
    bool SaveMessages(const Array<ReruVeriData>& messages) { return Save(messages); }
    // Rewrites the table without every conversation of that client (also when none matched).
    // An unreadable table is left as it is and nothing is removed.
    void RemoveMessage(const Text& nameUser);
    void ClearAllMessages() { Clear(); }
};
