// CheckBlock: the remote switch of the menu. A document "true" in the cloud collection
// "blockstatus" sets the block and one "false" lifts it; the last state is kept in the
// preference "blockstatus", so it holds offline. While set, the block hides one object.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Node.h"

class CheckBlock : public ui::Component {
public:
    ui::Node* OnBlock = nullptr;  // the object the block hides
    std::int32_t status = 0;      // 1: offline while blocked, so nothing is asked

protected:
    void Awake() override;

private:
    void Read(const std::string& document);
};
