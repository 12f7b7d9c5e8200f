// LocalCloudDocuments: the cloud documents read from a local file of collections.
#include "shell/LocalCloudDocuments.h"

#include <fstream>
#include <sstream>

#include "platform/Game.h"

namespace {

// Owns the run's client, while CloudHub holds only a bare pointer to it. Install is the one place
// here that sets both.
struct Holder {
    std::unique_ptr<CloudClient> client;
};

// Runs the answers' one-frame waits; lives on the persistent root.
struct CloudHost : ui::Component {};

// Both arguments are held by value, since they must last through the suspended frame.
ui::Sequence NextFrameThen(ui::NodeRef alive, std::function<void()> then) {
    co_await ui::NextFrame();
    // A caller on its way out (destroyed this frame) hears nothing either.
    if (ui::Node* n = alive.Get(); n && !n->IsDestroyed()) then();
}

// Goes through text because ordered_json and json are different types. Setting exists tells a
// stored document with no fields from one that was not found.
CloudDocument DocumentOf(const std::string& id, const nlohmann::ordered_json& fields) {
    CloudDocument doc;
    doc.id = id;
    doc.exists = true;
    // Field order matters to no reader; the plain json keeps the game's one json type.
    doc.fields = nlohmann::json::parse(fields.dump());
    return doc;
}

}  // namespace

CloudClient& LocalCloudDocuments::For(ui::Ui& ui) {
    auto& h = ui.game().Get<Holder>();
    if (!h.client) Install(ui, std::make_unique<LocalCloudDocuments>(ui));
    return *h.client;
}

// The old client is destroyed by the assignment, so the hub's pointer has to be renewed straight
// after it.
void LocalCloudDocuments::Install(ui::Ui& ui, std::unique_ptr<CloudClient> client) {
    auto& h = ui.game().Get<Holder>();
    h.client = std::move(client);
    ui.game().Get<CloudHub>().client = h.client.get();
}

std::filesystem::path LocalCloudDocuments::Path() const { return ui_.game().DataDir() / kFile; }

// Ends in one of three states: no file leaves the default offline status, a malformed file gives
// UnavailableInvalid, anything else is Available. The file is judged as a whole, so {"a": {"x":
// 1}} is refused because document x is not an object, even if other collections are well formed.
LocalCloudDocuments::Collections LocalCloudDocuments::Read() const {
    Collections c;
    // With the error code, a failing lookup returns false and does not throw, so it is treated
    // like a missing file.
    std::error_code ec;
    if (!std::filesystem::exists(Path(), ec)) {
        c.error = "No connection to the cloud documents";
        return c;
    }
    std::ifstream in(Path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off. Broken or empty text gives a discarded value, which
    // the next line tests before the entries are walked.
    c.data = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    bool valid = !c.data.is_discarded() && c.data.is_object();
    if (valid)
        for (const auto& [name, documents] : c.data.items()) {
            if (!documents.is_object()) valid = false;
            else
                for (const auto& [id, fields] : documents.items())
                    if (!fields.is_object()) valid = false;
        }
    if (!valid) {
        c.status = CloudStatus::UnavailableInvalid;
        c.error = std::string(kFile) + " is not an object of collections of documents";
        c.data = nullptr;
        return c;
    }
    c.status = CloudStatus::Available;
    return c;
}

// The requests share one host node, made on first use.
void LocalCloudDocuments::Later(ui::NodeRef alive, std::function<void()> then) {
    ui::Node* host = ui_.Persistent().Child("LocalCloud");
    if (!host) {
        host = &ui_.Persistent().AddChild("LocalCloud");
        host->Add<CloudHost>();
    }
    host->Require<CloudHost>().StartSequence(NextFrameThen(std::move(alive), std::move(then)));
}

// The file is read now and only the answer waits, so a change to the file in between does not
// show.
void LocalCloudDocuments::CheckAndFixDependencies(ui::NodeRef alive, std::function<void(CloudStatus)> answer) {
    const CloudStatus status = Read().status;
    Later(std::move(alive), [status, answer = std::move(answer)] { answer(status); });
}

// ok means the file could be read, not that the document was found. With an unknown collection or
// ID, ok stays true and the document carries nothing but its ID.
void LocalCloudDocuments::GetDocument(const std::string& collection, const std::string& id, ui::NodeRef alive,
                                      std::function<void(CloudRead)> answer) {
    const Collections c = Read();
    CloudRead read;
    read.document.id = id;
    if (c.status != CloudStatus::Available) {
        read.error = c.error;
    } else {
        read.ok = true;
        if (auto col = c.data.find(collection); col != c.data.end())
            if (auto doc = col->find(id); doc != col->end()) read.document = DocumentOf(id, *doc);
    }
    Later(std::move(alive), [read = std::move(read), answer = std::move(answer)] { answer(read); });
}

// Takes documents in the order the file lists them, which ordered_json preserves: c, a, b with a
// limit of 2 gives c and a. An unknown collection is a successful query with no documents.
void LocalCloudDocuments::FirstDocuments(const std::string& collection, std::size_t limit, ui::NodeRef alive,
                                         std::function<void(CloudQuery)> answer) {
    const Collections c = Read();
    CloudQuery query;
    if (c.status != CloudStatus::Available) {
        query.error = c.error;
    } else {
        query.ok = true;
        if (auto col = c.data.find(collection); col != c.data.end())
            for (const auto& [id, fields] : col->items()) {
                // Tested before adding, so a limit of 0 gives an empty list.
                if (query.documents.size() >= limit) break;
                query.documents.push_back(DocumentOf(id, fields));
            }
    }
    Later(std::move(alive), [query = std::move(query), answer = std::move(answer)] { answer(query); });
}
