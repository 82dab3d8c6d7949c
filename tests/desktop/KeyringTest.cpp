/*
 * With the session bus pointed at a socket that does not exist, storing fails and names the entry.
 */
#include "DesktopTest.h"
#include "desktop/Keyring.h"

namespace {

using Keyring = support::DesktopTest;

TEST_F(Keyring, WithoutOneStoringFailsWithAClearError) {
    setVariable("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (scratch / "no-bus").string());
    const std::string error = complaint([] { desktop::Keyring().store("token.json", "hunter2"); });
    EXPECT_TRUE(error.starts_with("cannot store \"token.json\": the keyring is not available")) << error;
    // The value itself must stay out of the message.
    EXPECT_EQ(error.find("hunter2"), std::string::npos);
}

}  // namespace
