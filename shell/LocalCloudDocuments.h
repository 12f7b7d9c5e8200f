// LocalCloudDocuments: the cloud document database of the desktop and of tests — the
// collections of "cloud.json" in the data folder, { "collection": { "docId": { fields } } },
// read afresh on every request. No file is a device offline. Answers come in the next frame.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/CloudDocuments.h"
#include "platform/ui/Ui.h"

class LocalCloudDocuments final : public CloudClient, public CloudDatabase {
public:
    static constexpr const char* kFile = "cloud.json";

    explicit LocalCloudDocuments(ui::Ui& ui) : ui_(ui) {}

    void CheckAndFixDependencies(ui::NodeRef alive, std::function<void(CloudStatus)> answer) override;
    CloudDatabase& DefaultInstance() override { return *this; }
    void GetDocument(const std::string& collection, const std::string& id, ui::NodeRef alive,
                     std::function<void(CloudRead)> answer) override;
    void FirstDocuments(const std::string& collection, std::size_t limit, ui::NodeRef alive,
                        std::function<void(CloudQuery)> answer) override;

    // This run's client (made on first use), installed as the run's cloud documents.
    static CloudClient& For(ui::Ui& ui);
    // Replaces this run's client (tests).
    static void Install(ui::Ui& ui, std::unique_ptr<CloudClient> client);

private:
    // The collections as the file holds them; the status says why there are none.
    struct Collections {
        CloudStatus status = CloudStatus::UnavailableOffline;
        std::string error;
        nlohmann::ordered_json data;
    };
    Collections Read() const;
    std::filesystem::path Path() const;
    // Runs `then` in the next frame, if the caller's node is still there.
    void Later(ui::NodeRef alive, std::function<void()> then);

    ui::Ui& ui_;
};
