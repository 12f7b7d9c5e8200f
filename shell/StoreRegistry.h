// StoreRegistry: every save table of a slot, listed once, so a wipe can never forget one
// and one test can make, save, read and clear them all.
#pragma once

#include <vector>

class Game;

struct StoreEntry {
    const char* fileFormat;       // "SongsReleased{0}.dat"
    void (*clear)(Game& game);    // the store's own clear or delete operation
    void (*touch)(Game& game);    // loads and saves the table once (tests)
};

const std::vector<StoreEntry>& AllStores();
