/*
 * Registers a builder for each optional service under the library's path, without building any of
 * them.
 */
#include "wfkit/OptionalServices.h"

#include "wfkit/Context.h"
#include "wfkit/Core/WFRequire.h"
#include "wfkit/Social/WFTwitter.h"
#include "wfkit/Social/WFURLSchemeHandler.h"

namespace wfkit {
namespace {

// The builder copies the settings but holds the host by reference, so the settings may be
// temporaries, while the host must outlive the definition.
template <class Service, class Host, class... Config>
void define(const Context& context, const char* name, Host& host, const Config&... config) {
    // No separator is added, so `libPath` has to end in one: "wfkit." gives "wfkit.WFPush".
    context.modules.define<Service>(context.configWF.libPath + name,
                                    [&host, config...] { return std::make_shared<Service>(host, config...); });
}

}  // namespace

void defineOptionalServices(const Context& context, const OptionalServicesConfig& config,
                            const WFTwitterConfig& twitter) {
    define<WFPromo>(context, "WFPromo", context, config.promo);
    define<WFPush>(context, "WFPush", context.runtime, config.push);
    define<WFInterAppCommunication>(context, "WFInterAppCommunication", context, config.linkTargets);
    define<WFURLSchemeHandler>(context, "WFURLSchemeHandler", context);
    define<WFTwitter>(context, "WFTwitter", context, twitter);
}

}  // namespace wfkit
