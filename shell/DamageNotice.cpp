// The notices of damaged tables.
#include "shell/DamageNotice.h"

#include <algorithm>
#include <set>

#include "core/Localization.h"
#include "core/NotificationData.h"
#include "core/NotificationManager.h"
#include "core/Tables.h"
#include "core/Today.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "shell/StoreRegistry.h"

namespace {

// A notice stays on the phone for a few days, so a player who looks later still sees it.
constexpr int kNoticeDays = 3;

}  // namespace

int DamageNotice::Tell(Game& game) {
    auto& damaged = game.Get<tables::DamagedTables>();
    if (damaged.pending.empty()) return 0;
    const int slot = game.Slot();
    if (std::none_of(damaged.pending.begin(), damaged.pending.end(), [slot](const auto& e) { return e.slot == slot; })) return 0;
    // Read first: a notice table that is itself damaged is told too, in the one that replaces it.
    auto& db = game.Get<NotificationDatabase>();
    auto table = db.Load();
    const auto entries = damaged.Take(slot);
    std::set<std::string> told;
    int added = 0;
    const DateTime until = Today(game).AddDays(kNoticeDays);
    for (const auto& e : entries) {
        const StoreEntry* part = PartOfFile(e.file, slot);
        const std::string name = part ? LocalizationCont::UpdateTextStatic(game, part->key, part->english).ToString() : e.file;
        if (!told.insert(name + (e.keptAside ? "" : "!")).second) continue;  // the four charts are one part
        const Text line = e.keptAside
                              ? LocalizationCont::UpdateTextStatic(game, "DamagedPart",
                                                                   "Part of your save could not be read and was started afresh: {0}. A copy of it was kept.")
                              : LocalizationCont::UpdateTextStatic(game, "DamagedPartNoCopy",
                                                                   "Part of your save could not be read: {0}. It could not be copied aside, so it is not "
                                                                   "written over until there is room.");
        table.Vec().emplace_back(Text(Fmt(line.ToString(), name)), until, 0);
        game.Logger().Warning("The player was told that " + e.file + " was started afresh");
        ++added;
    }
    db.Save(table);
    NotificationManager::UpdateLastNotifi(game);
    return added;
}

void DamageNotice::Start() {
    Tell(game());
    ui().OnActionEnd(this, [this] { Tell(game()); });
}

void DamageNotice::OnDestroy() { ui().RemoveActionEndHooks(this); }
