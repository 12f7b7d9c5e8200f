// StoreRegistry: every save table of a slot, listed once, so a wipe can never forget one
// and one test can make, save, read and clear them all. A new table joins the list here.
#pragma once

#include <string>
#include <vector>

class Game;

struct StoreEntry {
    const char* fileFormat;       // "SongsReleased{0}.dat"
    void (*clear)(Game& game);    // the store's own clear: its file gone, nothing of the slot held
    void (*touch)(Game& game);    // loads and saves the table once (tests)
    // The part of the career the table holds, as the player is told it ("released songs").
    const char* key;              // localisation key
    const char* english;
};

// In the order a wipe clears them.
const std::vector<StoreEntry>& AllStores();

// The store of a slot's file ("SongsReleased3.dat" in slot 3); null for another file.
const StoreEntry* PartOfFile(const std::string& fileName, int slot);
