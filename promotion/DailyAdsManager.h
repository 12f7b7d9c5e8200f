// DailyAdsManager: the ad-campaign app of the phone. Paid daily campaigns for the singles,
// albums and videos of the last 28 days: the running campaigns with their efficiency, the
// kind and release of a new one, its targeting points and budget, a running campaign's
// figures, where points and budget are changed or the campaign ended.
//
// The app's root component switches its six panels; each panel has a class of its own (the
// list, the releases, the set-up of a new campaign, the figures) and they share what the
// player has picked through DailyAdsManager::Statics, held by the run.
//
// Sections: the shared selection - the app - the panels - building.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "platform/ui/Widgets.h"
#include "promotion/CampaignTargeting.h"

struct CampaignData;

class CampaignList;
class CampaignReleases;

class DailyAdsManager : public ui::Component {
public:
    // ---------------------------------------------------------------- the shared selection
    struct Statics {
        Text NameSong;                // the release or campaign being handled
        // Its kind: "single", "album" or "video" as the kinds panel offers them; a video's own
        // campaign kind ("video" or "customvideo", video_campaigns) once one is picked.
        Text status;
        Text Genre;                   // the release's genre, scored by the targeting
        std::int64_t screenings = 0;  // of the budget typed on the panel showing
        // Captions and kind markers: points, screenings, auditions, views, album, video.
        std::array<std::string, 6> LocalizeTexts{"Distribute points", "Screenings", "Auditions", "Views", "album", "video"};
    };
    static Statics& Selection(Game& game);
    // Builds the shared texts in the current language (the app does as it is built).
    static void BuildTexts(Game& game);
    // A campaign row's or release row's title: the name, with the kind marker after an album's
    // or either kind of video's ("{0}<color=#969696><size=80%> ({1})"). Only shown: rows keep
    // their name and kind as data.
    static std::string RowTitle(Game& game, const Text& name, const Text& kind);

    // ---------------------------------------------------------------- the app
    enum Panel : std::size_t { kList, kKinds, kReleases, kNew, kFigures, kHelp, kPanels };
    std::array<ui::Node*, kPanels> GameObj{};
    CampaignReleases* releases = nullptr;

    void OnOffChoiceCampaign();                                   // new campaign / back
    void OnOffChoiceObj(const Text& Status);                      // a kind / back
    void OnOffSettingCampaign(const Text& name, const Text& kind);  // a release row
    void OffSettingCampaign();                                    // back
    void OnOffStatCampaign(const Text& name, const Text& kind);   // a campaign row
    void OffStatCampaign();                                       // back
    void OnOffHelp(int i);                                        // 1 shows the help
    void Swap(Panel hide, Panel show);

    // Builds the app in `app`: its header's back button calls `back`.
    static DailyAdsManager& Build(ui::Node& app, float width, float top, std::function<void()> back);

private:
    bool Shown(Panel p) const;
    void Show(Panel p, bool on);
};

// ---------------------------------------------------------------- the panels

// Panel 0: one row per running campaign, in table order, with its efficiency once charged.
class CampaignList : public ui::Component {
public:
    DailyAdsManager* app = nullptr;
    ui::Node* contentContainer2 = nullptr;
    std::function<ui::Node&(ui::Node&, const std::string&)> songPrefab2;
    ui::Node* emptyNote = nullptr;

    struct Row {
        Text name;
        Text kind;
        std::string title;
        std::optional<std::int32_t> efficiency;  // none until a charge was paid
    };
    const std::vector<Row>& Rows() const { return rows_; }

    void PopulateCampaigns();
    void ClearList2();

protected:
    void OnEnable() override { PopulateCampaigns(); }

private:
    std::vector<Row> rows_;
};

// Panel 2: the releases of the chosen kind from the last 28 days without a campaign yet (a
// custom video and a music video of one name each by its own).
class CampaignReleases : public ui::Component {
public:
    DailyAdsManager* app = nullptr;
    ui::Node* contentContainer = nullptr;
    std::function<ui::Node&(ui::Node&, const std::string&)> songPrefab;
    ui::Node* emptyNote = nullptr;

    struct Row {
        Text name;
        std::string title;
        std::string line;  // the release date
        Text kind;         // the campaign's kind it would start
    };
    const std::vector<Row>& Rows() const { return rows_; }

    void PopulateSinglesList();
    void ClearList();

private:
    std::vector<Row> rows_;
};

// What the set-up of a new campaign and the figures of a running one share: the three point
// selectors, the remaining points, the genre profile and efficiency, the budget entry.
class TargetingPanel : public ui::Component {
public:
    DailyAdsManager* app = nullptr;
    std::array<ui::Text*, 3> displayText{};
    ui::Text* TotalPointsTxt = nullptr;
    ui::Text* Screenings = nullptr;
    ui::InputField* budget = nullptr;

    targeting::Selectors selectors;
    targeting::Profile PerfectEff{1, 1, 1};
    std::int32_t efficiency = 100;
    std::array<std::int32_t, 3> indexes{1, 1, 1};

    std::int32_t TotalPoints() const { return selectors.TotalPoints(); }
    void UpdateTotalPoints();
    void DatabaseGenres();
    void ApplyPerfectEff(std::int32_t a, std::int32_t b, std::int32_t c) { PerfectEff = {a, b, c}; }
    void CalculateEfficiency();

protected:
    void ShowPoints(int i);
    // The entry's new text: kept to its digits and capped, shown as money, turned into the
    // day's screenings.
    void Rescreen(const std::string& t, bool logged);
    // The budget as it stands on this panel (an empty entry is no budget).
    void RescreenEntry();
    // Points all spread and a budget typed; otherwise the flash of what is missing.
    bool Ready();
    // A campaign's daily auditions and costs from the selection as it stands.
    std::int64_t DailyAuditions();
    std::int64_t DailyCosts();
};

// Panel 3: a new campaign for the chosen release.
class NewCampaign : public TargetingPanel {
public:
    ui::Text* SongName = nullptr;

    void Next(int i);
    void Previous(int i);
    void Screening(const std::string& t) { Rescreen(t, true); }
    void NewSingleCampaign();

protected:
    void OnEnable() override;
};

// Panel 4: a running campaign's figures, its points and budget to change, and its end.
class CampaignStat : public TargetingPanel {
public:
    ui::Text* SongName2 = nullptr;
    std::array<ui::Text*, 6> statText{};
    std::array<ui::Text*, 2> auditText{};

    void NextStat(int i);
    void PreviousStat(int i);
    void Screening2(const std::string& t) { Rescreen(t, false); }
    void PopulateStat(const CampaignData& campaign);
    void LoadIndexes(const CampaignData& campaign);
    void UpdateSingleCampaign();
    void ClearCampaign();

protected:
    void OnEnable() override;
};
