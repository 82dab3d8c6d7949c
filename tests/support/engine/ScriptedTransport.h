/// The fake device's network: a script answers, or while there is none, libcurl does.
#pragma once

#include <functional>

#include "engine/io/HttpTransport.h"

namespace support {

/// Called as the request is sent. Nothing leaves it unanswered until its time limit has gone by in game time.
using HttpScript = std::function<std::optional<engine::HttpResponse>(const engine::HttpRequest&)>;

class ScriptedTransport final : public engine::HttpTransport {
public:
    explicit ScriptedTransport(const HttpScript& script) : script_(script) {}

    std::unique_ptr<engine::HttpTransfer> send(engine::HttpRequest request) override;

private:
    const HttpScript& script_;
    std::unique_ptr<engine::HttpTransport> network_;
};

}  // namespace support
