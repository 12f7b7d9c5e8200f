// CloudConnectionChecker: a start-up diagnostic that reads the first document of the cloud
// collection "collection" and writes to the debug log whether the database answers. It shows
// nothing, and never writes a document's contents anywhere.
#pragma once

#include "platform/ui/Node.h"

class CloudDatabase;

class CloudConnectionChecker : public ui::Component {
public:
    CloudDatabase* db = nullptr;

protected:
    void Start() override;
};
