// AlbumsManager: the new-album screen.
#include "releases/AlbumsManager.h"

#include "core/AlbumDataManager.h"
#include "core/Animations.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/Panels.h"
#include "core/ScenesController.h"
#include "core/TitleRule.h"
#include "core/Today.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumLayout.h"

using album_layout::kWidth;

// Empties the field for a fresh title. The selected album is only looked up to log its tracks, so
// one that is not found costs a warning and the screen works as usual.
void AlbumsManager::OnEnable() {
    if (albumNameInput) albumNameInput->SetTextWithoutNotify("");
    Game& g = game();
    const std::string selected = hand_over::kSelectedAlbumName.Read(g.Prefs());
    auto albums = g.Get<AlbumDataManager>().Load();
    if (const AlbumData* a = AlbumDataManager::Find(albums, Text(selected))) {
        if (!a->songNames.IsNull())
            for (const Text& t : a->songNames) g.Logger().Info("Track = " + t.ToString());
    } else {
        g.Logger().Warning("Selected album not found!");
    }
}

void AlbumsManager::OnDisable() {
    // The sequences stop with the panel; a notice they would have hidden goes now.
    for (ui::Node* n : {AlbumTitleExists, AlbumTitleInvalid})
        if (n) n->SetActive(false);
    // Zero means no notice is running; ShowNotice must not try to stop an id left from an earlier
    // showing.
    noticeSequence_ = 0;
}

// Trims the title, checks it against the albums as stored at this moment, and then acts on the
// result. Only Ok leaves the screen; the other results keep the player here with a flash or a
// notice. The check is also returned to the caller.
albums::TitleCheck AlbumsManager::NextSceneSwitcher() {
    using albums::TitleCheck;
    Game& g = game();
    const std::string title = titles::Trim(albumNameInput ? albumNameInput->GetText() : std::string());
    const TitleCheck check = albums::CheckTitle(title, g.Get<AlbumDataManager>().Load());
    // Both go first, because they share one place on the screen and the last refusal may have been
    // of the other kind.
    for (ui::Node* n : {AlbumTitleExists, AlbumTitleInvalid})
        if (n) n->SetActive(false);
    switch (check) {
        case TitleCheck::Ok: AddNewAlbum(title); break;
        case TitleCheck::Empty:
            // Blanks only: cleared, so the prompt shows and flashes.
            if (albumNameInput) albumNameInput->SetTextWithoutNotify("");
            if (textToChange) StartSequence(Animations::ColorFade(*textToChange, targetColor, originalColor, colorChangeDuration));
            g.Logger().Info("Color Updated");
            break;
        case TitleCheck::Taken: ShowNotice(AlbumTitleExists); break;
        case TitleCheck::Invalid: ShowNotice(AlbumTitleInvalid); break;
    }
    return check;
}

// One id serves both notices, so starting either ends the timer of the one before. Without that, a
// notice shown again halfway through its time would be hidden by the old timer after the remaining
// half. A null notice stops the old timer and leaves the id at zero.
void AlbumsManager::ShowNotice(ui::Node* notice) {
    // A notice shown again starts its time again.
    if (noticeSequence_) ui().Sequences().Stop(noticeSequence_);
    noticeSequence_ = notice ? StartSequence(album_layout::ShowFor(notice->Ref(), album_layout::kNoticeSeconds)) : 0;
}

void AlbumsManager::AddNewAlbum(const std::string& title) {
    if (title.empty()) return;
    Game& g = game();
    // The album starts with three empty lists, four zeros and the not-released mark. The date has
    // two digits for day and month, so the fifth of March begins "05.03.". It is created before
    // the switch, so the album list can already find it.
    g.Get<AlbumDataManager>().CreateAlbum(Text(title), Text(Today(g).ToString("dd.MM.yyyy")), List<Text>::New(), List<Text>::New(),
                                          List<Text>::New(), Text(albums::kNotReleased), Text::Empty(), {0, 0, 0, 0});
    NextSceneManager::NextSceneSt(g, panels::kNewAlbum, panels::kAlbumList);
}

void AlbumsManager::ClearAllAlbums() { game().Get<AlbumDataManager>().ClearAllAlbums(); }

