#include "game/WFConfig/WFConfig.h"

#include "game/WFConfig/SettingsReader.h"

namespace game {
namespace {

wfkit::CoreConfig coreConfig(SettingsReader& settings) {
    wfkit::CoreConfig config{.redirects = {{"widget", "wfkit.widgetLibrary.widget"}}};
    settings.read("debug", config.configWF.debug);
    settings.read("appstoreID", config.configWF.appstoreID);
    settings.read("androidBundle", config.configWF.androidBundle);
    settings.read("store", config.store.target, wfkit::kStoreNames);
    settings.read("dummystore", config.store.dummystore);
    settings.read("bypassOnlineProducts", config.store.bypassOnlineProducts);
    return config;
}

}  // namespace

wfkit::LibraryConfig libraryConfig(const engine::Json& settings) {
    SettingsReader reader(settings);
    // Read by whoever provides the device.
    reader.leaveToOthers("device");

    wfkit::LibraryConfig config;
    config.core = coreConfig(reader);

    reader.rejectUnknownKeys();
    return config;
}

}  // namespace game
