// Tables: file names, keeping damaged tables aside, atomic writes.
#include "core/Tables.h"

#include <algorithm>

#include "core/Wallet.h"
#include "platform/Disk.h"

namespace tables {

// Turns slots into file names, sets damaged tables aside and decides when saved records reach the
// disk. While a session is open, HeldTables keeps decoded tables and marks the saved ones dirty;
// they are encoded when the outermost session closes or when the disk's stage hook fires. Code
// that asks whether a table exists, lists a slot's files or removes one must therefore consult
// both the disk and the kept tables.
std::filesystem::path PathFor(const Game& game, std::string_view fileFormat) {
    std::string name(fileFormat);
    const auto at = name.find("{0}");
    if (at != std::string::npos) name.replace(at, 3, std::to_string(game.Slot()));
    return game.DataDir() / name;
}

namespace {

bool EndsWith(std::string_view s, std::string_view end) { return s.size() >= end.size() && s.substr(s.size() - end.size()) == end; }

// "NAME.damaged" or "NAME.damaged.N", as files::KeepAside names its copies; the name of the
// table it copied, or empty.
std::string_view CopiedTable(std::string_view name) {
    const auto at = name.rfind(".damaged");
    if (at == std::string_view::npos) return {};
    const std::string_view rest = name.substr(at + 8);
    if (!rest.empty()) {
        // After ".damaged" only a dot and digits may follow: ".damaged.2" passes, while
        // ".damaged." and ".damaged.old" do not.
        if (rest.size() < 2 || rest[0] != '.') return {};
        for (const char c : rest.substr(1))
            if (c < '0' || c > '9') return {};
    }
    return name.substr(0, at);
}

}  // namespace

std::vector<std::filesystem::path> SlotFiles(Game& game, int slot, bool keptCopies) {
    const std::string suffix = std::to_string(slot) + ".dat";
    // The folder as the game sees it: what the open stage and the table session hold to be
    // written counts, or a wipe inside an action would miss the tables its own clears wrote.
    std::vector<std::filesystem::path> listed = game.Files().Files();
    // Normalized so that a table both on disk and held compares equal and unique can drop the
    // repeat.
    for (const auto& path : game.Get<HeldTables>().SavedPaths()) listed.push_back(path.lexically_normal());
    std::sort(listed.begin(), listed.end());
    listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
    std::vector<std::filesystem::path> found;
    for (const auto& path : listed) {
        const std::string name = path.filename().string();
        const std::string_view table = keptCopies && !CopiedTable(name).empty() ? CopiedTable(name) : std::string_view(name);
        // The strict size test leaves out a bare "3.dat", which has no table name before the slot.
        if (table.size() > suffix.size() && EndsWith(table, suffix)) found.push_back(path);
    }
    return found;
}

void KeepDamaged(Game& game, const std::filesystem::path& path) {
    const auto copy = game.Files().KeepAside(path);
    if (copy) {
        game.Logger().Warning("The damaged table " + path.filename().string() + " was kept as " + copy->filename().string());
    } else {
        // Writing over it now would lose it for good.
        game.Files().Protect(path);
        game.Logger().Warning("The damaged table " + path.filename().string() + " could not be kept aside");
    }
    auto& damaged = game.Get<DamagedTables>();
    const std::string file = path.filename().string();
    const int slot = game.Slot();
    // Reading the same damage again gives the same key while the copy keeps its name, so the
    // player is told once. The last part is empty when no copy was made.
    const std::string key = std::to_string(slot) + "/" + file + "/" + (copy ? copy->filename().string() : std::string());
    if (!damaged.known.insert(key).second) return;
    damaged.pending.push_back({slot, file, copy.has_value()});
}

std::vector<DamagedTables::Entry> DamagedTables::Take(int slot) {
    std::vector<Entry> taken;
    // Moves the slot's entries out but leaves known alone, so what was taken is not queued again.
    std::erase_if(pending, [&](const Entry& e) {
        if (e.slot != slot) return false;
        taken.push_back(e);
        return true;
    });
    return taken;
}

void WriteTable(Game& game, const std::filesystem::path& path, std::vector<std::uint8_t> bytes) {
    // The kept records are older than these bytes; left dirty, they would later be written over
    // them.
    game.Get<HeldTables>().Forget(path);
    game.Files().Write(path, std::move(bytes));
}

// ---------------------------------------------------------------- tables kept decoded

HeldTables::~HeldTables() {
    if (open_ > 0) game_.Files().SetStageHook(nullptr);
}

void HeldTables::WriteEntry(const std::filesystem::path& path, Entry& e) {
    if (!e.dirty) return;
    // Cleared before the write, so an entry reached again meanwhile is not written twice.
    e.dirty = false;
    try {
        game_.Files().Write(path, e.encode(e.value));
    } catch (const std::exception& ex) {
        game_.Logger().Error(e.saveError + ex.what());
        // Erasing destroys e, so its error text is used first and nothing may touch it afterwards.
        // The next read then goes to the disk.
        kept_.erase(path);
    }
}

void HeldTables::WriteOut(const std::filesystem::path& path) {
    if (auto it = kept_.find(path); it != kept_.end()) WriteEntry(path, it->second);
}

void HeldTables::WriteOut() {
    for (auto it = kept_.begin(); it != kept_.end();) {
        // Taken beforehand because a failed write erases the current entry.
        auto next = std::next(it);
        WriteEntry(it->first, it->second);
        it = next;
    }
}

void HeldTables::OnStage(files::StageEvent event) {
    // Kept records may stem from the abandoned stage, so all go, clean ones too; any other event
    // writes out the dirty ones.
    if (event == files::StageEvent::Abandoned) kept_.clear();
    else WriteOut();
}

TableSession::TableSession(Game& game) : held_(game.Get<HeldTables>()) {
    // Only the outermost session installs the hook; nested ones just raise the count.
    if (held_.open_++ == 0) held_.game_.Files().SetStageHook([h = &held_](files::StageEvent e) { h->OnStage(e); });
}

TableSession::~TableSession() {
    // Without Close, the outermost session drops its unsaved records, while an inner one only
    // lowers the count.
    if (closed_) return;
    if (--held_.open_ > 0) return;
    held_.game_.Files().SetStageHook(nullptr);
    held_.kept_.clear();
}

void TableSession::Close() {
    if (std::exchange(closed_, true)) return;
    if (--held_.open_ > 0) return;
    held_.game_.Files().SetStageHook(nullptr);
    // Written while nothing can be read back any more through what is kept.
    held_.WriteOut();
    held_.kept_.clear();
}

bool SaveNow(Game& game, const std::function<bool()>& save) {
    files::DiskStage stage(game.Files());
    if (!save()) {
        // Only what the save itself held is dropped; the rest of the action goes on.
        stage.Abandon();
        return false;
    }
    // Saved after the action's own save succeeded and before the commit, so that the money and the
    // goods land together.
    game.Get<Wallet>().SaveIfChanged();
    try {
        stage.Commit();
    } catch (const files::SaveError& e) {
        game.Logger().Error(std::string("Could not be saved: ") + e.what());
        return false;
    }
    return true;
}

bool TableExists(Game& game, const std::filesystem::path& path) {
    return game.Get<HeldTables>().Saved(path) || game.Files().Exists(path);
}

bool RemoveTable(Game& game, const std::filesystem::path& path) {
    auto& held = game.Get<HeldTables>();
    // Asked before Forget erases the answer: a table saved only in memory has no file to remove,
    // yet still counts as removed.
    const bool saved = held.Saved(path);
    held.Forget(path);
    return game.Files().Remove(path) || saved;
}

}  // namespace tables
