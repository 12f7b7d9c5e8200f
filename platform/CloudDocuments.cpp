// CloudDocuments: the status names and the run's client as the shell installed it.
#include "platform/CloudDocuments.h"

#include "platform/Game.h"

std::string_view ToString(CloudStatus status) {
    switch (status) {
        case CloudStatus::Available: return "Available";
        case CloudStatus::UnavailableOffline: return "UnavailableOffline";
        case CloudStatus::UnavailableInvalid: return "UnavailableInvalid";
        case CloudStatus::UnavailableOther: break;
    }
    return "UnavailableOther";
}

CloudClient* CloudClientOf(Game& game) {
    CloudClient* client = game.Get<CloudHub>().client;
    if (!client) game.Logger().Warning("The cloud documents are not set up in this run");
    return client;
}
