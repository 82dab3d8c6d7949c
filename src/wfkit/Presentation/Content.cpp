#include "wfkit/Presentation/Content.h"

#include "wfkit/Presentation/WFContentStack.h"

namespace wfkit {

Content::Content(WFContentStack& contentStack, const LifecycleNotifications& notifications)
    : Group(contentStack.runtime()), WFGameObject(contentStack.context(), notifications), contentStack_(contentStack) {}

}  // namespace wfkit
