/// Special offers from the maker's server. The document is fetched at start and at every resume:
///
///     {"InitPromotion": {"id": "spring", "product": "kProductCoinPack1", "alertText": "...", "limit": 2}}
///
/// `product` is a name in the catalogue, or a product of its own, which joins the catalogue. The promotion tagged
/// "InitPromotion" is shown at once and the others when asked for, each at most `limit` times for an installation.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Handle.h"

namespace engine {
struct HttpResponse;
}

namespace wfkit {

class JsonView;
struct Context;
struct WFProduct;

struct WFPromoConfig {
    /// While it is empty nothing is fetched.
    std::string url;
};

class WFPromo : public engine::Trackable {
public:
    static constexpr std::string_view kFileName = "WFPromo.json";

    WFPromo(const Context& context, WFPromoConfig config);

    /// Does nothing for an unknown tag, or once the limit is reached.
    void displayPromo(std::string_view tag);

private:
    struct Promotion {
        std::string id;
        /// Null for a name that the catalogue lacks.
        const WFProduct* product = nullptr;
        std::string text;
        /// Negative for none.
        double limit = 1;
        std::string acceptButton;
        std::string refuseButton;
    };

    void fetch();
    void onDocument(const engine::HttpResponse& response);
    void registerPromotion(const std::string& tag, JsonView entry);
    /// False, without counting, at the limit.
    bool countShowing(const Promotion& promotion);

    const Context& context_;
    WFPromoConfig config_;
    std::map<std::string, Promotion, std::less<>> promotions_;
};

}  // namespace wfkit
