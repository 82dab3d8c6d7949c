/// The simulator cannot reach the social network. There a post is shown in an alert, whose buttons choose the outcome.
#pragma once

namespace engine {
class Runtime;
}

namespace wfkit {

class WFFB;

void addDummyFunctions(engine::Runtime& runtime, WFFB& client);

}  // namespace wfkit
