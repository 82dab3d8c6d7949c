/// The functions that interactions are usually made of, under the names by which a remote tag asks for them.
#pragma once

#include "wfkit/WFInteraction/InteractionActions.h"

namespace wfkit {

const InteractionActions& WFInteractionCommonActions();

}  // namespace wfkit
