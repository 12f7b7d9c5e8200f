// HandOver: every preference through which one screen hands a value to another, each with its
// one default and its typed read, write and clear, and a line on who writes it, who reads it
// and when it goes. Saved settings (the slot, the language, music, the awards' year) are not
// hand-overs and stay with their owners.
//
// Sections: the two kinds of key; the song on a workbench; the album; the release, video and
// pre-promotion picks; the creators' steps; the feats; every key; the clears of one visit.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Preferences;

namespace hand_over {

// ---------------------------------------------------------------- the two kinds of key

// A text hand-over. Read gives the default while the key is absent (or holds another kind).
struct TextKey {
    const char* name;
    const char* fallback = "";

    std::string Read(const Preferences& prefs) const;
    // For the rare reader that shows a placeholder of its own before anything was written.
    std::string ReadOr(const Preferences& prefs, std::string_view placeholder) const;
    void Write(Preferences& prefs, std::string_view value) const;
    bool Has(const Preferences& prefs) const;
    void Clear(Preferences& prefs) const;
};

// A whole-number hand-over of one save slot: its name is the prefix followed by the slot's number.
struct SlotIntKey {
    const char* prefix;

    std::string Name(int slot) const { return prefix + std::to_string(slot); }
    std::int32_t Read(const Preferences& prefs, int slot) const;
    void Write(Preferences& prefs, int slot, std::int32_t value) const;
    void Clear(Preferences& prefs, int slot) const;
};

// A whole-number hand-over, with the same rules.
struct IntKey {
    const char* name;
    std::int32_t fallback = 0;

