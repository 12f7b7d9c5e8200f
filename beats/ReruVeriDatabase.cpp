// ReruVeriDatabase: removal of a client's conversations.
#include "beats/ReruVeriDatabase.h"

void ReruVeriDatabase::RemoveMessage(const Text& nameUser) {
    std::vector<ReruVeriData> kept;
    try {
        // Read here rather than through the load, which would turn a damaged table into an
        // empty one and have this removal save that over every other conversation.
        auto table = tables::ReadTable(game_, GetFilePath(),
                                       [](std::span<const std::uint8_t> b) { return nrbf::DecodeArray<ReruVeriData>(b); });
        if (table) {
            for (auto& message : table->Vec()) {
                if (message.NameUser == nameUser) game_.Logger().Info("Message removed: " + message.NameUser.ToString());
                else kept.push_back(std::move(message));
            }
        }
    } catch (const std::exception& e) {
        game_.Logger().Error(std::string("Error removing Message: ") + e.what());
        return;
    }
    SaveMessages(Array<ReruVeriData>(std::move(kept)));
}
