// WikiDB: load, save and the entries the day, the label screens and the awards add.
#include "career/WikiDB.h"

#include <algorithm>

// Keeps the slot's history in three lists that a load replaces whole and a save writes whole. The
// methods that add or close an entry work in the same order: Load, change a list, Save. Rows put
// into the lists by hand and not saved are therefore lost at the next such call.
WikiDB::WikiDB(Game& game) : StaticRecordStore(game, kFile) { SetEmpty(); }

void WikiDB::SetEmpty() {
    Tours = List<TourWiki>::New();
    Labels = List<LabelWiki>::New();
    Awards = List<AwardsWiki>::New();
}

void WikiDB::Load() {
    std::optional<WikiData> r;
    // Cleared before the read, so one damaged load does not mark the next one.
    damaged_ = false;
    try {
        // Only a format error is handled here; any other exception reaches the caller with the
        // lists unchanged.
        r = ReadRecord();
    } catch (const nrbf::FormatError& e) {
        damaged_ = true;
        game_.Logger().Error(std::string("Error loading wiki data: ") + e.what());
    }
    if (!r) {
        SetEmpty();
        return;
    }
    // A list the file lacks reads as empty, so the next entry has somewhere to go.
    Tours = r->Tours.IsNull() ? List<TourWiki>::New() : std::move(r->Tours);
    Labels = r->Labels.IsNull() ? List<LabelWiki>::New() : std::move(r->Labels);
    Awards = r->Awards.IsNull() ? List<AwardsWiki>::New() : std::move(r->Awards);
}

void WikiDB::Save() { WriteRecord(static_cast<const WikiData&>(*this)); }

void WikiDB::ClearData() {
    SetEmpty();
    Save();
}

void WikiDB::SaveNewTour(const TourData& tour) {
    Load();
    Tours.Add(TourWiki(tour.tourName, tour.profit, tour.startDate.Year(), tour.Countries, tour.concerts));
    Save();
}

void WikiDB::SaveNewLabel(const LabelData& label) {
    Load();
    Labels.Add(LabelWiki(label.LabelName, label.Prepayment, label.StartDate.Year(), TextLiteral<"now">(),
                         TextLiteral<"In progress">(), label.StartDate));
    Save();
}

void WikiDB::TerminateContractLabel(const LabelData& label, DateTime date, std::int32_t completed) {
    Load();
    // The start date tells apart two contracts with the same label.
    auto it = std::find_if(Labels.begin(), Labels.end(),
                           [&](const LabelWiki& w) { return w.Name == label.LabelName && w.Date == label.StartDate; });
    if (it == Labels.end()) return;
    it->Status = completed != 0 ? TextLiteral<"Completed">() : TextLiteral<"Terminated">();
    it->End = Text(date.ToString("yyyy"));
    Save();
}

void WikiDB::AddNewAwards(std::int32_t year, const Array<std::int32_t>& nominations) {
    // The null test must come first. all_of is true for an empty array, so that returns too, while
    // {-1, -1, 0, -1, -1, -1} is stored.
    if (nominations.IsNull() || std::all_of(nominations.begin(), nominations.end(), [](std::int32_t n) { return n == -1; }))
        return;
    Load();
    Awards.Add(AwardsWiki(year, nominations));
    Save();
}
