// WikiManager: the artist's wiki page, open from 500,000 fans: the biography (generated, or
// typed in its editor), personal information with the net worth, the career line, the label,
// release counts, and the history of tours, label contracts and award years in one list.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "career/WikiData.h"
#include "core/AlbumData.h"
#include "core/SongReleased.h"
#include "platform/ui/Widgets.h"

class Game;

namespace wiki {

constexpr std::int64_t kOpensAt = 500000;  // fans

struct Counts {
    std::int32_t Albums = 0, EPs = 0, Singles = 0, AllSongs = 0;
};
// Released albums of fewer than 9 tracks are EPs; every released song counts, singles apart.
Counts ReleaseCounts(const Array<AlbumData>& albums, const Array<SongReleased>& songs);
// "2024-present" from the earliest release, "-" with none; `present` is the localised word.
std::string CareerYears(const Array<SongReleased>& songs, const std::string& present);
// A contract's term: "2025" when it began and ended that year, else "2023-2025" or "2023-now"
// (`now` the localised word shown for a running contract).
std::string Term(const LabelWiki& label, const std::string& now);
// The money plus the price of every owned home and car (the slot's product table).
std::int64_t NetWorth(Game& game);

}  // namespace wiki

class WikiManager : public ui::Component {
public:
    std::array<ui::Text*, 2> Description{};
    std::array<ui::Text*, 4> PersonalInfo{};
    std::array<ui::Text*, 7> MusicCareerInfo{};
    std::array<ui::Node*, 5> Scene{};  // page, locked notice, cover, biography, editor
    ui::InputField* DescInput = nullptr;
    ui::Node* ContainerObj = nullptr;
    ui::Node* contentContainer = nullptr;
    ui::Node* contentContainerTours = nullptr;
    ui::Text* TextName = nullptr;
    std::array<std::string, 2> AwardsSprites{"fa:f0a3", "fa:trophy"};
    std::int32_t Albums = 0, EPs = 0, Singles = 0, AllSongs = 0;
    std::int32_t status = 1;
    Array<SongReleased> SavedSongs;
    std::array<std::string, 20> LocalizeTexts;  // the 19 of the page, and the empty list's line
    std::array<ui::Color, 5> ColorTours{ui::Color::Rgb8(0, 137, 255), ui::Color::Rgb8(255, 127, 0), ui::Color::Rgb8(229, 0, 22),
                                        ui::Color::Rgb8(158, 0, 255), ui::Color::Rgb8(64, 192, 143)};
    std::array<ui::Color, 3> ColorContracts{ui::Color::Rgb8(0, 137, 255), ui::Color::Rgb8(204, 0, 8), ui::Color::Rgb8(32, 192, 0)};
    std::array<ui::Color, 2> ColorAwards{ui::Color::Rgb8(135, 135, 135), ui::Color::Rgb8(255, 195, 0)};

    void NewDesc();
    void PopulateTours();
    void PopulateContracts();
    void PopulateAwards();
    void OnOffTours(int i);
    void OnOffScene(int a);

    static WikiManager& Build(ui::Node& panel);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowBiography();
    void Refresh();
    ui::Sequence LayoutRefresh();
    void ClearHistory();
    ui::Node& NewRow(const char* kind, ui::Color stripe);
    ui::Text& AddLine(ui::Node& row, const std::string& name, const std::string& label, const std::string& value, float y);
    // The history as last read; empty when it could not be read.
    List<TourWiki> tours_ = List<TourWiki>::New();
    List<LabelWiki> labels_ = List<LabelWiki>::New();
    List<AwardsWiki> awards_ = List<AwardsWiki>::New();
    void Height(ui::Node& row, float h);
    void FitHistory();
    ui::Node* historyNote_ = nullptr;
    float historyHeight_ = 0;
    int historyRows_ = 0;
    int rows_ = 0;
};
