// The remote block switch and the cloud connection check against an in-memory cloud: the
// switch's state table, no query while offline and blocked, the alternation when both
// documents are there, and what the check writes to the log.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/CloudDocuments.h"
#include "platform/ui/Ui.h"
#include "shell/CheckBlock.h"
#include "shell/CloudConnectionChecker.h"
#include "shell/LocalCloudDocuments.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// A device whose answer is fixed when it is made; going on or off line takes a new one.
class Reachable : public Device {
public:
    explicit Reachable(bool online) : online_(online) {}
    bool InternetReachable() const override { return online_; }

private:
    bool online_;
};

// Answers held until the test lets them through, as a real client answers later.
class FakeCloud final : public CloudClient, public CloudDatabase {
public:
    CloudStatus status = CloudStatus::Available;
    // Fails reads and queries alike but not the dependency check, which answers by `status` alone.
    bool readsFail = false;
    std::set<std::string> blockDocuments;  // the ids in "blockstatus"
    std::vector<CloudDocument> collection;  // the documents of "collection", in order
    std::vector<std::string> asked;         // every request, as "collection/id" or "collection?first"
    int checks = 0;

    // `status` is read when the answer is let through, while the two reads below fix their result
    // at the moment they are asked.
    void CheckAndFixDependencies(ui::NodeRef alive, std::function<void(CloudStatus)> answer) override {
        ++checks;
        Later(alive, [this, answer] { answer(status); });
    }
    CloudDatabase& DefaultInstance() override { return *this; }
    void GetDocument(const std::string& c, const std::string& id, ui::NodeRef alive, std::function<void(CloudRead)> answer) override {
        asked.push_back(c + "/" + id);
        CloudRead read;
        read.ok = !readsFail;
        read.error = readsFail ? "unreachable" : "";
        read.document.id = id;
        // A document exists only in "blockstatus" and only if the read went through, so a failed
        // read cannot pass for a found document.
        read.document.exists = read.ok && c == "blockstatus" && blockDocuments.count(id) > 0;
        Later(alive, [read, answer] { answer(read); });
    }
    void FirstDocuments(const std::string& c, std::size_t limit, ui::NodeRef alive, std::function<void(CloudQuery)> answer) override {
        asked.push_back(c + "?first");
        CloudQuery q;
        q.ok = !readsFail;
        q.error = readsFail ? "unreachable" : "";
        // Any other collection name gives a successful query with no documents.
        if (q.ok && c == "collection")
            for (std::size_t i = 0; i < collection.size() && i < limit; ++i) q.documents.push_back(collection[i]);
        Later(alive, [q, answer] { answer(q); });
    }
    // Works in rounds, because an answer can ask again: an answered dependency check leads to a
    // read, which is delivered in the next round. The queue is moved out first, so a request added
    // by an answer does not disturb the loop running over it.
    void AnswerAll() {
        while (!pending_.empty()) {
            auto now = std::move(pending_);
            pending_.clear();
            for (auto& f : now) f();
        }
    }

private:
    void Later(ui::NodeRef alive, std::function<void()> f) {
        // The node is tested on delivery, not when asking, so an answer for a node that has gone
        // meanwhile is dropped.
        pending_.push_back([alive, f] {
            if (alive) f();
        });
    }
    std::vector<std::function<void()>> pending_;
};

// One start of the menu's start-up objects on a device online or not, against the cloud.
struct Start {
    bool shown = true;  // the switched object after the answers
    int stored = 0;     // "blockstatus" after the answers
    std::vector<std::string> asked;
    int checks = 0;
};

