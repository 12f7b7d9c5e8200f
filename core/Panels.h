// Panels and scenes by number: the phone scene's numbered panels that the game switches by
// index, and the scenes loaded by number. One list, so a screen names the panel it means.
#pragma once

namespace panels {

enum Panel : int {
    kStudio = 6,               // home studio
    kSkills = 7,               // the artist's skills
    kLookEditor = 8,           // the look editor and the wardrobe, over the home page
    kSongList = 9,             // song and remix drafts
    kSongCreator = 10,         // new song (one screen, or step by step)
    kSongWorkbench = 11,       // a song draft's workbench
    kReleaseList = 13,         // the releases per-release statistics open from
    kReleaseStats = 14,        // per-release statistics
    kReleaseStatsReturn = 15,  // the list the statistics return to in their other mode
    kAlbumStats = 16,          // a released album's statistics and track list
    kRemixPicker = 18,         // releases that can still be remixed
    kRemixCreator = 19,        // the one-screen remix creator
    kRemixWorkbench = 20,      // a remix draft's workbench
    kFeatRequest = 5,          // another artist's feat request (canvas 1)
    kMarketplace = 28,         // the beat marketplace app (canvas 4)
    kAlbumList = 34,
    kNewAlbum = 35,
    kAlbumEditor = 36,
    kVideoList = 37,
    kVideoChoice0 = 38,
    kVideoChoice1 = 39,
    kVideoRelease = 40,
    kBeatList = 41,            // canvas 2, as are 42 to 44
    kNewBeat = 42,
    kBeatWorkbench = 43,
    kPromotion = 44,
    kAwards = 45,              // the year-end music awards, in place of tab page 0
    // Over the Career tab's page, 46 to 62.
    kJob = 46,
    kCredit = 47,
    kLivingCosts = 48,
    kHomes = 49,
    kCars = 50,
    kMerch = 51,
    kDonations = 52,
    kTours = 53,
    kEvents = 54,
    kEventDetail = 55,
    kLabel = 56,
    kDistributor = 57,
    kSoftware = 58,
    kRelations = 59,
    kFeatInbox = 60,
    kCertifications = 61,
    kWiki = 62,
    kCount = 63,               // panels the phone scene holds, 0 to 62
};

}  // namespace panels

namespace scenes {

enum Scene : int {
    kMenu = 0,
    kPhone = 1,
    kRemixSetup = 2,       // the step-by-step remix setup, a scene of its own
    kSongWorkbench = 19,   // a song draft's workbench on a scene of its own, opened from the song list
    kRemixWorkbench = 47,  // a remix draft's workbench on a scene of its own
};

// What a scene of its own leaves for the phone scene when it goes back to it.
struct PhoneReturn {
    bool openSongList = false;  // open on the Studio tab's song list (a draft was made or changed there)
};

}  // namespace scenes