    std::int32_t Read(const Preferences& prefs) const;
    void Write(Preferences& prefs, std::int32_t value) const;
    bool Has(const Preferences& prefs) const;
    void Clear(Preferences& prefs) const;
};

// ---------------------------------------------------------------- the song on a workbench

// The draft a workbench opens. Written by the song list (a row's press, a new song) and by the
// workbench's rename; read by both workbenches, the album picker, the release date switcher,
// the release engine (a remix's title) and the feat panel's log. Cleared with the draft.
inline constexpr TextKey kSelectedSongName{"SelectedSongName"};
// The new song's genre and theme, written beside its title by the song list; no screen reads
// them yet (the workbenches take both from the draft). Cleared with the draft.
inline constexpr TextKey kSelectedSongGenre{"SelectedSongGenre"};
inline constexpr TextKey kSelectedSongTheme{"SelectedSongTheme"};
// The release a remix on the remix workbench was made from. Written each time that workbench
// shows a draft; read by the release date switcher and the release engine. Never cleared:
// the next remix shown writes its own.
inline constexpr TextKey kSelectedOriginalName{"SelectedOriginalName"};

// ---------------------------------------------------------------- the album

// The album the album pages show. Written by the album list (a row's press) and the album
// editor's rename; read by the album editor, its tracklist, the add-songs panel, the album
// streams page and the new-album screen's log. Never cleared: the next pick overwrites it.
inline constexpr TextKey kSelectedAlbumName{"SelectedAlbumName"};

// ---------------------------------------------------------------- release, video and pre-promotion picks

// The release (or video) picked for the next screen. Written by the release lists' remix and
// video pickers, the pre-promotion list, the video studio's list and the video channel's
// list; read by the remix creators, the video form and video page, the pre-promotion page
// and the video channel's detail. The relations list (an artist's row) and the feat inbox (a
// request's row) write the artist whose profile or request opens; the profile and the request
// form read it. Never cleared: the next pick overwrites it.
inline constexpr TextKey kSelectedName{"SelectedName"};
// The release the release streams page shows. Written by a release list's row; read by that
// page. Never cleared.
inline constexpr TextKey kReleaseName{"ReleaseName"};
// The date line of the video picked in the video studio's list, for its video page. Written
// and read beside kSelectedName; never cleared.
inline constexpr TextKey kSelectedDate{"SelectedDate"};
// The video studio's choice: 0 a music video, 1 a custom one. Written by the choice popup;
// read by the form (which part it shows, where its back goes). Never cleared.
inline constexpr IntKey kStatusVidNext{"StatusVidNext"};

// ---------------------------------------------------------------- the creators' steps

// The record a step-by-step creator carries from its first step to the later ones (and across
// scene loads): TempSongData's Base64 text. Written by the first step; read by the summary
// and the creating step. Never cleared: every new creation writes it afresh.
inline constexpr TextKey kSerializedTempSongData{"SerializedTempSongData"};
// The price choices of the production step, by their carousels' index. Written by the song
// creator's and the remix creator's summary (lyrics only by the song's); read by the same
// creator's summary texts and its creating step. Never cleared.
inline constexpr IntKey kSelectedLyricsIndex{"SelectedLyricsIndex"};
inline constexpr IntKey kSelectedProducerIndex{"SelectedProducerIndex"};
inline constexpr IntKey kSelectedStudioIndex{"SelectedStudioIndex"};

// ---------------------------------------------------------------- the feats

// What the feat panels and the artist picker hand to the creators and the workbenches (read
// through FeatHandOver). All but kFeatNumber are keys of one visit: every editor clears them
// when it closes (FeatHandOver::Clear), so the next one starts without feats. A made song
// keeps its feats under its title followed by kFeat1's and kFeat2's names: the song's own
// keys, which go with the song, not with the visit.
inline constexpr TextKey kFeat1{"Feat1"};  // the picked artists' names; empty: no feat in that slot
inline constexpr TextKey kFeat2{"Feat2"};
inline constexpr IntKey kFeat1Price{"Feat1Price"};  // their fees, in money units
inline constexpr IntKey kFeat2Price{"Feat2Price"};
inline constexpr IntKey kYourShare{"YourShare", 100};  // the artist's own share, 100 minus the feats' shares
inline constexpr IntKey kFeat1Remix{"Feat1Remix"};  // 1: the slot was carried from a remix's source
inline constexpr IntKey kFeat2Remix{"Feat2Remix"};
// The slot (1 or 2) the artist picker fills: set afresh by every opening of the picker, so
// it outlives the visit.
inline constexpr IntKey kFeatNumber{"FeatNumber"};

// ---------------------------------------------------------------- artists and beats

// 1 once today's feat (album) invitation was made on the relations screen, which writes and
// reads it; the day's end clears both for the slot, so one of each can be made a day.
inline constexpr SlotIntKey kFeatInvited{"FeatRequest"};
inline constexpr SlotIntKey kAlbumInvited{"AlbumRequest"};
// The beat the beat page shows. Written by the studio list (a row's press, a new beat) and by
// the beat page's rename; read by the beat page and the marketplace's price editor. Never
// cleared: the next pick overwrites it.
inline constexpr TextKey kBeatName{"BeatName"};

// ---------------------------------------------------------------- every key

// Every hand-over key, by kind: the one list a new key joins.
inline constexpr std::array<const TextKey*, 12> kTextKeys{
    &kSelectedSongName, &kSelectedSongGenre, &kSelectedSongTheme,      &kSelectedOriginalName, &kSelectedAlbumName, &kSelectedName,
    &kReleaseName,      &kSelectedDate,      &kSerializedTempSongData, &kFeat1,                &kFeat2,             &kBeatName};
inline constexpr std::array<const IntKey*, 10> kIntKeys{
    &kStatusVidNext, &kSelectedLyricsIndex, &kSelectedProducerIndex, &kSelectedStudioIndex, &kFeat1Price,
    &kFeat2Price,    &kYourShare,           &kFeat1Remix,            &kFeat2Remix,          &kFeatNumber};
inline constexpr std::array<const SlotIntKey*, 2> kSlotIntKeys{&kFeatInvited, &kAlbumInvited};

// ---------------------------------------------------------------- the clears of one visit

// The feat keys of one visit, by name: FeatHandOver::Clear deletes them.
inline constexpr std::array<const char*, 7> kFeatVisit{kFeat1.name,     kFeat2.name,      kFeat1Price.name, kFeat2Price.name,
                                                       kYourShare.name, kFeat1Remix.name, kFeat2Remix.name};
// Deleting a draft ends the song list's hand-over: its title, genre and theme go.
void ClearSongOnBench(Preferences& prefs);

}  // namespace hand_over
