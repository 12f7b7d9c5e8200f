// StoreRegistry: every save table of a slot, listed once, so a wipe can never forget one
// and one test can make, save, read and clear them all.
#pragma once

#include <string>
#include <vector>

class Game;

struct StoreEntry {
    const char* fileFormat;       // "SongsReleased{0}.dat"
    void (*clear)(Game& game);    // the store's own clear or delete operation
    void (*touch)(Game& game);    // loads and saves the table once (tests)
};

const std::vector<StoreEntry>& AllStores();

// The part of the career a table holds, as the player is told it ("released songs").
struct StorePart {
    const char* fileFormat;
    const char* key;      // localisation key
    const char* english;
};
const std::vector<StorePart>& StoreParts();
// The part a slot's file belongs to ("SongsReleased3.dat" in slot 3); null for another file.
const StorePart* PartOfFile(const std::string& fileName, int slot);
