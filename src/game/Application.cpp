/*
 * Builds the game's services inside one struct and then opens the home screen. `Services` holds
 * the configuration, the library and the managers as members, so the order of declaration is the
 * boot order and, reversed, the order of teardown. They find one another through `context`, which
 * is put together before most of them exist. `Application` owns that struct, and sets up the
 * device, the scenes and the screens once it is complete.
 */
#include "game/Application.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "game/Constants.h"
#include "game/Managers/CustomerManager.h"
#include "game/Managers/ExperienceManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/RealWorldClocksManager.h"
#include "game/Managers/Reminders.h"
#include "game/Managers/StockManager.h"
#include "game/Managers/TutorialManager.h"
#include "game/Managers/Upgradables.h"
#include "game/Screens/Screens.h"
#include "game/Sprites/ImageCache.h"
#include "game/WFConfig/WFConfig.h"
#include "game/WFConfig/WFLocalNotificationsConfig.h"
#include "wfkit/Core/Boot.h"
#include "wfkit/Presentation/WFLoadingScreen.h"
#include "wfkit/Social/WFFBService.h"
#include "wfkit/WFLibrary.h"

namespace game {

engine::ContentConfig contentConfig() {
    return {.size = {320, 480},
            .artVariants = {{.suffix = "-ipad", .minimumScale = 1.5, .factor = 2},
                            {.suffix = "-ipadhd", .minimumScale = 4, .factor = 4}}};
}

/// The members are built from top to bottom, and that is the boot order: the library, the social-network service, the
/// managers (experience, stock, upgrade clocks, game), local notifications.
struct Application::Services {
    // `config` is declared ahead of `library` because the library is built from the finished
    // member, not from `settings`. The body runs after the members below have been built, so the
    // social-network service is started only when everything that `context` names exists.
    Services(engine::Runtime& host, const engine::Json& settings)
        : runtime(host), config(gameConfig(settings)), library(host, config) {
        wfkit::defineOptionalServices(context, config.optionalServices, config.twitter);
        wfkit::bootStep("WFFBService", [this] { fbService.start(); });
    }
    // The body runs while all members are still alive; only then are they destroyed, from
    // `reminders` upwards. It does not run if a member's constructor throws: then just the members
    // already built are destroyed.
    ~Services() { library.releaseDependents(); }

    engine::Runtime& runtime;
    const WFConfig config;
    wfkit::WFLibrary library;

    /// Ahead of the managers, so that they can keep it. While one is being built it may use only those above it.
    const GameContext context{
        library.context(), config.makerPage,   fbService,     experienceManager, upgradables,
        imageCache,        stockManager,       upgradeClocks, customerManager,   tutorialManager,
        gameManager,       localNotifications, reminders,
    };

    wfkit::WFFBService fbService{context};
    ExperienceManager experienceManager = wfkit::boot<ExperienceManager>("ExperienceManager", context);
    Upgradables upgradables = wfkit::boot<Upgradables>("Upgradables", context);
    ImageCache imageCache{runtime, context.sheets};
    StockManager stockManager{upgradables};
    RealWorldClocksManager upgradeClocks =
        wfkit::boot<RealWorldClocksManager>("RealWorldClocksManager", context, upgradables,
                                            std::string(RealWorldClocksManager::kFileName), kUpgradesClocks.name);
    CustomerManager customerManager =
        wfkit::boot<CustomerManager>("CustomerManager", context, experienceManager, stockManager);
    TutorialManager tutorialManager{context.settings};
    GameManager gameManager = wfkit::boot<GameManager>("GameManager", context);
    wfkit::WFLocalNotifications localNotifications{context, context.settings, localNotificationsConfig()};
    Reminders reminders{runtime.events(), localNotifications, upgradeClocks};
};

// The services come first, so when one cannot be built, the exception leaves before this body
// touches the device or the scenes.
Application::Application(engine::Runtime& runtime, const engine::Json& settings)
    : services_(std::make_unique<Services>(runtime, settings)) {
    runtime.device().setStatusBarHidden(true);
    runtime.device().setIdleTimer(false);
    runtime.scenes().setPurgeOnSceneChange(true);
    registerScreens(context());
    context().loadingScreen.gotoSceneWithLoading(std::string(homeScreenFile));
}

// Defined here, where `Services` is complete: the header only declares it, and `std::unique_ptr`
// cannot delete an incomplete type.
Application::~Application() = default;

const GameContext& Application::context() const {
    return services_->context;
}

}  // namespace game
