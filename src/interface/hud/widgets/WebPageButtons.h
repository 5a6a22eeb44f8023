#pragma once

#include "engine/scene/Component.h"

/// Base of a button that opens a page which the section "links" of the configuration names. Without an address the
/// button hides itself.
class WebPageButton : public engine::Component {
public:
    static void Describe(engine::Fields<WebPageButton>& fields);

    void Pressed();

protected:
    void OnStart() override;

    virtual std::string address() const = 0;
};

class SocialPageButton : public WebPageButton {
protected:
    std::string address() const override;
};

class CommunityChatButton : public WebPageButton {
protected:
    std::string address() const override;
};
