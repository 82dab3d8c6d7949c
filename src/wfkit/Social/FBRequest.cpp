#include "wfkit/Social/FBRequest.h"

namespace wfkit {

std::string FBRequest::name() const {
    if (type == Type::kRequest) return graph.httpMethod + " " + graph.path.substr(0, graph.path.find('?'));
    if (type == Type::kShowDialog) return action;
    return type == Type::kLogin ? "login" : "logout";
}

void FBRequest::sendTo(engine::SocialKit& kit, const std::string& appId, engine::SocialKit::Listener listener) const {
    switch (type) {
        case Type::kLogin: return kit.login(appId, permissions, std::move(listener));
        case Type::kLogout: return kit.logout(std::move(listener));
        case Type::kRequest: return kit.request(graph, std::move(listener));
        case Type::kShowDialog: return kit.showDialog(action, params, std::move(listener));
    }
}

bool FBRequest::isAnsweredBy(const engine::SocialEvent& event) const {
    using Answer = engine::SocialEvent::Type;
    if (type == Type::kRequest) return event.type == Answer::kRequest;
    return event.type == (type == Type::kShowDialog ? Answer::kDialog : Answer::kLoginState);
}

FBEvent FBRequest::outcomeOf(engine::LoginPhase phase) const {
    const engine::LoginPhase wanted = type == Type::kLogin ? engine::LoginPhase::kLogin : engine::LoginPhase::kLogout;
    return {.isError = phase != wanted, .phase = phase};
}

bool FBRequest::canRead(JsonView answer) const {
    return processor == Processor::kResponseData ? answer.isObject() : answer.exists();
}

}  // namespace wfkit
