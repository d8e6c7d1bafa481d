/*
 * Gives addresses to a device that records what it opens, and checks which of them pass and how
 * text is escaped for use in one.
 */
#include <gmock/gmock.h>

#include "platform/device/DesktopDevice.h"
#include "platform/device/Links.h"

namespace platform {
namespace {

TEST(Links, OnlyWebAndMailAddressesAreOpened) {
    // Shell syntax in a web address is no reason to refuse it; a space or a newline is.
    const std::vector<std::string> good{"http://a.example", "https://a.example/?q=$(x)", "mailto:a@a.example?body="};
    UnattendedDevice device("1.0");
    for (const char* bad : {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:x", "httpx://a.example",
                            "https://a.example --flag", "https://a.example\nfile:///"}) {
        device.OpenLink(bad);
    }
    for (const std::string& address : good) device.OpenLink(address);
    EXPECT_EQ(device.openedLinks, good);
}

TEST(Links, EncodedTextCannotAddToAnAddress) {
    EXPECT_EQ(PercentEncoded("V1.0_a-b~ :&cc=é%\n"), "V1.0_a-b~%20%3A%26cc%3D%C3%A9%25%0A");
}

} // namespace
} // namespace platform
