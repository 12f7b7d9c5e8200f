// AlbumsManager: the new-album screen (panel 35) — the player types a title; confirming makes
// an empty album being assembled, last in the table, and goes back to the album list (34).
// A blank title flashes the prompt from dark red back to grey; a title another album has
// (exactly) or one the title rule refuses shows a notice for a few seconds.
#pragma once

#include "platform/ui/Widgets.h"
#include "releases/AlbumRules.h"

class AlbumsManager : public ui::Component {
public:
    // ------------------------------------------------------------ scene references and settings
    ui::InputField* albumNameInput = nullptr;
    ui::Text* textToChange = nullptr;  // the prompt that flashes on a blank title
    float colorChangeDuration = 10;
    ui::Color targetColor{0.588f, 0, 0, 1};
    ui::Color originalColor{0.588f, 0.588f, 0.588f, 1};
    ui::Node* AlbumTitleExists = nullptr;
    ui::Node* AlbumTitleInvalid = nullptr;  // the title rule's refusal: markup or control characters

    // ------------------------------------------------------------ operations
    // The confirm button: makes the album, or says why not. Returns the title's check.
    albums::TitleCheck NextSceneSwitcher();
    // Appends the album with today's game date and switches to the album list.
    void AddNewAlbum(const std::string& title);
    void ClearAllAlbums();

    static AlbumsManager& Build(ui::Node& panel);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowNotice(ui::Node* notice);
    long noticeSequence_ = 0;
};
