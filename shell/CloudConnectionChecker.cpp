// CloudConnectionChecker: one query, and what it says about the connection.
#include "shell/CloudConnectionChecker.h"

#include "platform/CloudDocuments.h"
#include "platform/Format.h"
#include "platform/Game.h"

// Makes one asynchronous pass: the dependency check runs first, and only an available answer leads
// on to storing the database in db and querying it for at most one document. Each outcome ends in
// the log and nothing is retried. Without a cloud client it stops at once and db stays as it was.
void CloudConnectionChecker::Start() {
    CloudClient* client = CloudClientOf(game());
    if (!client) return;
    client->CheckAndFixDependencies(node().Ref(), [this, client](CloudStatus status) {
        Log& log = game().Logger();
        if (status != CloudStatus::Available) {
            log.Error(Fmt("Could not resolve all cloud dependencies: {0}", std::string(ToString(status))));
            return;
        }
        db = &client->DefaultInstance();
        log.Info("The cloud client started");
        db->FirstDocuments("collection", 1, node().Ref(), [this](CloudQuery query) {
            Log& out = game().Logger();
            if (!query.ok) {
                out.Error("The cloud query failed: " + query.error);
                return;
            }
            // An empty collection still counts as a working connection, since the query itself
            // succeeded, so both branches go on to the last log line.
            if (query.documents.empty()) {
                out.Info("No documents found in the collection.");
            } else {
                const CloudDocument& first = query.documents.front();
                out.Info("Document ID: " + first.id);
                const auto field = first.fields.find("document");
                const bool present = field != first.fields.end() && field->is_string();
                out.Info(std::string("Its text field \"document\" is ") + (present ? "present" : "missing"));
            }
            out.Info("The cloud connection works");
        });
    });
}
