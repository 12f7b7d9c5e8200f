// TourDatabase: the tour table's save line and existence test.
#include "core/TourDatabase.h"

bool TourDatabase::Savetours(const Array<TourData>& tours) {
    if (!Save(tours)) return false;
    game_.Logger().Info("tour data saved successfully.");
    return true;
}

bool TourDatabase::CheckIfFileExists() const {
    return tables::TableExists(game_, GetFilePath());
}
