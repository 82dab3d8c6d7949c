/// The device's form for a new mail. A device that cannot send mail lacks the plugin.
#pragma once

#include <string>
#include <vector>

#include "engine/device/Plugins.h"
#include "engine/io/Files.h"

namespace engine {

struct MailAttachment {
    std::string filename;
    Directory baseDir = Directory::kDocuments;
    /// Such as "image/png".
    std::string type;

    bool operator==(const MailAttachment&) const = default;
};

struct Mail {
    std::vector<std::string> to;
    std::vector<std::string> cc;
    std::vector<std::string> bcc;
    std::string subject;
    std::string body;
    std::vector<MailAttachment> attachment;
};

class MailComposer : public Plugin {
public:
    static constexpr std::string_view kName = "mailComposer";

    /// Tells whether the form opened. Whether the player then sends the mail is not learnt.
    virtual bool compose(const Mail& mail) = 0;
};

}  // namespace engine
