// Notifications.
#include "core/NotificationManager.h"

#include "core/Localization.h"
#include "core/RemixTitle.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "core/Today.h"

namespace {
// Posts, expires and draws the career's notices. New ones go to the end of the stored table, so
// its last element is the newest and the one the header line shows. Awake puts the header's text
// widgets and the localized words into the shared Statics, which lets the static methods redraw
// the header without an instance, and OnDestroy withdraws the widgets. Posting only changes the
// table; the screen follows at the next UpdateLastNotifi or UpdateAllNotifis, both of which
// OnEnable can run.
constexpr std::array<std::pair<const char*, const char*>, 3> kWords{{
    {"Premiere", "premiere"}, {"FeatReqMessage", "Feat request from"}, {"YourAreOnTheTour", "Your are on the tour"}}};
}

void NotificationManager::Awake() {
    auto& s = game().Get<Statics>();
    // Only a widget that is set replaces the shared one, so a manager without header texts leaves
    // those of another in place.
    if (LastNotifi) s.LastNotifiStat = LastNotifi;
    if (AmountNotifis) s.AmountNotifisStat = AmountNotifis;
    // Indexes follow kWords, and Line takes entry 0 as the premiere word, so the order there
    // matters.
    for (std::size_t i = 0; i < kWords.size(); ++i)
        s.LocalizeTexts[i] = LocalizationCont::UpdateTextStatic(game(), kWords[i].first, kWords[i].second);
}

void NotificationManager::OnDestroy() {
    auto& s = game().Get<Statics>();
    // Withdrawn only while it is still this component's widget; one registered since by another
    // manager has to survive.
    if (LastNotifi && s.LastNotifiStat == LastNotifi) s.LastNotifiStat = nullptr;
    if (AmountNotifis && s.AmountNotifisStat == AmountNotifis) s.AmountNotifisStat = nullptr;
}

void NotificationManager::OnEnable() {
    if (LastNotifi) UpdateLastNotifi(game());
    UpdateAllNotifis();
}

void NotificationManager::NewNotifiRelease(Game& game, const Text& name, DateTime releaseDate) {
    auto& db = game.Get<NotificationDatabase>();
    auto table = db.Load();
    // The extra day keeps the notice through release day itself, and Line subtracts it again when
    // counting down.
    table.Vec().emplace_back(name, releaseDate.AddDays(1), 1);
    db.Save(table);
}

void NotificationManager::NewNotifiTour(Game& game, const Text& text, DateTime date) {
    auto& db = game.Get<NotificationDatabase>();
    auto table = db.Load();
    table.Vec().emplace_back(text, date.AddDays(1), 0);
    db.Save(table);
}

void NotificationManager::NewNotifiAwards(Game&, List<NotificationData>& notifis, const Text& text, DateTime date) {
    notifis.Add(NotificationData(text, date.AddDays(1), 0));
}

void NotificationManager::DelOldNotifi(Game& game) {
    auto& db = game.Get<NotificationDatabase>();
    const DateTime today = Today(game);
    auto table = db.Load();
    std::vector<NotificationData> kept;
    // A release on the 10th is stored with the 11th: on the 10th one day is left and the notice
    // stays, on the 11th none is left and it goes.
    for (auto& n : table)
        if ((n.DeleteDate - today).Days() >= 1) kept.push_back(std::move(n));
    db.Save(Array<NotificationData>(std::move(kept)));
}

std::string NotificationManager::Line(Game& game, const NotificationData& n, DateTime today) {
    if (n.status != 1) return n.TextNotification.ToString();
    // A premiere's text is the release's name.
    const std::string name = remix::Shown(n.TextNotification.View());
    const auto& words = game.Get<Statics>().LocalizeTexts;
    const std::string premiere = words[0].IsNull() ? "premiere" : words[0].ToString();
    // Takes back the day added on posting. For a release on the 10th, stored as the 11th, the 7th
    // gives 4 - 1 = 3 and shows "(3)", while the 10th gives 0 and shows the exclamation mark.
    const int days = (n.DeleteDate - today).Days() - 1;
    if (days <= 0) return name + " " + premiere + "!";
    return Fmt("{0} {1} ({2})", name, premiere, std::to_string(days));
}

std::string NotificationManager::Badge(std::size_t count) {
    // Signed, so that a count of 0 becomes -1 instead of wrapping round. Counts 0 and 1 show the
    // bare sprite, 4 shows "+3" after it.
    const long others = static_cast<long>(count) - 1;
    return others < 1 ? "<sprite=0>" : "<sprite=0>+" + std::to_string(others);
}

void NotificationManager::UpdateLastNotifi(Game& game) {
    auto& s = game.Get<Statics>();
    const auto table = game.Get<NotificationDatabase>().Load();
    // The length is tested first because back() on an empty vector is undefined.
    if (s.LastNotifiStat) s.LastNotifiStat->SetText(table.Length() == 0 ? std::string() : Line(game, table.Vec().back(), Today(game)));
    if (s.AmountNotifisStat) s.AmountNotifisStat->SetText(Badge(table.Length()));
}

void NotificationManager::UpdateAllNotifis() {
    if (!AllNotifis) return;
    const auto table = game().Get<NotificationDatabase>().Load();
    const DateTime today = Today(game());
    std::string all;
    for (const auto& n : table) all += "\n" + Line(game(), n, today);
    // Drops the newline that the loop put before the first notice.
    if (!all.empty()) all.erase(0, 1);
    AllNotifis->SetText(all);
    if (emptyNote) emptyNote->SetActive(table.Length() == 0);
}
