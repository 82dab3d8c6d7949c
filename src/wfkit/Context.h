/// Every service of the library, by reference, for widgets and screens. It outlives everything that is given it.
#pragma once

#include "wfkit/Core/CoreContext.h"

namespace wfkit {

class WFAnalytics;
class WFCredits;
class WFDataAuth;
class WFDB;
class WFDebug;
class WFSettings;
class WFStyle;
class WFTableToDisk;
class WFTagsManager;

/// In boot order.
struct Context : CoreContext {
    WFStyle& style;
    WFDB& database;
    WFTableToDisk& tableToDisk;
    WFSettings& settings;
    const WFDataAuth& dataAuth;
    WFAnalytics& analytics;
    WFTagsManager& tags;
    WFCredits& credits;
    WFDebug& debug;
};

}  // namespace wfkit
