/// Opens another of the maker's applications with a signed envelope of data, or, when that is not installed, its page
/// in the store.
#pragma once

#include <map>

#include "wfkit/Storage/WFDataAuth.h"
#include "wfkit/Store/WFStoreRedirector.h"

namespace wfkit {

struct Context;

struct LinkTarget {
    std::string scheme;
    StoreIds storeIds;
};

/// The targets, by id.
using WFInterAppCommunicationConfig = std::map<std::string, LinkTarget, std::less<>>;

class WFInterAppCommunication {
public:
    explicit WFInterAppCommunication(const Context& context, WFInterAppCommunicationConfig targets = {})
        : context_(context), targets_(std::move(targets)) {}

    void redirectTo(const LinkTarget& target, const engine::Json& data, const SecureOptions& options = noTypes()) const;
    /// Does nothing for an unknown id.
    void redirectTo(std::string_view targetId, const engine::Json& data,
                    const SecureOptions& options = noTypes()) const;

private:
    /// An empty list, which is signed differently from none.
    static SecureOptions noTypes() { return {.types = std::vector<std::string>()}; }

    const Context& context_;
    WFInterAppCommunicationConfig targets_;
};

}  // namespace wfkit
