#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

/// Shows a term in the current language in the text on its object, and follows a change of language. A term without
/// a translation shows as itself, after a "!" where the label marks missing texts; with no term the text is left
/// alone.
class LocalizedLabel : public Component {
public:
    static void Describe(Fields<LocalizedLabel>& fields);

    const std::string& Term() const { return term; }
    void SetTerm(std::string value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void show();

    std::string term;
    bool markMissing = false;
};

} // namespace engine::ui
