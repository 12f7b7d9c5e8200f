// IndustryDay: the day's steps of feat requests, random events and label offers, run by the
// day engine after it has moved the date on.
#pragma once

struct DayContext;

namespace industry_day {

// Open requests past their last day go, the badge follows, accepted feats whose day has
// come are released; then the roster may send new requests.
void FeatRequests(const DayContext& day);
// The day's random events are drawn; above 15,000 fans labels get eleven tries at an offer.
void EventsAndOffers(const DayContext& day);

}  // namespace industry_day