// Keeps one game over several runs, so the value a run stores is what the next one starts with.
struct Program {
    TestGame t;
    bool online = true;
    Program() {
        // The lambda reads `online` whenever a device is made, which is why Run sets it before
        // restarting. It holds `this`, so a Program must stay where it was built.
        t.UseDevice([this] { return std::make_unique<Reachable>(online); });
    }
    // Restarts the program and runs the switch once; the cloud's documents are as given.
    Start Run(bool isOnline, const FakeCloud& cloudAsIs) {
        online = isOnline;
        t.Restart();
        Start out;
        {
            ui::Ui u{t.game()};
            auto cloud = std::make_unique<FakeCloud>();
            // Install takes ownership, so this plain pointer is kept to steer the cloud and is
            // used only while the interface lives.
            FakeCloud* fake = cloud.get();
            fake->status = cloudAsIs.status;
            fake->blockDocuments = cloudAsIs.blockDocuments;
            // Offline, the dependency check can still succeed while the reads fail.
            fake->readsFail = !isOnline || cloudAsIs.readsFail;
            LocalCloudDocuments::Install(u, std::move(cloud));
            u.RegisterScene(0, [](ui::Node& root) {
                ui::Node& target = root.AddChild("Target");
                root.AddChild("Switch").Add<CheckBlock>().OnBlock = &target;
            });
            u.LoadScene(0);
            UiDriver d{u};
            // The tick lets the switch ask; nothing is decided until the answers are let through.
            d.Tick();
            fake->AnswerAll();
            out.shown = d.Node("Target").ActiveSelf();
            out.asked = fake->asked;
            out.checks = fake->checks;
        }
        // Read after the interface is gone, then saved so the value outlasts the restart in the
        // next run.
        out.stored = t.game().Prefs().GetInt("blockstatus", 0);
        t.game().Prefs().Save();
        return out;
    }
};

