/*
 * Signs contents by hashing the key followed by their encoded text, and checks an envelope by
 * computing that hash again. Both sides must encode alike, since the digest covers the text.
 */
#include "wfkit/Storage/WFDataAuth.h"

#include <nlohmann/json.hpp>

#include "engine/io/Encoding.h"

namespace wfkit {

using engine::Json;

Json WFDataAuth::secureData(const Json& data, const SecureOptions& options) const {
    Json contents = Json::object();
    if (!data.is_null()) contents["data"] = data;
    if (options.types) contents["options"] = *options.types;
    return {{"contents", contents}, {"__hash", digestOf(contents)}};
}

AuthenticatedData WFDataAuth::authenticateData(JsonView envelope) const {
    const JsonView contents = envelope["contents"];
    const bool matches = engine::equalInConstantTime(digestOf(contents), envelope["__hash"].text(""));
    return {.authentic = matches && !config_.key.empty(), .data = contents["data"]};
}

std::string WFDataAuth::digestOf(JsonView contents) const {
    // Missing contents are hashed as an empty object, which is what `secureData` wraps for null
    // data without options.
    return engine::sha1(config_.key + (contents.exists() ? encodeJson(contents.json()) : "{}"));
}

}  // namespace wfkit
