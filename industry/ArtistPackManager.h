// ArtistPackManager: the custom artist pack — the editor on the menu's Custom pack page (the
// pack by name with its fees, an artist's profile with rename, fee and delete, the new-artist
// form and the delete mode with its marks), and, during play, the adder on the relations
// screen that appends the pack's artists the slot's roster lacks.
//
// Sections: rules (plain functions) - the editor - the adder - building them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ArtistData.h"
#include "platform/Array.h"
#include "platform/ui/Widgets.h"

class ArtistPackManager : public ui::Component {
public:
    // What an instance does when shown: nothing, edit the pack, or add pack artists to the roster.
    enum Mode { kInert = 0, kEditor = 1, kAdder = 2 };
    int StartStatus = kInert;

    // ------------------------------------------------------------ rules
    static constexpr std::int64_t kMinFee = 100, kMaxFee = 1'000'000;
    // A typed fee as stored: its digits (groups and "$" passed over) within 100..1,000,000;
    // nullopt for an empty input. Too many digits count as the most.
    static std::optional<std::int64_t> TypedFee(const std::string& input);
    // The name a typed name becomes, trimmed; nullopt when it is blank, holds markup or other
    // characters a name may not, or is a name the pack has already (the artist's own included).
    static std::optional<std::string> Rename(const Array<ArtistData>& pack, const std::string& typed);
    // The name of a new artist, trimmed; nullopt when blank or refused. A taken name is fine.
    static std::optional<std::string> NewName(const std::string& typed);
    // The pack without every artist of the given names, the rest in their order.
    static Array<ArtistData> Without(const Array<ArtistData>& pack, const std::vector<std::string>& names);
    // The pack's artists whose names the roster lacks, ordered by name.
    static std::vector<ArtistData> Missing(const Array<ArtistData>& pack, const Array<ArtistData>& roster);

    // ------------------------------------------------------------ the editor
    // The pack as last loaded or saved; every change is made on it and saved from it.
    Array<ArtistData> SavedArtists;
    // The marks of the delete mode: a name once for each artist it stands for.
    std::vector<std::string> ArtistNamesDel;

    void GetName(const Text& name);  // opens the first artist of that name in the profile
    // 0 the profile over the list, 1 back to the list, 2 the new-artist form, 3 back from it.
    void OnOffScenes(int i);
    void ChangeName();
    void ChangePrice();
    void RemoveArtistByName();
    // Edit buttons: 0 the rename pencil, 1 the name editor, 2 the fee pencil, 3 the fee editor.
    void OnButtonObj(int i);
    void OffButtonObj(int i);
    void AddArtist();
    void OnDeleteArtists();
    void ToggleDelete(const Text& name);
    void PopulateArtistsAllDelete();
    void DeletesArtistsByName();
    void OffDeleteArtists();

    // ------------------------------------------------------------ the adder
    Array<ArtistData> ArtistsSave;        // the slot's roster
    std::vector<ArtistData> AddArtists;  // selected, in the order they were
    std::int32_t AmountAdd = 0;

    // Selects an artist (at the end of the selection) or lets one go.
    void ToggleAdd(const ArtistData& artist, bool select);
    void AddAsrtistToPack();

    // The editor on the Custom pack page (a panel whose header takes `headerHeight`).
    static ArtistPackManager& BuildEditor(ui::Node& page, float headerHeight);
    // The adder filling `view`, which its back hides.
    static ArtistPackManager& BuildAdder(ui::Node& view);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AttachFeeInputs(bool attach);
    void BuildList();
    void BuildDeleteRows();
    void BuildRows(bool deleting);
    void ShowMarks();
    void ShowCount(std::size_t n);
    void ShowProfile();
    void ShowProfileInput(bool fee);
    void BuildAdderList();
    void Flash(ui::InputField* input);

    friend struct PackParts;
    // Scenes: 0 the list, 1 the profile, 2 the new-artist form.
    ui::Node* Scenes[3]{};
    ui::Text* TextProfile[2]{};    // name, fee
    ui::InputField* Inputs[4]{};   // profile name, profile fee, new name, new fee
    ui::Node* ButtonsObj[4]{};
    ui::Node* MenuObj[2]{};        // the normal menu, the delete-mode menu
    ui::Text* AmountDeletes = nullptr;
    ui::Node* content_ = nullptr;  // the list's rows
    ui::Node* empty_ = nullptr;
    std::optional<std::size_t> current_;  // the open artist, a row of SavedArtists
};
