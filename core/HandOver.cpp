// HandOver: the typed reads, writes and clears of the hand-over keys.
#include "core/HandOver.h"

#include "platform/Preferences.h"

namespace hand_over {

std::string TextKey::Read(const Preferences& prefs) const { return prefs.GetString(name, fallback); }
// Bypasses the key's own fallback; the placeholder is returned but not stored, so Has stays false.
std::string TextKey::ReadOr(const Preferences& prefs, std::string_view placeholder) const { return prefs.GetString(name, placeholder); }
void TextKey::Write(Preferences& prefs, std::string_view value) const { prefs.SetString(name, value); }
bool TextKey::Has(const Preferences& prefs) const { return prefs.HasKey(name); }
void TextKey::Clear(Preferences& prefs) const { prefs.DeleteKey(name); }

// An absent key reads as 0: kFeatInvited for slot 2 looks up "FeatRequest2" and gives 0 until
// something is written there.
std::int32_t SlotIntKey::Read(const Preferences& prefs, int slot) const { return prefs.GetInt(Name(slot), 0); }
void SlotIntKey::Write(Preferences& prefs, int slot, std::int32_t value) const { prefs.SetInt(Name(slot), value); }
void SlotIntKey::Clear(Preferences& prefs, int slot) const { prefs.DeleteKey(Name(slot)); }

std::int32_t IntKey::Read(const Preferences& prefs) const { return prefs.GetInt(name, fallback); }
void IntKey::Write(Preferences& prefs, std::int32_t value) const { prefs.SetInt(name, value); }
bool IntKey::Has(const Preferences& prefs) const { return prefs.HasKey(name); }
// Deleting differs from writing 0, because Read then returns the fallback: a cleared kYourShare
// reads 100.
void IntKey::Clear(Preferences& prefs) const { prefs.DeleteKey(name); }

void ClearSongOnBench(Preferences& prefs) {
    // kSelectedOriginalName is left alone on purpose: the next remix shown overwrites it.
    for (const TextKey* key : {&kSelectedSongName, &kSelectedSongGenre, &kSelectedSongTheme}) key->Clear(prefs);
}

}  // namespace hand_over
