// ChannelModel: the channel's tables, words, avatar and previews.
#include "apps/ChannelModel.h"

#include "core/AvatarData.h"
#include "core/GalleryManager.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/SongDataManager.h"
#include "core/Today.h"
#include "platform/Game.h"
#include "platform/Log.h"
#include "platform/ui/RichText.h"
#include "releases/AlbumLayout.h"

namespace channel {

// Gathers the saved tables, names and words into one snapshot, and draws pictures for the
// channel's panels. Load reads the stores once, so a panel works on that copy and has to load
// again to see later changes. LoadAvatar and ShowPicture take their photos from the gallery.
Model Model::Load(Game& game) {
    Model m;
    m.NameArtist = game.Get<PlayerProfileDB>().Name.ToString();
    m.SavedSongs = game.Get<ReleasesDatabase>().LoadSongs();
    m.SavedVideos = game.Get<VideosDatabase>().LoadVideos();
    auto& drafts = game.Get<SongDataManager>();
    // The file has to be read before songsList is copied, or the model would get whatever list was
    // in memory.
    drafts.LoadSongsFromFile();
    m.drafts = drafts.songsList;
    m.today = Today(game);
    m.LocalizeTexts = LoadLocalizeTexts(game);
    m.viewsWord = ViewsWord(game);
    return m;
}

void LoadAvatar(Game& game, ui::Image* image) {
    if (!image) return;
    const auto name = game.Get<AvatarDatabase>().AvatarOf(Text(kAvatarKey));
    if (!name) return;
    game.Logger().Info("AvatarName: " + name->ToString());
    game.Get<GalleryManager>().LoadPhoto(*image, *name);
}

void ShowPicture(Game& game, ui::Image& image, const std::string& title, const Text& photo) {
    ui::Node* initials = image.node().Child("Initials");
    if (!photo.IsNullOrEmpty() && photo != "null") {
        game.Get<GalleryManager>().LoadPhoto(image, photo);
        // LoadPhoto reports nothing back here, so the image's source tells whether a photo is
        // showing; if not, the code falls through to the initials.
        if (image.GetSource() == ui::Image::Source::Photo) {
            if (initials) initials->SetActive(false);
            return;
        }
    }
    const std::string plain = ui::StripTags(title);
    // Drops any picture first, so the colour fills a plain image.
    image.SetPlain();
    image.SetColor(album_layout::CoverColor(plain));
    if (initials) {
        initials->Require<ui::Text>().SetText(album_layout::Initials(plain));
        initials->SetActive(true);
    }
}

}  // namespace channel
