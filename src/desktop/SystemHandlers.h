/// Hands addresses and mails to the user's own applications, through xdg-utils. No shell is involved: whatever an
/// address holds, it is one argument.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace desktop {

class SystemHandlers {
public:
    /// False for what is not a URL, for a local file, and when no application takes its scheme.
    bool openURL(const std::string& url);

    static bool canMail();
    bool mail(const std::string& mailtoUrl, const std::vector<std::string>& attachedPaths);

private:
    /// Starts a program that may outlive the game.
    bool launch(std::vector<std::string> command);

    std::vector<pid_t> children_;
};

}  // namespace desktop