TEST(CheckBlock, TheStoredStateAndTheDocumentFoundDecideTheObject) {
    struct Case {
        const char* what;
        int stored;
        bool online;
        std::set<std::string> documents;
        CloudStatus status;
        std::vector<std::string> asked;
        bool shown;
        int storedAfter;
    };
    const std::vector<std::string> none;
    // With 0 stored the switch asks for "true", and finding it hides the object and stores 1. With
    // 1 stored it asks for "false", and finding it shows the object and stores 0. A document not
    // found leaves the state alone, and so does a failed read.
    const Case cases[] = {
        {"first start, nothing in the cloud", 0, true, {}, CloudStatus::Available, {"blockstatus/true"}, true, 0},
        {"the block is set", 0, true, {"true"}, CloudStatus::Available, {"blockstatus/true"}, false, 1},
        {"first start offline: the read fails quietly", 0, false, {"true"}, CloudStatus::Available, {"blockstatus/true"}, true, 0},
        {"blocked, not lifted", 1, true, {"true"}, CloudStatus::Available, {"blockstatus/false"}, false, 1},
        {"blocked, lifted", 1, true, {"false"}, CloudStatus::Available, {"blockstatus/false"}, true, 0},
        {"blocked and offline: no query", 1, false, {"false"}, CloudStatus::Available, none, false, 1},
        {"a client that cannot start reads nothing", 0, true, {"true"}, CloudStatus::UnavailableOther, none, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Program dev;
        dev.t.game().Prefs().SetInt("blockstatus", c.stored);
        // Saved at once, because Run begins with a restart.
        dev.t.game().Prefs().Save();
        FakeCloud cloud;
        cloud.blockDocuments = c.documents;
        cloud.status = c.status;
        const Start s = dev.Run(c.online, cloud);
        EXPECT_EQ(s.asked, c.asked);
        EXPECT_EQ(s.shown, c.shown);
        EXPECT_EQ(s.stored, c.storedAfter);
        // Checked both ways: the error must be there offline and must be absent online.
        EXPECT_EQ(dev.t.log().HasContaining(LogLevel::Error, "No internet connection"), !c.online);
    }
}

TEST(CheckBlock, OfflineWhileBlockedAsksNothingAtAll) {
    Program dev;
    dev.t.game().Prefs().SetInt("blockstatus", 1);
    dev.t.game().Prefs().Save();
    const Start s = dev.Run(false, FakeCloud{});
    EXPECT_EQ(s.checks, 0);  // not even the client's check
    EXPECT_TRUE(s.asked.empty());
    EXPECT_FALSE(s.shown);
    EXPECT_TRUE(dev.t.log().Has(LogLevel::Info, "status = 1"));
}

// The first start finds "true" and stores 1, hidden; the second asks for "false", finds it and
// stores 0, shown; then it begins again. This relies on one Program serving all four starts.
TEST(CheckBlock, WithBothDocumentsTheBlockAlternatesAtEachOnlineStart) {
    Program dev;
    FakeCloud cloud;
    cloud.blockDocuments = {"true", "false"};
    std::vector<int> stored;
    std::vector<bool> shown;
    for (int start = 0; start < 4; ++start) {
        const Start s = dev.Run(true, cloud);
        stored.push_back(s.stored);
        shown.push_back(s.shown);
    }
    EXPECT_EQ(stored, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
}

// The connection check, on a device whose cloud holds `collection`.
struct Check {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    FakeCloud* fake = nullptr;
    // Plays the whole check while constructing, so a test only has to read the log and the
    // recorded requests afterwards.
    explicit Check(std::vector<CloudDocument> collection, CloudStatus status = CloudStatus::Available, bool fail = false) {
        auto cloud = std::make_unique<FakeCloud>();
        fake = cloud.get();
        fake->collection = std::move(collection);
        fake->status = status;
        fake->readsFail = fail;
        LocalCloudDocuments::Install(u, std::move(cloud));
        u.RegisterScene(0, [](ui::Node& root) { root.AddChild("Check").Add<CloudConnectionChecker>(); });
        u.LoadScene(0);
        d.Tick(2);  // the first frame asks
        fake->AnswerAll();
    }
};

TEST(CloudConnectionChecker, WritesWhatTheFirstDocumentSaysAndNeverItsContents) {
    CloudDocument doc;
    doc.id = "abc";
    doc.exists = true;
    doc.fields = {{"document", "a secret word"}};
    Check with({doc});
    EXPECT_EQ(with.fake->asked, (std::vector<std::string>{"collection?first"}));
    EXPECT_TRUE(with.t.log().Has(LogLevel::Info, "Document ID: abc"));
    EXPECT_TRUE(with.t.log().Has(LogLevel::Info, "Its text field \"document\" is present"));
    EXPECT_TRUE(with.t.log().Has(LogLevel::Info, "The cloud connection works"));
    // Looks through lines of every level, since the field's value must not slip out in any of
    // them.
    for (const LogLine& line : with.t.log().Lines()) EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;

    // A document without the field is reported as missing it, not as an error.
    doc.fields = {{"other", 1}};
    Check missing({doc});
    EXPECT_TRUE(missing.t.log().Has(LogLevel::Info, "Its text field \"document\" is missing"));

    // An empty collection still proves the connection, as the query itself succeeded.
    Check empty({});
    EXPECT_TRUE(empty.t.log().Has(LogLevel::Info, "No documents found in the collection."));
    EXPECT_TRUE(empty.t.log().Has(LogLevel::Info, "The cloud connection works"));

    // The document is there, yet the failed query must win: its error text reaches the log and no
    // success is claimed.
    Check failed({doc}, CloudStatus::Available, true);
    EXPECT_TRUE(failed.t.log().Has(LogLevel::Error, "The cloud query failed: unreachable"));
    EXPECT_FALSE(failed.t.log().HasContaining(LogLevel::Info, "connection works"));

    Check unavailable({doc}, CloudStatus::UnavailableOffline);
    EXPECT_TRUE(unavailable.t.log().Has(LogLevel::Error, "Could not resolve all cloud dependencies: UnavailableOffline"));
    // The check stops at the failed dependencies, before any query.
    EXPECT_TRUE(unavailable.fake->asked.empty());
}

}  // namespace
