// CheckBlock: the block's stored state, and the cloud document that may change it.
#include "shell/CheckBlock.h"

#include "platform/CloudDocuments.h"
#include "platform/Format.h"
#include "platform/Game.h"

void CheckBlock::Awake() {
    Game& g = game();
    if (!g.GetDevice().InternetReachable()) {
        g.Logger().Error("No internet connection: the cloud start is skipped");
        if (g.Prefs().GetInt("blockstatus", 0) == 1) status = 1;
    }
    g.Logger().Info("status = " + std::to_string(status));
    const int stored = g.Prefs().GetInt("blockstatus", 0);
    if (stored != 0 || status == 1) {
        if (OnBlock) OnBlock->SetActive(false);
        if (status == 1) return;
    }
    // Blocked, the question is whether it is lifted; not blocked, whether it is set.
    Read(stored != 0 ? "false" : "true");
}

void CheckBlock::Read(const std::string& document) {
    CloudClient* client = CloudClientOf(game());
    if (!client) return;
    client->CheckAndFixDependencies(node().Ref(), [this, client, document](CloudStatus answer) {
        if (answer != CloudStatus::Available) {
            game().Logger().Error(Fmt("Could not resolve all cloud dependencies: {0}", std::string(ToString(answer))));
            return;
        }
        client->DefaultInstance().GetDocument("blockstatus", document, node().Ref(), [this, document](CloudRead read) {
            // A failed read or a missing document changes nothing.
            if (!read.ok || !read.document.exists) return;
            const bool set = document == "true";
            game().Prefs().SetInt("blockstatus", set ? 1 : 0);
            if (OnBlock) OnBlock->SetActive(!set);
        });
    });
}
