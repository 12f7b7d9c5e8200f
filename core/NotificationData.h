// NotificationData: one dated notice of the career ("NotificationData{0}.dat"), and its store.
#pragma once

#include <cstdint>

#include "core/Tables.h"
#include "platform/DateTime.h"
#include "platform/nrbf/Schema.h"

// Describes one notice and the table that keeps them. A notice is a text, an expiry date and a
// status that decides how its line is worded. The schema ties the three members to their names in
// the file, and the store reads and writes the table as a whole, so changing one notice means
// loading the array, editing it and saving it again.
struct NotificationData {
    Text TextNotification;  // for a premiere, the release's name
    DateTime DeleteDate;    // kept while a whole day separates today from this date
    std::int32_t status = 0;  // 1: premiere countdown; 0: plain text

    NotificationData() = default;
    NotificationData(Text text, DateTime deleteDate, std::int32_t s) : TextNotification(std::move(text)), DeleteDate(deleteDate), status(s) {}
    friend bool operator==(const NotificationData&, const NotificationData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<NotificationData>) {
    using nrbf::Prop;
    using R = NotificationData;
    // The quoted names identify the members in the saved data, so they must stay as they are even
    // if a C++ member is renamed.
    static const auto s = nrbf::MakeSchema<R>("NotificationData", Prop("TextNotification", &R::TextNotification),
                                              Prop("DeleteDate", &R::DeleteDate), Prop("status", &R::status));
    return s;
}

class NotificationDatabase : public tables::ArrayStore<NotificationData> {
public:
    static constexpr const char* kFile = "NotificationData{0}.dat";
    static constexpr tables::ArrayTexts kTexts{
        "Notification data file not found.", "Error loading Notification data: ", "Error saving Notification data: ",
        "All Notification cleared from the database.", "Error clearing Notification from the database: "};
    explicit NotificationDatabase(Game& game) : ArrayStore(game, kFile, kTexts) {}

    // Hides the base Save in order to log, and logs only when the base call reports success.
    void Save(const Array<NotificationData>& table) {
        if (ArrayStore::Save(table)) game_.Logger().Info("Notification data saved successfully.");
    }
    void ClearNotifications() { Clear(); }
};
