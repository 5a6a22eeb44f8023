/*
 * Opens configured web pages from buttons. Each subclass supplies an address from the
 * configuration; the base hides the button's object at the start if that address is empty, and
 * Pressed hands it to the platform and logs a failure.
 */
#include "interface/hud/widgets/WebPageButtons.h"

#include "engine/content/Config.h"
#include "engine/platform/Platform.h"

using namespace engine;

namespace {

struct Links {
    static void Describe(Fields<Links>& fields)
    {
        fields.Optional("socialPage", &Links::socialPage);
        fields.Optional("communityChat", &Links::communityChat);
    }

    static Links Configured() { return Use<Config>().Section<Links>("links"); }

    std::string socialPage;
    std::string communityChat;
};

} // namespace

void WebPageButton::Describe(Fields<WebPageButton>& fields)
{
    fields.Operation("Pressed", &WebPageButton::Pressed);
}

void WebPageButton::OnStart()
{
    // Tested only at the start: an address that becomes empty later does not hide the button.
    if (address().empty())
        GetObject().SetActive(false);
}

void WebPageButton::Pressed()
{
    if (const Status opened = Use<Platform>().OpenWebPage(address()); !opened)
        Log::Error("{}: {}", Path(), opened.Message());
}

std::string SocialPageButton::address() const
{
    return Links::Configured().socialPage;
}

std::string CommunityChatButton::address() const
{
    return Links::Configured().communityChat;
}
