// CloudDocuments: the cloud document database the game reads a few switches from — a client
// that checks (and fixes) what it depends on, its default database instance, and reads of a
// document by collection and id or of the first documents of a collection. Every answer comes
// on the UI thread, later than the call, and only while the caller's node still exists.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ui/Node.h"

class Game;

// What the dependency check answers; only Available lets the client be used.
enum class CloudStatus {
    Available,
    UnavailableOffline,  // no database to reach
    UnavailableInvalid,  // the database answered with something that is not a database
    UnavailableOther,
};
std::string_view ToString(CloudStatus status);

struct CloudDocument {
    std::string id;
    bool exists = false;
    nlohmann::json fields = nlohmann::json::object();  // the document's fields by name
};

// A read of one document: failed (with the reason), or done, the document existing or not.
struct CloudRead {
    bool ok = false;
    std::string error;
    CloudDocument document;
};

// A query of a collection: failed, or the documents found (at most the limit asked for).
struct CloudQuery {
    bool ok = false;
    std::string error;
    std::vector<CloudDocument> documents;
};

class CloudDatabase {
public:
    virtual ~CloudDatabase() = default;
    virtual void GetDocument(const std::string& collection, const std::string& id, ui::NodeRef alive,
                             std::function<void(CloudRead)> answer) = 0;
    virtual void FirstDocuments(const std::string& collection, std::size_t limit, ui::NodeRef alive,
                                std::function<void(CloudQuery)> answer) = 0;
};

class CloudClient {
public:
    virtual ~CloudClient() = default;
    virtual void CheckAndFixDependencies(ui::NodeRef alive, std::function<void(CloudStatus)> answer) = 0;
    // The database to read; use it only after the check answered Available.
    virtual CloudDatabase& DefaultInstance() = 0;
};

// The run's client as the shell installed it.
struct CloudHub {
    CloudClient* client = nullptr;
};

// The run's cloud client, or nullptr (with a warning) when the shell installed none.
CloudClient* CloudClientOf(Game& game);
