// LabelDatabase: the slot's label offers and contract ("LabelData{0}.dat"), in table order.
#pragma once

#include "core/LabelData.h"
#include "core/Tables.h"

class LabelDatabase : public tables::ArrayStore<LabelData> {
public:
    static constexpr const char* kFile = "LabelData{0}.dat";
    // The not-found text is never written: a slot without labels is the normal case.
    static constexpr tables::ArrayTexts kTexts{
        "Label data file not found.", "Error loading Label data: ", "Error saving Label data: ",
        "All Labels cleared from the database.", "Error clearing Labels from the database: "};

    explicit LabelDatabase(Game& game) : ArrayStore(game, kFile, kTexts) {}

    // The table; empty and silent without a file, empty with an error line when unreadable.
    Array<LabelData> LoadLabels();
    // True when the table was written.
    bool SaveLabels(const Array<LabelData>& labels);
    void ClearAllLabels() { Clear(); }
    // Rewrites the table without every row of that name (also when none matched). An
    // unreadable table is left as it is and nothing is removed.
    void RemoveLabel(const Text& labelName);

    // The contract in force: the first row whose Status is "signed", or null.
    static const LabelData* FirstSigned(const Array<LabelData>& labels);
    static LabelData* FirstSigned(Array<LabelData>& labels);

    // The signed contract's percent of one term as a factor: 1 - percent / 100 for what the
    // label keeps (sign -1), 1 + percent / 100 for what it adds; 1 without a signed contract.
    // The log line names the term the way the contract screen does.
    static float ContractFactor(Game& game, std::int32_t LabelData::*term, float sign, const char* logFormat);
    // What the tours keep of concert income under the contract: 1 - the label's concerts share.
    static float ConcertsShare(Game& game);
    // Every quota of the contract reached (counters may pass their quotas).
    static bool QuotasMet(const LabelData& label);
    // The fine for unmet quotas: ceil(1.15 x the prepayment) in single precision, held to the
    // 32-bit range.
    static std::int64_t Fine(const LabelData& label);
};
