// The local cloud documents: the collections of "cloud.json", no file as a device offline,
// and answers that come in the next frame only while the caller is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/ui/Ui.h"
#include "shell/LocalCloudDocuments.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

struct Cloud {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    ui::Node& caller = u.SceneRoot().AddChild("Caller");
    CloudClient& client = LocalCloudDocuments::For(u);
    void File(const char* json) { std::ofstream(t.dir() / LocalCloudDocuments::kFile) << json; }
    CloudStatus Check() {
        std::optional<CloudStatus> status;
        client.CheckAndFixDependencies(caller.Ref(), [&](CloudStatus s) { status = s; });
        EXPECT_FALSE(status) << "answered within the call";
        d.Tick();
        return status.value_or(CloudStatus::UnavailableOther);
    }
};

TEST(LocalCloudDocuments, TheCheckAnswersByWhatTheFileHolds) {
    struct Case {
        const char* json;  // nullptr: no file
        CloudStatus status;
    };
    const Case cases[] = {
        {nullptr, CloudStatus::UnavailableOffline},
        {"{", CloudStatus::UnavailableInvalid},
        {R"({"blockstatus": 3})", CloudStatus::UnavailableInvalid},
        {R"({"blockstatus": {"true": "yes"}})", CloudStatus::UnavailableInvalid},
        {"{}", CloudStatus::Available},
        {R"({"blockstatus": {"true": {}}})", CloudStatus::Available},
    };
    for (const Case& c : cases) {
        Cloud cloud;
        if (c.json) cloud.File(c.json);
        EXPECT_EQ(cloud.Check(), c.status) << (c.json ? c.json : "no file");
    }
    TestGame bare;
    EXPECT_EQ(CloudClientOf(bare.game()), nullptr);  // a run with none installed
}

TEST(LocalCloudDocuments, ReadsDocumentsByIdAndTheFirstOfACollection) {
    Cloud cloud;
    cloud.File(R"({"collection": {"zeta": {"document": "hello"}, "alpha": {"count": 2}}, "blockstatus": {"false": {}}})");
    std::vector<CloudRead> reads;
    for (const char* id : {"false", "true"})
        cloud.client.DefaultInstance().GetDocument("blockstatus", id, cloud.caller.Ref(), [&](CloudRead r) { reads.push_back(r); });
    std::optional<CloudQuery> query;
    cloud.client.DefaultInstance().FirstDocuments("collection", 1, cloud.caller.Ref(), [&](CloudQuery q) { query = q; });
    cloud.d.Tick();
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_TRUE(reads[0].ok && reads[0].document.exists);
    EXPECT_TRUE(reads[1].ok);
    EXPECT_FALSE(reads[1].document.exists);  // a missing document is an answer, not a failure
    ASSERT_TRUE(query && query->ok);
    ASSERT_EQ(query->documents.size(), 1u);
    EXPECT_EQ(query->documents[0].id, "zeta");  // the file's order, not the names'
    EXPECT_EQ(query->documents[0].fields.at("document"), "hello");

    // Offline, a read fails with a reason; a caller that went meanwhile hears nothing.
    std::filesystem::remove(cloud.t.dir() / LocalCloudDocuments::kFile);
    std::optional<CloudRead> offline;
    cloud.client.DefaultInstance().GetDocument("blockstatus", "true", cloud.caller.Ref(), [&](CloudRead r) { offline = r; });
    ui::Node& gone = cloud.u.SceneRoot().AddChild("Gone");
    bool heard = false;
    cloud.client.DefaultInstance().GetDocument("blockstatus", "true", gone.Ref(), [&](CloudRead) { heard = true; });
    gone.Destroy();
    cloud.d.Tick(2);
    ASSERT_TRUE(offline);
    EXPECT_FALSE(offline->ok);
    EXPECT_FALSE(offline->error.empty());
    EXPECT_FALSE(heard);
}

}  // namespace
