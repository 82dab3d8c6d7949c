/// Opens the device's mail composer on a prepared mail.
#pragma once

#include "engine/device/MailComposer.h"
#include "wfkit/Core/CoreContext.h"
#include "wfkit/Core/JsonView.h"

namespace wfkit::WFMail {

/// Always in a debug build.
bool canMail(const CoreContext& context);
/// Gives `canMail`.
bool show(const CoreContext& context, const engine::Mail& mail);

inline void insertAttachment(engine::Mail& mail, engine::MailAttachment attachment) {
    mail.attachment.push_back(std::move(attachment));
}

/// A mail as data has the keys of `engine::Mail`, each list also as its one element. Its attachments are files among
/// the documents.
engine::Mail read(JsonView record);
engine::Json toJson(const engine::Mail& mail);

}  // namespace wfkit::WFMail
