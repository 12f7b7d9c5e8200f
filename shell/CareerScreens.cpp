// The Career tab's screens, section by section, in the order the page shows them.
#include "shell/CareerScreens.h"

#include <algorithm>
#include <exception>

#include "career/AwardsManager.h"
#include "career/CostsManager.h"
#include "career/CreditScreen.h"
#include "career/EventManager.h"
#include "career/JobManager.h"
#include "career/LifeRules.h"
#include "career/MerchManager.h"
#include "career/ProductsData.h"
#include "career/ShopManager.h"
#include "career/TextSwitcher.h"
#include "career/ToursManager.h"
#include "career/WikiManager.h"
#include "core/AudienceTables.h"
#include "core/DistributorIndex.h"
#include "core/FeatRequestDatabase.h"
#include "core/Kit.h"
#include "core/LabelDatabase.h"
#include "core/Localization.h"
#include "core/PlayerProfileDB.h"
#include "core/SoftwareIndex.h"
#include "industry/ArtistsManager.h"
#include "industry/FeatsFromArtists.h"
#include "industry/LabelScreen.h"
#include "industry/SubscriptionScreens.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"
#include "shell/CareerPage.h"
#include "shell/HubCard.h"

namespace scenes {

// Fills the career page block by block: each block builds its screens on their numbered panels and
// adds a heading with the cards that open them. A heading must be added before its cards, because
// the page appends in call order. All cards but donations and relations carry a function that
// works out their status line when the page refreshes, so the lines follow the game's data without
// the screens having to report changes. Those functions outlive this call and reach everything
// through the Game, which must outlive the page.
void BuildCareerScreens(CareerPage& page, const std::function<ui::Node&(panels::Panel)>& panel) {
    // Work and money: the job, credit, living costs and donations.
    {
        // A reference to the Game, so the cards' [&game] captures refer to the Game itself and
        // stay valid after this block ends. A local copy or a local pointer captured this way
        // would not.
        Game& game = page.node().ui().game();
        JobManager::Build(panel(panels::kJob));
        CreditScreen::Build(panel(panels::kCredit));
        TextSwitcher::Build(panel(panels::kDonations));
        page.AddSection("WorkMoney", "CareerWorkMoney", "Work and money");
        page.AddEntry("JobCard", "fa:money-bill", "Jobs", "Jobs", nullptr, "", panels::kJob,
                      [&game](ui::Text& line) { line.SetText(JobManager::CardLine(game)); });
        page.AddEntry("CreditCard", "fa:coins", "CreditTitle", "Bank credit", nullptr, "", panels::kCredit,
                      [&game](ui::Text& line) { line.SetText(CreditScreen::CardLine(game)); });
        // No refresh function here, so the card keeps its localised line and is skipped by the
        // page's Refresh.
        page.AddEntry("DonationsCard", "fa:heart", "Donations", "Donations", "DonationsLine", "Give to a good cause", panels::kDonations);
    }

    // Home and life: living costs, homes, cars and merch.
    {
        Game& game = page.node().ui().game();
        // The profile as saved, or nothing when it cannot be read.
        const auto Profile = [](Game& g) -> PlayerProfileDB* {
            // The Game's shared profile object, not a copy: the pointer returned below stays
            // usable after the lambda ends, and each call loads into the same object.
            auto& profile = g.Get<PlayerProfileDB>();
            try {
                profile.Load();
                return &profile;
            } catch (const std::exception&) {
                // Callers test for null and show "-", so an unreadable profile costs one status
                // line and the remaining cards are still written.
                return nullptr;
            }
        };

        // "3 owned" for the homes or cars; "-" when the table cannot be read. A slot without the
        // table owns nothing yet (the shops write it when first opened).
        const auto OwnedLine = [](Game& g, const char* kind) -> std::string {
            auto& db = g.Get<ProductsDataDB>();
            // Stays 0 when the table does not exist, which gives "0 owned" rather than the "-"
            // kept for a table that fails to read.
            int owned = 0;
            if (tables::TableExists(g, db.GetFilePath())) {
                const auto table = db.Read();
                if (!table) return "-";
                // Homes and cars share one table and are told apart by product name: a row counts
                // when its status is exactly 1 and its name contains `kind`, matched with case.
                // The kinds passed below are "home" and "car", so renaming products changes these
                // counts.
                for (const ProductsData& p : *table)
                    if (p.PurchaseStatus == 1 && p.ProductName.View().find(kind) != std::string_view::npos) ++owned;
            }
            return Fmt(LocalizationCont::UpdateTextStatic(g, "CareerOwnedLine", "{0} owned").ToString(), std::to_string(owned));
        };
        // Kept by reference because the callbacks below set its openHomes and openCars and refresh
        // it later, long after this block has ended.
        CostsManager& costs = CostsManager::Build(panel(panels::kLivingCosts));
        ShopManager::Build(panel(panels::kHomes), shops::kHomes);
        ShopManager::Build(panel(panels::kCars), shops::kCars);
        MerchManager::Build(panel(panels::kMerch));
        costs.openHomes = [&game] { hub::OpenPanel(game, panels::kHomes); };
        costs.openCars = [&game] { hub::OpenPanel(game, panels::kCars); };
        // The shops open over the living costs: their homes and sums show again on the way back.
        for (panels::Panel shop : {panels::kHomes, panels::kCars})
            panel(shop).Add<kit::WhenHidden>([&costs] {
                // The shops also open from their own cards, with the living costs not showing. The
                // check limits the refresh to the case where the player comes back to that screen.
                if (costs.IsEnabled()) costs.Refresh();
            });

        page.AddSection("HomeAndLife", "CareerHomeAndLife", "Home and life");
        // Profile is captured by value since it is a local of this block, and the card's function
        // is called after the block is gone.
        page.AddEntry("LivingCostsCard", "fa:wallet", "LivingCosts", "Living costs", nullptr, "", panels::kLivingCosts, [&game, Profile](ui::Text& line) {
            const PlayerProfileDB* p = Profile(game);
            // All three costs are needed for the sum, so a null or shorter array shows "-" instead
            // of reading past its end.
            if (!p || p->Costs.IsNull() || p->Costs.Length() < 3) return line.SetText("-");
            // The first cost is widened before anything is added, which makes the whole sum
            // 64-bit. Costs of 500, 300 and 200 give 1000 a month.
            const std::int64_t month = static_cast<std::int64_t>(p->Costs[0]) + p->Costs[1] + p->Costs[2];
            line.SetText(Fmt(LocalizationCont::UpdateTextStatic(game, "CareerCostsLine", "{0} a month").ToString(),
                             "$" + NumberFormat::Format(month, "N0")));
        });
        page.AddEntry("HomesCard", "fa:house", "ShopHomes", "Homes", nullptr, "", panels::kHomes,
                      [&game, OwnedLine](ui::Text& line) { line.SetText(OwnedLine(game, "home")); });
        page.AddEntry("CarsCard", "fa:car", "ShopCars", "Cars", nullptr, "", panels::kCars,
                      [&game, OwnedLine](ui::Text& line) { line.SetText(OwnedLine(game, "car")); });
        page.AddEntry("MerchCard", "fa:shirt", "Merch", "Merch", nullptr, "", panels::kMerch, [&game, Profile](ui::Text& line) {
            const PlayerProfileDB* p = Profile(game);
            if (!p || p->Merchs.IsNull()) return line.SetText("-");
            // Counts the entries that are exactly 1; other values add nothing. Entries 1, 0, 1, 1,
            // 0 give "3 of 5 points". The 5 is part of the text and does not follow the array's
            // length.
            int owned = 0;
            for (std::int32_t f : p->Merchs) owned += f == 1 ? 1 : 0;
            line.SetText(Fmt(LocalizationCont::UpdateTextStatic(game, "CareerMerchLine", "{0} of 5 points").ToString(), std::to_string(owned)));
        });
    }

    // On stage: tours and the day's events.
    {
        ToursManager::Build(panel(panels::kTours));
        ui::Node& eventsPanel = panel(panels::kEvents);
        // Both panels are fetched before either screen is built, because the list is given the
        // detail panel and the detail is given the list's panel.
        ui::Node& detailPanel = panel(panels::kEventDetail);
        EventManager::BuildList(eventsPanel, detailPanel);
        EventManager::BuildDetail(detailPanel, eventsPanel);
        Game& game = page.node().ui().game();
        page.AddSection("OnStage", "CareerOnStage", "On stage");
        page.AddEntry("Tours", "fa:globe", "ToursTitle", "Tours", nullptr, "", panels::kTours,
                      [&game](ui::Text& line) { line.SetText(ToursManager::StatusLine(game)); });
        // This refresh ignores the text it is handed and passes just the Game to EventManager. The
        // line reaches EventManager through AmountEventsText, set below, so the two must stay
        // together.
        ui::Text& badge = page.AddEntry("Events", "fa:calendar", "EventsTitle", "Today's events", nullptr, "", panels::kEvents,
                                        [&game](ui::Text&) { EventManager::UpdateEventsText(game); });
        // Held until the end of the block, so the component is added and its AmountEventsText set
        // while the scope is still open.
        auto scope = page.node().ui().Building();
        badge.node().Add<EventManager>().AmountEventsText = &badge;
    }

    // The industry: the label, the distributor and the music software.
    {
        Game& game = panel(panels::kLabel).ui().game();
        LabelScreen::Build(panel(panels::kLabel));
        DistributorManager::Build(panel(panels::kDistributor));
        SoftwareManager::Build(panel(panels::kSoftware));
        page.AddSection("Industry", "CareerIndustry", "The industry");
        page.AddEntry("LabelCard", "fa:compact-disc", "CareerLabel", "Record label", "CareerLabelLine", "Offers and your contract",
                      panels::kLabel, [&game](ui::Text& line) {
                          const auto labels = game.Get<LabelDatabase>().LoadLabels();
                          const auto local = [&game](const char* key, const char* english) {
                              return LocalizationCont::UpdateTextStatic(game, key, english).ToString();
                          };
                          // A signed contract takes precedence: the line names that label and
                          // returns, however many other labels are in the list.
                          if (const LabelData* c = LabelDatabase::FirstSigned(labels)) {
                              line.SetText(Fmt(local("LabelCardSigned", "Signed to {0}"), c->LabelName.ToString()));
                              return;
                          }
                          // Reached when no label is signed, so the labels counted here are all
                          // offers. A null list counts as 0 and gives "No offers yet"; two labels
                          // give "Open offers: 2".
                          const std::size_t n = labels.IsNull() ? 0 : labels.Count();
                          line.SetText(n == 0 ? local("LabelCardNone", "No offers yet")
                                              : Fmt(local("LabelCardOffers", "Open offers: {0}"), std::to_string(n)));
                      });
        page.AddEntry("DistributorCard", "fa:globe", "CareerDistributor", "Distributor", "CareerDistributorLine", "", panels::kDistributor,
                      [&game](ui::Text& line) {
                          auto& d = game.Get<DistributorIndex>();
                          // Loads before reading the index, so a distributor changed since the
                          // page was last shown is picked up.
                          d.LoadData();
                          // NameOf takes the name table as an argument, which lets the distributor
                          // card and the software card share one lookup. Each must pass its own
                          // table.
                          line.SetText(SoftwareManager::NameOf(DistributorManager::kNames, d.IndexDistributor.ToString()));
                      });
        page.AddEntry("SoftwareCard", "fa:sliders", "CareerSoftware", "Music software", "CareerSoftwareLine", "", panels::kSoftware,
                      [&game](ui::Text& line) {
                          auto& s = game.Get<SoftwareIndex>();
                          s.LoadData();
                          line.SetText(SoftwareManager::NameOf(SoftwareManager::kNames, s.IndexSoftware.ToString()));
                      });
    }

    // Artists: relations and feat requests.
    {
        page.AddSection("Artists", "CareerArtists", "Artists");
        ArtistsManager::Build(panel(panels::kRelations));
        page.AddEntry("Relations", "fa:users", "RelationsTitle", "Relations", "RelationsLine", "Friends, rivals and invitations",
                      panels::kRelations);
        FeatsFromArtists::Build(panel(panels::kFeatInbox));
        // A pointer this time, so the card's function captures it by value; capturing this local
        // by reference would leave it dangling after the block.
        Game* game = &page.node().ui().game();
        page.AddEntry("FeatRequests", "fa:envelope", "FeatRequestsTitle", "Feat requests", nullptr, "", panels::kFeatInbox,
                      [game](ui::Text& line) {
                          const auto requests = game->Get<FeatRequestDatabase>().LoadFeatRequests();
                          // Counts just the requests that WithoutSong accepts, not the whole list:
                          // three stored requests of which it accepts two show "Open requests: 2".
                          const auto open = std::count_if(requests.begin(), requests.end(), FeatsFromArtists::WithoutSong);
                          line.SetText(Fmt(LocalizationCont::UpdateTextStatic(*game, "FeatRequestsOpen", "Open requests: {0}").ToString(),
                                           std::to_string(open)));
                      });
    }

    // Milestones: certifications and the artist's wiki page.
    {
        Game& game = page.node().ui().game();
        AwardsManager::Build(panel(panels::kCertifications));
        WikiManager::Build(panel(panels::kWiki));
        page.AddSection("Milestones", "CareerMilestones", "Milestones");
        page.AddEntry("CertificationsCard", "fa:f0a3", "Certifications", "Certifications", nullptr, "", panels::kCertifications,
                      [&game](ui::Text& line) {
                          // Six counts in two runs of gold, platinum and diamond, added pairwise
                          // below. Counts of 4, 2, 1, 3, 1, 0 show 7 gold, 3 platinum and 1
                          // diamond. The order of the indexes must match the order Counts returns.
                          const auto c = AwardsManager::Counts(game.Get<AwardsDB>().Load());
                          line.SetText(Fmt(LocalizationCont::UpdateTextStatic(game, "CareerCertsLine", "{0} gold · {1} platinum · {2} diamond").ToString(),
                                           std::to_string(c[0] + c[3]), std::to_string(c[1] + c[4]), std::to_string(c[2] + c[5])));
                      });
        page.AddEntry("WikiCard", "fa:f02d", "WikiTitle", "Artist wiki", nullptr, "", panels::kWiki, [&game](ui::Text& line) {
            auto& fans = game.Get<FansDatabase>();
            fans.LoadData();
            // The threshold itself counts as open. Fans are loaded just above, so the line changes
            // at the first refresh after the amount reaches it.
            line.SetText(fans.FansAmount >= wiki::kOpensAt
                             ? LocalizationCont::UpdateTextStatic(game, "CareerWikiOpen", "Your career, tours and awards").ToString()
                             : LocalizationCont::UpdateTextStatic(game, "CareerWikiLocked", "Opens at 500,000 fans").ToString());
        });
    }
}

}  // namespace scenes