AlbumsManager& AlbumsManager::Build(ui::Node& panel) {
    ui::Node& root = kit::Fill(panel, "NewAlbum");
    root.Add<ui::Image>().SetColor(theme::kBackground);
    auto scope = panel.ui().Building();
    auto& m = root.Add<AlbumsManager>();
    Game* game = &panel.ui().game();
    // Shared by the header's button and the device's back action, so both leave the same way. It
    // copies the game pointer, as it runs after Build has returned.
    const auto back = [game] { NextSceneManager::NextSceneSt(*game, panels::kNewAlbum, panels::kAlbumList); };
    root.Add<kit::ClosesOnBack>(back);
    album_layout::BuildHeader(root, "NewAlbum", "New album", back);

    // Of the 232, the padding takes 2 * 32 and the caption 48, which leaves 120 for the input
    // field and the gap above it.
    constexpr float kInner = 32, kCardHeight = 232;
    ui::Node& card = root.AddChild("TitleCard");
    card.Place({0.5f, 1}, {0, -(album_layout::kHeader + theme::kSpace2)}, {kWidth, kCardHeight}, {0.5f, 1});
    kit::Card(card);
    ui::Text& caption = kit::LocalLabel(card, "Caption", "AlbumTitle", "Album title", theme::kBody, theme::kTextSecondary,
                                        ui::TextAnchor::MiddleLeft);
    caption.node().Place({0, 1}, {kInner, -kInner}, {kWidth - 2 * kInner, 48}, {0, 1});
    ui::Node& field = card.AddChild("TitleInput");
    field.Place({0.5f, 0}, {0, kInner}, {kWidth - 2 * kInner, theme::kPrimaryButton}, {0.5f, 0});
    auto& fieldCard = kit::Card(field, theme::kRaised, theme::kChipRadius);
    fieldCard.outline = theme::kOutline;
    fieldCard.outlineColor = theme::kLine;
    auto& input = field.Add<ui::InputField>();
    // The field stops typing at the length the title rules set, so the two limits cannot drift
    // apart.
    input.characterLimit = static_cast<int>(titles::kLimit);
    ui::Text& typed = kit::Label(field, "Text", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    typed.wrap = false;
    typed.node().SetStretch(theme::kSpace4, 0, theme::kSpace4, 0);
    // The prompt rests in the grey a refused title's flash ends on.
    ui::Text& prompt = kit::LocalLabel(field, "Placeholder", "AlbumTitleHint", "Name your album", theme::kHeading, m.originalColor,
                                       ui::TextAnchor::MiddleLeft);
    prompt.wrap = false;
    prompt.node().SetStretch(theme::kSpace4, 0, theme::kSpace4, 0);
    input.textComponent = &typed;
    input.placeholder = &prompt;

    // The distance from the top to just under the title card. Both notices are placed here, one
    // over the other, which works because NextSceneSwitcher hides both before it shows one.
    const float below = album_layout::kHeader + theme::kSpace2 + kCardHeight + theme::kSpace2;
    m.AlbumTitleExists = &album_layout::Notice(root, "AlbumTitleExists", below, "AlbumTitleExists", "An album with this title already exists");
    m.AlbumTitleInvalid = &album_layout::Notice(root, "AlbumTitleInvalid", below, "SongTitleInvalid",
                                                "A title cannot contain < or > or control characters");
    // Placed below the notice's full height, so a notice that appears does not cover it and
    // nothing has to move.
    kit::LocalLabel(root, "Hint", "NewAlbumHint", "Songs and singles are added once the album is made.", theme::kCaption,
                    theme::kTextSecondary)
        .node()
        .Place({0.5f, 1}, {0, -(below + album_layout::kNoticeHeight + theme::kSpace3)}, {kWidth, 60}, {0.5f, 1});

    ui::Button& create = kit::PrimaryButton(root, "Create", "CreateAlbum", "Create album");
    create.node().Place({0.5f, 0}, {0, theme::kSpace5}, {kWidth, theme::kPrimaryButton}, {0.5f, 0});
    create.onClick.AddListener([&m] { m.NextSceneSwitcher(); });

    m.albumNameInput = &input;
    // The flash colours the prompt, which is visible only while the field is empty; that is why a
    // title of blanks is cleared before the flash starts.
    m.textToChange = &prompt;
    return m;
}
