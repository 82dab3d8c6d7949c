/*
 * Converts mails between records and the engine's type, and passes them to the mail composer
 * plugin if there is one. `read` accepts loose input, while `toJson` writes lists under the same
 * keys, so that its result can be read again.
 */
#include "wfkit/WFInteraction/WFMail.h"

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "wfkit/Core/Config.h"

namespace wfkit::WFMail {
namespace {

engine::MailComposer* findComposer(const CoreContext& context) {
    return context.runtime.device().plugins().find<engine::MailComposer>();
}

// Lets a record give "a" or ["a"] with the same result.
std::vector<JsonView> oneOrMany(JsonView value) {
    return value.exists() && !value.isArray() ? std::vector{value} : value.items();
}

std::vector<std::string> readAddresses(JsonView value) {
    std::vector<std::string> addresses;
    for (const JsonView entry : oneOrMany(value)) {
        // Entries that are not text are left out, and the others keep their order.
        if (const auto address = entry.text()) addresses.push_back(*address);
    }
    return addresses;
}

}  // namespace

bool canMail(const CoreContext& context) {
    // Debug mode counts as able to mail even without a composer.
    return context.configWF.debug || findComposer(context);
}

bool show(const CoreContext& context, const engine::Mail& mail) {
    if (auto* composer = findComposer(context)) composer->compose(mail);
    // True in debug mode even if nothing was composed, so callers there go on as after a real
    // mail.
    return canMail(context);
}

engine::Mail read(JsonView record) {
    engine::Mail mail{.to = readAddresses(record["to"]),
                      .cc = readAddresses(record["cc"]),
                      .bcc = readAddresses(record["bcc"]),
                      .subject = record["subject"].text(""),
                      .body = record["body"].text("")};
    for (const JsonView file : oneOrMany(record["attachment"])) {
        insertAttachment(mail, {.filename = file["filename"].text(""), .type = file["type"].text("")});
    }
    return mail;
}

engine::Json toJson(const engine::Mail& mail) {
    engine::Json record{
        {"to", mail.to}, {"cc", mail.cc}, {"bcc", mail.bcc}, {"subject", mail.subject}, {"body", mail.body}};
    for (const engine::MailAttachment& file : mail.attachment) {
        // The first file creates the list, so a mail without attachments has no "attachment" key.
        record["attachment"].push_back({{"filename", file.filename}, {"type", file.type}});
    }
    return record;
}

}  // namespace wfkit::WFMail
