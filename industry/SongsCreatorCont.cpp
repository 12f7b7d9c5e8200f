// SongsCreatorCont: the feats panel's glue on the song and remix editors.
#include "industry/SongsCreatorCont.h"

#include <algorithm>

#include "core/FeatHandOver.h"
#include "core/HandOver.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"

namespace {

using namespace hand_over;

// Switches the feats panel, the artist picker and the money display, and stores the text picked
// for a feat slot. ArtistsOn and ArtistsOn2 write slot 1 or 2 to the prefs, and SaveFeat later
// reads that number to decide where its text goes. OnEnable publishes the screen's nodes in
// Statics, which lets the static SaveFeat and MoneyTxtOn work without an instance; until that has
// happened they find no views to switch.
ui::Text* FirstText(ui::Node* n) {
    if (!n) return nullptr;
    if (auto* t = n->Get<ui::Text>()) return t;
    std::vector<ui::Text*> texts;
    n->CollectInChildren(texts);
    return texts.empty() ? nullptr : texts.front();
}

void SetActive(ui::Node* n, bool on) {
    if (n) n->SetActive(on);
}

}  // namespace

void SongsCreatorCont::Show(ui::Node* n, bool on) { SetActive(n, on); }

void SongsCreatorCont::OnEnable() {
    Show(MoneyObject, false);
    ShareViews();
}

void SongsCreatorCont::ShareViews() {
    auto& s = game().Get<Statics>();
    // Published only as a pair, so MoneyTxtOn never mixes the display of one screen with the copy
    // of another; a screen lacking either leaves the earlier pair in place.
    if (MoneyObject && MoneyObjectCopy) {
        s.MoneyObjectSt = MoneyObject->Ref();
        s.MoneyObjectCopySt = MoneyObjectCopy->Ref();
    }
    if (!FeatScene.empty()) {
        // A screen with slot views has six; one with fewer keeps what it has.
        s.FeatSceneSt.assign(FeatScene.size(), ui::NodeRef());
        // Unset views and those past the sixth stay empty references, which SaveFeat skips.
        for (std::size_t i = 0; i < std::min<std::size_t>(FeatScene.size(), 6); ++i)
            if (FeatScene[i]) s.FeatSceneSt[i] = FeatScene[i]->Ref();
    }
}

void SongsCreatorCont::FeatsOn() {
    if (!featsObject) {
        game().Logger().Warning(kNoObjects);
        return;
    }
    Show(featsObject, true);
    Show(MoneyObject, true);
}

void SongsCreatorCont::FeatsOff() {
    const int share = kYourShare.Read(game().Prefs());
    if (!featsObject) {
        game().Logger().Warning(kNoObjects);
        return;
    }
    // A negative share keeps the panel open: the text jumps to targetColor and fades back to
    // originalColor. The sequence is started only while this component is enabled.
    if (share < 0) {
        if (textToChange && IsEnabled()) StartSequence(Flash(*textToChange, targetColor, originalColor, kFlashSeconds));
        return;
    }
    Show(featsObject, false);
    Show(MoneyObject, false);
}

void SongsCreatorCont::ArtistsOn() {
    kFeatNumber.Write(game().Prefs(), 1);
    Show(artistsObject, true);
    Show(featsObject, false);
    Show(MoneyObject, true);
}

void SongsCreatorCont::ArtistsOn2() {
    kFeatNumber.Write(game().Prefs(), 2);
    Show(artistsObject, true);
    Show(featsObject, false);
    Show(MoneyObject, true);
}

void SongsCreatorCont::ArtistsOff() {
    Show(featsObject, true);
    Show(artistsObject, false);
    Show(MoneyObject, false);
}

bool SongsCreatorCont::FeatsShown() const { return featsObject && featsObject->ActiveInHierarchy(); }

bool SongsCreatorCont::ArtistsShown() const { return artistsObject && artistsObject->ActiveInHierarchy(); }

void SongsCreatorCont::SaveFeat(const std::string& text) { SaveFeat(game(), text); }

void SongsCreatorCont::SaveFeat(Game& game, const std::string& text) {
    auto& prefs = game.Prefs();
    const auto& views = game.Get<Statics>().FeatSceneSt;
    // Yields null for a slot beyond the published list, so SetActive can ignore it and a screen
    // without slot views still saves its text.
    auto view = [&](std::size_t i) { return i < views.size() ? views[i].Get() : nullptr; };
    const int slot = kFeatNumber.Read(prefs);
    if (slot == 1) {
        kFeat1.Write(prefs, text);
        game.Logger().Info("Feat1 Save: " + text);
        SetActive(view(0), false);
        // Slot 1 turns on views 1, 2 and 4, slot 2 turns on 1, 3 and 5; nothing here hides the
        // other slot's views, so both can show together.
        for (std::size_t i : {1u, 2u, 4u}) SetActive(view(i), true);
    } else if (slot == 2) {
        kFeat2.Write(prefs, text);
        game.Logger().Info("Feat2 Save: " + text);
        SetActive(view(0), false);
        for (std::size_t i : {1u, 3u, 5u}) SetActive(view(i), true);
    }
    MoneyTxtOn(game, 0);
}

void SongsCreatorCont::MoneyTxtOn(int i) { MoneyTxtOn(game(), i); }

void SongsCreatorCont::MoneyTxtOn(Game& game, int i) {
    auto& s = game.Get<Statics>();
    ui::Node* money = s.MoneyObjectSt.Get();
    ui::Node* copy = s.MoneyObjectCopySt.Get();
    if (!money || !copy) return;
    ui::Text* from = FirstText(money);
    ui::Text* to = FirstText(copy);
    if (from && to) to->SetText(from->GetText());
    switch (i) {
        case 0:
            copy->SetActive(false);
            money->SetActive(true);
            break;
        case 1:
            copy->SetActive(true);
            money->SetActive(false);
            break;
        case 2:
            copy->SetActive(false);
            money->SetActive(false);
            break;
        default: break;
    }
}

ui::Color SongsCreatorCont::FlashColor(ui::Color from, ui::Color to, float elapsed, float duration) {
    // Halfway through, 0.25 of 0.5 seconds gives t = 0.5; a duration of zero or less gives the end
    // colour at once and avoids the division.
    const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    return ui::Color::Lerp(from, to, t);
}

ui::Sequence SongsCreatorCont::Flash(ui::Text& text, ui::Color from, ui::Color to, float duration) {
    const ui::NodeRef ref = text.node().Ref();
    ui::Ui& u = text.node().ui();
    float elapsed = 0;
    while (elapsed < duration) {
        // The node may be destroyed between frames, so the reference is tested before text is
        // touched again.
        if (!ref) co_return;
        text.SetColor(FlashColor(from, to, elapsed, duration));
        elapsed += u.DeltaTime();
        co_await ui::NextFrame();
    }
    // The last step in the loop falls short of the end, so the exact final colour is set here.
    if (ref) text.SetColor(to);
}
